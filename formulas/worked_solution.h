#pragma once
// The worked solution of one solve step, as pupils write a problem in their exercise books:
//
//   Дано:                СИ:       Решение:
//   q = 4,4·10⁷ Дж/кг              Q = q·m
//   m = 200 г            0,2 кг    Q = 4,4·10⁷ Дж/кг · 0,2 кг = 8,8·10⁶ Дж
//   ──────────
//   Найти:
//   Q — ?
//   Ответ: Q = 8,8·10⁶ Дж
//
// It is written from what the step read and computed, the same texts and values, and never
// computed another way. No Qt here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formulas/table.h"

namespace formulas {

// What one step read and computed, as its Inputs saw it.
class StepRecord {
public:
    StepRecord(const DialogTable &table, const SolveStep &step) : table_(&table), step_(&step) {}

    void parsed(std::string_view symbol, std::string text, double value);
    // A given value converted from the unit its box named into the working unit.
    void converted(std::string_view symbol, std::string unit, double value);
    // The step's value in the working unit, converted into the unit the target's box named.
    void convertedResult(std::string unit, double working);
    // The value written into the target's field.
    void wrote(double value) { written_ = value; }
    void readConstant(const Constant &constant);
    // The formula the step solved by, where it is not the step's own.
    void solvedBy(std::string formula) { solvedBy_ = std::move(formula); }

    // A given quantity, in the order the step read them.
    struct Given {
        const Quantity *quantity;
        std::string text;                 // the field's text
        std::optional<std::string> unit;  // the box's text, where it was converted
        double working;                   // the value in the working unit
    };
    const DialogTable &table() const { return *table_; }
    const SolveStep &step() const { return *step_; }
    const std::vector<Given> &given() const { return given_; }
    // The constants the step read, in the order it read them.
    const std::vector<const Constant *> &constants() const { return constants_; }
    // The formula the step solved by this time.
    const std::string &formula() const {
        return solvedBy_ ? *solvedBy_ : FormulaOf(*table_, *step_);
    }
    const std::optional<std::string> &resultUnit() const { return resultUnit_; }
    double working() const { return resultUnit_ ? working_ : written_; }
    double written() const { return written_; }

private:
    const DialogTable *table_;
    const SolveStep *step_;
    std::vector<Given> given_;
    std::vector<const Constant *> constants_;
    std::optional<std::string> solvedBy_;
    std::optional<std::string> resultUnit_;
    double working_ = 0;
    double written_ = 0;
};

struct WorkedSolution {
    std::string html;  // a table of three columns, Дано | СИ | Решение, and the answer below
    std::string plain;  // the same blocks one under another
};

WorkedSolution WriteSolution(const StepRecord &record, const numbers::NumberFormat &format);

// A constant as its dialog shows it and a solution lists it, with the format's separator:
// "G = 6,67·10⁻¹¹ Н·м²/кг²".
std::string ConstantShown(const Constant &constant, const numbers::NumberFormat &format);

// The symbols of the quantities and constants that the formula text names, in the order
// they stand there, each once: SymbolsIn(Form13, "t = (v − v₀)/a") -> t, V, V0, a.
std::vector<const Symbol *> SymbolsIn(const DialogTable &table, std::string_view formula);

}  // namespace formulas
