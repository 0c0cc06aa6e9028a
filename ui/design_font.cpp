#include "ui/design_font.h"

#include "ui/font_faces.h"

namespace ui {

QFont DesignFont(const FontSpec &designed, Text text) {
    QStringList families = FacesFor(designed.face);
    families << QString::fromUtf8(designed.face);
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(designed.pixelSize);
    font.setBold(designed.bold);
    if (text == Text::Fixed) font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace ui
