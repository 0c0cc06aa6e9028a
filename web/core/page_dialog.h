#pragma once
// A formula dialog as the page runs it: the solve pass (formulas/solve_pass.h) over the
// texts of its fields and unit boxes, and the worked solution while it is offered. Texts
// come one per quantity, in the table's order; a quantity with a fixed unit has "" as its
// unit text.
//   PageDialog dialog("Form3", NumberFormat(U','));
//   dialog.solve({"4,4e7", "200", ""}, {"", "г", ""})
//     -> written {2, "8800000"}, no failure, solution offered
//   dialog.solve({"", "", "5"}, …)
//     -> nothing written, failure "'' is not a valid floating point value.", none offered
//   dialog.solution({"4,4e7", "200", "8800000"}, {"", "г", ""}) -> the worked solution
//   dialog.solution(other texts)                                   -> none

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formulas/solve_pass.h"

namespace web {

using Texts = std::vector<std::string>;

// What a solve pass did: the fields it wrote, in order, by their rows; the error box's text
// where a step failed (what earlier steps wrote stays); whether a solution is offered now.
struct SolveOutcome {
    std::vector<formulas::PassOutcome::Written> written;
    std::optional<std::string> failure;
    bool offered = false;
};

class PageDialog {
public:
    // Fails with std::invalid_argument for a name the registry does not hold.
    PageDialog(std::string_view name, const numbers::NumberFormat &format);

    const formulas::DialogTable &table() const { return table_; }
    SolveOutcome solve(const Texts &fields, const Texts &units);
    // The worked solution of the last pass, while the texts are those right after it.
    std::optional<formulas::WorkedSolution> solution(const Texts &fields, const Texts &units) const;

private:
    const formulas::DialogTable &table_;
    numbers::NumberFormat format_;
    std::optional<formulas::OfferedSolution> offered_;
};

}  // namespace web
