// Prints the registered formula dialogs as JSON, in registry order, for the tests and tools
// outside the program (the end-to-end tests read their dialogs, menus and captions from it):
//   dialog_facts            the JSON on standard output
//   dialog_facts FILE       the JSON into FILE
// Needs no display: it reads the tables and creates no window.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "dialogs/drop_downs.h"
#include "dialogs/registry.h"

namespace {

using namespace dialogs;

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QJsonValue TextOrNull(const char *utf8) { return utf8 ? QJsonValue(Text(utf8)) : QJsonValue(); }

QString DropDownCaption(std::string_view dropDown) {
    for (const DropDown &each : kDropDowns)
        if (each.name == dropDown) return Text(each.caption).remove(QLatin1Char('&'));
    return {};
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

QJsonObject Menu(const DialogTable &table) {
    return {
        {"dropDown", Text(table.menuItem.dropDown)},
        {"dropDownCaption", DropDownCaption(table.menuItem.dropDown)},
        {"index", IndexInDropDown(table)},
        {"item", Text(table.menuItem.name)},
        {"caption", Text(table.menuItem.caption)},
    };
}

QJsonObject Window(const ui::Rect &window) {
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
        {"symbol", Text(quantity.symbol.name)},
        {"printed", Text(quantity.symbol.printed)},
        {"name", Text(quantity.name)},
        {"label", Text(quantity.label.name)},
        {"labelCaption", Text(quantity.label.caption)},
        {"help", TextOrNull(quantity.label.help)},
        {"field", Text(quantity.field)},
        {"unit", Unit(quantity)},
    };
}

QJsonObject Facts(const DialogTable &table) {
    QJsonArray quantities;
    for (const Quantity &quantity : table.quantities) quantities.append(Facts(quantity));
    return {
        {"name", Text(table.name)},
        {"caption", Text(table.caption)},
        {"menu", Menu(table)},
        {"window", Window(table.window)},
        {"formula", Text(table.formula)},
        {"clearCaption", Text(table.clearCaption)},
        {"tabOrder", TabOrder(table)},
        {"quantities", quantities},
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
