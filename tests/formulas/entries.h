#pragma once
// What the formulas' tests type into a dialog's entries, by the quantities' symbols, and read
// back from a pass.

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "formulas/solve_pass.h"

namespace formulas::testing {

inline const numbers::NumberFormat kComma{U','};

// Texts by the quantities' symbols: {{"m", "200"}, {"V", "0,5"}}.
using Texts = std::vector<std::pair<const char *, const char *>>;

// The row of the quantity with the symbol; a failure of the case where the table has none.
inline std::size_t RowOf(const DialogTable &table, const char *symbol) {
    const Quantity *quantity = FindQuantity(table, symbol);
    if (!quantity) {
        ADD_FAILURE() << table.name << " has no " << symbol;
        return 0;
    }
    return static_cast<std::size_t>(quantity - table.quantities.data());
}

// Every field and unit box empty but those given.
inline Entries Filled(const DialogTable &table, const Texts &fields, const Texts &units = {}) {
    Entries entries = Entries::Empty(table);
    for (const auto &[symbol, text] : fields) entries.fields[RowOf(table, symbol)] = text;
    for (const auto &[symbol, text] : units) entries.units[RowOf(table, symbol)] = text;
    return entries;
}

// A refusal's sentence, or what failed instead.
inline std::string Refusal(const std::exception_ptr &failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ENotPhysical &refusal) {
        return refusal.message();
    } catch (const numbers::Exception &other) {
        return "not refused but failed: " + other.message();
    }
}

// "~" stands for the no-break space between a number and its unit.
inline std::string NoBreak(std::string text) {
    for (std::size_t at = 0; (at = text.find('~', at)) != std::string::npos;)
        text.replace(at, 1, "\u00A0");
    return text;
}

}  // namespace formulas::testing
