#include "ui/font_faces.h"

#include <QFontDatabase>

namespace ui {
namespace {

// Arial Narrow is Arial condensed to about 82 % of its width. Qt draws a font of another
// stretch by scaling its face: DirectWrite (at scales above 100 %) by the percentage, GDI
// by an average character width in whole pixels, which with the glyphs' rounded advances
// comes within a pixel or so of the narrow face at the dialogs' 15 px.
constexpr int kArialNarrowStretch = 82;

}  // namespace

Faces FacesFor(std::string_view designed) {
    // Windows has the designed faces but Arial Narrow, which comes with Office; the Liberation
    // faces of the same metrics stand in where a Windows lacks the others (Wine has none of
    // them). A school PC without Office has no narrow face at all: there Arial, condensed.
    const QString face = QString::fromUtf8(designed.data(), qsizetype(designed.size()));
    if (designed == "Arial" || designed == "MS Sans Serif") return {{face, "Liberation Sans"}};
    if (designed == "Arial Narrow") {
        for (const QString &narrow : {face, QStringLiteral("Liberation Sans Narrow")})
            if (QFontDatabase::hasFamily(narrow)) return {{narrow}};
        return {{"Arial", "Liberation Sans"}, kArialNarrowStretch};
    }
    if (designed == "Segoe Print") return {{face, "DejaVu Sans"}};
    return {{face}};
}

}  // namespace ui
