/*
 * Gives a solve step its inputs from the live controls and notes each read in the StepRecord as it
 * happens. The step asks by symbol, and the rows turn that into a field or a unit box.
 */
#include "dialogs/field_reader.h"

#include <QLineEdit>

#include "dialogs/qt_text.h"
#include "ui/unit_box.h"

namespace dialogs {

double FieldReader::parse(std::string_view symbol) {
    std::string text = Utf8(rows_[symbol].field->text());
    // Parsing comes first: if it throws, nothing is recorded for this field and the step ends
    // here.
    const double value = numbers::ParseNumber(text, format_);
    record_.parsed(symbol, std::move(text), value);
    return value;
}

double FieldReader::toBase(std::string_view symbol, double value) {
    const auto [set, unit] = unitOf(symbol);
    const double working = numbers::ToBase(set, unit, value);
    record_.converted(symbol, unit, working);
    return working;
}

double FieldReader::fromBase(std::string_view symbol, double value) {
    const auto [set, unit] = unitOf(symbol);
    // Recorded before the conversion, whereas toBase records after it, so both entries are in the
    // working unit.
    record_.convertedResult(unit, value);
    return numbers::FromBase(set, unit, value);
}

double FieldReader::constant(std::string_view symbol) {
    const Constant *constant = FindConstant(record_.table(), symbol);
    // A symbol the table lacks is a mistake in the table, not in the user's input, so the program
    // stops.
    if (!constant)
        qFatal("%s has no constant %.*s", record_.table().name, static_cast<int>(symbol.size()),
               symbol.data());
    record_.readConstant(*constant);
    return constant->value;
}

void FieldReader::solvedBy(std::string_view formula) { record_.solvedBy(std::string(formula)); }

std::pair<const numbers::UnitSet &, std::string> FieldReader::unitOf(
    std::string_view symbol) const {
    const ui::UnitBox *box = rows_[symbol].box;
    if (!box)
        qFatal("%s: %.*s has no unit box to convert with", record_.table().name,
               static_cast<int>(symbol.size()), symbol.data());
    return {box->unitSet(), Utf8(box->currentText())};
}

}  // namespace dialogs
