// The main window: its greeting and pictures, the menu table, start-up and the end.
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <algorithm>

#include "app/application.h"
#include "app/jpeg_picture.h"
#include "app/pictures.h"
#include "formulas/menus.h"
#include "formulas/registry.h"
#include "program_fixture.h"
#include "ui/design_font.h"

namespace {

class MainWindow : public ProgramTest {};

TEST_F(MainWindow, ShowsTheGreetingAndThePictures) {
    app::TForm1 &window = program().mainWindow();
    EXPECT_EQ(window.windowTitle(), "Вычисление физических формул");
    const struct {
        const char *name;
        int left, top;
        const char *text;
        bool bold;
    } labels[] = {
        {"Label1", 120, 40, "Данная программа предназначена ", false},
        {"Label2", 72, 64, "для того, чтобы Вы могли  сэкономить время", false},
        {"Label3", 128, 88, "на подсчете физических формул!", false},
        {"Label4", 72, 144, "В дальнейшем программа будет развиваться!", true},
    };
    for (const auto &row : labels) {
        const auto *label = window.findChild<QLabel *>(row.name);
        ASSERT_NE(label, nullptr) << row.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(label->pos(), QPoint(row.left, row.top));
        // The face that stands in for the designed one, which the font names alone.
        EXPECT_EQ(label->font().families(),
                  ui::DesignFont("Segoe Print", 16, row.bold).families());
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_EQ(label->font().bold(), row.bold);
    }
    const struct {
        const char *name;
        QRect geometry;
    } pictures[] = {{"Image1", {40, 184, 56, 42}},
                    {"Image2", {136, 232, 60, 42}},
                    {"Image3", {248, 192, 174, 28}}};
    // Drawn for the screen's ratio, or the next larger one drawn (a part of a pixel
    // rounded up), never stretched: at the same size, in its pixels.
    const struct {
        double screen, drawn;
    } ratios[] = {{1, 1}, {1.25, 1.25}, {1.5, 1.5}, {1.75, 2}, {2, 2}, {3, 2}};
    for (const auto &row : ratios)
        EXPECT_EQ(app::PictureScaleFor(row.screen).ratio, row.drawn) << row.screen;
    const double ratio = app::PictureScaleFor(qApp->devicePixelRatio()).ratio;
    for (const auto &row : pictures) {
        const QLabel *picture = window.findChild<QLabel *>(row.name);
        EXPECT_EQ(picture->geometry(), row.geometry) << row.name;
        EXPECT_EQ(picture->pixmap().devicePixelRatio(), ratio) << row.name;
        EXPECT_EQ(picture->pixmap().size(),
                  QSize(qCeil(row.geometry.width() * ratio), qCeil(row.geometry.height() * ratio)))
            << row.name;
    }
    for (const char *credit : {"Label5", "Label6"})
        EXPECT_FALSE(window.findChild<QLabel *>(credit)->text().isEmpty());
}

TEST(JpegPicture, DecodesBaselineFilesAndRefusesOtherData) {
    QFile file(":/pictures/ohms_law.jpg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    const QImage image = app::DecodeJpeg(jpeg);
    EXPECT_EQ(image.size(), QSize(56, 42));
    EXPECT_EQ(image.pixelColor(0, 0).lightness(), 255);
    EXPECT_TRUE(app::DecodeJpeg("not a picture").isNull());
    // Cut before the picture's data there is no picture; cut inside it libjpeg fills in the
    // missing rows, so the picture keeps its size but not its pixels.
    EXPECT_TRUE(app::DecodeJpeg(jpeg.left(2)).isNull());
    const QImage cut = app::DecodeJpeg(jpeg.left(jpeg.size() / 2));
    EXPECT_EQ(cut.size(), QSize(56, 42));
    EXPECT_NE(cut, image);
}

// The menu as the registry and the tables give it: each drop-down lists the tables that
// name it, in the registry's order.
TEST_F(MainWindow, MenuListsEveryRegisteredDialogUnderItsDropDown) {
    QMenuBar *bar = program().mainWindow().menuBar();
    EXPECT_EQ(bar->objectName(), "MainMenu1");
    ASSERT_EQ(bar->actions().size(), std::size(formulas::kDropDowns));
    int listed = 0;
    for (int i = 0; i < bar->actions().size(); ++i) {
        const QMenu *menu = bar->actions()[i]->menu();
        const formulas::DropDown &dropDown = formulas::kDropDowns[i];
        EXPECT_EQ(menu->objectName(), dropDown.name);
        EXPECT_EQ(menu->title(), QString::fromUtf8(dropDown.caption));
        QStringList items, registered;
        for (const QAction *item : menu->actions()) {
            items << item->objectName() + "=" + item->text();
            EXPECT_TRUE(item->isEnabled());
            EXPECT_TRUE(item->shortcut().isEmpty());
            EXPECT_FALSE(item->isSeparator());
        }
        for (const formulas::DialogTable *table : formulas::Registry())
            if (qstrcmp(table->menuItem.dropDown, dropDown.name) == 0)
                registered << QString(table->menuItem.name) + "=" +
                                  QString::fromUtf8(table->menuItem.caption);
        EXPECT_EQ(items, registered);
        listed += static_cast<int>(items.size());
    }
    EXPECT_EQ(listed, static_cast<int>(formulas::Registry().size()));
}

// Every drop-down's title shows whole in the menu bar, none in its overflow, at the scale
// the run asks for.
TEST_F(MainWindow, ShowsEveryDropDownWhole) {
    QMenuBar *bar = program().mainWindow().menuBar();
    for (QAction *dropDown : bar->actions()) {
        const QRect title = bar->actionGeometry(dropDown);
        EXPECT_TRUE(!title.isEmpty() && bar->rect().contains(title))
            << dropDown->text().toStdString() << " at " << title.x() << "," << title.y() << " "
            << title.width() << "×" << title.height() << " in a bar of " << bar->width();
    }
    const auto *overflow = bar->findChild<QWidget *>("qt_menubar_ext_button");
    EXPECT_TRUE(!overflow || !overflow->isVisible()) << "drop-downs in the bar's overflow";
}

// A few items as designed, typed out here: the first of each drop-down, the two whose
// texts differ from their dialogs' captions, and the last as designed; each in its
// drop-down, opening its dialog. A dialog added later takes nothing from them.
TEST_F(MainWindow, MenuHoldsTheDesignedItems) {
    const QMenuBar *bar = program().mainWindow().menuBar();
    const QMenu *eight = bar->findChild<QMenu *>("A1");
    const QMenu *nine = bar->findChild<QMenu *>("N91");
    ASSERT_TRUE(eight && nine);
    EXPECT_EQ(eight->title(), "Формулы &8");
    EXPECT_EQ(nine->title(), "Формулы &9");
    ASSERT_FALSE(eight->actions().isEmpty() || nine->actions().isEmpty());
    EXPECT_EQ(eight->actions().front()->objectName(), "N1");
    EXPECT_EQ(nine->actions().front()->objectName(), "N2");
    const struct {
        const QMenu *menu;
        const char *item, *text, *dialog, *caption;
    } anchors[] = {
        {eight, "N1", "Удельная теплота сгорания", "Form3", "Удельная теплота сгорания"},
        {eight, "Unit101", "Мощность электричексого тока", "Form10", "Мощность электрического тока"},
        {eight, "Unit121", "Закон Джоуля-Ленца", "Form12", "Закон Джоуля-Ленца"},
        {nine, "N2", "Прямолинейное ускорение", "Form13", "Ускорение"},
        {nine, "sad1", "Импульс тела", "Form16", "Импульс тела"},
    };
    for (const auto &anchor : anchors) {
        SCOPED_TRACE(anchor.item);
        const QAction *action = anchor.menu->findChild<QAction *>(anchor.item);
        ASSERT_NE(action, nullptr) << "not in " << anchor.menu->objectName().toStdString();
        EXPECT_EQ(action->text(), anchor.text);
        EXPECT_STREQ(formulas::FindTable(anchor.dialog)->menuItem.name, anchor.item);
        EXPECT_EQ(DialogOf(anchor.dialog)->windowTitle(), anchor.caption);
    }
}

// Every item opens its own dialog, captioned by its table, and empties its fields.
TEST_F(MainWindow, EveryItemOpensItsDialogAndEmptiesItsFields) {
    for (const formulas::DialogTable *table : formulas::Registry()) {
        SCOPED_TRACE(table->menuItem.name);
        dialogs::FormulaDialog &dialog = open(table->name);
        EXPECT_EQ(&dialog.table(), table);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(table->caption));
        for (const auto &quantity : table->quantities) field(quantity.symbol.id)->setText("1");
        open(table->name);
        for (const auto &[name, text] : fieldTexts()) EXPECT_EQ(text, "") << name;
    }
}

TEST_F(MainWindow, SeveralDialogsStayOpenEachWithItsOwnTexts) {
    open("Form3");
    field("q")->setText("5");
    open("Form4");
    field("λ")->setText("7");
    EXPECT_TRUE(DialogOf("Form3")->isVisible());
    EXPECT_EQ(FieldOf(*DialogOf("Form3"), "q")->text(), "5");
}

TEST_F(MainWindow, MinimisingTakesTheOpenDialogsAlong) {
    dialogs::FormulaDialog &dialog = open("Form3");
    app::TForm1 &window = program().mainWindow();
    window.showMinimized();
    EXPECT_FALSE(dialog.isVisible());
    window.showNormal();
    EXPECT_TRUE(dialog.isVisible());
}

TEST(StartUp, CreatesEveryWindowHiddenAndShowsTheMainWindow) {
    app::Program program(*static_cast<app::Application *>(qApp));
    EXPECT_FALSE(program.mainWindow().isVisible());
    for (const auto &dialog : program.dialogs()) EXPECT_FALSE(dialog->isVisible());
    program.start();
    EXPECT_TRUE(program.mainWindow().isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow()));
}

// The formula dialogs on the screen.
int DialogWindows() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return int(std::count_if(windows.begin(), windows.end(), [](const QWidget *window) {
        return qobject_cast<const dialogs::FormulaDialog *>(window) != nullptr;
    }));
}

// A dialog is made when its menu item is first chosen, and kept: chosen again after it was
// closed, the same window comes back with the text its unit box was left with.
TEST(StartUp, MakesADialogWhenItsItemIsFirstChosenAndKeepsIt) {
    const int before = DialogWindows();
    app::Program program(*static_cast<app::Application *>(qApp));
    program.start();
    EXPECT_EQ(DialogWindows(), before);
    auto *item = program.mainWindow().findChild<QAction *>("N1");
    item->trigger();
    ASSERT_EQ(DialogWindows(), before + 1);
    dialogs::FormulaDialog *dialog = &program.dialog(*formulas::FindTable("Form3"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    user::Pick(BoxOf(*dialog, "m"), "т");
    dialog->close();
    item->trigger();
    EXPECT_EQ(DialogWindows(), before + 1);
    EXPECT_EQ(&program.dialog(*formulas::FindTable("Form3")), dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(BoxOf(*dialog, "m")->currentText(), "т");
}

TEST(StartUp, ClosingTheMainWindowEndsTheProgramWithDialogsOpen) {
    app::Program program(*static_cast<app::Application *>(qApp));
    program.start();
    program.dialogs().front()->present();
    QTimer::singleShot(0, &program.mainWindow(), &QWidget::close);
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
