// Prints the registered formula dialogs as JSON, in registry order, for the tests and tools
// outside the program (the end-to-end tests read their dialogs, menus and captions from it):
//   dialog_facts            the JSON on standard output
//   dialog_facts FILE       the JSON into FILE
// Beside each dialog's facts stands the solve the tests make where they have no hand-written
// one, with its result computed by the table. Needs no display: it reads the tables and
// creates no window.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "formulas/menus.h"
#include "formulas/registry.h"
#include "formulas/solve_pass.h"
#include "formulas/worked_solution.h"
#include "numbers/numbers.h"

namespace {

using namespace formulas;

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QJsonValue TextOrNull(const char *utf8) { return utf8 ? QJsonValue(Text(utf8)) : QJsonValue(); }

const DropDown *DropDownNamed(std::string_view name) {
    for (const DropDown &each : kDropDowns)
        if (each.name == name) return &each;
    return nullptr;
}

// The item's position among the items of its drop-down, which stand in registry order.
int IndexInDropDown(const DialogTable &table) {
    int index = 0;
    for (const DialogTable *each : Registry()) {
        if (each == &table) break;
        if (std::string_view(each->menuItem.dropDown) == table.menuItem.dropDown) ++index;
    }
    return index;
}

// The drop-down's caption as shown, and the key that opens it with Alt: "Формулы &8" is
// "Формулы 8", opened with Alt+8.
QJsonObject Menu(const DialogTable &table) {
    const DropDown *dropDown = DropDownNamed(table.menuItem.dropDown);
    const QString caption = dropDown ? Text(dropDown->caption) : QString();
    const qsizetype key = caption.indexOf(QLatin1Char('&')) + 1;
    return {
        {"dropDown", Text(table.menuItem.dropDown)},
        {"dropDownCaption", QString(caption).remove(QLatin1Char('&'))},
        {"accessKey", key > 0 ? caption.mid(key, 1) : QString()},
        {"index", IndexInDropDown(table)},
        {"item", Text(table.menuItem.name)},
        {"caption", Text(table.menuItem.caption)},
    };
}

QJsonObject Window(const formulas::Rect &window) {
    return {{"left", window.left},
            {"top", window.top},
            {"width", window.width},
            {"height", window.height}};
}

QJsonArray TabOrder(const DialogTable &table) {
    std::vector<const ControlSpec *> focused;
    for (const ControlSpec &control : table.layout)
        if (control.tabOrder >= 0) focused.push_back(&control);
    std::stable_sort(focused.begin(), focused.end(),
                     [](const ControlSpec *a, const ControlSpec *b) { return a->tabOrder < b->tabOrder; });
    QJsonArray names;
    for (const ControlSpec *control : focused) names.append(Text(control->name));
    return names;
}

QJsonObject Unit(const Quantity &quantity) {
    if (const UnitBoxSpec *box = UnitBoxOf(quantity)) {
        QJsonArray items;
        for (const char *item : box->items) items.append(Text(item));
        return {
            {"box", Text(box->name)},
            {"style", box->style == BoxStyle::Editable ? "editable" : "fixed"},
            {"items", items},
            {"workingUnit", Text(box->set->workingUnit)},
        };
    }
    const auto &label = std::get<UnitLabelSpec>(quantity.unit);
    return {{"label", Text(label.name)}, {"text", Text(label.text)}};
}

QJsonObject Facts(const Quantity &quantity) {
    return {
        {"symbol", Text(quantity.symbol.id)},
        {"printed", Text(quantity.symbol.printed)},
        {"name", Text(quantity.name)},
        {"label", Text(quantity.label.name)},
        {"labelCaption", Text(quantity.label.caption)},
        {"help", TextOrNull(quantity.label.help)},
        {"field", Text(quantity.field)},
        {"unit", Unit(quantity)},
    };
}

const numbers::NumberFormat kComma{U','};

// A constant and its label, which shows it with ",": "G = 6,67·10⁻¹¹ Н·м²/кг²".
QJsonObject Facts(const Constant &constant) {
    return {
        {"symbol", Text(constant.symbol.id)},
        {"printed", Text(constant.symbol.printed)},
        {"name", Text(constant.name)},
        {"value", constant.value},
        {"unit", Text(constant.unit)},
        {"label", Text(constant.label)},
        {"labelCaption", Text(ConstantShown(constant, kComma))},
    };
}

// A dialog's fields as typed, by symbol, every unit box as it starts, empty: in its working
// unit.
// The solve the end-to-end tests make of a dialog they have no hand-written solve for: the
// first quantity left empty, the others 2 and 4 in turn, the unit boxes as they start, and
// what the dialog then writes, computed by its table's own step, with "," (null where the
// step fails: such a dialog needs a hand-written solve).
QJsonObject DerivedSolve(const DialogTable &table) {
    Entries entries = Entries::Empty(table);
    QJsonObject inputs;
    for (size_t i = 1; i < table.quantities.size(); ++i) {
        entries.fields[i] = i % 2 ? "2" : "4";
        inputs[Text(table.quantities[i].symbol.id)] = Text(entries.fields[i]);
    }
    const PassOutcome outcome = SolvePass(table, entries, kComma);
    QJsonValue expect;
    if (!outcome.failure) expect = Text(entries.fields.front());
    return {{"units", QJsonArray()}, {"inputs", inputs},
            {"target", Text(table.quantities.front().symbol.id)}, {"expect", expect}};
}

QJsonObject Facts(const DialogTable &table) {
    QJsonArray quantities;
    for (const Quantity &quantity : table.quantities) quantities.append(Facts(quantity));
    QJsonArray constants;
    for (const Constant &constant : table.constants) constants.append(Facts(constant));
    return {
        {"name", Text(table.name)},
        {"caption", Text(table.caption)},
        {"menu", Menu(table)},
        {"window", Window(table.window)},
        {"formula", Text(table.formula)},
        {"clearCaption", Text(table.clearCaption)},
        {"tabOrder", TabOrder(table)},
        {"quantities", quantities},
        {"constants", constants},
        {"derivedSolve", DerivedSolve(table)},
    };
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 2) {
        std::fputs("usage: dialog_facts [FILE]\n", stderr);
        return 2;
    }
    QJsonArray dialogs;
    for (const DialogTable *table : Registry()) dialogs.append(Facts(*table));
    const QByteArray json = QJsonDocument(dialogs).toJson();
    if (argc == 1) return std::fwrite(json.data(), 1, json.size(), stdout) == size_t(json.size()) ? 0 : 1;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size()) {
        std::fprintf(stderr, "dialog_facts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
