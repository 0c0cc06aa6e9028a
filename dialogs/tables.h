#pragma once
// The formula dialogs' tables, one module each.

#include "dialogs/dialog_spec.h"

namespace dialogs {

const DialogSpec &TForm3();   // heat of combustion, Q = q · m
const DialogSpec &TForm4();   // heat of fusion, Q = λ · m
const DialogSpec &TForm5();   // heat of vaporization and condensation, Q = L · m
const DialogSpec &TForm6();   // current strength, I = q ÷ t
const DialogSpec &TForm7();   // electric voltage, U = A ÷ q
const DialogSpec &TForm8();   // Ohm's law, I = U ÷ R
const DialogSpec &TForm9();   // conductor resistance, R = ρ · L ÷ S
const DialogSpec &TForm10();  // electric power, P = A ÷ t
const DialogSpec &TForm11();  // work of electric current, A = U · I · t
const DialogSpec &TForm12();  // the Joule–Lenz law, Q = I² · R · t
const DialogSpec &TForm13();  // acceleration, a = (V − V0) ÷ t
const DialogSpec &TForm14();  // Newton's second law, a = F ÷ m
const DialogSpec &TForm15();  // centripetal acceleration, a = v² ÷ r
const DialogSpec &TForm16();  // momentum of a body, p = m · V

}  // namespace dialogs
