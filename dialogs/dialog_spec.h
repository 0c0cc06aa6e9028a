#pragma once
// The declarative description of a formula dialog: what its Unit module holds and what
// FormulaDialog builds. No Qt here, so the tables read like the dialog's description.

#include <string_view>
#include <variant>
#include <vector>

#include "numbers/numbers.h"

namespace dialogs {

struct Rect {
    int left, top, width, height;
};

// A font as designed; the faces are mapped onto installed ones in one place (design_font).
struct FontSpec {
    const char *face;
    int pixelSize;
    bool bold;
};

inline constexpr FontSpec kArialBold15{"Arial", 15, true};
inline constexpr FontSpec kArialNarrowBold15{"Arial Narrow", 15, true};
inline constexpr FontSpec kSansSerifBold15{"MS Sans Serif", 15, true};
inline constexpr FontSpec kSansSerifBold11{"MS Sans Serif", 11, true};
// The window's own font, taken only where a dialog says so.
inline constexpr FontSpec kWindowFont{"MS Sans Serif", 11, false};

// One row of a layout table, in creation order.
struct ControlSpec {
    const char *name;
    Rect geometry;
    int tabOrder = -1;  // -1: a label, which takes no focus
};

enum class BoxStyle {
    Editable,   // pick an item or type any text; typing completes a prefix
    FixedList,  // only an item, or empty while none has been chosen
};

struct UnitBoxSpec {
    const char *name;
    const numbers::UnitSet *set;
    std::vector<const char *> items;
    BoxStyle style = BoxStyle::Editable;
};

// A fixed unit: the quantity is read and written in this unit, unconverted.
struct UnitLabelSpec {
    const char *name;
    const char *text;
};

// One row of a dialog.
struct Quantity {
    const char *symbol;   // "q", "m", "Q"
    const char *label;    // "Label1"
    const char *caption;  // "q = ", trailing blanks included
    const char *help;     // shown when the label is clicked; nullptr: the label reacts to nothing
    const char *field;    // "Edit1"
    std::variant<UnitBoxSpec, UnitLabelSpec> unit;
};

// What a solve step reads its inputs through: the fields' and unit boxes' current texts.
class Step {
public:
    virtual double parse(const char *field) = 0;
    virtual double toBase(const char *box, double value) = 0;
    virtual double fromBase(const char *box, double value) = 0;

protected:
    ~Step() = default;
};

// If the target field's text is exactly empty, solve computes the value written into it.
struct SolveStep {
    const char *target;
    double (*solve)(Step &s);
};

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

struct DialogSpec {
    const char *name;  // "Form3"
    const char *caption;
    Rect window;  // outer size and screen position
    std::vector<Quantity> quantities;
    std::vector<ControlSpec> layout;  // also Button1 "Вычислить" and Button2, the Clear button
    std::vector<SolveStep> steps;
    const char *clearCaption = kLatinC;
    DialogFonts fonts = {};
    Background background = Background::White;
};

}  // namespace dialogs
