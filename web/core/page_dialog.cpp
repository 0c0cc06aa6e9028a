/*
 * Runs solve passes for one dialog and keeps the last offered solution between calls. solve()
 * replaces or keeps that offer; solution() writes it out only while it still fits the texts given.
 */
#include "page_dialog.h"

#include <stdexcept>

#include "formulas/registry.h"

namespace web {
namespace {

const formulas::DialogTable &Named(std::string_view name) {
    const formulas::DialogTable *table = formulas::FindTable(name);
    // Thrown while table_ is being initialized, so no dialog exists without a table.
    if (!table) throw std::invalid_argument("no formula dialog " + std::string(name));
    return *table;
}

}  // namespace

PageDialog::PageDialog(std::string_view name, const numbers::NumberFormat &format)
    : table_(Named(name)), format_(format) {}

SolveOutcome PageDialog::solve(const Texts &fields, const Texts &units) {
    formulas::Entries entries{fields, units};
    const size_t rows = table_.quantities.size();
    // Missing texts count as empty and surplus ones are dropped, giving one per quantity.
    entries.fields.resize(rows);
    entries.units.resize(rows);
    formulas::PassOutcome pass = formulas::SolvePass(table_, entries, format_);
    SolveOutcome outcome{std::move(pass.written), std::nullopt, false};
    if (pass.failure) {
        try {
            // An exception_ptr can be read only by rethrowing it; other exception types leave
            // solve() before offered_ changes.
            std::rethrow_exception(pass.failure);
        } catch (const numbers::Exception &failure) {
            outcome.failure = numbers::ErrorBoxText(failure.message());
        }
    }
    // A pass that ran no step keeps the earlier offer, which may still fit these texts.
    if (pass.ranAStep()) offered_ = std::move(pass.offered);
    outcome.offered = offered_ && offered_->stillOfferedFor(entries);
    return outcome;
}

std::optional<formulas::WorkedSolution> PageDialog::solution(const Texts &fields, const Texts &units) const {
    if (!offered_ || !offered_->stillOfferedFor({fields, units})) return std::nullopt;
    return offered_->write();
}

}  // namespace web
