/*
 * Looks up rows, formulas and units in a dialog's table. The pointers and references returned lead
 * into the table or step given, which must outlive them. A search compares a symbol's id and not
 * its printed form: "V0" is found where "v₀" is not.
 */
#include "formulas/table.h"

namespace formulas {

const Quantity *FindQuantity(const DialogTable &table, std::string_view symbol) {
    for (const Quantity &quantity : table.quantities)
        if (quantity.symbol.id == symbol) return &quantity;
    return nullptr;
}

const Constant *FindConstant(const DialogTable &table, std::string_view symbol) {
    for (const Constant &constant : table.constants)
        if (constant.symbol.id == symbol) return &constant;
    return nullptr;
}

const std::string &FormulaOf(const DialogTable &table, const SolveStep &step) {
    return step.formula ? *step.formula : table.formula;
}

std::string_view WorkingUnit(const Quantity &quantity) {
    if (const UnitBoxSpec *box = UnitBoxOf(quantity)) return box->set->workingUnit;
    return std::get<UnitLabelSpec>(quantity.unit).text;
}

}  // namespace formulas
