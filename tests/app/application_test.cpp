// The application object: its title, the error box's text and the one failure handler, the
// arithmetic it establishes, the decimal separator it reads, and the real message boxes.
#include "app/application.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/program.h"
#include "arithmetic_modes.h"
#include "dialogs/formula_dialog.h"
#include "formulas/registry.h"
#include "numbers/numbers.h"
#include "program_fixture.h"
#include "qt_main.h"
#include "ui/message_box.h"

namespace {

TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstDotInLowerCaseButTheFirstLetter) {
    const struct {
        const char *path, *title;
    } rows[] = {
        {"/usr/bin/physcalc", "physcalc"},
        {"/opt/PhysCalc.bin.old", "Physcalc"},
        {"/a.b/PHYS", "Phys"},
        {"/x/ФИЗИКА.exe", "Физика"},
        {"/x/.hidden", ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(app::ApplicationTitle(QString::fromUtf8(row.path)), QString::fromUtf8(row.title));
}

TEST(ErrorBoxText, EndsInAPeriodUnlessItEndsInOneOrBelow) {
    const struct {
        const char *message, *text;
    } rows[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"", ""},
        {"done.", "done."},
        {"what!", "what!"},
        {"a/", "a/."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
    };
    for (const auto &row : rows)
        EXPECT_EQ(app::ErrorBoxText(QString::fromUtf8(row.message)), QString::fromUtf8(row.text));
}

// qt_main.cpp disturbs the arithmetic before it makes the application object.
TEST(Application, EstablishesTheArithmeticAtStartUp) {
    EXPECT_EQ(ModesAfterStartUp(), kExtendedToNearest);
}

// The dialogs write results with the separator of the locale, read again when Qt announces
// a change.
TEST(NumberFormat, FollowsTheLocaleWhenQtAnnouncesAChange) {
#ifdef _WIN32
    GTEST_SKIP() << "On Windows the separator is the user's LOCALE_SDECIMAL, read again on "
                    "WM_SETTINGCHANGE, not Qt's locale: the test under Wine changes it while "
                    "the program runs (tests/wine/set_decimal.cpp)";
#endif
    auto &application = *static_cast<app::Application *>(qApp);
    app::Program program(application);
    const auto solve = [&dialog = DialogNamed(program, "Form8")] {
        for (const char *symbol : {"U", "R", "I"}) FieldOf(dialog, symbol)->clear();
        FieldOf(dialog, "U")->setText("1");
        FieldOf(dialog, "R")->setText("4");
        dialog.findChild<QPushButton *>("Button1")->click();
        return FieldOf(dialog, "I")->text();
    };
    const QLocale before;
    QEvent change(QEvent::LocaleChange);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(application.numberFormat().separator(), U',');
    EXPECT_EQ(solve(), "0,25");
    QLocale::setDefault(QLocale::c());
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(application.numberFormat().separator(), U'.');
    EXPECT_EQ(solve(), "0.25");
    QLocale::setDefault(before);
    QCoreApplication::sendEvent(qApp, &change);
}

TEST(RealBoxes, HelpIsWindowModalWithoutIconAndErrorsAreApplicationModalWithTheStopIcon) {
    QWidget owner;
    const auto help = ui::BuildBox({ui::BoxRequest::Kind::Help, &owner, "Закон Ома", "Сила тока"});
    EXPECT_EQ(help->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(help->windowModality(), Qt::WindowModal);
    EXPECT_EQ(help->parentWidget(), &owner);
    EXPECT_EQ(help->windowTitle(), "Закон Ома");
    EXPECT_EQ(help->text(), "Сила тока");
    EXPECT_EQ(help->standardButtons(), QMessageBox::Ok);

    const auto error = ui::BuildBox({ui::BoxRequest::Kind::Error, &owner, "physcalc", "x."});
    EXPECT_EQ(error->icon(), QMessageBox::Critical);
    EXPECT_EQ(error->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(error->parentWidget(), nullptr);
    EXPECT_EQ(error->standardButtons(), QMessageBox::Ok);
}

// Whether a screen reader finds the text anywhere in the box's accessible tree.
bool ReadsText(QAccessibleInterface *node, const QString &text) {
    for (const auto role : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (node->text(role) == text) return true;
    for (int i = 0; i < node->childCount(); ++i)
        if (ReadsText(node->child(i), text)) return true;
    return false;
}

TEST(RealBoxes, AScreenReaderReadsTheirText) {
    QWidget owner;
    for (const auto kind : {ui::BoxRequest::Kind::Help, ui::BoxRequest::Kind::Error}) {
        const auto box = ui::BuildBox({kind, &owner, "Закон Ома", "Сила тока"});
        box->show();
        EXPECT_TRUE(ReadsText(QAccessible::queryAccessibleInterface(box.get()), "Сила тока"));
        EXPECT_TRUE(ReadsText(QAccessible::queryAccessibleInterface(box.get()), "OK"));
    }
}

// A failure through the real error box, closed with Enter: the arithmetic established again,
// whatever the failed solve left it in, the dialog active again with the focus where it was,
// its fields as the failure left them, and it computes again.
TEST(FailureHandler, ShowsOneBoxEstablishesTheArithmeticThenGivesTheDialogBack) {
    dialogs::FormulaDialog dialog(*formulas::FindTable("Form3"));
    dialog.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *q = FieldOf(dialog, "q");
    QLineEdit *m = FieldOf(dialog, "m");
    m->setText("2");
    q->setText("x");
    q->setFocus();

    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown << box->windowTitle() + "|" + box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    closer.start(10);
    DisturbArithmetic();
    QTest::keyClick(q, Qt::Key_Return);
    closer.stop();
    EXPECT_EQ(CurrentModes(), kExtendedToNearest);

    EXPECT_EQ(shown, QStringList(static_cast<app::Application *>(qApp)->title() +
                                 "|'x' is not a valid floating point value."));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), q);
    EXPECT_EQ(q->text(), "x");
    EXPECT_EQ(FieldOf(dialog, "Q")->text(), "");
    q->setText("3");
    QTest::keyClick(q, Qt::Key_Return);
    EXPECT_EQ(FieldOf(dialog, "Q")->text(), "6");
}

// A handler that lets a failure escape is a bug: the backstop ends the program and says so.
TEST(FailureHandlerDeathTest, EndsTheProgramWhenAFailureEscapesAHandler) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Throwing : QObject {
        bool event(QEvent *) override { throw numbers::EOverflow(); }
    };
    EXPECT_DEATH(
        {
            Throwing receiver;
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&receiver, &event);
        },
        "a failure escaped an event handler unguarded: Floating point overflow");
}

}  // namespace
