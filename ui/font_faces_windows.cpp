#include "ui/font_faces.h"

namespace ui {

QStringList FacesFor(std::string_view designed) {
    // Windows has the designed faces but Arial Narrow, which comes with Office; without it
    // the narrow face of Arial's metrics where it is installed (as under Wine), else Arial.
    // The Liberation faces also stand in where a Windows lacks the others (Wine has none).
    const QString face = QString::fromUtf8(designed.data(), qsizetype(designed.size()));
    if (designed == "Arial" || designed == "MS Sans Serif") return {face, "Liberation Sans"};
    if (designed == "Arial Narrow") return {face, "Liberation Sans Narrow", "Arial"};
    if (designed == "Segoe Print") return {face, "DejaVu Sans"};
    return {face};
}

}  // namespace ui
