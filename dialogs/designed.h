#pragma once
// The formulas' tables as the dialogs show them: their types are the dialogs' own words, and
// their design (rectangles, fonts, unit boxes) becomes Qt's here.

#include <QRect>

#include "formulas/table.h"
#include "ui/design_font.h"
#include "ui/unit_box.h"

namespace dialogs {

using namespace formulas;

constexpr QRect ToQRect(const Rect &r) { return {r.left, r.top, r.width, r.height}; }

inline QFont DesignFont(const FontSpec &designed, const ui::Text &text = ui::Text::Typed) {
    return ui::DesignFont(designed.face, designed.pixelSize, designed.bold, text);
}

inline ui::UnitBox *MakeUnitBox(const UnitBoxSpec &box, int itemHeight, QWidget *parent) {
    return new ui::UnitBox(box.name, *box.set, box.items, box.style == BoxStyle::Editable,
                           itemHeight, parent);
}

}  // namespace dialogs
