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
constexpr Face kArialNarrow{"Arial Narrow", 15, true};
constexpr Face kSans15{"MS Sans Serif", 15, true};
constexpr Face kSans11{"MS Sans Serif", 11, true};
constexpr Face kWindow{"MS Sans Serif", 11, false};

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
    {"Unit41",
     "Удельная теплота плавления",
     {1206, 274, 309, 245},
     {
         {"Label1", 36, 28, 61, 20, -1, "Лямбда = "},
         {"Label2", 204, 24, 32, 20, -1, "Дж/кг"},
         {"Label3", 68, 64, 21, 20, -1, "m ="},
         {"Label5", 68, 104, 20, 20, -1, "Q ="},
         {"Label6", 212, 104, 18, 20, -1, "Дж"},
         {"Edit1", 108, 24, 73, 28, 0, ""},
         {"Edit2", 108, 64, 73, 28, 1, ""},
         {"Button1", 51, 144, 105, 41, 2, "Вычислить"},
         {"Edit3", 108, 104, 73, 28, 3, ""},
         {"ComboBox1", 204, 64, 57, 28, 4, "кг|г|т"},
         {"Button2", 167, 144, 57, 41, 5, "C"},
     },
     kArialNarrow, kArialNarrow, kArialNarrow, kArial, kSans11, 20},
    {"Unit51",
     "Удельная теплота парообразования и конденсации",
     {1170, 225, 349, 239},
     {
         {"Label1", 84, 32, 26, 18, -1, "L = "},
         {"Label2", 84, 64, 29, 18, -1, "m = "},
         {"Label3", 196, 32, 39, 18, -1, "Дж/кг"},
         {"Label5", 84, 96, 25, 18, -1, "Q ="},
         {"Label6", 204, 96, 21, 18, -1, "Дж"},
         {"Edit1", 116, 32, 65, 26, 0, ""},
         {"Edit2", 116, 64, 65, 26, 1, ""},
         {"Button1", 87, 144, 110, 33, 2, "Вычислить"},
         {"Edit3", 116, 96, 65, 26, 3, ""},
         {"ComboBox1", 196, 64, 49, 26, 4, "г|кг|т"},
         {"Button2", 204, 144, 41, 33, 5, "C"},
     },
     kArial, kArial, kArial, kSans15, kSans11},
    {"Unit61",
     "Сила тока",
     {1227, 305, 288, 228},
     {
         {"Label1", 51, 25, 26, 18, -1, "q = "},
         {"Label2", 59, 57, 22, 18, -1, "t = "},
         {"Label3", 171, 25, 19, 18, -1, "Кл"},
         {"Label5", 59, 89, 17, 18, -1, "I ="},
         {"Label6", 179, 89, 9, 18, -1, "А"},
         {"Edit1", 91, 25, 57, 26, 0, ""},
         {"Edit2", 91, 57, 57, 26, 1, ""},
         {"Button1", 64, 121, 100, 41, 2, "Вычислить"},
         {"Edit3", 91, 89, 57, 26, 3, ""},
         {"ComboBox1", 171, 57, 57, 26, 4, "с|мин|ч"},
         {"Button2", 187, 121, 41, 41, 5, "C"},
     },
     kArial, kArial, kArial, kSans15, kSans11},
    {"Unit71",
     "Электрическое напряжение",
     {1226, 194, 302, 233},
     {
         {"Label1", 49, 29, 25, 18, -1, "A = "},
         {"Label2", 49, 61, 26, 18, -1, "q = "},
         {"Label4", 193, 61, 19, 18, -1, "Кл"},
         {"Label5", 49, 93, 24, 18, -1, "U ="},
         {"Label6", 201, 93, 11, 18, -1, "В"},
         {"Edit1", 89, 29, 81, 26, 0, ""},
         {"Edit2", 89, 61, 81, 26, 1, ""},
         {"Button1", 48, 128, 121, 41, 2, "Вычислить"},
         {"Edit3", 89, 93, 81, 26, 3, ""},
         {"ComboBox1", 185, 29, 57, 26, 4, "кДж|МДж|ГДж|Дж"},
         {"Button2", 192, 128, 49, 41, 5, "C"},
     }},
    {"Unit81",
     "Закон Ома",
     {1201, 155, 360, 270},
     {
         {"Label1", 72, 48, 28, 18, -1, "U = "},
         {"Label2", 72, 88, 28, 18, -1, "R = "},
         {"Label5", 72, 128, 21, 18, -1, "I = "},
         {"Label6", 232, 128, 9, 18, -1, "А"},
         {"Edit1", 128, 48, 73, 21, 0, ""},
         {"Edit2", 128, 88, 73, 21, 1, ""},
         {"Button1", 96, 168, 105, 33, 2, "Вычислить"},
         {"Edit3", 128, 128, 81, 21, 3, ""},
         {"ComboBox1", 224, 48, 57, 21, 4, "В|кВ|МВ|ГВ"},
         {"ComboBox2", 224, 88, 57, 21, 5, "Ом|кОм|МОм|ГОм"},
         {"Button2", 224, 168, 41, 33, 6, "C"},
     },
     kArial, kWindow, kWindow, kSans15, kSans15, 13},
    {"Unit91",
     "Сопротивление проводника",
     {1202, 251, 354, 280},
     {
         {"Label1", 64, 24, 26, 18, -1, "р = "},
         {"Label2", 64, 64, 26, 18, -1, "L = "},
         {"Label3", 224, 24, 83, 18, -1, "Ом*мм^2/м"},
         {"Label5", 64, 104, 27, 18, -1, "S = "},
         {"Label7", 64, 144, 24, 18, -1, "R ="},
         {"Label8", 224, 144, 23, 18, -1, "Ом"},
         {"Edit1", 112, 24, 73, 26, 0, ""},
         {"Edit2", 112, 64, 73, 26, 1, ""},
         {"Edit3", 112, 104, 73, 26, 2, ""},
         {"Button1", 84, 192, 121, 33, 3, "Вычислить"},
         {"Edit4", 112, 144, 73, 26, 4, ""},
         {"ComboBox1", 224, 64, 65, 26, 5, "мм|см|м|дм|км"},
         {"ComboBox2", 224, 104, 65, 26, 6, "мм^2|см^2|дм^2|м^2|км^2"},
         {"Button2", 220, 192, 49, 33, 7, "C"},
     }},
    {"Unit101",
     "Мощность электрического тока",
     {1225, 140, 318, 275},
     {
         {"Label1", 58, 40, 25, 18, -1, "A = "},
         {"Label2", 58, 80, 26, 18, -1, "t  = "},
         {"Label5", 58, 120, 23, 18, -1, "P ="},
         {"Label6", 194, 120, 17, 18, -1, "Вт"},
         {"Edit1", 98, 40, 73, 26, 0, ""},
         {"Edit2", 98, 80, 73, 26, 1, ""},
         {"Button1", 56, 168, 129, 33, 2, "Вычислить"},
         {"Edit3", 98, 120, 81, 26, 3, ""},
         {"ComboBox1", 187, 80, 56, 26, 4, "сек|мин|ч"},
         {"ComboBox2", 186, 40, 57, 26, 5, "Дж|кДж|МДж|ГДж"},
         {"Button2", 200, 168, 49, 33, 6, "C"},
     }},
    {"Unit111",
     "Работа электрического тока",
     {1210, 128, 328, 303},
     {
         {"Label1", 64, 27, 28, 18, -1, "U = "},
         {"Label2", 64, 67, 25, 18, -1, "I  = "},
         {"Label3", 64, 107, 26, 18, -1, "t  = "},
         {"Label7", 64, 147, 22, 18, -1, "А ="},
         {"Label8", 208, 147, 21, 18, -1, "Дж"},
         {"Edit1", 104, 27, 73, 26, 0, ""},
         {"Edit2", 104, 67, 73, 26, 1, ""},
         {"Edit3", 104, 107, 73, 26, 2, ""},
         {"Button1", 64, 184, 129, 41, 3, "Вычислить"},
         {"Edit4", 104, 147, 81, 26, 4, ""},
         {"ComboBox1", 200, 27, 57, 26, 5, "В|кВ|МВ|ГВ"},
         {"ComboBox2", 200, 67, 57, 26, 6, "А|кА|МА|ГА"},
         {"ComboBox3", 200, 107, 57, 26, 7, "сек|мин|ч"},
         {"Button2", 216, 184, 41, 41, 8, "C"},
     }},
    {"Unit121",
     "Закон Джоуля-Ленца",
     {1180, 125, 338, 304},
     {
         {"Label1", 63, 31, 25, 18, -1, "I  = "},
         {"Label2", 63, 71, 28, 18, -1, "R = "},
         {"Label3", 63, 111, 26, 18, -1, "t  = "},
         {"Label7", 63, 151, 25, 18, -1, "Q ="},
         {"Label8", 215, 151, 21, 18, -1, "Дж"},
         {"Edit1", 103, 31, 81, 26, 0, ""},
         {"Edit2", 103, 71, 81, 26, 1, ""},
         {"Edit3", 103, 111, 81, 26, 2, ""},
         {"Button1", 64, 192, 113, 41, 3, "Вычислить"},
         {"Edit4", 103, 151, 89, 26, 4, ""},
         {"ComboBox1", 207, 31, 57, 26, 5, "А|кА|МА|ГА"},
         {"ComboBox2", 207, 71, 57, 26, 6, "Ом|кОм|МОм|ГОм"},
         {"ComboBox3", 207, 111, 57, 26, 7, "сек|мин|ч"},
         {"Button2", 216, 192, 49, 41, 8, "C"},
     }},
    {"N2",
     "Ускорение",
     {910, 259, 335, 281},
     {
         {"Label1", 48, 32, 25, 18, -1, "a = "},
         {"Label2", 48, 64, 26, 18, -1, "V = "},
         {"Label3", 48, 96, 34, 18, -1, "Vo = "},
         {"Label4", 48, 128, 22, 18, -1, "t = "},
         {"Label5", 216, 32, 40, 18, -1, "м/с^2"},
         {"Button1", 48, 168, 153, 33, 0, "Вычислить"},
         {"Button2", 232, 168, 41, 33, 1, "С"},
         {"Edit1", 88, 32, 105, 26, 2, ""},
         {"Edit2", 88, 64, 105, 26, 3, ""},
         {"Edit3", 88, 96, 105, 26, 4, ""},
         {"Edit4", 88, 128, 105, 26, 5, ""},
         {"ComboBox1", 216, 64, 57, 26, 6, "м/с|км/ч"},
         {"ComboBox2", 216, 96, 57, 26, 7, "м/с|км/ч"},
         {"ComboBox3", 216, 128, 57, 26, 8, "с|мин|ч"},
     }},
    {"N3",
     "Второй закон Ньютона",
     {1236, 157, 302, 258},
     {
         {"Label1", 24, 32, 25, 18, -1, "a = "},
         {"Label2", 24, 72, 26, 18, -1, "F = "},
         {"Label3", 24, 112, 29, 18, -1, "m = "},
         {"Label4", 208, 32, 40, 18, -1, "м/с^2"},
         {"Edit1", 72, 32, 113, 26, 0, ""},
         {"Edit2", 72, 72, 113, 26, 1, ""},
         {"Edit3", 72, 112, 113, 26, 2, ""},
         {"ComboBox1", 208, 72, 49, 26, 3, "Н|КН|МН"},
         {"ComboBox2", 208, 112, 49, 26, 4, "г|кг|т"},
         {"Button1", 65, 152, 113, 33, 5, "Вычислить"},
         {"Button2", 193, 152, 41, 33, 6, "С"},
     }},
    {"N4",
     "Центростремительное ускорение",
     {1222, 141, 335, 242},
     {
         {"Label1", 71, 32, 25, 18, -1, "a = "},
         {"Label2", 71, 72, 26, 18, -1, "v = "},
         {"Label3", 71, 112, 23, 18, -1, "r = "},
         {"Label4", 207, 32, 40, 18, -1, "м/с^2"},
         {"Edit1", 111, 32, 81, 26, 0, ""},
         {"Edit2", 111, 72, 81, 26, 1, ""},
         {"Edit3", 111, 112, 81, 26, 2, ""},
         {"Button1", 89, 152, 105, 33, 3, "Вычислить"},
         {"Button2", 217, 152, 41, 33, 4, "C"},
         {"ComboBox1", 207, 72, 57, 26, 5, "м/с|км/ч"},
         {"ComboBox2", 206, 112, 58, 26, 6, "мм|см|м|дм|км"},
     }},
    // The momentum's unit label reads кг*м/с, the unit its field is read and written in.
    {"sad1",
     "Импульс тела",
     {1249, 231, 338, 276},
     {
         {"Label2", 48, 72, 26, 18, -1, "V = "},
         {"Label1", 48, 32, 26, 18, -1, "p = "},
         {"Label5", 216, 32, 40, 18, -1, "кг*м/с"},
         {"Label3", 48, 112, 29, 18, -1, "m = "},
         {"Edit2", 88, 72, 105, 26, 0, ""},
         {"ComboBox1", 216, 72, 57, 26, 1, "м/с|км/ч"},
         {"Button1", 48, 168, 153, 33, 2, "Вычислить"},
         {"Button2", 232, 168, 41, 33, 3, "С"},
         {"Edit1", 88, 32, 105, 26, 4, ""},
         {"Edit3", 88, 112, 113, 26, 5, ""},
         {"ComboBox2", 216, 112, 57, 26, 6, "г|кг|т"},
     }},
};

class Looks : public ProgramTest, public ::testing::WithParamInterface<Look> {};

void ExpectFace(const QWidget *widget, const Face &face) {
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_EQ(widget->font().families().last(), QString::fromUtf8(face.family));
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
    // Form16 takes the highlight colour of button bevels from the style, the others are white.
    const QColor background = qstrcmp(look.menuItem, "sad1") == 0
                                  ? QApplication::palette().color(QPalette::Light)
                                  : QColor(Qt::white);
    EXPECT_EQ(dialog_->palette().color(QPalette::Window), background);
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
    for (QComboBox *box : client->findChildren<QComboBox *>()) {
        ExpectFace(box, look.boxes);
        // The list is made when it first opens.
        box->setFocus();
        ui::Press(Qt::Key_F4);
        EXPECT_EQ(box->view()->sizeHintForRow(0), look.itemHeight);
        ui::Press(Qt::Key_Escape);
    }
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Looks, ::testing::ValuesIn(kLooks),
                         [](const auto &info) { return std::string(info.param.menuItem); });

}  // namespace
