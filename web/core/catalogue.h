#pragma once
// What the page shows of the formulas, from the registry: the menus' drop-downs (the
// grades) and every dialog with its caption, formula, quantities (label, field, unit box
// with its unit texts or fixed unit), constants as shown with the separator in use, and the
// Clear button's caption. As JSON, in registry order:
//   {"dropDowns":[{"name":"A1","caption":"Формулы 8"},…],
//    "dialogs":[{"name":"Form3","caption":"Удельная теплота сгорания","dropDown":"A1",
//                "menuCaption":"…","formula":"Q = q·m","clearCaption":"C",
//                "quantities":[{"symbol":"m","printed":"m","name":"Масса","label":"Label2",
//                               "labelCaption":"m = ","field":"Edit2",
//                               "unit":{"box":"ComboBox1","items":["г","кг","т"],
//                                       "printedItems":["г","кг","т"],"workingUnit":"кг"}},
//                              {…,"unit":{"label":"Label3","text":"м/с^2","printed":"м/с²"}}],
// The unit texts are the boxes' own, which the solve reads; the printed ones are shown.
//                "constants":[{"label":"Label9","shown":"G = 6,67·10⁻¹¹ Н·м²/кг²"}]},…]}

#include <string>

#include "numbers/number_format.h"

namespace web {

std::string CatalogueJson(const numbers::NumberFormat &format);

}  // namespace web
