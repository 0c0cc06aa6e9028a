#pragma once

#include <QFont>

#include "ui/design.h"

namespace ui {

// The designed font: the installed face that stands in for the designed one, then the
// designed face itself, so that families().last() names it. Pixel sizes are character
// heights.
QFont DesignFont(const FontSpec &designed);

}  // namespace ui
