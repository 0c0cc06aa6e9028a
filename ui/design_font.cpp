#include "ui/design_font.h"

#include <QStringList>
#include <string_view>

namespace ui {
namespace {

struct Substitute {
    std::string_view designed;
    const char *installed;
};

// Liberation Sans and Liberation Sans Narrow share Arial's and Arial Narrow's metrics.
// No handwriting face with Cyrillic letters is packaged for Debian, so the greeting's
// "Segoe Print" falls back to a wide, plain sans.
constexpr Substitute kSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Segoe Print", "DejaVu Sans"},
};

}  // namespace

QFont DesignFont(const FontSpec &designed, Text text) {
    // The installed face first: a face that is not installed sends Qt on a slow search of
    // fontconfig's fallbacks for every font, which doubled the start-up time.
    QStringList families;
    for (const Substitute &s : kSubstitutes)
        if (s.designed == designed.face) families << QString::fromUtf8(s.installed);
    families << QString::fromUtf8(designed.face);
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(designed.pixelSize);
    font.setBold(designed.bold);
    if (text == Text::Fixed) font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace ui
