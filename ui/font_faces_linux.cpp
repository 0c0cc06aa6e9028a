#include "ui/font_faces.h"

namespace ui {

Face FaceFor(std::string_view designed) {
    // Liberation Sans and Liberation Sans Narrow share Arial's and Arial Narrow's metrics.
    // No handwriting face with Cyrillic letters is packaged for Debian, so the greeting's
    // "Segoe Print" falls back to a wide, plain sans. The installed face is named: a face that
    // is not installed sends Qt on a slow search of fontconfig's fallbacks for every font,
    // which doubled the start-up time.
    if (designed == "Arial" || designed == "MS Sans Serif") return {"Liberation Sans"};
    if (designed == "Arial Narrow") return {"Liberation Sans Narrow"};
    if (designed == "Segoe Print") return {"DejaVu Sans"};
    return {};
}

QStringList FacesForMissingCharacters() { return {"DejaVu Sans"}; }

}  // namespace ui
