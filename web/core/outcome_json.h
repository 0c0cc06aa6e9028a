#pragma once
// A solve pass's outcome and a worked solution as the page reads them:
//   {"written":[{"field":"Edit3","text":"8800000"}],"failure":null,"offered":true}
//   {"html":"<table>…","plain":"Дано:\n…"}, or null where none is offered

#include <optional>
#include <string>

#include "page_dialog.h"

namespace web {

std::string OutcomeJson(const formulas::DialogTable &table, const SolveOutcome &outcome);
std::string SolutionJson(const std::optional<formulas::WorkedSolution> &solution);

}  // namespace web
