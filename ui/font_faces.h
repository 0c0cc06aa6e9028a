#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <string_view>

namespace ui {

// The installed face that shows a designed face, and the width it is drawn at.
struct Face {
    QString family;                   // empty where none is known: the designed face itself
    int stretch = QFont::AnyStretch;  // the face's own width, or a percentage of it
};

// The face that shows a designed face ("Arial"): on Linux the face of the same metrics that
// Debian packages, on Windows the designed face itself where it is installed, else one of the
// same metrics, and a wide face condensed where no narrow one is installed.
Face FaceFor(std::string_view designed);

// Faces with the characters that some captions hold and the designed faces' stand-ins lack
// (subscript digits: "t₁"), in the order a caption takes one, installed or not: naming it
// spares Qt its search of every installed face's fallbacks, 120 ms under Wine.
QStringList FacesForMissingCharacters();

}  // namespace ui
