/*
 * Checks a dialog's table against the rules of its layout and collects each breach as a sentence,
 * going on after a fault so that one run reports them together. A Checker first indexes the layout
 * by control name. quantities() and buttons() then look up the controls they need in that index
 * and mark them as owned, and owners() reports what is left unmarked, so it must run after those
 * two. places() and tabOrders() read the layout alone. TableFault stands apart: it ends the
 * program at the first wrong reading.
 */
#include "formulas/table_faults.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace formulas {
namespace {

// The frame and title bar of an ordinary sizable window, as the dialogs are designed (the
// window plumbing sizes windows by the same, ui::kStandardFrame).
constexpr int kFrameWidth = 16;
// Must stay equal to the frame the windows are sized by, or places() measures against a wrong
// client area.
constexpr int kFrameHeight = 39;

std::string Shown(const Rect &r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.width) + "×" + std::to_string(r.height) + ")";
}

// Edges that only touch don't overlap: a box at left 98, 73 wide, ends at 171, and another may
// begin at 171. A label has size 0×0, so it overlaps a control only where its point lies strictly
// inside it, and two labels never overlap.
bool Overlap(const Rect &a, const Rect &b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

class Checker {
public:
    // The index keeps pointers into table.layout, so the table must stay unchanged while the
    // Checker lives. For a name laid out twice the first row is kept and the second reported.
    explicit Checker(const DialogTable &table) : table_(table) {
        for (const ControlSpec &control : table.layout)
            if (!laidOut_.emplace(control.name, &control).second)
                fault(std::string(control.name) + " is laid out twice");
    }

    // Quantities and constants share symbols_, so a constant that repeats a quantity's symbol is
    // reported too.
    void quantities() {
        for (const Quantity &quantity : table_.quantities) {
            const std::string symbol = quantity.symbol.id;
            if (!symbols_.insert(symbol).second) fault("the symbol " + symbol + " twice");
            if (!quantity.name || !*quantity.name) fault(symbol + " has no name");
            part(quantity.label.name, Takes::NoFocus);
            part(quantity.field, Takes::Focus);
            if (const UnitBoxSpec *box = UnitBoxOf(quantity)) {
                part(box->name, Takes::Focus);
                const std::string of = std::string(" of ") + box->name;
                spoken(box->set->workingUnit, "the working unit" + of);
                for (const char *item : box->items) {
                    bool inSet = false;
                    for (const auto &entry : box->set->entries) inSet = inSet || entry.text == item;
                    if (!inSet) fault("'" + std::string(item) + "'" + of + " is no unit of the box's set");
                    spoken(item, "the unit" + of);
                }
            } else {
                const auto &label = std::get<UnitLabelSpec>(quantity.unit);
                part(label.name, Takes::NoFocus);
                spoken(label.text, "the fixed unit");
            }
        }
        for (const Constant &constant : table_.constants) {
            const std::string symbol = constant.symbol.id;
            if (!symbols_.insert(symbol).second) fault("the symbol " + symbol + " twice");
            if (!constant.name || !*constant.name) fault(symbol + " has no name");
            part(constant.label, Takes::NoFocus);
            spoken(constant.unit, "the unit of the constant " + symbol);
        }
    }

    // Enter clicks the focused button, and Button1 ("Вычислить") where the focus is in a
    // field or a unit box: both buttons are laid out and take the focus.
    void buttons() {
        const auto button1 = laidOut_.find("Button1"), button2 = laidOut_.find("Button2");
        if (button1 == laidOut_.end() || button2 == laidOut_.end()) {
            fault("Button1 or Button2 is not laid out");
            // Neither button is marked as owned on this path, so if one of them is laid out,
            // owners() reports it as well.
            return;
        }
        owned_.insert({"Button1", "Button2"});
        // Both pointers lead into the same vector, so comparing them compares the rows' places in
        // the creation order.
        if (button2->second < button1->second) fault("Button2 is created before Button1");
        if (button1->second->tabOrder < 0 || button2->second->tabOrder < 0)
            fault("a button without a tab order");
    }

    void owners() {
        for (const ControlSpec &control : table_.layout)
            if (!owned_.count(control.name))
                fault(std::string(control.name) +
                      " belongs to no quantity or constant and is no button");
    }

    // Unlike the main window, whose greeting's labels stand on one another by design, no
    // dialog lays a control over another. A label has only its place here: it takes the
    // size of its text.
    void places() {
        const Rect client = ClientArea(table_);
        for (auto control = table_.layout.begin(); control != table_.layout.end(); ++control) {
            const Rect &r = control->geometry;
            // A control may end exactly on the client area's right or bottom edge.
            if (r.left < 0 || r.top < 0 || r.left + r.width > client.width ||
                r.top + r.height > client.height)
                fault(std::string(control->name) + " " + Shown(r) + " leaves the client area of " +
                      std::to_string(client.width) + "×" + std::to_string(client.height));
            // Compares with the earlier rows only, so each pair is tested once and the later
            // control is named first.
            for (auto other = table_.layout.begin(); other != control; ++other)
                if (Overlap(r, other->geometry))
                    fault(std::string(control->name) + " " + Shown(r) + " overlaps " + other->name +
                          " " + Shown(other->geometry));
        }
    }

    void tabOrders() {
        // Sorted by tab order, which lets one walk find gaps and repeats; labels, at -1, are left
        // out.
        std::map<int, std::vector<std::string>> byOrder;
        for (const ControlSpec &control : table_.layout)
            if (control.tabOrder >= 0) byOrder[control.tabOrder].push_back(control.name);
        int next = 0;
        // next is the lowest order not yet accounted for. With orders 0, 1, 3, 3 it is 2 when the
        // walk reaches 3: order 2 is reported as given to no control, next becomes 4, and the two
        // names at 3 are reported as "twice".
        for (const auto &[order, names] : byOrder) {
            for (; next < order; ++next)
                fault("tab order " + std::to_string(next) + " is given to no control");
            next = order + 1;
            if (names.size() < 2) continue;
            std::string list = names.front();
            // Joins the names in the manner of "Edit1, Edit2 and Edit3": the last one takes " and
            // ", those before it a comma.
            for (size_t i = 1; i < names.size(); ++i)
                list += (i + 1 == names.size() ? " and " : ", ") + names[i];
            fault("tab order " + std::to_string(order) + " is given " +
                  (names.size() == 2 ? std::string("twice") : std::to_string(names.size()) + " times") +
                  ", to " + list);
        }
    }

    std::vector<std::string> faults;

private:
    enum class Takes { Focus, NoFocus };

    void fault(const std::string &what) { faults.push_back(std::string(table_.name) + ": " + what); }

    // Claims a control for a row of the dialog. It must be laid out, have a tab order exactly if
    // it takes the focus, have no size if it is a label, and not be claimed already.
    void part(const char *name, Takes takes) {
        const auto found = laidOut_.find(name);
        if (found == laidOut_.end()) {
            fault(std::string(name) + " is not laid out");
            return;
        }
        const ControlSpec &control = *found->second;
        if ((control.tabOrder >= 0) != (takes == Takes::Focus))
            fault(std::string(name) + (takes == Takes::Focus ? " has no tab order" : " has a tab order"));
        if (takes == Takes::NoFocus && (control.geometry.width || control.geometry.height))
            fault(std::string(name) + " is a label, which sizes itself to its text: its row gives LabelAt");
        if (!owned_.insert(name).second) fault(std::string(name) + " belongs to two rows");
    }

    // An empty answer from UnitInWords means that the unit has no words.
    void spoken(std::string_view unit, const std::string &what) {
        if (numbers::UnitInWords(unit).empty())
            fault("no words for " + what + " '" + std::string(unit) + "'");
    }

    const DialogTable &table_;
    std::map<std::string, const ControlSpec *> laidOut_;
    std::set<std::string> owned_, symbols_;
};

}  // namespace

// The order of the calls is also the order of the faults in the result.
std::vector<std::string> TableFaults(const DialogTable &table) {
    Checker check(table);
    check.quantities();
    check.buttons();
    check.owners();
    check.places();
    check.tabOrders();
    // A member is not moved by a plain return, so std::move spares a copy of the list.
    return std::move(check.faults);
}

// A window of 318×275 leaves 302×236.
Rect ClientArea(const DialogTable &table) {
    return {0, 0, table.window.width - kFrameWidth, table.window.height - kFrameHeight};
}

// Aborts instead of throwing, so SolvePass can't catch a table's error and report it as a failed
// calculation.
void TableFault(const DialogTable &table, const std::string &fault) {
    std::fprintf(stderr, "%s: %s\n", table.name, fault.c_str());
    std::abort();
}

}  // namespace formulas
