#pragma once
// What a window's design says of its controls, without Qt: rectangles in pixels at 96 dots
// per inch, fonts by their designed face, and the unit boxes with their lists.

#include <vector>

#include "numbers/units.h"

namespace formulas {

struct Rect {
    int left, top, width, height;
};

// A font as designed; the faces are mapped onto installed ones in one place (DesignFont).
// The size is the character height in pixels.
struct FontSpec {
    const char *face;
    int pixelSize;
    bool bold;
};

enum class BoxStyle {
    Editable,   // pick an item or type any text; typing completes a prefix
    FixedList,  // only an item, or empty while none has been chosen
};

struct UnitBoxSpec {
    const char *name;  // "ComboBox1"
    const numbers::UnitSet *set;
    std::vector<const char *> items;
    BoxStyle style = BoxStyle::Editable;
};

}  // namespace formulas
