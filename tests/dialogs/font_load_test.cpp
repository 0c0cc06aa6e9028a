// What the fonts cost Qt to load. A designed font names one face, an installed one: with a
// face that is missing, or with more than one, Qt looks up the styles of every installed face
// as it loads the font (40 ms under Wine).
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

#include "ui/design_font.h"

namespace {

TEST(DesignFonts, NameOneInstalledFace) {
    for (const char *face : {"Segoe Print", "Arial", "Arial Narrow", "MS Sans Serif"})
        for (const ui::Text kind : {ui::Text::Typed, ui::Text::Fixed}) {
            const QFont font = ui::DesignFont({face, 15, false}, kind);
            ASSERT_EQ(font.families().size(), 1) << face << ": " << font.toString().toStdString();
            EXPECT_TRUE(QFontDatabase::hasFamily(font.families().first()))
                << face << ": " << font.families().first().toStdString();
        }
}

}  // namespace
