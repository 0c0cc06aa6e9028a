#pragma once

#include <QFont>

#include "dialogs/dialog_spec.h"

namespace dialogs {

// The designed font, its face first and the installed face that stands in for it second,
// so that family() still names the designed face. Pixel sizes are character heights.
QFont DesignFont(const FontSpec &designed);

}  // namespace dialogs
