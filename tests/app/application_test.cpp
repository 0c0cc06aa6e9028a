// The application object: its title, the error box's text and the one failure handler,
// the decimal separator it reads, and the real message boxes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "dialogs/failure_route.h"
#include "dialogs/formula_dialog.h"
#include "dialogs/message_box.h"
#include "dialogs/tables.h"
#include "numbers/numbers.h"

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

TEST(DecimalSeparator, FollowsTheLocaleWhenQtAnnouncesAChange) {
    const QLocale before;
    QEvent change(QEvent::LocaleChange);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(numbers::DecimalSeparator(), U',');
    QLocale::setDefault(QLocale::c());
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(numbers::DecimalSeparator(), U'.');
    QLocale::setDefault(before);
}

TEST(RealBoxes, HelpIsWindowModalWithoutIconAndErrorsAreApplicationModalWithTheStopIcon) {
    QWidget owner;
    const auto help = dialogs::BuildBox({dialogs::BoxRequest::Kind::Help, &owner, "Закон Ома", "Сила тока"});
    EXPECT_EQ(help->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(help->windowModality(), Qt::WindowModal);
    EXPECT_EQ(help->parentWidget(), &owner);
    EXPECT_EQ(help->windowTitle(), "Закон Ома");
    EXPECT_EQ(help->text(), "Сила тока");
    EXPECT_EQ(help->standardButtons(), QMessageBox::Ok);

    const auto error = dialogs::BuildBox({dialogs::BoxRequest::Kind::Error, &owner, "physcalc", "x."});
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
    for (const auto kind : {dialogs::BoxRequest::Kind::Help, dialogs::BoxRequest::Kind::Error}) {
        const auto box = dialogs::BuildBox({kind, &owner, "Закон Ома", "Сила тока"});
        box->show();
        EXPECT_TRUE(ReadsText(QAccessible::queryAccessibleInterface(box.get()), "Сила тока"));
        EXPECT_TRUE(ReadsText(QAccessible::queryAccessibleInterface(box.get()), "OK"));
    }
}

// A failure through the real error box, closed with Enter: the dialog is active again with
// the focus where it was, its fields as the failure left them, and it computes again.
TEST(FailureHandler, ShowsOneBoxThenGivesTheDialogBack) {
    numbers::SetDecimalSeparator(U'.');
    dialogs::FormulaDialog dialog(dialogs::TForm3());
    dialog.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *q = dialog.findChild<QLineEdit *>("Edit1");
    auto *m = dialog.findChild<QLineEdit *>("Edit2");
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
    QTest::keyClick(q, Qt::Key_Return);
    closer.stop();

    EXPECT_EQ(shown, QStringList(static_cast<app::Application *>(qApp)->title() +
                                 "|'x' is not a valid floating point value."));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), q);
    EXPECT_EQ(q->text(), "x");
    EXPECT_EQ(dialog.findChild<QLineEdit *>("Edit3")->text(), "");
    q->setText("3");
    QTest::keyClick(q, Qt::Key_Return);
    EXPECT_EQ(dialog.findChild<QLineEdit *>("Edit3")->text(), "6");
}

TEST(FailureHandler, IsTheBackstopOfTheEventLoop) {
    struct Throwing : QObject {
        bool event(QEvent *) override { throw numbers::EOverflow(); }
    } receiver;
    std::vector<dialogs::BoxRequest> boxes;
    dialogs::SetBoxPresenter([&](const dialogs::BoxRequest &r) { boxes.push_back(r); });
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    dialogs::SetBoxPresenter(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, "Floating point overflow.");
}

}  // namespace
