#include "ui/design_font.h"

#include "ui/font_faces.h"

namespace ui {

QFont DesignFont(const FontSpec &designed, Text text) {
    const Faces faces = FacesFor(designed.face);
    QFont font;
    font.setFamilies(faces.families + QStringList{QString::fromUtf8(designed.face)});
    font.setStretch(faces.stretch);
    font.setPixelSize(designed.pixelSize);
    font.setBold(designed.bold);
    if (text == Text::Fixed) font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace ui
