/*
 * Runs a table's solve steps over a dialog's entries and records what a worked solution needs.
 * SolvePass hands each step it runs an EntryReader, which finds a symbol's row, parses and
 * converts its text, checks the range and notes the reading in that step's StepRecord. The number
 * the step returns is formatted back into the entries, where later steps read it as text. One
 * index serves both table.quantities and the entries, so their rows must stand in the same order.
 */
#include "formulas/solve_pass.h"

#include "formulas/table_faults.h"

namespace formulas {
namespace {

// What a step reads: the entries, recorded for the worked solution as they are read. A given
// value or a result outside its quantity's physical range is refused.
class EntryReader final : public Inputs {
public:
    EntryReader(const DialogTable &table, const Entries &entries,
                const numbers::NumberFormat &format, StepRecord &record)
        : table_(table), entries_(entries), format_(format), record_(record) {}

    double parse(std::string_view symbol) override {
        const std::size_t row = rowOf(symbol);
        const std::string &text = entries_.fields[row];
        const double value = numbers::ParseNumber(text, format_);
        // A range is in the working unit, so a value with a unit box can't be judged yet; toBase
        // checks it after the conversion.
        if (!hasUnitBox(symbol)) CheckPhysical(table_.quantities[row].range, value);
        record_.parsed(symbol, text, value);
        return value;
    }

    double toBase(std::string_view symbol, double value) override {
        const std::size_t row = boxedRowOf(symbol);
        const std::string &unit = entries_.units[row];
        const double working = numbers::ToBase(*UnitBoxOf(table_.quantities[row])->set, unit, value);
        CheckPhysical(table_.quantities[row].range, working);
        record_.converted(symbol, unit, working);
        return working;
    }

    double fromBase(std::string_view symbol, double value) override {
        const std::size_t row = boxedRowOf(symbol);
        const std::string &unit = entries_.units[row];
        // The record takes the value before it is converted, because the number returned is in the
        // box's unit and no longer fits the formula or the range.
        record_.convertedResult(unit, value);
        return numbers::FromBase(*UnitBoxOf(table_.quantities[row])->set, unit, value);
    }

    double constant(std::string_view symbol) override {
        const Constant *constant = FindConstant(table_, symbol);
        if (!constant) TableFault(table_, "no constant " + std::string(symbol));
        record_.readConstant(*constant);
        return constant->value;
    }

    void solvedBy(std::string_view formula) override { record_.solvedBy(std::string(formula)); }

protected:
    bool hasUnitBox(std::string_view symbol) const override {
        return UnitBoxOf(table_.quantities[rowOf(symbol)]) != nullptr;
    }

private:
    std::size_t rowOf(std::string_view symbol) const {
        const Quantity *quantity = FindQuantity(table_, symbol);
        if (!quantity) TableFault(table_, "no quantity " + std::string(symbol));
        // The pointer leads into the table's own vector, so its distance from the start is the
        // row.
        return static_cast<std::size_t>(quantity - table_.quantities.data());
    }
    std::size_t boxedRowOf(std::string_view symbol) const {
        const std::size_t row = rowOf(symbol);
        if (!hasUnitBox(symbol))
            TableFault(table_, std::string(symbol) + " has no unit box to convert with");
        return row;
    }

    const DialogTable &table_;
    const Entries &entries_;
    const numbers::NumberFormat &format_;
    StepRecord &record_;
};

}  // namespace

Entries Entries::Empty(const DialogTable &table) {
    const std::size_t rows = table.quantities.size();
    return {std::vector<std::string>(rows), std::vector<std::string>(rows)};
}

PassOutcome SolvePass(const DialogTable &table, Entries &entries,
                      const numbers::NumberFormat &format) {
    PassOutcome outcome;
    for (const SolveStep &step : table.steps) {
        const Quantity *target = FindQuantity(table, step.target);
        const std::size_t row = static_cast<std::size_t>(target - table.quantities.data());
        // Only a text of length zero counts as empty: a field that holds one blank skips its step.
        if (!entries.fields[row].empty()) continue;
        // Drops the solution of the step before, so that if this step fails the outcome offers
        // none.
        outcome.offered.reset();
        StepRecord record(table, step);
        try {
            EntryReader reader(table, entries, format, record);
            record.wrote(step.solve(reader));
            CheckPhysical(target->range, record.working());
        } catch (const numbers::Exception &) {
            // Keeps the exception with its own type, such as ENotPhysical. This step's field stays
            // empty, as the text is written only after the range check.
            outcome.failure = std::current_exception();
            return outcome;
        }
        entries.fields[row] = numbers::FormatNumber(record.written(), format);
        outcome.written.push_back({row, entries.fields[row]});
        outcome.offered = OfferedSolution{std::move(record), format, {}};
    }
    // Copied after the loop, so it holds every field the pass wrote.
    if (outcome.offered) outcome.offered->after = entries;
    return outcome;
}

}  // namespace formulas
