#pragma once

#include <QComboBox>

#include <vector>

#include "numbers/units.h"

namespace ui {

// A unit box: the unit of its quantity is its current text, at the moment a step converts.
// Empty at first, it shows the set's working unit as grey placeholder text.
//
// Editable: typing a character looks up, as a prefix of the items and regardless of
// case, the text before the selection followed by that character. The first item that
// begins with it is chosen, and the text becomes the typed characters in their own case
// followed by the rest of the item, that rest selected:
//   "" + к -> "кг" with "г" selected        "" + К -> "Кг", naming no unit
// Without a match the character is typed as into any field; Backspace completes nothing.
//
// Fixed list: typing picks an item by its first letters (keys less than half a second
// apart add up), regardless of case; once chosen it cannot be emptied again.
class UnitBox : public QComboBox {
    Q_OBJECT

public:
    // Lists the items, texts of the set's units, in order; editable, or a fixed list.
    UnitBox(const char *name, const numbers::UnitSet &set, const std::vector<const char *> &items,
            bool editable, int itemHeight, QWidget *parent);

    const numbers::UnitSet &unitSet() const { return set_; }
    QString workingUnit() const;

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool completePrefix(const QString &typed);

    const numbers::UnitSet &set_;
    int itemHeight_;
};

}  // namespace ui
