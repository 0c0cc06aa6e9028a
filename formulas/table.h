#pragma once
// The declarative description of a formula dialog: what its Unit module holds and what
// FormulaDialog builds. No Qt here, so the tables read like the dialog's description.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formulas/design.h"
#include "formulas/physical.h"
#include "numbers/numbers.h"

namespace formulas {


inline constexpr FontSpec kArialBold15{"Arial", 15, true};
inline constexpr FontSpec kArialNarrowBold15{"Arial Narrow", 15, true};
inline constexpr FontSpec kSansSerifBold15{"MS Sans Serif", 15, true};
inline constexpr FontSpec kSansSerifBold11{"MS Sans Serif", 11, true};
// The window's own font, taken only where a dialog says so.
inline constexpr FontSpec kWindowFont{"MS Sans Serif", 11, false};

// The menu item that opens the dialog.
struct MenuItem {
    const char *dropDown;  // "A1"
    const char *name;      // "N1"
    const char *caption;
};

// One row of a layout table, in creation order.
struct ControlSpec {
    const char *name;
    Rect geometry;      // a label's is its place alone: LabelAt
    int tabOrder = -1;  // -1: a label, which takes no focus
};

// Where a label stands. It sizes itself to its text in its font, so its row gives no size.
constexpr Rect LabelAt(int left, int top) { return {left, top, 0, 0}; }

// A quantity's label: its caption and, for a label that answers a click, the help text.
struct LabelSpec {
    const char *name;     // "Label2"
    const char *caption;  // "m = ", trailing blanks included
    const char *help = nullptr;
};

// A fixed unit: the quantity is read and written in this unit, unconverted.
struct UnitLabelSpec {
    const char *name;
    const char *text;
};

// A quantity's symbol as the steps and screen readers name it ("V0"), and as a school book
// prints it ("v₀"), where the two differ.
struct Symbol {
    constexpr Symbol(const char *symbol) : id(symbol), printed(symbol) {}  // NOLINT: most are one
    constexpr Symbol(const char *symbol, const char *printedAs)
        : id(symbol), printed(printedAs) {}

    const char *id;
    const char *printed;
};

// One row of a dialog.
struct Quantity {
    Symbol symbol;     // "m", {"V0", "v₀"}
    const char *name;  // the quantity in words: "Масса"
    LabelSpec label;
    const char *field;  // "Edit2"
    std::variant<UnitBoxSpec, UnitLabelSpec> unit;
    // What values the quantity can have: a given value or a result outside them is refused.
    PhysicalRange range = {};
};

// A constant of the formula, which the dialog shows in a label of its own ("G = 6,67·10⁻¹¹
// Н·м²/кг²", with the decimal separator in use) and the steps read; not a field.
struct Constant {
    Symbol symbol;      // "G"
    const char *name;   // in words: "Гравитационная постоянная"
    double value;       // in its unit
    const char *unit;   // written as a fixed unit: "Н*м^2/кг^2"
    const char *label;  // the label that shows it: "Label9"
};

// What a solve step reads through, by the quantities' symbols: the texts of the fields and
// unit boxes at the moment of the call.
class Inputs {
public:
    // The quantity's field, parsed and, where it has a unit box, converted into the working
    // unit from the unit the box names: what almost every step reads.
    double given(std::string_view symbol) {
        const double value = parse(symbol);
        return hasUnitBox(symbol) ? toBase(symbol, value) : value;
    }
    // The quantity's field, parsed.
    virtual double parse(std::string_view symbol) = 0;
    // A value given in the unit that the quantity's unit box names, in the working unit.
    virtual double toBase(std::string_view symbol, double value) = 0;
    // A working-unit value, in the unit that the quantity's unit box names.
    virtual double fromBase(std::string_view symbol, double value) = 0;
    // The table's constant with this symbol, in its unit.
    virtual double constant(std::string_view symbol) = 0;
    // Where a step solves by another formula than its own for the values read (t = s/v₀
    // where a = 0), the formula it solved by this time, as printed for pupils.
    virtual void solvedBy(std::string_view formula) = 0;

protected:
    virtual bool hasUnitBox(std::string_view symbol) const = 0;
    ~Inputs() = default;
};

// If the target's field is exactly empty, solve computes the value written into it.
struct SolveStep {
    const char *target;  // the target's symbol
    // The dialog's formula solved for the target, as printed for pupils: "m = Q/q"; none
    // where the dialog's formula as it stands gives the target. Where the step may solve by
    // another one (Inputs::solvedBy), this is the one it solves by for most values.
    std::optional<std::string> formula;
    std::function<double(Inputs &in)> solve;
    // What a teacher writes between the dialog's formula and the step's own formula for the
    // target, as printed for pupils: the quadratic "a·t²/2 + v₀·t − s = 0" before its root.
    std::vector<std::string> workedLines = {};
};

// The formula of a step that computes its target by the dialog's formula as it stands.
inline constexpr std::nullopt_t kTheDialogsFormula = std::nullopt;

struct DialogFonts {
    FontSpec labels = kArialBold15;
    FontSpec fields = kArialBold15;
    FontSpec boxes = kArialBold15;
    FontSpec button1 = kSansSerifBold15;
    FontSpec button2 = kSansSerifBold15;
    int itemHeight = 18;  // of the unit boxes' list items
};

enum class Background {
    White,
    ButtonHighlight,  // the style's highlight colour of button bevels
};

inline constexpr const char *kLatinC = "C";
inline constexpr const char *kCyrillicEs = "С";

struct DialogTable {
    const char *name;  // "Form3"
    const char *caption;
    MenuItem menuItem;
    Rect window;  // outer size and screen position
    // As printed for pupils, with the quantities' printed symbols, "·" for a product and
    // "/" for a quotient: "Q = q·m".
    std::string formula;
    // The law the formula comes from, which a worked solution states first, where the
    // formula is not the law itself: "1/R = 1/R₁ + 1/R₂" before "R = R₁·R₂/(R₁ + R₂)".
    std::optional<std::string> law = std::nullopt;
    std::vector<Quantity> quantities;
    std::vector<Constant> constants = {};
    std::vector<ControlSpec> layout;  // also Button1 "Вычислить" and Button2, the Clear button
    std::vector<SolveStep> steps;
    const char *clearCaption = kLatinC;
    DialogFonts fonts = {};
    Background background = Background::White;
};

// The quantity with this symbol; nullptr when the table has none.
const Quantity *FindQuantity(const DialogTable &table, std::string_view symbol);
// The constant with this symbol; nullptr when the table has none.
const Constant *FindConstant(const DialogTable &table, std::string_view symbol);

// The unit box of a quantity, or nullptr where it has a fixed unit label.
inline const UnitBoxSpec *UnitBoxOf(const Quantity &quantity) {
    return std::get_if<UnitBoxSpec>(&quantity.unit);
}

// The formula the step computes its target by: its own, or the dialog's.
const std::string &FormulaOf(const DialogTable &table, const SolveStep &step);

// The unit the quantity is given and computed in by its formula: its unit box's working
// unit, or the text of its fixed unit label.
std::string_view WorkingUnit(const Quantity &quantity);

}  // namespace formulas
