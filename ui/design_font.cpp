#include "ui/design_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QStringList>
#include <algorithm>

#include "ui/font_faces.h"

namespace ui {
namespace {

// Whether the face that the font loads without searching others has every character.
bool ShowsWhole(const QFont &font, const QString &text) {
    const QFontMetrics metrics(font);
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [&](uint character) { return metrics.inFontUcs4(character); });
}

// The characters of `caption` that the font's face lacks come from the first installed face
// that shows the whole caption, else from wherever Qt finds them. A face that is not
// installed is never named: Qt would search every face for it.
void TakeMissingCharactersElsewhere(QFont &font, const QString &caption) {
    for (const QString &family : FacesForMissingCharacters()) {
        if (!QFontDatabase::hasFamily(family)) continue;
        QFont other = font;
        other.setFamilies({family});
        if (ShowsWhole(other, caption)) {
            font.setFamilies({font.families().constFirst(), family});
            break;
        }
    }
    font.setStyleStrategy(QFont::PreferDefault);
}

}  // namespace

Text Text::Caption(const QString &caption) {
    Text text(Fixed);
    text.caption_ = caption;
    return text;
}

QFont DesignFont(const char *designedFace, int pixelSize, bool bold, const Text &text) {
    const Face face = FaceFor(designedFace);
    QFont font;
    font.setFamilies({face.family.isEmpty() ? QString::fromUtf8(designedFace) : face.family});
    font.setStretch(face.stretch);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (text.fixed()) {
        font.setStyleStrategy(QFont::NoFontMerging);
        if (!ShowsWhole(font, text.caption())) TakeMissingCharactersElsewhere(font, text.caption());
    }
    return font;
}

}  // namespace ui
