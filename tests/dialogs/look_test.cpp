// Every dialog as built, read back from its widgets: caption, window, the controls in
// creation order with their geometry and texts, the tab order and the fonts.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "program_fixture.h"

namespace {

struct Control {
    const char *name;
    int left, top, width, height;
    int tab;           // -1: a label
    const char *text;  // a label's or button's caption, or a box's items joined by "|"
};

struct Face {
    const char *family;
    int pixels;
    bool bold;
};

constexpr Face kArial{"Arial", 15, true};
constexpr Face kSans15{"MS Sans Serif", 15, true};

struct Look {
    const char *menuItem;
    const char *caption;
    QRect window;
    std::vector<Control> controls;
    Face labels = kArial, fields = kArial, boxes = kArial, button1 = kSans15, button2 = kSans15;
    int itemHeight = 18;
};

const Look kLooks[] = {
    {"N1",
     "Удельная теплота сгорания",
     {1245, 355, 299, 237},
     {
         {"Label1", 56, 24, 26, 18, -1, "q = "},
         {"Label2", 56, 56, 29, 18, -1, "m = "},
         {"Label3", 184, 24, 39, 18, -1, "Дж/кг"},
         {"Label5", 56, 88, 29, 18, -1, "Q = "},
         {"Label6", 184, 88, 21, 18, -1, "Дж"},
         {"Button1", 56, 136, 105, 41, 0, "Вычислить"},
         {"Edit1", 96, 24, 73, 26, 1, ""},
         {"Edit2", 96, 56, 73, 26, 2, ""},
         {"Edit3", 96, 88, 73, 26, 3, ""},
         {"ComboBox1", 184, 56, 49, 26, 4, "г|кг|т"},
         {"Button2", 184, 136, 49, 41, 5, "C"},
     }},
};

class Looks : public ProgramTest, public ::testing::WithParamInterface<Look> {};

void ExpectFace(const QWidget *widget, const Face &face) {
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_EQ(widget->font().family(), QString::fromUtf8(face.family));
    EXPECT_EQ(widget->font().pixelSize(), face.pixels);
    EXPECT_EQ(widget->font().bold(), face.bold);
    // The face stands in for the designed one, and has Cyrillic letters.
    EXPECT_TRUE(QFontInfo(widget->font()).family().startsWith("Liberation Sans"));
}

QString TextOf(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget)) return label->text();
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) return button->text();
    if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items.join('|');
    }
    return qobject_cast<const QLineEdit *>(widget)->text();
}

TEST_P(Looks, MatchTheirDesign) {
    const Look &look = GetParam();
    open(look.menuItem);
    EXPECT_EQ(dialog_->windowTitle(), QString::fromUtf8(look.caption));
    EXPECT_EQ(dialog_->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(dialog_->frameGeometry().topLeft(), look.window.topLeft());
    const QMargins frame = dialog_->windowHandle()->frameMargins();
    const QSize frameSize = frame.isNull() ? QSize(16, 39)
                                           : QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    EXPECT_EQ(dialog_->size() + frameSize, look.window.size());

    const QWidget *client = dialog_->findChild<QWidget *>(look.controls.front().name)->parentWidget();
    QStringList created, designed;
    for (const QObject *child : client->children()) created << child->objectName();
    for (const Control &c : look.controls) designed << c.name;
    EXPECT_EQ(created, designed);

    std::vector<const Control *> tabOrder;
    for (const Control &c : look.controls) {
        SCOPED_TRACE(c.name);
        const QWidget *widget = dialog_->findChild<QWidget *>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(TextOf(widget), QString::fromUtf8(c.text));
        EXPECT_EQ(widget->pos(), QPoint(c.left, c.top));
        if (c.tab < 0) {
            // Labels size themselves to their text.
            EXPECT_EQ(widget->width(), widget->sizeHint().width());
            ExpectFace(widget, look.labels);
            continue;
        }
        EXPECT_EQ(widget->size(), QSize(c.width, c.height));
        tabOrder.push_back(&c);
    }
    std::sort(tabOrder.begin(), tabOrder.end(), [](auto a, auto b) { return a->tab < b->tab; });
    QWidget *at = dialog_->findChild<QWidget *>(tabOrder.front()->name);
    for (const Control *c : tabOrder) {
        EXPECT_EQ(at->objectName(), c->name);
        do at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || at->focusProxy());
    }

    ExpectFace(dialog_->findChild<QPushButton *>("Button1"), look.button1);
    ExpectFace(dialog_->findChild<QPushButton *>("Button2"), look.button2);
    for (const QLineEdit *field : client->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
        ExpectFace(field, look.fields);
    for (const QComboBox *box : client->findChildren<QComboBox *>()) {
        ExpectFace(box, look.boxes);
        EXPECT_EQ(box->view()->sizeHintForRow(0), look.itemHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Looks, ::testing::ValuesIn(kLooks),
                         [](const auto &info) { return std::string(info.param.menuItem); });

}  // namespace
