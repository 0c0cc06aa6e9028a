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

// Which control of a quantity's row.
enum class Part { Field, Box, UnitLabel };

class Accessibility : public ProgramTest {
protected:
    QWidget *control(Part part, const char *symbol) const {
        switch (part) {
            case Part::Field: return field(symbol);
            case Part::Box: return box(symbol);
            case Part::UnitLabel: return unitLabel(symbol);
        }
        return nullptr;
    }
};

TEST_F(Accessibility, FieldsAndUnitBoxesAreNamedAfterTheirRowAndDescribedByTheUnit) {
    const struct {
        const char *table;
        Part part;
        const char *symbol, *name, *description;
    } rows[] = {
        {"Form3", Part::Field, "q", "q, Удельная теплота сгорания", "джоуль на килограмм"},
        {"Form3", Part::Field, "m", "m, Масса", "килограмм"},
        {"Form3", Part::Box, "m", "m, единица", "килограмм"},
        {"Form9", Part::Field, "ρ", "ρ, Удельное сопротивление", "ом-квадратный миллиметр на метр"},
        {"Form11", Part::Field, "A", "A, Работа тока", "джоуль"},
        {"Form13", Part::Field, "a", "a, Ускорение", "метр в секунду в квадрате"},
        {"Form13", Part::Field, "V0", "V0, Начальная скорость", "метр в секунду"},
        {"Form13", Part::Box, "t", "t, единица", "секунда"},
        {"Form13", Part::UnitLabel, "a", "м/с^2", "метр в секунду в квадрате"},
        {"Form16", Part::Field, "p", "p, Импульс тела", "килограмм-метр в секунду"},
    };
    for (const auto &row : rows) {
        open(row.table);
        QWidget *control = this->control(row.part, row.symbol);
        SCOPED_TRACE(std::string(row.table) + " " + control->objectName().toStdString());
        EXPECT_EQ(Name(control), QString::fromUtf8(row.name));
        EXPECT_EQ(Description(control), QString::fromUtf8(row.description));
    }
    open("Form3");
    user::Pick(box("m"), "т");
    EXPECT_EQ(Description(field("m")), "тонна");
    EXPECT_EQ(Description(box("m")), "тонна");
    // A text that names no unit is described as it stands.
    user::Fill(box("m"), "К");
    EXPECT_EQ(Description(box("m")), "Кг");
}

TEST_F(Accessibility, EveryDialogNamesEveryFieldAndBoxAndGivesEachLabelItsField) {
    for (const auto &dialog : program().dialogs()) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // A dialog is named for screen readers once it is shown.
        open(dialog->table().name);
        for (const auto &quantity : dialog->table().quantities) {
            QLineEdit *field = this->field(quantity.symbol.id);
            EXPECT_FALSE(Description(field).isEmpty());
            EXPECT_EQ(Name(field), QString::fromUtf8(quantity.symbol.id) + ", " +
                                       QString::fromUtf8(quantity.name));
            EXPECT_EQ(label(quantity.symbol.id)->buddy(), field);
        }
        for (const auto &constant : dialog->table().constants) {
            auto *shown = dialog->findChild<QLabel *>(constant.label);
            EXPECT_EQ(Name(shown), QString::fromUtf8(constant.symbol.id) + ", " +
                                       QString::fromUtf8(constant.name));
            EXPECT_FALSE(Description(shown).isEmpty());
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

// A constant is written with the separator in use, and again when it changes, at the size
// of its new text; a screen reader hears its value and its unit in words.
TEST_F(Accessibility, AConstantIsShownAndSpokenWithTheSeparatorInUse) {
    open("Form27");
    auto *shown = dialog_->findChild<QLabel *>("Label6");
    const auto expectShown = [&](const char *text, const char *description) {
        EXPECT_EQ(shown->text().toStdString(),
                  QString::fromUtf8(text).replace('~', QChar(0x00A0)).toStdString());
        EXPECT_EQ(shown->width(), shown->sizeHint().width());
        EXPECT_EQ(Name(shown).toStdString(), "G, Гравитационная постоянная");
        EXPECT_EQ(Description(shown).toStdString(), description);
    };
    expectShown("G = 6,67·10⁻¹¹~Н·м²/кг²",
                "6,67E-11 ньютон-квадратный метр на квадратный килограмм");
    // The Arabic decimal separator, wider than the comma.
    dialog_->setNumberFormat(numbers::NumberFormat(U'٫'));
    expectShown("G = 6٫67·10⁻¹¹~Н·м²/кг²",
                "6٫67E-11 ньютон-квадратный метр на квадратный килограмм");
    dialog_->setNumberFormat(kComma);
}

std::vector<QObject *> changed;

void RecordTextChanges(QAccessibleEvent *event) {
    const auto type = event->type();
    if (type == QAccessible::TextUpdated || type == QAccessible::TextInserted ||
        type == QAccessible::TextRemoved || type == QAccessible::ValueChanged)
        changed.push_back(event->object());
}

TEST_F(Accessibility, ASolveAnnouncesTheWrittenFieldOnly) {
    open("Form8");
    user::Pick(box("U"), "В");
    user::Pick(box("R"), "кОм");
    user::Fill(field("U"), "220");
    user::Fill(field("R"), "2");
    // Offscreen there is no bridge to switch accessibility on; do what one would.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(RecordTextChanges);
    changed.clear();
    user::Press(Qt::Key_Return);
    QAccessible::installUpdateHandler(nullptr);
    EXPECT_EQ(field("I")->text(), "0,11");
    ASSERT_FALSE(changed.empty());
    for (QObject *object : changed) EXPECT_EQ(object, field("I"));
}

}  // namespace
