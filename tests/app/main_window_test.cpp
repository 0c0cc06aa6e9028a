// The main window: its greeting and pictures, the menu table, start-up and the end.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "app/jpeg_picture.h"
#include "app/main_window.h"
#include "program_fixture.h"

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
        EXPECT_EQ(label->font().families().last(), "Segoe Print");
        EXPECT_EQ(label->font().pixelSize(), 16);
        EXPECT_EQ(label->font().bold(), row.bold);
    }
    const struct {
        const char *name;
        QRect geometry;
    } pictures[] = {
        {"Image1", {40, 184, 56, 42}}, {"Image2", {136, 232, 60, 42}}, {"Image3", {248, 192, 174, 28}}};
    for (const auto &row : pictures)
        EXPECT_EQ(window.findChild<QLabel *>(row.name)->geometry(), row.geometry) << row.name;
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
    EXPECT_TRUE(app::DecodeJpeg(jpeg.left(jpeg.size() / 2)).isNull() ||
                app::DecodeJpeg(jpeg.left(jpeg.size() / 2)).size() == QSize(56, 42));
}

TEST_F(MainWindow, MenuHasBothDropDownsWithTheirItems) {
    QMenuBar *bar = program().mainWindow().menuBar();
    EXPECT_EQ(bar->objectName(), "MainMenu1");
    const struct {
        const char *name, *title;
        QStringList items;
    } dropDowns[] = {
        {"A1", "Формулы &8",
         {"N1=Удельная теплота сгорания", "Unit41=Удельная теплота плавления",
          "Unit51=Удельная теплота парообразования и конденсации", "Unit61=Сила тока",
          "Unit71=Электрическое напряжение", "Unit81=Закон Ома", "Unit91=Сопротивление проводника",
          "Unit101=Мощность электричексого тока", "Unit111=Работа электрического тока",
          "Unit121=Закон Джоуля-Ленца"}},
        {"N91", "Формулы &9",
         {"N2=Прямолинейное ускорение", "N3=Второй закон Ньютона",
          "N4=Центростремительное ускорение", "sad1=Импульс тела"}},
    };
    ASSERT_EQ(bar->actions().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QMenu *menu = bar->actions()[i]->menu();
        EXPECT_EQ(menu->objectName(), dropDowns[i].name);
        EXPECT_EQ(menu->title(), QString::fromUtf8(dropDowns[i].title));
        QStringList items;
        for (const QAction *item : menu->actions()) {
            items << item->objectName() + "=" + item->text();
            EXPECT_TRUE(item->isEnabled());
            EXPECT_TRUE(item->shortcut().isEmpty());
            EXPECT_FALSE(item->isSeparator());
        }
        EXPECT_EQ(items, dropDowns[i].items);
    }
}

// Which dialog each item opens, by its caption, and that choosing it empties its fields.
TEST_F(MainWindow, EachBuiltItemOpensItsDialogAndEmptiesItsFields) {
    const struct {
        const char *item, *caption;
    } rows[] = {
        {"N1", "Удельная теплота сгорания"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.item);
        dialogs::FormulaDialog &dialog = open(row.item);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(row.caption));
        for (const auto &quantity : dialog.table().quantities) field(quantity.field)->setText("1");
        open(row.item);
        for (const auto &[name, text] : fieldTexts()) EXPECT_EQ(text, "") << name;
    }
}

TEST_F(MainWindow, SeveralDialogsStayOpenEachWithItsOwnTexts) {
    open("N1");
    field("Edit1")->setText("5");
    open("Unit41");
    field("Edit1")->setText("7");
    EXPECT_TRUE(DialogOf("N1")->isVisible());
    EXPECT_EQ(DialogOf("N1")->findChild<QLineEdit *>("Edit1")->text(), "5");
}

TEST_F(MainWindow, MinimisingTakesTheOpenDialogsAlong) {
    dialogs::FormulaDialog &dialog = open("N1");
    app::TForm1 &window = program().mainWindow();
    window.showMinimized();
    EXPECT_FALSE(dialog.isVisible());
    window.showNormal();
    EXPECT_TRUE(dialog.isVisible());
}

TEST(StartUp, CreatesEveryWindowHiddenAndShowsTheMainWindow) {
    app::Program program;
    EXPECT_FALSE(program.mainWindow().isVisible());
    for (const auto &dialog : program.dialogs()) EXPECT_FALSE(dialog->isVisible());
    program.start();
    EXPECT_TRUE(program.mainWindow().isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&program.mainWindow()));
}

TEST(StartUp, ClosingTheMainWindowEndsTheProgramWithDialogsOpen) {
    app::Program program;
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
