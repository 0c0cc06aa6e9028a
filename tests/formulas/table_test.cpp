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

#include "formulas/registry.h"
#include "formulas/table_faults.h"
#include "formulas/worked_solution.h"

namespace {

using namespace formulas;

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

TEST_P(Tables, HaveNoFaults) {
    for (const std::string &fault : TableFaults(*GetParam())) ADD_FAILURE() << fault;
}

// A table that is whole, and the same table broken in one place at a time: each break is
// said by table and control.
DialogTable Whole() {
    return {
        .name = "Form99",
        .caption = "Плотность вещества",
        .menuItem = {"A1", "Unit991", "Плотность вещества"},
        .window = {640, 180, 299, 237},
        .formula = "ρ = m/V",
        .quantities =
            {
                {"ρ", "Плотность", {"Label1", "ρ = "}, "Edit1", UnitLabelSpec{"Label4", "кг/м^3"}},
                {"m", "Масса", {"Label2", "m = "}, "Edit2",
                 UnitBoxSpec{"ComboBox1", &numbers::MassUnits, {"г", "кг", "т"}}},
            },
        .layout =
            {
                {"Label1", LabelAt(56, 24)},
                {"Label2", LabelAt(56, 56)},
                {"Label4", LabelAt(184, 24)},
                {"Edit1", {96, 24, 73, 26}, 0},
                {"Edit2", {96, 56, 73, 26}, 1},
                {"ComboBox1", {184, 56, 57, 26}, 2},
                {"Button1", {56, 136, 105, 41}, 3},
                {"Button2", {184, 136, 57, 41}, 4},
            },
        .steps = {},  // what TableFaults reads is the layout alone
    };
}

struct Break {
    const char *fault;
    void (*apply)(DialogTable &table);
};

const Break kBreaks[] = {
    {"Form99: Label4 is not laid out", [](DialogTable &t) { t.layout.erase(t.layout.begin() + 2); }},
    {"Form99: Edit1 is laid out twice", [](DialogTable &t) { t.layout.push_back({"Edit1", {0, 0, 1, 1}, 5}); }},
    {"Form99: tab order 2 is given twice, to Edit2 and ComboBox1",
     [](DialogTable &t) { t.layout[4].tabOrder = 2; }},
    {"Form99: tab order 1 is given to no control", [](DialogTable &t) {
         t.layout[4].tabOrder = 5;
     }},
    {"Form99: Label2 is a label, which sizes itself to its text: its row gives LabelAt",
     [](DialogTable &t) { t.layout[1].geometry = {56, 56, 30, 17}; }},
    {"Form99: Edit2 (96, 56, 73×26) overlaps Label1 (100, 60, 0×0)",
     [](DialogTable &t) { t.layout[0].geometry = LabelAt(100, 60); }},
    {"Form99: Button2 (184, 136, 120×41) leaves the client area of 283×198",
     [](DialogTable &t) { t.layout[7].geometry.width = 120; }},
    {"Form99: Label9 belongs to no quantity or constant and is no button",
     [](DialogTable &t) { t.layout.push_back({"Label9", LabelAt(0, 180)}); }},
    {"Form99: no words for the fixed unit 'кг/м^9'",
     [](DialogTable &t) { std::get<UnitLabelSpec>(t.quantities[0].unit).text = "кг/м^9"; }},
    {"Form99: 'кг2' of ComboBox1 is no unit of the box's set",
     [](DialogTable &t) { std::get<UnitBoxSpec>(t.quantities[1].unit).items[1] = "кг2"; }},
    {"Form99: the symbol m twice", [](DialogTable &t) { t.quantities[0].symbol = "m"; }},
    {"Form99: Button2 is created before Button1",
     [](DialogTable &t) { std::swap(t.layout[6], t.layout[7]); }},
};

TEST(TableFaults, NoneInAWholeTable) { EXPECT_EQ(TableFaults(Whole()), std::vector<std::string>{}); }

TEST(TableFaults, SayEachBreakByTableAndControl) {
    for (const Break &each : kBreaks) {
        DialogTable table = Whole();
        each.apply(table);
        const std::vector<std::string> faults = TableFaults(table);
        EXPECT_NE(std::find(faults.begin(), faults.end(), each.fault), faults.end())
            << "expected \"" << each.fault << "\" among " << ::testing::PrintToString(faults);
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
    bool hasUnitBox(std::string_view symbol) const override {
        const Quantity *quantity = FindQuantity(table_, symbol);
        return quantity && UnitBoxOf(*quantity);
    }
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
