// What the page calls: the catalogue of the formulas and one PageDialog per opened dialog.
// The number format comes from the page as the decimal symbol of the browser's language.
//   const core = await createCore();
//   const catalogue = JSON.parse(core.catalogue(","));
//   const dialog = new core.PageDialog("Form3", ",");
//   JSON.parse(dialog.solve(fields, units)), with fields and units as core.Texts
#include <emscripten/bind.h>

#include <memory>

#include "catalogue.h"
#include "outcome_json.h"
#include "page_dialog.h"

namespace {

numbers::NumberFormat FormatOf(const std::string &decimalSymbol) {
    return numbers::NumberFormat::FromLocaleSymbol(decimalSymbol);
}

std::string Catalogue(const std::string &decimalSymbol) {
    return web::CatalogueJson(FormatOf(decimalSymbol));
}

std::unique_ptr<web::PageDialog> MakeDialog(const std::string &name, const std::string &decimalSymbol) {
    return std::make_unique<web::PageDialog>(name, FormatOf(decimalSymbol));
}

std::string Solve(web::PageDialog &dialog, const web::Texts &fields, const web::Texts &units) {
    return web::OutcomeJson(dialog.table(), dialog.solve(fields, units));
}

std::string Solution(const web::PageDialog &dialog, const web::Texts &fields, const web::Texts &units) {
    return web::SolutionJson(dialog.solution(fields, units));
}

}  // namespace

EMSCRIPTEN_BINDINGS(physcalc) {
    emscripten::register_vector<std::string>("Texts");
    emscripten::function("catalogue", &Catalogue);
    emscripten::class_<web::PageDialog>("PageDialog")
        .constructor(&MakeDialog)
        .function("solve", &Solve)
        .function("solution", &Solution);
}
