/*
 * Turns a solve's outcome and a worked solution into the JSON texts the page parses.
 */
#include "outcome_json.h"

#include "json.h"

namespace web {

std::string OutcomeJson(const formulas::DialogTable &table, const SolveOutcome &outcome) {
    JsonWriter json;
    json.beginObject().key("written").beginArray();
    for (const formulas::PassOutcome::Written &written : outcome.written)
        json.beginObject()
            .key("field").string(table.quantities[written.row].field)
            .key("text").string(written.text)
            .endObject();
    json.endArray().key("failure");
    outcome.failure ? json.string(*outcome.failure) : json.null();
    return json.key("offered").boolean(outcome.offered).endObject().text();
}

std::string SolutionJson(const std::optional<formulas::WorkedSolution> &solution) {
    // The JSON literal, which parses to null, not to a string.
    if (!solution) return "null";
    JsonWriter json;
    json.beginObject().key("html").string(solution->html).key("plain").string(solution->plain);
    return json.endObject().text();
}

}  // namespace web
