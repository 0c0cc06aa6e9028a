// What a screen reader learns of the dialogs through Qt's accessibility interfaces.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "program_fixture.h"

namespace {

QString Name(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}
QString Description(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

class Accessibility : public ProgramTest {};

TEST_F(Accessibility, FieldsAndUnitBoxesAreNamedAfterTheirRowAndDescribedByTheUnit) {
    const struct {
        const char *menuItem, *control, *name, *description;
    } rows[] = {
        {"N1", "Edit1", "q, Удельная теплота сгорания", "джоуль на килограмм"},
        {"N1", "Edit2", "m, Масса", "килограмм"},
        {"N1", "ComboBox1", "m, единица", "килограмм"},
        {"Unit91", "Edit1", "ρ, Удельное сопротивление", "ом-квадратный миллиметр на метр"},
        {"Unit111", "Edit4", "A, Работа тока", "джоуль"},
        {"N2", "Edit1", "a, Ускорение", "метр в секунду в квадрате"},
        {"N2", "Edit3", "V0, Начальная скорость", "метр в секунду"},
        {"N2", "ComboBox3", "t, единица", "секунда"},
        {"N2", "Label5", "м/с^2", "метр в секунду в квадрате"},
        {"sad1", "Edit1", "p, Импульс тела", "килограмм-метр в секунду"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.control);
        open(row.menuItem);
        QWidget *control = dialog_->findChild<QWidget *>(row.control);
        EXPECT_EQ(Name(control), QString::fromUtf8(row.name));
        EXPECT_EQ(Description(control), QString::fromUtf8(row.description));
    }
    open("N1");
    user::Pick(box("ComboBox1"), "т");
    EXPECT_EQ(Description(field("Edit2")), "тонна");
    EXPECT_EQ(Description(box("ComboBox1")), "тонна");
    // A text that names no unit is described as it stands.
    user::Fill(box("ComboBox1"), "К");
    EXPECT_EQ(Description(box("ComboBox1")), "Кг");
}

TEST_F(Accessibility, EveryDialogNamesEveryFieldAndBoxAndGivesEachLabelItsField) {
    for (const auto &dialog : program().dialogs()) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // A dialog is named for screen readers once it is shown.
        open(dialog->table().menuItem.name);
        for (const auto &quantity : dialog->table().quantities) {
            auto *field = dialog->findChild<QLineEdit *>(quantity.field);
            EXPECT_FALSE(Description(field).isEmpty());
            EXPECT_EQ(Name(field), QString::fromUtf8(quantity.symbol.id) + ", " +
                                       QString::fromUtf8(quantity.name));
            EXPECT_EQ(dialog->findChild<QLabel *>(quantity.label.name)->buddy(), field);
        }
        // Qt names a box after its text once it holds one (its label gives the name on
        // Linux), so the name is what the box carries.
        for (auto *box : dialog->findChildren<ui::UnitBox *>()) {
            EXPECT_TRUE(box->accessibleName().endsWith(", единица"));
            EXPECT_FALSE(Description(box).isEmpty());
            // Each item of its list is described in words.
            for (int i = 0; i < box->count(); ++i)
                EXPECT_EQ(box->itemData(i, Qt::AccessibleDescriptionRole).toString().toStdString(),
                          numbers::UnitInWords(box->itemText(i).toStdString()));
        }
    }
}

std::vector<QObject *> changed;

void RecordTextChanges(QAccessibleEvent *event) {
    const auto type = event->type();
    if (type == QAccessible::TextUpdated || type == QAccessible::TextInserted ||
        type == QAccessible::TextRemoved || type == QAccessible::ValueChanged)
        changed.push_back(event->object());
}

TEST_F(Accessibility, ASolveAnnouncesTheWrittenFieldOnly) {
    open("Unit81");
    user::Pick(box("ComboBox1"), "В");
    user::Pick(box("ComboBox2"), "кОм");
    user::Fill(field("Edit1"), "220");
    user::Fill(field("Edit2"), "2");
    // Offscreen there is no bridge to switch accessibility on; do what one would.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(RecordTextChanges);
    changed.clear();
    user::Press(Qt::Key_Return);
    QAccessible::installUpdateHandler(nullptr);
    EXPECT_EQ(field("Edit3")->text(), "0,11");
    ASSERT_FALSE(changed.empty());
    for (QObject *object : changed) EXPECT_EQ(object, field("Edit3"));
}

}  // namespace
