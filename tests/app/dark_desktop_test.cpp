// A desktop with a dark palette, forced before the windows are made as a desktop theme
// forces it: every window keeps its designed light look, and every text on it is painted
// dark on light, with a contrast of at least 4.5 : 1.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <cmath>
#include <memory>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include "app/application.h"
#include "app/main_window.h"
#include "app/program.h"
#include "dialogs/formula_dialog.h"
#include "program_fixture.h"
#include "ui/designed_look.h"
#include "ui/message_box.h"

namespace {

// As a dark desktop theme sets it: light grey text on dark grey.
QPalette DarkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    return dark;
}

bool IsDark(const QPalette &palette) { return palette.color(QPalette::Window).lightness() < 128; }

// The relative luminance of a colour on the sRGB screen.
double Luminance(const QColor &colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Painted {
    QColor background;  // the shade most of the control is painted in
    QColor text;        // the colour that stands out from it most
};

// Shades are counted in steps of 8 grey levels, so that a gradient counts as one shade.
Painted ReadBack(QWidget *control) {
    const QImage image = control->grab().toImage();
    QMap<int, QList<QColor>> shades;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            shades[qGray(image.pixel(x, y)) / 8] << image.pixelColor(x, y);
    Painted painted;
    qsizetype most = 0;
    for (const QList<QColor> &shade : std::as_const(shades))
        if (shade.size() > most) most = shade.size(), painted.background = shade[shade.size() / 2];
    painted.text = painted.background;
    for (const QList<QColor> &shade : std::as_const(shades))
        for (const QColor &colour : shade)
            if (Contrast(colour, painted.background) > Contrast(painted.text, painted.background))
                painted.text = colour;
    return painted;
}

void ExpectDarkOnLight(QWidget *control) {
    SCOPED_TRACE(control->objectName().toStdString() + " in " +
                 control->window()->objectName().toStdString());
    const Painted painted = ReadBack(control);
    EXPECT_GT(painted.background.lightness(), 200) << painted.background.name().toStdString();
    EXPECT_GE(Contrast(painted.text, painted.background), 4.5)
        << painted.text.name().toStdString() << " on " << painted.background.name().toStdString();
}

// The dark desktop a run asks for (PHYSCALC_ASKED_DARK) is there: "style", a dark style
// that the desktop sets (QT_STYLE_OVERRIDE); "windows", Windows' own dark mode as Qt's
// platform theme reads it; none, a light desktop. A dark run without its dark desktop would
// test the light one again.
TEST(DesktopStyle, IsTheOneTheRunAskedFor) {
    const QString asked = qEnvironmentVariable("PHYSCALC_ASKED_DARK");
    const QString override = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    const std::unique_ptr<QStyle> style(override.isEmpty() ? nullptr : QStyleFactory::create(override));
    const bool darkStyle = style && IsDark(style->standardPalette());
    const QPalette *system = QGuiApplicationPrivate::platformTheme()->palette();
    const bool darkSystem = system && IsDark(*system);
    EXPECT_EQ(darkStyle, asked == "style") << "QT_STYLE_OVERRIDE=" << override.toStdString();
    EXPECT_EQ(darkSystem, asked == "windows") << "the platform theme's palette";
}

// The desktop's style may be any: the program's windows are in its own.
TEST(DesktopStyle, GivesWayToTheDesignedOne) {
    EXPECT_NE(dynamic_cast<ui::DesignedStyle *>(QApplication::style()), nullptr)
        << QApplication::style()->name().toStdString();
}

class DarkDesktop : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setPalette(DarkPalette()); }
    void TearDown() override { QApplication::setPalette(ui::DesignedPalette()); }
};

TEST_F(DarkDesktop, LeavesEveryWindowLightWithDarkText) {
    app::Program program(*static_cast<app::Application *>(qApp));
    program.start();
    app::TForm1 &main = program.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    for (QLabel *label : main.findChildren<QLabel *>())
        if (!label->text().isEmpty()) ExpectDarkOnLight(label);
    ExpectDarkOnLight(main.menuBar());

    for (const auto &dialog : program.dialogs()) {
        dialog->present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        for (QLineEdit *field : dialog->findChildren<QLineEdit *>()) field->setText("12345");
        for (QComboBox *box : dialog->findChildren<QComboBox *>()) box->setCurrentIndex(0);
        const QWidget *client = dialog->findChild<QPushButton *>("Button1")->parentWidget();
        for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The blank unit label beside a number without a unit paints no text.
            const auto *label = qobject_cast<QLabel *>(control);
            if (!label || !label->text().trimmed().isEmpty()) ExpectDarkOnLight(control);
        }
        dialog->hide();
    }

    // A unit box's open list.
    dialogs::FormulaDialog &ohmsLaw = DialogNamed(program, "Form8");
    ohmsLaw.present();
    QComboBox *box = BoxOf(ohmsLaw, "U");
    box->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box->view()->window()));
    ExpectDarkOnLight(box->view()->viewport());
    box->hidePopup();

    // The error box.
    const auto error = ui::BuildBox(
        {ui::BoxRequest::Kind::Error, &ohmsLaw, "physcalc", "Floating point overflow."});
    error->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(error.get()));
    for (QLabel *label : error->findChildren<QLabel *>())
        if (!label->text().isEmpty()) ExpectDarkOnLight(label);
    ExpectDarkOnLight(error->findChild<QPushButton *>());
}

}  // namespace
