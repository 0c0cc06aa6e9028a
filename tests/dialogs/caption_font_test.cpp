// A fixed caption shows every character: where the installed face lacks one of its
// characters (Liberation Sans has no subscript digits and no "⁻"), its font takes that one
// from another face; a caption the face covers keeps its font to that face alone, which
// loads faster. The captions are those the coming formulas print, on a dialog of their own.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include "dialogs/formula_dialog.h"

namespace {

using dialogs::LabelAt;
using formulas::UnitLabelSpec;

const formulas::DialogTable &CaptionsTable() {
    static const formulas::DialogTable table{
        .name = "Captions",
        .caption = "Подписи",
        .menuItem = {"A1", "Captions", "Подписи"},
        .window = {100, 100, 420, 260},
        .formula = "m₂ = v₀·t₁",
        .quantities =
            {
                {{"t1", "t₁"}, "Время", {"Label1", "t₁ = "}, "Edit1", UnitLabelSpec{"Label2", "с"}},
                {{"V0", "v₀"},
                 "Начальная скорость",
                 {"Label3", "v₀ = "},
                 "Edit2",
                 UnitLabelSpec{"Label4", "м/с"}},
                {"G",
                 "Гравитационная постоянная",
                 {"Label5", "G = 6,67·10⁻¹¹ Н·м²/кг²"},
                 "Edit3",
                 UnitLabelSpec{"Label6", "Н*м^2/кг^2"}},
                {"m", "Масса", {"Label7", "m = "}, "Edit4", UnitLabelSpec{"Label8", "кг"}},
            },
        .layout =
            {
                {"Label1", LabelAt(16, 16)},
                {"Edit1", {230, 12, 73, 26}, 0},
                {"Label2", LabelAt(316, 16)},
                {"Label3", LabelAt(16, 48)},
                {"Edit2", {230, 44, 73, 26}, 1},
                {"Label4", LabelAt(316, 48)},
                {"Label5", LabelAt(16, 80)},
                {"Edit3", {230, 76, 73, 26}, 2},
                {"Label6", LabelAt(316, 80)},
                {"Label7", LabelAt(16, 112)},
                {"Edit4", {230, 108, 73, 26}, 3},
                {"Label8", LabelAt(316, 112)},
                {"Button1", {16, 150, 105, 41}, 4},
                {"Button2", {140, 150, 49, 41}, 5},
            },
        .steps = {},
    };
    return table;
}

// The faces in which Qt lays out the caption with a glyph index 0, the box of a character
// the face lacks.
QStringList FacesMissingGlyphs(const QLabel &label) {
    QTextLayout layout(label.text(), label.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0)) faces << run.rawFont().familyName();
    return faces;
}

class CaptionFonts : public ::testing::Test {
protected:
    void SetUp() override {
        dialog_.present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
    }

    const QLabel &label(const char *name) const {
        return *dialog_.findChild<QLabel *>(QString::fromUtf8(name));
    }

    dialogs::FormulaDialog dialog_{CaptionsTable()};
};

TEST_F(CaptionFonts, ShowEveryCharacterOfTheirCaptions) {
    for (const QLabel *label : dialog_.findChildren<QLabel *>())
        EXPECT_EQ(FacesMissingGlyphs(*label).join(", ").toStdString(), "")
            << label->objectName().toStdString() << " '" << label->text().toStdString() << "'";
}

TEST_F(CaptionFonts, KeepAnOrdinaryCaptionToTheInstalledFace) {
    for (const char *name : {"Label7", "Label8"})
        EXPECT_TRUE(label(name).font().styleStrategy() & QFont::NoFontMerging)
            << name << " '" << label(name).text().toStdString() << "'";
}

}  // namespace
