#pragma once

#include <QFont>

#include "ui/design.h"

namespace ui {

enum class Text {
    Typed,  // anything a user types, which other faces may have to show
    Fixed,  // a caption the installed face shows whole, which needs no other faces
};

// The designed font: the installed faces that show the designed one (ui/font_faces.h), then
// the designed face itself, so that families().last() names it. Pixel sizes are character
// heights. A font for fixed texts leaves out the search for faces to fall back on, which is
// most of the cost of loading a font.
QFont DesignFont(const FontSpec &designed, Text text = Text::Typed);

}  // namespace ui
