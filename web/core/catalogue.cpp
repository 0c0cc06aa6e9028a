/*
 * Writes the menus and dialogs as one JSON text, walking from the drop-downs to the registry's
 * tables and down to each quantity and its unit. One JsonWriter is passed by reference through all
 * the helpers, so each must close what it opens and leave the writer where the caller goes on. The
 * number format affects only the constants' shown text.
 */
#include "catalogue.h"

#include <string_view>

#include "formulas/menus.h"
#include "formulas/registry.h"
#include "formulas/worked_solution.h"
#include "json.h"
#include "numbers/printed.h"

namespace web {
namespace {

using namespace formulas;

// A drop-down's caption as the menu shows it, without the access key's mark.
std::string Shown(std::string_view caption) {
    // Going byte by byte is sound in UTF-8: '&' is ASCII and never part of a longer character.
    // "&A&B" gives "AB".
    std::string shown;
    for (const char c : caption)
        if (c != '&') shown += c;
    return shown;
}

void WriteUnit(JsonWriter &json, const Quantity &quantity) {
    json.beginObject();
    // The page tells the two kinds of unit apart by the first key, "box" or "label".
    if (const UnitBoxSpec *box = UnitBoxOf(quantity)) {
        json.key("box").string(box->name).key("items").beginArray();
        for (const char *item : box->items) json.string(item);
        // Same order as "items", so an index into one list fits the other: the page can show the
        // printed text and hand back the plain one.
        json.endArray().key("printedItems").beginArray();
        for (const char *item : box->items) json.string(numbers::PrintUnit(item));
        json.endArray().key("workingUnit").string(box->set->workingUnit);
    } else {
        // A unit that is no box must be a label here; std::get throws std::bad_variant_access for
        // anything else.
        const auto &label = std::get<UnitLabelSpec>(quantity.unit);
        json.key("label").string(label.name).key("text").string(label.text);
        json.key("printed").string(numbers::PrintUnit(label.text));
    }
    json.endObject();
}

void WriteQuantity(JsonWriter &json, const Quantity &quantity) {
    json.beginObject()
        .key("symbol").string(quantity.symbol.id)
        .key("printed").string(quantity.symbol.printed)
        .key("name").string(quantity.name)
        .key("label").string(quantity.label.name)
        .key("labelCaption").string(quantity.label.caption)
        .key("field").string(quantity.field)
        .key("unit");
    // The key "unit" is already written and waits for its value, so exactly one value must follow:
    // the object WriteUnit writes.
    WriteUnit(json, quantity);
    json.endObject();
}

void WriteDialog(JsonWriter &json, const DialogTable &table, const numbers::NumberFormat &format) {
    json.beginObject()
        .key("name").string(table.name)
        .key("caption").string(table.caption)
        .key("dropDown").string(table.menuItem.dropDown)
        .key("menuCaption").string(table.menuItem.caption)
        .key("formula").string(table.formula)
        .key("clearCaption").string(table.clearCaption)
        .key("quantities").beginArray();
    for (const Quantity &quantity : table.quantities) WriteQuantity(json, quantity);
    json.endArray().key("constants").beginArray();
    for (const Constant &constant : table.constants)
        json.beginObject()
            .key("label").string(constant.label)
            .key("shown").string(ConstantShown(constant, format))
            .endObject();
    json.endArray().endObject();
}

}  // namespace

std::string CatalogueJson(const numbers::NumberFormat &format) {
    JsonWriter json;
    json.beginObject().key("dropDowns").beginArray();
    for (const DropDown &dropDown : kDropDowns)
        json.beginObject()
            .key("name").string(dropDown.name)
            .key("caption").string(Shown(dropDown.caption))
            .endObject();
    json.endArray().key("dialogs").beginArray();
    // A dialog's "dropDown" refers to a "name" in the list above.
    for (const DialogTable *table : Registry()) WriteDialog(json, *table, format);
    json.endArray().endObject();
    return json.text();
}

}  // namespace web
