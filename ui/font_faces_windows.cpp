#include <QFontDatabase>
#include <QStringList>

#include "ui/font_faces.h"

namespace ui {
namespace {

// Arial Narrow is Arial condensed to about 82 % of its width. Qt draws a font of another
// stretch by scaling its face: DirectWrite (at scales above 100 %) by the percentage, GDI
// by an average character width in whole pixels, which with the glyphs' rounded advances
// comes within a pixel or so of the narrow face at the dialogs' 15 px.
constexpr int kArialNarrowStretch = 82;

// The first of the faces that is installed. Only an installed face is named: a font whose
// face is missing sends Qt on a search of the other names of every installed face (40 ms
// under Wine, which has neither Segoe Print nor Arial).
Face FirstInstalled(const QStringList &families, int stretch = QFont::AnyStretch) {
    for (const QString &family : families)
        if (QFontDatabase::hasFamily(family)) return {family, stretch};
    return {{}, stretch};
}

}  // namespace

Face FaceFor(std::string_view designed) {
    // Windows has the designed faces but Arial Narrow, which comes with Office; the Liberation
    // faces of the same metrics stand in where a Windows lacks the others (Wine has none of
    // them). A school PC without Office has no narrow face at all: there Arial, condensed.
    const QString face = QString::fromUtf8(designed.data(), qsizetype(designed.size()));
    if (designed == "Arial" || designed == "MS Sans Serif")
        return FirstInstalled({face, "Liberation Sans"});
    if (designed == "Arial Narrow") {
        const Face narrow = FirstInstalled({face, "Liberation Sans Narrow"});
        return narrow.family.isEmpty()
                   ? FirstInstalled({"Arial", "Liberation Sans"}, kArialNarrowStretch)
                   : narrow;
    }
    if (designed == "Segoe Print") return FirstInstalled({face, "DejaVu Sans"});
    return FirstInstalled({face});
}

QStringList FacesForMissingCharacters() {
    // Windows' own interface face; Wine has DejaVu Sans.
    return {"Segoe UI", "DejaVu Sans"};
}

}  // namespace ui
