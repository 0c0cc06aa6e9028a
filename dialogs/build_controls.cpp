/*
 * Walks a table's layout once and turns its entries into widgets on the client area. A name is
 * tried as Button1, then Button2, then a constant's label, and last as part of a quantity, whose
 * row receives the pointer. No font is set on a widget here: each is queued with its font, and the
 * dialog applies the queue at its first show. Builder gathers everything in one BuiltControls,
 * while the rows are filled in place.
 */
#include "dialogs/build_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "dialogs/qt_text.h"
#include "dialogs/spoken_names.h"
#include "ui/designed_geometry.h"
#include "ui/unit_box.h"

namespace dialogs {
namespace {

// As string_views these compare by characters with a layout name, even where that is a plain C
// string.
constexpr std::string_view kCompute = "Button1";
constexpr std::string_view kClear = "Button2";

// What a control of the layout is to its quantity.
enum class Part { None, Label, Field, UnitBox, UnitLabel };

// None doubles as "not this quantity's", which lets BuildControls use the function as its search
// test. A quantity has either a unit box or a unit label, so std::get may run only after UnitBoxOf
// has found no box; with the other alternative held it would throw.
Part PartOf(const Quantity &quantity, std::string_view control) {
    if (quantity.label.name == control) return Part::Label;
    if (quantity.field == control) return Part::Field;
    if (const UnitBoxSpec *box = UnitBoxOf(quantity))
        return box->name == control ? Part::UnitBox : Part::None;
    return std::get<UnitLabelSpec>(quantity.unit).name == control ? Part::UnitLabel : Part::None;
}

class Builder {
public:
    Builder(const DialogTable &table, QWidget *client) : table_(table), client_(client) {}

    QPushButton *button(const ControlSpec &control, const QString &text, const FontSpec &font) {
        auto *button = new QPushButton(text, client_);
        button->setGeometry(ToQRect(control.geometry));
        // Both buttons can be default at once because the window is a plain QWidget; a QDialog
        // would keep only one.
        button->setDefault(true);
        fontAtFirstShow(button, font, ui::Text::Caption(text));
        place(control, button);
        return button;
    }

    // Makes the one control the name stands for and stores it in the row, so a row is complete
    // only once the whole layout has been walked. A unit label is not stored in the row; it is
    // reachable only through built.controls.
    void quantityControl(const ControlSpec &control, Row &row) {
        const Quantity &quantity = *row.quantity;
        const QRect geometry = ToQRect(control.geometry);
        switch (PartOf(quantity, control.name)) {
            case Part::Label:
                row.label = label(control, quantity.label.caption);
                return;
            case Part::Field:
                row.field = new QLineEdit(client_);
                fontAtFirstShow(row.field, table_.fonts.fields);
                row.field->setGeometry(geometry);
                // QLineEdit otherwise cuts its text at 32767 characters.
                row.field->setMaxLength(std::numeric_limits<int>::max());
                place(control, row.field);
                return;
            case Part::UnitBox:
                row.box = MakeUnitBox(*UnitBoxOf(quantity), table_.fonts.itemHeight, client_);
                fontAtFirstShow(row.box, table_.fonts.boxes);
                row.box->setGeometry(geometry);
                place(control, row.box);
                return;
            case Part::UnitLabel: {
                const char *unit = std::get<UnitLabelSpec>(quantity.unit).text;
                label(control, unit)->setAccessibleDescription(UnitSpoken(unit));
                return;
            }
            case Part::None:
                return;
        }
    }

    // A constant's text holds the decimal separator of the user's settings, which the
    // label's face may lack.
    void constantLabel(const ControlSpec &control, const Constant &constant) {
        built.constants.push_back({&constant, label(control, "", ui::Text::Typed)});
    }

    BuiltControls built;

private:
    QLabel *label(const ControlSpec &control, const char *text, ui::Text kind = ui::Text::Fixed) {
        auto *label = new QLabel(Text(text), client_);
        // A fixed caption takes other faces only for a character its own face lacks.
        fontAtFirstShow(label, table_.fonts.labels,
                        kind.fixed() ? ui::Text::Caption(label->text()) : kind);
        // It takes its size once it has its font.
        label->move(control.geometry.left, control.geometry.top);
        place(control, label);
        return label;
    }

    // Typed is the default because the text of a field or a unit box is not known in advance.
    void fontAtFirstShow(QWidget *control, const FontSpec &font, ui::Text text = ui::Text::Typed) {
        built.fonts.push_back({control, font, text});
    }

    // Keeps the address of the layout entry and not a copy, so the table must outlive the
    // BuiltControls.
    void place(const ControlSpec &control, QWidget *widget) {
        widget->setObjectName(Text(control.name));
        built.controls.push_back({&control, widget});
    }

    const DialogTable &table_;
    QWidget *client_;
};

}  // namespace

BuiltControls BuildControls(const DialogTable &table, QWidget *client, Rows &rows) {
    Builder make(table, client);
    for (const ControlSpec &control : table.layout) {
        if (control.name == kCompute) {
            make.built.compute =
                make.button(control, QStringLiteral("Вычислить"), table.fonts.button1);
            continue;
        }
        if (control.name == kClear) {
            make.built.clear = make.button(control, Text(table.clearCaption), table.fonts.button2);
            continue;
        }
        const auto constant = std::find_if(
            table.constants.begin(), table.constants.end(),
            [&](const Constant &each) { return each.label == std::string_view(control.name); });
        if (constant != table.constants.end()) {
            make.constantLabel(control, *constant);
            continue;
        }
        // The result is used without a test against end(): each name left over here must belong to
        // a row, which is what a table without faults guarantees.
        const auto owner = std::find_if(rows.begin(), rows.end(), [&](const Row &row) {
            return PartOf(*row.quantity, control.name) != Part::None;
        });
        make.quantityControl(control, *owner);
    }
    // The result is a member of a local object, so without the move its vectors would be copied.
    return std::move(make.built);
}

}  // namespace dialogs
