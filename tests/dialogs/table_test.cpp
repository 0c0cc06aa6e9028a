// Every registered table is whole and consistent: each control it names is laid out once
// and belongs to a quantity or is a button, each quantity has its label, field and unit,
// the tab orders are a permutation, and each quantity is the target of one step, which reads
// every other quantity once, converts only what has a unit box, and whose printed formula
// names what it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogs/registry.h"
#include "dialogs/worked_solution.h"

namespace {

using namespace dialogs;

class Tables : public ::testing::TestWithParam<const DialogTable *> {};

TEST(Registry, NamesEachDialogAndMenuItemOnce) {
    std::set<std::string> names, items;
    for (const DialogTable *table : Registry()) {
        EXPECT_TRUE(names.insert(table->name).second) << table->name;
        EXPECT_TRUE(items.insert(table->menuItem.name).second) << table->menuItem.name;
        EXPECT_EQ(FindTable(table->name), table);
    }
    EXPECT_EQ(FindTable("Form2"), nullptr);
}

TEST_P(Tables, LayOutEveryControlOfEveryQuantityOnce) {
    const DialogTable &table = *GetParam();
    std::map<std::string, const ControlSpec *> laidOut;
    for (const ControlSpec &control : table.layout)
        EXPECT_TRUE(laidOut.emplace(control.name, &control).second) << control.name << " twice";

    std::set<std::string> owned{"Button1", "Button2"}, symbols;
    const auto expectLaidOut = [&](const char *name, bool takesFocus) {
        const auto found = laidOut.find(name);
        ASSERT_NE(found, laidOut.end()) << name << " is not laid out";
        EXPECT_EQ(found->second->tabOrder >= 0, takesFocus) << name;
        EXPECT_TRUE(owned.insert(name).second) << name << " belongs to two quantities";
    };
    for (const Quantity &quantity : table.quantities) {
        SCOPED_TRACE(quantity.symbol.id);
        EXPECT_TRUE(symbols.insert(quantity.symbol.id).second) << "the symbol twice";
        EXPECT_TRUE(quantity.name && *quantity.name);
        expectLaidOut(quantity.label.name, false);
        expectLaidOut(quantity.field, true);
        if (const UnitBoxSpec *box = UnitBoxOf(quantity)) {
            expectLaidOut(box->name, true);
            for (const char *item : box->items) {
                const auto &entries = box->set->entries;
                EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                        [item](const auto &entry) { return entry.text == item; }))
                    << item << " is no unit of the box's set";
            }
        } else {
            expectLaidOut(std::get<UnitLabelSpec>(quantity.unit).name, false);
            EXPECT_FALSE(numbers::UnitInWords(std::get<UnitLabelSpec>(quantity.unit).text).empty())
                << "a fixed unit a screen reader cannot speak";
        }
    }
    for (const ControlSpec &control : table.layout)
        EXPECT_TRUE(owned.count(control.name)) << control.name;
    // The Enter rule clicks the first active button in creation order.
    const auto button1 = std::find_if(table.layout.begin(), table.layout.end(), [](const auto &c) {
        return std::string(c.name) == "Button1";
    });
    const auto button2 = std::find_if(table.layout.begin(), table.layout.end(), [](const auto &c) {
        return std::string(c.name) == "Button2";
    });
    ASSERT_TRUE(button1 != table.layout.end() && button2 != table.layout.end());
    EXPECT_LT(button1, button2);
    EXPECT_TRUE(button1->tabOrder >= 0 && button2->tabOrder >= 0);
}

TEST_P(Tables, NumberTheirTabOrderWithoutGapsOrTwins) {
    std::vector<int> orders;
    for (const ControlSpec &control : GetParam()->layout)
        if (control.tabOrder >= 0) orders.push_back(control.tabOrder);
    std::sort(orders.begin(), orders.end());
    for (int i = 0; i < static_cast<int>(orders.size()); ++i) EXPECT_EQ(orders[i], i);
}

// Answers every read with 2 and records it.
class Probe final : public Inputs {
public:
    explicit Probe(const DialogTable &table) : table_(table) {}

    double parse(std::string_view symbol) override {
        known(symbol);
        parsed.push_back(std::string(symbol));
        return 2;
    }
    double toBase(std::string_view symbol, double value) override {
        boxed(symbol);
        EXPECT_NE(std::find(parsed.begin(), parsed.end(), symbol), parsed.end())
            << symbol << " is converted before it is parsed";
        converted.push_back(std::string(symbol));
        return value;
    }
    double fromBase(std::string_view symbol, double value) override {
        boxed(symbol);
        result.push_back(std::string(symbol));
        return value;
    }

    std::vector<std::string> parsed, converted, result;

private:
    void known(std::string_view symbol) const {
        EXPECT_NE(FindQuantity(table_, symbol), nullptr) << symbol << " is no quantity";
    }
    void boxed(std::string_view symbol) const {
        known(symbol);
        const Quantity *quantity = FindQuantity(table_, symbol);
        EXPECT_TRUE(quantity && UnitBoxOf(*quantity)) << symbol << " has no unit box";
    }

    const DialogTable &table_;
};

TEST_P(Tables, SolveEachQuantityInOneStepFromAllTheOthers) {
    const DialogTable &table = *GetParam();
    std::multiset<std::string> targets;
    for (const SolveStep &step : table.steps) {
        SCOPED_TRACE(step.target);
        targets.insert(step.target);
        const Quantity *target = FindQuantity(table, step.target);
        ASSERT_NE(target, nullptr) << "the target is no quantity";
        const std::string printed = target->symbol.printed;
        const std::string &formula = FormulaOf(table, step);
        EXPECT_EQ(formula.substr(0, printed.size() + 3), printed + " = ") << formula;
        // The formula, solved for the target, names exactly the quantities the step reads.
        std::vector<std::string> named;
        for (const Quantity *quantity : SymbolsIn(table, formula.substr(printed.size() + 3)))
            named.push_back(quantity->symbol.id);
        std::sort(named.begin(), named.end());

        Probe probe(table);
        step.solve(probe);
        std::vector<std::string> others;
        for (const Quantity &quantity : table.quantities)
            if (&quantity != target) others.push_back(quantity.symbol.id);
        std::sort(others.begin(), others.end());
        std::sort(probe.parsed.begin(), probe.parsed.end());
        EXPECT_EQ(probe.parsed, others) << "every other quantity, each once";
        EXPECT_EQ(named, others) << formula;
        std::vector<std::string> boxed;
        for (const std::string &symbol : others)
            if (UnitBoxOf(*FindQuantity(table, symbol))) boxed.push_back(symbol);
        std::sort(probe.converted.begin(), probe.converted.end());
        EXPECT_EQ(probe.converted, boxed) << "every input with a unit box, each once";
        EXPECT_EQ(probe.result, UnitBoxOf(*target) ? std::vector<std::string>{step.target}
                                                   : std::vector<std::string>{});
    }
    for (const Quantity &quantity : table.quantities)
        EXPECT_EQ(targets.count(quantity.symbol.id), 1u) << quantity.symbol.id;
}

INSTANTIATE_TEST_SUITE_P(Registered, Tables,
                         ::testing::ValuesIn(Registry().begin(), Registry().end()),
                         [](const auto &info) { return std::string(info.param->name); });

}  // namespace
