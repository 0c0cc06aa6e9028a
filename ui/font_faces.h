#pragma once

#include <QFont>
#include <QStringList>
#include <string_view>

namespace ui {

// How a designed face is shown: the installed faces, in the order they are tried, and the
// width they are drawn at.
struct Faces {
    QStringList families;
    int stretch = QFont::AnyStretch;  // the faces' own widths, or a percentage of them
};

// The faces that show a designed face ("Arial"): on Linux the faces of the same metrics
// that Debian packages, on Windows the designed face itself before them, and a wide face
// condensed where no narrow one is installed.
Faces FacesFor(std::string_view designed);

}  // namespace ui
