#include "page_dialog.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "dialogs/registry.h"
#include "dialogs/worked_solution.h"
#include "numbers/numbers.h"

namespace web {
namespace {

using namespace dialogs;

// The error box's text: the message with a final ".".
std::string BoxText(const std::string &message) {
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return message;
    return message + '.';
}

size_t RowOf(const DialogTable &table, std::string_view symbol) {
    for (size_t row = 0; row < table.quantities.size(); ++row)
        if (table.quantities[row].symbol.id == symbol) return row;
    throw std::logic_error(std::string(table.name) + " has no quantity " + std::string(symbol));
}

class TextInputs final : public Inputs {
public:
    TextInputs(const DialogTable &table, const Texts &fields, const Texts &units,
               const numbers::NumberFormat &format, StepRecord &record)
        : table_(table), fields_(fields), units_(units), format_(format), record_(record) {}

    double parse(std::string_view symbol) override {
        const std::string &text = fields_[RowOf(table_, symbol)];
        const double value = numbers::ParseNumber(text, format_);
        record_.parsed(symbol, text, value);
        return value;
    }
    double toBase(std::string_view symbol, double value) override {
        const size_t row = RowOf(table_, symbol);
        const double working = numbers::ToBase(*UnitBoxOf(table_.quantities[row])->set, units_[row], value);
        record_.converted(symbol, units_[row], working);
        return working;
    }
    double fromBase(std::string_view symbol, double value) override {
        const size_t row = RowOf(table_, symbol);
        record_.convertedResult(units_[row], value);
        return numbers::FromBase(*UnitBoxOf(table_.quantities[row])->set, units_[row], value);
    }
    double constant(std::string_view symbol) override {
        const Constant *constant = FindConstant(table_, symbol);
        record_.readConstant(*constant);
        return constant->value;
    }
    void solvedBy(std::string_view formula) override { record_.solvedBy(std::string(formula)); }

private:
    const DialogTable &table_;
    const Texts &fields_;
    const Texts &units_;
    const numbers::NumberFormat &format_;
    StepRecord &record_;
};

}  // namespace

struct PageDialog::State {
    const DialogTable &table;
    numbers::NumberFormat format;
    struct Held {
        StepRecord record;
        Texts fields, units;
    };
    std::optional<Held> held;
};

PageDialog::PageDialog(std::string_view name, const numbers::NumberFormat &format) {
    const DialogTable *table = FindTable(name);
    if (!table) throw std::invalid_argument("no formula dialog " + std::string(name));
    state_ = new State{*table, format, std::nullopt};
}

PageDialog::~PageDialog() { delete state_; }

const DialogTable &PageDialog::table() const { return state_->table; }

SolveOutcome PageDialog::solve(const Texts &given, const Texts &units) {
    const DialogTable &table = state_->table;
    Texts fields = given;
    fields.resize(table.quantities.size());
    SolveOutcome outcome;
    try {
        for (const SolveStep &step : table.steps) {
            const size_t target = RowOf(table, step.target);
            if (!fields[target].empty()) continue;
            state_->held.reset();
            StepRecord record(table, step);
            TextInputs inputs(table, fields, units, state_->format, record);
            const double value = step.solve(inputs);
            record.wrote(value);
            fields[target] = numbers::FormatNumber(value, state_->format);
            outcome.written.push_back({target, fields[target]});
            state_->held = State::Held{std::move(record), fields, units};
        }
    } catch (const numbers::Exception &caught) {
        outcome.failure = BoxText(caught.message());
    }
    outcome.offered = state_->held.has_value();
    return outcome;
}

std::optional<WorkedSolution> PageDialog::solution(const Texts &fields, const Texts &units) const {
    const auto &held = state_->held;
    if (!held || held->fields != fields || held->units != units) return std::nullopt;
    return WriteSolution(held->record, state_->format);
}

}  // namespace web
