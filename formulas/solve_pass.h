#pragma once
// A dialog's solve pass on what its fields and unit boxes hold, for every front end alike.
//
// The table's steps run in order, each whose target's field is exactly empty at its turn,
// each reading the entries as the steps before it left them. A step's value is written into
// its target's field in the number format. A failure ends the pass: what was written before
// it stays, and no solution is offered. The solution of the pass's last step is offered for
// as long as every field and unit box holds what it held right after the pass; a pass that
// runs no step, every field being filled, leaves the solution offered before as it was.
//
//   Ohm's law, U = "220", R = "2" in "кОм", I empty:
//   SolvePass -> written {I: "0,11"}, the solution of "I = U/R" offered
//   U = "220", R = "0", I empty -> failure EZeroDivide, nothing written

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "formulas/table.h"
#include "formulas/worked_solution.h"

namespace formulas {

// What a dialog's rows hold, in the table's order: each field's text, and each unit box's
// text ("" where the unit is a fixed label).
struct Entries {
    std::vector<std::string> fields;
    std::vector<std::string> units;

    // Every field and unit box empty.
    static Entries Empty(const DialogTable &table);
    bool operator==(const Entries &) const = default;
};

// A worked solution on offer, and the entries it stays on offer for.
struct OfferedSolution {
    StepRecord record;
    numbers::NumberFormat format;
    Entries after;

    bool stillOfferedFor(const Entries &now) const { return now == after; }
    WorkedSolution write() const { return WriteSolution(record, format); }
};

struct PassOutcome {
    struct Written {
        std::size_t row;
        std::string text;
    };
    std::vector<Written> written;            // in the order the steps wrote them
    std::optional<OfferedSolution> offered;  // where the pass's last step wrote its field
    std::exception_ptr failure;              // what ended the pass early, if anything did

    // Whether a step ran, which makes `offered` the solution on offer from now on.
    bool ranAStep() const { return !written.empty() || failure; }
};

// Runs the pass, writing the results into the entries too. A numbers::Exception of a step is
// the outcome's failure; anything else is a fault of the program and leaves the call.
PassOutcome SolvePass(const DialogTable &table, Entries &entries,
                      const numbers::NumberFormat &format);

}  // namespace formulas
