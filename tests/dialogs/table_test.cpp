// Every registered table is whole and consistent: the build compiled the tables the registry
// lists; each control it names is laid out once, inside the client area and over no other,
// and belongs to a quantity or a constant or is a button; each quantity has its label, field
// and unit, each constant its label, every unit is spoken in words, the tab orders are a
// permutation, and each quantity is the target of one step, which reads every other quantity
// once, converts only what has a unit box, and whose printed formulas name what it reads,
// the constants among it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogs/registry.h"
#include "dialogs/worked_solution.h"
#include "ui/designed_geometry.h"

namespace {

using namespace dialogs;

class Tables : public ::testing::TestWithParam<const DialogTable *> {};

TEST(Registry, NamesEachDialogAndMenuItemOnce) {
    std::set<std::string> names, items;
    for (const DialogTable *table : Registry()) {
        EXPECT_TRUE(names.insert(table->name).second) << table->name << " is registered twice";
        EXPECT_TRUE(items.insert(table->menuItem.name).second)
            << table->name << ": the menu item " << table->menuItem.name << " opens another dialog too";
        EXPECT_EQ(FindTable(table->name), table);
    }
    EXPECT_EQ(FindTable("Form2"), nullptr);
}

std::vector<std::string> Split(std::string_view list) {
    std::vector<std::string> parts;
    while (!list.empty()) {
        const size_t comma = std::min(list.find(','), list.size());
        parts.emplace_back(list.substr(0, comma));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return parts;
}

// The build reads registry.def for the modules it compiles, the preprocessor for the tables
// the program registers: a line the two read differently is a dialog built and never shown,
// or one shown without its module.
TEST(Registry, ListsTheTablesTheBuildCompiled) {
    const std::vector<std::string> built = Split(PHYSCALC_BUILT_TABLES);
    std::vector<std::string> registered;
    for (const DialogTable *table : Registry()) registered.push_back(table->name);
    for (const std::string &name : built)
        EXPECT_NE(std::find(registered.begin(), registered.end(), name), registered.end())
            << name << ": its module is built, but the registry lists no such table";
    for (const std::string &name : registered)
        EXPECT_NE(std::find(built.begin(), built.end(), name), built.end())
            << name << ": the registry lists it, but the build compiled no module of it";
    if (built.size() == registered.size()) {
        EXPECT_EQ(built, registered) << "the build's order of the tables is not the registry's";
    }
}

TEST_P(Tables, LayOutEveryControlOfEveryQuantityOnce) {
    const DialogTable &table = *GetParam();
    const std::string form = table.name;
    std::map<std::string, const ControlSpec *> laidOut;
    for (const ControlSpec &control : table.layout)
        EXPECT_TRUE(laidOut.emplace(control.name, &control).second)
            << form << ": " << control.name << " is laid out twice";

    std::set<std::string> owned{"Button1", "Button2"}, symbols;
    const auto expectLaidOut = [&](const char *name, bool takesFocus) {
        const auto found = laidOut.find(name);
        if (found == laidOut.end()) {
            ADD_FAILURE() << form << ": " << name << " is not laid out";
            return;
        }
        EXPECT_EQ(found->second->tabOrder >= 0, takesFocus)
            << form << ": " << name << (takesFocus ? " has no tab order" : " has a tab order");
        EXPECT_TRUE(owned.insert(name).second) << form << ": " << name << " belongs to two rows";
    };
    const auto expectSpoken = [&](std::string_view unit, const std::string &what) {
        EXPECT_FALSE(numbers::UnitInWords(unit).empty())
            << form << ": no words for " << what << " '" << unit << "'";
    };
    for (const Quantity &quantity : table.quantities) {
        const std::string symbol = quantity.symbol.id;
        EXPECT_TRUE(symbols.insert(symbol).second) << form << ": the symbol " << symbol << " twice";
        EXPECT_TRUE(quantity.name && *quantity.name) << form << ": " << symbol << " has no name";
        expectLaidOut(quantity.label.name, false);
        expectLaidOut(quantity.field, true);
        if (const UnitBoxSpec *box = UnitBoxOf(quantity)) {
            expectLaidOut(box->name, true);
            const std::string of = std::string(" of ") + box->name;
            expectSpoken(box->set->workingUnit, "the working unit" + of);
            for (const char *item : box->items) {
                const auto &entries = box->set->entries;
                EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                        [item](const auto &entry) { return entry.text == item; }))
                    << form << ": '" << item << "'" << of << " is no unit of the box's set";
                expectSpoken(item, "the unit" + of);
            }
        } else {
            const auto &label = std::get<UnitLabelSpec>(quantity.unit);
            expectLaidOut(label.name, false);
            expectSpoken(label.text, "the fixed unit");
        }
    }
    for (const Constant &constant : table.constants) {
        const std::string symbol = constant.symbol.id;
        EXPECT_TRUE(symbols.insert(symbol).second) << form << ": the symbol " << symbol << " twice";
        EXPECT_TRUE(constant.name && *constant.name) << form << ": " << symbol << " has no name";
        expectLaidOut(constant.label, false);
        expectSpoken(constant.unit, "the unit of the constant " + symbol);
    }
    for (const ControlSpec &control : table.layout)
        EXPECT_TRUE(owned.count(control.name))
            << form << ": " << control.name << " belongs to no quantity or constant and is no button";
    // Enter clicks the focused button, and Button1 ("Вычислить") where the focus is in a
    // field or a unit box: both buttons are laid out and take the focus.
    const auto button1 = laidOut.find("Button1"), button2 = laidOut.find("Button2");
    ASSERT_TRUE(button1 != laidOut.end() && button2 != laidOut.end())
        << form << ": Button1 or Button2 is not laid out";
    EXPECT_LT(button1->second, button2->second) << form << ": Button2 is created before Button1";
    EXPECT_TRUE(button1->second->tabOrder >= 0 && button2->second->tabOrder >= 0)
        << form << ": a button without a tab order";
}

std::string Shown(const Rect &r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.width) + "×" + std::to_string(r.height) + ")";
}

bool Overlap(const Rect &a, const Rect &b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Unlike the main window, whose greeting's labels stand on one another by design, no dialog
// lays a control over another: each overlap is a mistake, as a control beyond the client
// area (the outer size less the standard frame, as the dialog sizes it) is. A label has only
// its place here; the look test checks it again with the size of its text.
TEST_P(Tables, KeepEveryControlInTheClientAreaAndApartFromTheOthers) {
    const DialogTable &table = *GetParam();
    const int width = table.window.width - ui::kStandardFrame.width();
    const int height = table.window.height - ui::kStandardFrame.height();
    for (auto control = table.layout.begin(); control != table.layout.end(); ++control) {
        const Rect &r = control->geometry;
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= width &&
                    r.top + r.height <= height)
            << table.name << ": " << control->name << " " << Shown(r) << " leaves the client area of "
            << width << "×" << height;
        for (auto other = table.layout.begin(); other != control; ++other)
            EXPECT_FALSE(Overlap(r, other->geometry))
                << table.name << ": " << control->name << " " << Shown(r) << " overlaps " << other->name
                << " " << Shown(other->geometry);
    }
}

TEST_P(Tables, NumberTheirTabOrderWithoutGapsOrTwins) {
    const DialogTable &table = *GetParam();
    std::map<int, std::vector<std::string>> byOrder;
    for (const ControlSpec &control : table.layout)
        if (control.tabOrder >= 0) byOrder[control.tabOrder].push_back(control.name);
    int next = 0;
    for (const auto &[order, names] : byOrder) {
        for (; next < order; ++next)
            ADD_FAILURE() << table.name << ": tab order " << next << " is given to no control";
        next = order + 1;
        if (names.size() < 2) continue;
        std::string list = names.front();
        for (size_t i = 1; i < names.size(); ++i)
            list += (i + 1 == names.size() ? " and " : ", ") + names[i];
        ADD_FAILURE() << table.name << ": tab order " << order << " is given "
                      << (names.size() == 2 ? std::string("twice") : std::to_string(names.size()) + " times")
                      << ", to " << list;
    }
}

// Answers every read of a field with a value of its own, 2 in the first row, 3 in the
// second and so on, or 0 for the one quantity named; every constant with its value; and
// records them all.
class Probe final : public Inputs {
public:
    explicit Probe(const DialogTable &table, std::string_view zero = {}) : table_(table), zero_(zero) {}

    double parse(std::string_view symbol) override {
        known(symbol);
        parsed.push_back(std::string(symbol));
        const Quantity *quantity = FindQuantity(table_, symbol);
        return symbol == zero_ || !quantity ? 0 : 2.0 + (quantity - table_.quantities.data());
    }
    double constant(std::string_view symbol) override {
        const Constant *constant = FindConstant(table_, symbol);
        EXPECT_NE(constant, nullptr) << table_.name << ": " << symbol << " is no constant";
        constants.push_back(std::string(symbol));
        return constant ? constant->value : 2;
    }
    void solvedBy(std::string_view formula) override { solvedBy_.emplace_back(formula); }
    double toBase(std::string_view symbol, double value) override {
        boxed(symbol);
        EXPECT_NE(std::find(parsed.begin(), parsed.end(), symbol), parsed.end())
            << table_.name << ": " << symbol << " is converted before it is parsed";
        converted.push_back(std::string(symbol));
        return value;
    }
    double fromBase(std::string_view symbol, double value) override {
        boxed(symbol);
        result.push_back(std::string(symbol));
        return value;
    }

    std::vector<std::string> parsed, converted, result, constants, solvedBy_;

private:
    void known(std::string_view symbol) const {
        EXPECT_NE(FindQuantity(table_, symbol), nullptr) << table_.name << ": " << symbol << " is no quantity";
    }
    void boxed(std::string_view symbol) const {
        known(symbol);
        const Quantity *quantity = FindQuantity(table_, symbol);
        EXPECT_TRUE(quantity && UnitBoxOf(*quantity)) << table_.name << ": " << symbol << " has no unit box";
    }

    const DialogTable &table_;
    std::string_view zero_;
};

// The symbols that a step's formula names after "target = ", sorted; the part before it must
// be just that.
std::vector<std::string> NamedBy(const DialogTable &table, const Quantity &target,
                                 const std::string &formula) {
    const std::string printed = target.symbol.printed;
    EXPECT_EQ(formula.substr(0, printed.size() + 3), printed + " = ") << formula;
    std::vector<std::string> named;
    for (const Symbol *symbol : SymbolsIn(table, formula.substr(printed.size() + 3)))
        named.push_back(symbol->id);
    std::sort(named.begin(), named.end());
    return named;
}

std::vector<std::string> Sorted(std::vector<std::string> symbols) {
    std::sort(symbols.begin(), symbols.end());
    symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
    return symbols;
}

TEST_P(Tables, SolveEachQuantityInOneStepFromAllTheOthers) {
    const DialogTable &table = *GetParam();
    std::multiset<std::string> targets;
    std::set<std::string> constantsRead;
    for (const SolveStep &step : table.steps) {
        SCOPED_TRACE(std::string(table.name) + ": the step for " + step.target);
        targets.insert(step.target);
        const Quantity *target = FindQuantity(table, step.target);
        ASSERT_NE(target, nullptr) << "the target is no quantity";
        const std::string &formula = FormulaOf(table, step);

        Probe probe(table);
        step.solve(probe);
        std::vector<std::string> others;
        for (const Quantity &quantity : table.quantities)
            if (&quantity != target) others.push_back(quantity.symbol.id);
        std::sort(others.begin(), others.end());
        std::sort(probe.parsed.begin(), probe.parsed.end());
        EXPECT_EQ(probe.parsed, others) << "every other quantity, each once";
        // The formula, solved for the target, names exactly the quantities and the constants
        // the step reads.
        std::vector<std::string> read = others;
        read.insert(read.end(), probe.constants.begin(), probe.constants.end());
        EXPECT_EQ(NamedBy(table, *target, formula), Sorted(read)) << formula;
        constantsRead.insert(probe.constants.begin(), probe.constants.end());
        EXPECT_TRUE(probe.solvedBy_.empty())
            << "solved by " << probe.solvedBy_.front() << ", not by its own formula, for values 2, 3, …";
        std::vector<std::string> boxed;
        for (const std::string &symbol : others)
            if (UnitBoxOf(*FindQuantity(table, symbol))) boxed.push_back(symbol);
        std::sort(probe.converted.begin(), probe.converted.end());
        EXPECT_EQ(probe.converted, boxed) << "every input with a unit box, each once";
        EXPECT_EQ(probe.result, UnitBoxOf(*target) ? std::vector<std::string>{step.target}
                                                   : std::vector<std::string>{});

        // A formula the step solves by for other values names only what it read: the step
        // for t of s = v₀·t + a·t²/2 solves by t = s/v₀ where a = 0.
        for (const std::string &zero : others) {
            Probe withZero(table, zero);
            try {
                step.solve(withZero);
            } catch (const numbers::Exception &) {
            }
            std::vector<std::string> readWithZero = withZero.parsed;
            readWithZero.insert(readWithZero.end(), withZero.constants.begin(), withZero.constants.end());
            readWithZero = Sorted(readWithZero);
            for (const std::string &other : withZero.solvedBy_) {
                const std::vector<std::string> named = NamedBy(table, *target, other);
                EXPECT_TRUE(std::includes(readWithZero.begin(), readWithZero.end(), named.begin(),
                                          named.end()))
                    << other << ", with " << zero << " = 0, names what the step did not read";
            }
        }
    }
    for (const Quantity &quantity : table.quantities)
        EXPECT_EQ(targets.count(quantity.symbol.id), 1u)
            << table.name << ": " << quantity.symbol.id << " is not the target of one step";
    for (const Constant &constant : table.constants)
        EXPECT_TRUE(constantsRead.count(constant.symbol.id))
            << table.name << ": no step reads the constant " << constant.symbol.id;
}

INSTANTIATE_TEST_SUITE_P(Registered, Tables,
                         ::testing::ValuesIn(Registry().begin(), Registry().end()),
                         [](const auto &info) { return std::string(info.param->name); });

}  // namespace
