// What the fonts cost Qt to load. A designed font names one face, an installed one: with a
// face that is missing, or with more than one, Qt looks up the styles of every installed face
// as it loads the font (40 ms under Wine). And a dialog's controls are first shown in their
// designed fonts, never laid out in the application's font before.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>
#include <QTest>
#include <map>

#include "dialogs/formula_dialog.h"
#include "formulas/registry.h"
#include "ui/design_font.h"

namespace {

TEST(DesignFonts, NameOneInstalledFace) {
    for (const char *face : {"Segoe Print", "Arial", "Arial Narrow", "MS Sans Serif"})
        for (const ui::Text kind : {ui::Text::Typed, ui::Text::Fixed}) {
            const QFont font = ui::DesignFont(face, 15, false, kind);
            ASSERT_EQ(font.families().size(), 1) << face << ": " << font.toString().toStdString();
            EXPECT_TRUE(QFontDatabase::hasFamily(font.families().first()))
                << face << ": " << font.families().first().toStdString();
        }
}

// A caption with a character its face lacks names a face besides for it, an installed one.
TEST(DesignFonts, NameOnlyInstalledFacesForACaptionsMissingCharacters) {
    const QFont font = ui::DesignFont("Arial", 15, true, ui::Text::Caption("t₁ = "));
    for (const QString &family : font.families())
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
}

// The font each control has when it is first shown.
class FirstFonts : public QObject {
public:
    explicit FirstFonts(const QWidget &window) {
        for (QWidget *control : window.findChildren<QWidget *>()) control->installEventFilter(this);
    }

    const std::map<const QWidget *, QFont> &fonts() const { return fonts_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            const auto *control = static_cast<const QWidget *>(watched);
            fonts_.try_emplace(control, control->font());
        }
        return false;
    }

private:
    std::map<const QWidget *, QFont> fonts_;
};

class FirstShow : public ::testing::TestWithParam<const formulas::DialogTable *> {};

TEST_P(FirstShow, ShowsEveryControlInTheFontItKeeps) {
    dialogs::FormulaDialog dialog(*GetParam());
    const FirstFonts first(dialog);
    dialog.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_FALSE(first.fonts().empty());
    for (const auto &[control, font] : first.fonts())
        EXPECT_EQ(font.toString().toStdString(), control->font().toString().toStdString())
            << control->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, FirstShow,
                         ::testing::ValuesIn(formulas::Registry().begin(),
                                             formulas::Registry().end()),
                         [](const auto &info) { return std::string(info.param->name); });

}  // namespace
