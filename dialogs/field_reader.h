#pragma once
// What a solve step reads: the fields and unit boxes of the dialog, recorded for the worked
// solution as they are read.

#include "dialogs/dialog_rows.h"
#include "dialogs/worked_solution.h"

namespace dialogs {

class FieldReader final : public Inputs {
public:
    FieldReader(const Rows &rows, const numbers::NumberFormat &format, StepRecord &record)
        : rows_(rows), format_(format), record_(record) {}

    double parse(std::string_view symbol) override;
    double toBase(std::string_view symbol, double value) override;
    double fromBase(std::string_view symbol, double value) override;
    double constant(std::string_view symbol) override;
    void solvedBy(std::string_view formula) override;

private:
    // The set of the quantity's unit box, and the unit the box's text names now.
    std::pair<const numbers::UnitSet &, std::string> unitOf(std::string_view symbol) const;

    const Rows &rows_;
    const numbers::NumberFormat &format_;
    StepRecord &record_;
};

}  // namespace dialogs
