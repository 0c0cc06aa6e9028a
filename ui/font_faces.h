#pragma once

#include <QStringList>
#include <string_view>

namespace ui {

// The installed faces that show a designed face ("Arial"), in the order they are tried: on
// Linux the faces of the same metrics that Debian packages, on Windows the designed face
// itself before them.
QStringList FacesFor(std::string_view designed);

}  // namespace ui
