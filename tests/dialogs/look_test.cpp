// Every dialog as built, read back from its widgets and held against its own table: the
// caption, the window, the controls in creation order with their geometry and texts, the
// tab order, the fonts and the list items' height; and every control, labels at the sizes
// of their texts, inside the client area and apart from the others. The heat-of-combustion
// dialog is held against its design typed out here as well, the independent anchor of the
// tables.
#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "formulas/registry.h"
#include "formulas/worked_solution.h"
#include "program_fixture.h"
#include "ui/design_font.h"
#include "ui/designed_geometry.h"
#include "ui/designed_look.h"

namespace {

using formulas::DialogTable;

QString Geometry(const QPoint &at, const QSize &size) {
    return QString("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(size.width()).arg(size.height());
}

QString Face(const QString &family, int pixels, bool bold) {
    return QString("%1 %2%3").arg(family).arg(pixels).arg(bold ? " bold" : "");
}
QString Face(const QFont &font) {
    return Face(font.families().join('|'), font.pixelSize(), font.bold());
}
QString Face(const formulas::FontSpec &font) { return Face(font.face, font.pixelSize, font.bold); }
// A control's font, named by the designed face where its face is the one that the design
// maps to (the installed face that stands in for the designed one, ui::DesignFont; a caption
// may name faces besides for characters that one lacks), else by its own faces.
QString Face(const QWidget *widget, const formulas::FontSpec &designed) {
    const auto firstFace = [](const QFont &font) {
        return Face(font.families().value(0), font.pixelSize(), font.bold());
    };
    return firstFace(widget->font()) == firstFace(dialogs::DesignFont(designed)) ? Face(designed)
                                                                           : Face(widget->font());
}

// The first of the font's faces that the platform has, or none.
QString FirstInstalled(const QFont &font) {
    for (const QString &family : font.families())
        if (QFontDatabase::hasFamily(family)) return family;
    return {};
}

QString Items(const QComboBox *box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items.join('|');
}

// One line a control: "Label1 56,24 'q = '" (a label sizes itself to its text),
// "Edit1 96,24 73x26", "ComboBox1 184,56 49x26 г|кг|т", "Button1 56,136 105x41 'Вычислить'".
QString Line(const QString &name, const QPoint &at, const QSize &size, const QString &text,
             const QString &kind) {
    if (kind == "label")
        return QString("%1 %2,%3 '%4'").arg(name).arg(at.x()).arg(at.y()).arg(text);
    if (kind == "field") return name + " " + Geometry(at, size);
    if (kind == "box") return name + " " + Geometry(at, size) + " " + text;
    return name + " " + Geometry(at, size) + " '" + text + "'";
}

// What the dialog's widgets show, one fact a line.
QStringList ReadBack(dialogs::FormulaDialog &dialog) {
    QStringList look{"caption: " + dialog.windowTitle()};
    const QMargins frame = dialog.windowHandle()->frameMargins();
    const QSize frameSize = frame.isNull()
                                ? ui::kStandardFrame
                                : QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    look << "window: " + Geometry(dialog.frameGeometry().topLeft(), dialog.size() + frameSize);
    look << "background: " + dialog.palette().color(QPalette::Window).name();

    const QWidget *client = dialog.findChild<QPushButton *>("Button1")->parentWidget();
    const dialogs::DialogFonts &fonts = dialog.table().fonts;
    QStringList labelFaces, fieldFaces, boxFaces, itemHeights;
    for (QObject *child : client->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget) continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            look << Line(label->objectName(), label->pos(), {}, label->text(), "label");
            if (label->width() != label->sizeHint().width())
                look << label->objectName() + " not sized to its text";
            labelFaces << Face(label, fonts.labels);
            continue;
        }
        if (auto *box = qobject_cast<QComboBox *>(widget)) {
            look << Line(box->objectName(), box->pos(), box->size(), Items(box), "box");
            boxFaces << Face(box, fonts.boxes);
            // The list is made when it first opens.
            box->setFocus();
            user::Press(Qt::Key_F4);
            itemHeights << QString::number(box->view()->sizeHintForRow(0));
            user::Press(Qt::Key_Escape);
        } else if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
            look << Line(field->objectName(), field->pos(), field->size(), {}, "field");
            fieldFaces << Face(field, fonts.fields);
        } else {
            const auto *button = qobject_cast<const QPushButton *>(widget);
            look << Line(button->objectName(), button->pos(), button->size(), button->text(),
                         "button");
        }
    }
    labelFaces.removeDuplicates(), fieldFaces.removeDuplicates(), boxFaces.removeDuplicates();
    itemHeights.removeDuplicates();
    look << "labels: " + labelFaces.join(", ") << "fields: " + fieldFaces.join(", ")
         << "boxes: " + boxFaces.join(", ") << "list items: " + itemHeights.join(", ");
    look << "Button1: " + Face(dialog.findChild<QPushButton *>("Button1"), fonts.button1)
         << "Button2: " + Face(dialog.findChild<QPushButton *>("Button2"), fonts.button2);
    return look;
}

// The tab chain, from the control that a first activation focuses.
QString TabChain(const QWidget *start, int length) {
    QStringList chain;
    const QWidget *at = start;
    for (int i = 0; i < length; ++i) {
        chain << at->objectName();
        do at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || at->focusProxy());
    }
    return "tab: " + chain.join(' ');
}

// What the table designs, in the same lines.
QStringList Design(const DialogTable &table) {
    QStringList look{"caption: " + QString::fromUtf8(table.caption)};
    look << "window: " + Geometry({table.window.left, table.window.top},
                                  {table.window.width, table.window.height});
    const QColor background = table.background == formulas::Background::White
                                  ? QColor(Qt::white)
                                  : ui::DesignedPalette().color(QPalette::Light);
    look << "background: " + background.name();
    for (const formulas::ControlSpec &control : table.layout) {
        const QString name = control.name;
        const QPoint at(control.geometry.left, control.geometry.top);
        const QSize size(control.geometry.width, control.geometry.height);
        if (name == "Button1" || name == "Button2") {
            look << Line(name, at, size, name == "Button1" ? "Вычислить" : table.clearCaption,
                         "button");
            continue;
        }
        for (const formulas::Quantity &q : table.quantities) {
            const auto *box = formulas::UnitBoxOf(q);
            if (name == q.label.name) look << Line(name, at, {}, q.label.caption, "label");
            if (name == q.field) look << Line(name, at, size, {}, "field");
            if (box && name == box->name) {
                QStringList items;
                for (const char *item : box->items) items << item;
                look << Line(name, at, size, items.join('|'), "box");
            }
            if (!box && name == std::get<formulas::UnitLabelSpec>(q.unit).name)
                look << Line(name, at, {}, std::get<formulas::UnitLabelSpec>(q.unit).text, "label");
        }
        for (const formulas::Constant &constant : table.constants)
            if (name == constant.label)
                look << Line(name, at, {},
                             QString::fromStdString(formulas::ConstantShown(constant, kComma)),
                             "label");
    }
    // A dialog whose every unit is a fixed label has no box to show the boxes' face.
    const bool hasBoxes = std::any_of(table.quantities.begin(), table.quantities.end(),
                                      [](const formulas::Quantity &q) { return formulas::UnitBoxOf(q); });
    look << "labels: " + Face(table.fonts.labels) << "fields: " + Face(table.fonts.fields)
         << "boxes: " + (hasBoxes ? Face(table.fonts.boxes) : QString())
         << "list items: " + (hasBoxes ? QString::number(table.fonts.itemHeight) : QString());
    look << "Button1: " + Face(table.fonts.button1) << "Button2: " + Face(table.fonts.button2);
    return look;
}

std::vector<const formulas::ControlSpec *> InTabOrder(const DialogTable &table) {
    std::vector<const formulas::ControlSpec *> order;
    for (const auto &control : table.layout)
        if (control.tabOrder >= 0) order.push_back(&control);
    std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->tabOrder < b->tabOrder; });
    return order;
}

class Looks : public ProgramTest, public ::testing::WithParamInterface<const DialogTable *> {};

TEST_P(Looks, MatchTheirTables) {
    const DialogTable &table = *GetParam();
    open(table.name);
    EXPECT_EQ(ReadBack(*dialog_).join('\n').toStdString(), Design(table).join('\n').toStdString());

    QStringList designedChain;
    for (const auto *control : InTabOrder(table)) designedChain << control->name;
    const auto order = InTabOrder(table);
    EXPECT_EQ(TabChain(dialog_->findChild<QWidget *>(order.front()->name),
                       static_cast<int>(order.size())),
              "tab: " + designedChain.join(' '));
    // Every control shows the first of its font's faces that is installed, the designed one
    // or the stand-in that the platform's ui::FaceFor names, not a fallback that Qt picks.
    const QWidget *client = dialog_->findChild<QPushButton *>("Button1")->parentWidget();
    for (const QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(QFontInfo(control->font()).family(), FirstInstalled(control->font()))
            << control->objectName().toStdString();
}

// The table test's check again, on the shown dialog, where the labels have the sizes of
// their texts: every control inside the client area, none over another.
TEST_P(Looks, KeepEveryControlInTheClientAreaAndApartFromTheOthers) {
    const DialogTable &table = *GetParam();
    open(table.name);
    const QWidget *client = dialog_->findChild<QPushButton *>("Button1")->parentWidget();
    const auto shown = [](const QWidget *control) {
        return control->objectName() + " " + Geometry(control->pos(), control->size());
    };
    const QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        EXPECT_TRUE(client->rect().contains((*control)->geometry()))
            << table.name << ": " << shown(*control).toStdString() << " leaves the client area of "
            << client->width() << "×" << client->height();
        for (auto other = controls.begin(); other != control; ++other)
            EXPECT_FALSE((*control)->geometry().intersects((*other)->geometry()))
                << table.name << ": " << shown(*control).toStdString() << " overlaps "
                << shown(*other).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Looks,
                         ::testing::ValuesIn(formulas::Registry().begin(),
                                             formulas::Registry().end()),
                         [](const auto &info) { return std::string(info.param->name); });

// The heat-of-combustion dialog as designed, typed out independently of its table.
const char *const kHeatOfCombustionDesign = R"(caption: Удельная теплота сгорания
window: 1245,355 299x237
background: #ffffff
Label1 56,24 'q = '
Label2 56,56 'm = '
Label3 184,24 'Дж/кг'
Label5 56,88 'Q = '
Label6 184,88 'Дж'
Button1 56,136 105x41 'Вычислить'
Edit1 96,24 73x26
Edit2 96,56 73x26
Edit3 96,88 73x26
ComboBox1 184,56 49x26 г|кг|т
Button2 184,136 49x41 'C'
labels: Arial 15 bold
fields: Arial 15 bold
boxes: Arial 15 bold
list items: 18
Button1: MS Sans Serif 15 bold
Button2: MS Sans Serif 15 bold)";

class HeatOfCombustionLook : public ProgramTest {};

TEST_F(HeatOfCombustionLook, MatchesItsDesign) {
    open("Form3");
    EXPECT_EQ(ReadBack(*dialog_).join('\n'), kHeatOfCombustionDesign);
    EXPECT_EQ(TabChain(dialog_->findChild<QWidget *>("Button1"), 6),
              "tab: Button1 Edit1 Edit2 Edit3 ComboBox1 Button2");
}

}  // namespace
