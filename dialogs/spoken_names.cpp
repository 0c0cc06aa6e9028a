/*
 * Gives each dialog row's field and unit box the names and descriptions a screen reader speaks,
 * with the unit put into words and described again whenever the box's text changes.
 */
#include "dialogs/spoken_names.h"

#include <QLabel>
#include <QLineEdit>

#include "dialogs/qt_text.h"
#include "ui/unit_box.h"

namespace dialogs {

QString UnitSpoken(std::string_view unit) {
    const std::string words = numbers::UnitInWords(unit);
    return words.empty() ? Text(unit) : QString::fromStdString(words);
}

void NameForScreenReaders(const Rows &rows, QObject *context) {
    for (const Row &row : rows) {
        const Quantity &quantity = *row.quantity;
        const QString symbol = Text(quantity.symbol.id);
        row.field->setAccessibleName(symbol + ", " + Text(quantity.name));
        row.label->setBuddy(row.field);
        if (!row.box) {
            row.field->setAccessibleDescription(UnitSpoken(WorkingUnit(quantity)));
            continue;
        }
        row.box->setAccessibleName(symbol + QStringLiteral(", единица"));
        // Copies the two widget pointers, because the connection below keeps this closure after
        // the loop's row reference is gone.
        const auto describeUnit = [field = row.field, box = row.box] {
            const QString unit =
                box->currentText().isEmpty() ? box->workingUnit() : box->currentText();
            field->setAccessibleDescription(UnitSpoken(Utf8(unit)));
            box->setAccessibleDescription(UnitSpoken(Utf8(unit)));
        };
        // The signal reports later changes only, so the text already in the box needs this direct
        // call.
        describeUnit();
        QObject::connect(row.box, &QComboBox::currentTextChanged, context, describeUnit);
    }
}

}  // namespace dialogs
