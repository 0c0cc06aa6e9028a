// Every dialog solves each of its quantities from the others, through real key events,
// with the units picked from the lists and typed by hand; and every failure of a step
// shows its one error box and leaves the fields as they were.
#include <QTest>

#include "app/application.h"
#include "program_fixture.h"

namespace {

// A solve that fails: what is filled in, and the error box's text.
struct FailureCase {
    SolveCase filling;
    const char *error;
};

const SolveCase kSolves[] = {
    // Heat of combustion: Q = q · m.
    {"Form3 Q from q and m in кг", "N1", {{"Edit1", "46000000"}, {"Edit2", "2"}},
     {{"ComboBox1", "кг"}}, "Edit3", "92000000"},
    {"Form3 Q from q and m in г", "N1", {{"Edit1", "46000000"}, {"Edit2", "500"}},
     {{"ComboBox1", "г"}}, "Edit3", "23000000"},
    {"Form3 m in т", "N1", {{"Edit3", "92000000"}, {"Edit1", "46000000"}},
     {{"ComboBox1", "т"}}, "Edit2", "0,002"},
    {"Form3 m in г", "N1", {{"Edit3", "92000000"}, {"Edit1", "46000000"}},
     {{"ComboBox1", "г"}}, "Edit2", "2000"},
    {"Form3 q from m in г", "N1", {{"Edit3", "92000000"}, {"Edit2", "2000"}},
     {{"ComboBox1", "г"}}, "Edit1", "46000000"},
    // Heat of fusion: Q = λ · m; the mass box lists "кг" first.
    {"Form4 λ from m in г", "Unit41", {{"Edit2", "500"}, {"Edit3", "167000"}}, {{"ComboBox1", "г"}},
     "Edit1", "334000"},
    {"Form4 m in г", "Unit41", {{"Edit1", "334000"}, {"Edit3", "167000"}}, {{"ComboBox1", "г"}},
     "Edit2", "500"},
    {"Form4 m in т", "Unit41", {{"Edit1", "334000"}, {"Edit3", "167000"}}, {{"ComboBox1", "т"}},
     "Edit2", "0,0005"},
    {"Form4 Q", "Unit41", {{"Edit1", "334000"}, {"Edit2", "2"}}, {{"ComboBox1", "кг"}}, "Edit3",
     "668000"},
    // Heat of vaporization: Q = L · m; the mass box lists "г" first.
    {"Form5 Q from m in т", "Unit51", {{"Edit1", "2300000"}, {"Edit2", "2"}}, {{"ComboBox1", "т"}},
     "Edit3", "4600000000"},
    {"Form5 L", "Unit51", {{"Edit2", "2"}, {"Edit3", "4600000"}}, {{"ComboBox1", "кг"}}, "Edit1",
     "2300000"},
    {"Form5 m in т", "Unit51", {{"Edit1", "2300000"}, {"Edit3", "4600000000"}},
     {{"ComboBox1", "т"}}, "Edit2", "2"},
    // Current strength: I = q ÷ t, time in a fixed list.
    {"Form6 I from t in мин", "Unit61", {{"Edit1", "120"}, {"Edit2", "2"}}, {{"ComboBox1", "мин"}},
     "Edit3", "1"},
    {"Form6 t in ч", "Unit61", {{"Edit1", "7200"}, {"Edit3", "1"}}, {{"ComboBox1", "ч"}}, "Edit2", "2"},
    {"Form6 q", "Unit61", {{"Edit2", "2"}, {"Edit3", "3"}}, {{"ComboBox1", "мин"}}, "Edit1", "360"},
    // Electric voltage: U = A ÷ q; the energy box lists "Дж" last.
    {"Form7 U from A in кДж", "Unit71", {{"Edit1", "2"}, {"Edit2", "4"}}, {{"ComboBox1", "кДж"}},
     "Edit3", "500"},
    {"Form7 A in кДж", "Unit71", {{"Edit2", "500"}, {"Edit3", "1000"}}, {{"ComboBox1", "кДж"}},
     "Edit1", "500"},
    {"Form7 A in Дж", "Unit71", {{"Edit2", "500"}, {"Edit3", "1000"}}, {{"ComboBox1", "Дж"}},
     "Edit1", "500000"},
    {"Form7 q from A in МДж", "Unit71", {{"Edit1", "1"}, {"Edit3", "1000"}}, {{"ComboBox1", "МДж"}},
     "Edit2", "1000"},
    // Ohm's law: I = U ÷ R.
    {"Form8 I", "Unit81", {{"Edit1", "220"}, {"Edit2", "2"}}, {{"ComboBox1", "В"}, {"ComboBox2", "кОм"}},
     "Edit3", "0,11"},
    {"Form8 R in кОм", "Unit81", {{"Edit1", "12"}, {"Edit3", "3"}},
     {{"ComboBox1", "кВ"}, {"ComboBox2", "кОм"}}, "Edit2", "4"},
    {"Form8 U in кВ", "Unit81", {{"Edit2", "4"}, {"Edit3", "3"}},
     {{"ComboBox1", "кВ"}, {"ComboBox2", "кОм"}}, "Edit1", "12"},
    // Conductor resistance: R = ρ · L ÷ S.
    {"Form9 R from L in см", "Unit91", {{"Edit1", "2"}, {"Edit2", "300"}, {"Edit3", "6"}},
     {{"ComboBox1", "см"}, {"ComboBox2", "мм^2"}}, "Edit4", "1"},
    {"Form9 L in дм from S in см2", "Unit91", {{"Edit1", "2"}, {"Edit3", "1"}, {"Edit4", "4"}},
     {{"ComboBox1", "дм"}, {"ComboBox2", "см^2"}}, "Edit2", "2000"},
    {"Form9 S in мм2", "Unit91", {{"Edit1", "2"}, {"Edit2", "3"}, {"Edit4", "1"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "мм^2"}}, "Edit3", "6"},
    {"Form9 S in см2", "Unit91", {{"Edit1", "2"}, {"Edit2", "3"}, {"Edit4", "1"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "см^2"}}, "Edit3", "0,06"},
    {"Form9 S in м2", "Unit91", {{"Edit1", "2"}, {"Edit2", "3"}, {"Edit4", "1"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "м^2"}}, "Edit3", "6E-6"},
    {"Form9 ρ from L in км", "Unit91", {{"Edit2", "2"}, {"Edit3", "2"}, {"Edit4", "17"}},
     {{"ComboBox1", "км"}, {"ComboBox2", "мм^2"}}, "Edit1", "0,017"},
    // Electric power: P = A ÷ t; the first row's box is ComboBox2.
    {"Form10 P", "Unit101", {{"Edit1", "2"}, {"Edit2", "10"}},
     {{"ComboBox2", "кДж"}, {"ComboBox1", "сек"}}, "Edit3", "200"},
    {"Form10 A in кДж", "Unit101", {{"Edit2", "2"}, {"Edit3", "100"}},
     {{"ComboBox2", "кДж"}, {"ComboBox1", "мин"}}, "Edit1", "12"},
    {"Form10 t in мин", "Unit101", {{"Edit1", "6"}, {"Edit3", "50"}},
     {{"ComboBox2", "кДж"}, {"ComboBox1", "мин"}}, "Edit2", "2"},
    // Work of electric current: A = U · I · t.
    {"Form11 A", "Unit111", {{"Edit1", "5"}, {"Edit2", "2"}, {"Edit3", "30"}},
     {{"ComboBox1", "В"}, {"ComboBox2", "А"}, {"ComboBox3", "сек"}}, "Edit4", "300"},
    {"Form11 A from t in мин", "Unit111", {{"Edit1", "5"}, {"Edit2", "2"}, {"Edit3", "1"}},
     {{"ComboBox1", "В"}, {"ComboBox2", "А"}, {"ComboBox3", "мин"}}, "Edit4", "600"},
    {"Form11 U", "Unit111", {{"Edit2", "2"}, {"Edit3", "1"}, {"Edit4", "600"}},
     {{"ComboBox1", "В"}, {"ComboBox2", "А"}, {"ComboBox3", "мин"}}, "Edit1", "5"},
    {"Form11 I in кА", "Unit111", {{"Edit1", "5"}, {"Edit3", "1"}, {"Edit4", "600"}},
     {{"ComboBox1", "В"}, {"ComboBox2", "кА"}, {"ComboBox3", "мин"}}, "Edit2", "0,002"},
    {"Form11 t in мин", "Unit111", {{"Edit1", "5"}, {"Edit2", "2"}, {"Edit4", "600"}},
     {{"ComboBox1", "В"}, {"ComboBox2", "А"}, {"ComboBox3", "мин"}}, "Edit3", "1"},
    // The Joule–Lenz law: Q = I² · R · t.
    {"Form12 Q", "Unit121", {{"Edit1", "2"}, {"Edit2", "4"}, {"Edit3", "25"}},
     {{"ComboBox1", "А"}, {"ComboBox2", "Ом"}, {"ComboBox3", "сек"}}, "Edit4", "400"},
    {"Form12 I by the square root", "Unit121", {{"Edit2", "4"}, {"Edit3", "25"}, {"Edit4", "400"}},
     {{"ComboBox1", "А"}, {"ComboBox2", "Ом"}, {"ComboBox3", "сек"}}, "Edit1", "2"},
    {"Form12 I in кА", "Unit121", {{"Edit2", "4"}, {"Edit3", "25"}, {"Edit4", "400"}},
     {{"ComboBox1", "кА"}, {"ComboBox2", "Ом"}, {"ComboBox3", "сек"}}, "Edit1", "0,002"},
    {"Form12 R", "Unit121", {{"Edit1", "2"}, {"Edit3", "25"}, {"Edit4", "400"}},
     {{"ComboBox1", "А"}, {"ComboBox2", "Ом"}, {"ComboBox3", "сек"}}, "Edit2", "4"},
    {"Form12 t", "Unit121", {{"Edit1", "2"}, {"Edit2", "4"}, {"Edit4", "400"}},
     {{"ComboBox1", "А"}, {"ComboBox2", "Ом"}, {"ComboBox3", "сек"}}, "Edit3", "25"},
    // Acceleration: a = (V − V0) ÷ t, each speed with its own row's box.
    {"Form13 a from V in кмч", "N2", {{"Edit2", "72"}, {"Edit3", "0"}, {"Edit4", "10"}},
     {{"ComboBox1", "км/ч"}, {"ComboBox2", "м/с"}, {"ComboBox3", "с"}}, "Edit1", "2"},
    {"Form13 V", "N2", {{"Edit1", "2"}, {"Edit3", "10"}, {"Edit4", "5"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "м/с"}, {"ComboBox3", "с"}}, "Edit2", "20"},
    {"Form13 V0 in кмч", "N2", {{"Edit1", "2"}, {"Edit2", "20"}, {"Edit4", "5"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "км/ч"}, {"ComboBox3", "с"}}, "Edit3", "36"},
    {"Form13 V0 in мс from V in кмч", "N2", {{"Edit1", "2"}, {"Edit2", "72"}, {"Edit4", "5"}},
     {{"ComboBox1", "км/ч"}, {"ComboBox2", "м/с"}, {"ComboBox3", "с"}}, "Edit3", "10"},
    {"Form13 t", "N2", {{"Edit1", "2"}, {"Edit2", "20"}, {"Edit3", "10"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "м/с"}, {"ComboBox3", "с"}}, "Edit4", "5"},
    {"Form13 t in мин", "N2", {{"Edit1", "2"}, {"Edit2", "260"}, {"Edit3", "20"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "м/с"}, {"ComboBox3", "мин"}}, "Edit4", "2"},
    // Newton's second law: a = F ÷ m; the kilonewton is "КН".
    {"Form14 a", "N3", {{"Edit2", "2"}, {"Edit3", "500"}}, {{"ComboBox1", "КН"}, {"ComboBox2", "кг"}},
     "Edit1", "4"},
    {"Form14 F in КН", "N3", {{"Edit1", "4"}, {"Edit3", "500"}}, {{"ComboBox1", "КН"}, {"ComboBox2", "кг"}},
     "Edit2", "2"},
    {"Form14 m", "N3", {{"Edit1", "4"}, {"Edit2", "2"}}, {{"ComboBox1", "КН"}, {"ComboBox2", "кг"}},
     "Edit3", "500"},
    // Centripetal acceleration: a = v² ÷ r.
    {"Form15 a from v in кмч", "N4", {{"Edit2", "36"}, {"Edit3", "50"}},
     {{"ComboBox1", "км/ч"}, {"ComboBox2", "м"}}, "Edit1", "2"},
    {"Form15 v in кмч by the square root", "N4", {{"Edit1", "2"}, {"Edit3", "50"}},
     {{"ComboBox1", "км/ч"}, {"ComboBox2", "м"}}, "Edit2", "36"},
    {"Form15 r in дм", "N4", {{"Edit1", "2"}, {"Edit2", "10"}}, {{"ComboBox1", "м/с"}, {"ComboBox2", "дм"}},
     "Edit3", "500"},
    // Momentum: p = m · V, in кг·м/с.
    {"Form16 p", "sad1", {{"Edit2", "36"}, {"Edit3", "500"}}, {{"ComboBox1", "км/ч"}, {"ComboBox2", "г"}},
     "Edit1", "5"},
    {"Form16 V", "sad1", {{"Edit1", "5"}, {"Edit3", "500"}}, {{"ComboBox1", "м/с"}, {"ComboBox2", "г"}},
     "Edit2", "10"},
    {"Form16 m in г", "sad1", {{"Edit1", "5"}, {"Edit2", "10"}}, {{"ComboBox1", "м/с"}, {"ComboBox2", "г"}},
     "Edit3", "500"},
};

const FailureCase kFailures[] = {
    {{"Form3 only Q filled reads the empty q", "N1", {{"Edit3", "5"}}, {{"ComboBox1", "кг"}}},
      "'' is not a valid floating point value."},
    {{"Form3 m from q of 0", "N1", {{"Edit3", "100"}, {"Edit1", "0"}}, {{"ComboBox1", "кг"}}},
     "Floating point division by zero."},
    {{"Form3 m from 0 over 0", "N1", {{"Edit3", "0"}, {"Edit1", "0"}}, {{"ComboBox1", "кг"}}},
     "Invalid floating point operation."},
    {{"Form3 q over a mass of 0", "N1", {{"Edit3", "5"}, {"Edit2", "0"}}, {{"ComboBox1", "г"}}},
     "Floating point division by zero."},
    {{"Form3 letters in q", "N1", {{"Edit1", "abc"}, {"Edit2", "2"}}, {{"ComboBox1", "кг"}}},
     "'abc' is not a valid floating point value."},
    {{"Form3 a point where the separator is a comma", "N1", {{"Edit1", "1.5"}, {"Edit2", "2"}},
     {{"ComboBox1", "кг"}}}, "'1.5' is not a valid floating point value."},
    {{"Form3 a product beyond the doubles", "N1", {{"Edit1", "1e300"}, {"Edit2", "1e300"}},
     {{"ComboBox1", "кг"}}}, "Floating point overflow."},
    {{"Form3 a unit that names none", "N1", {{"Edit1", "1"}, {"Edit2", "2"}},
     {{"ComboBox1", "Кг"}}}, "'Кг' is not a valid unit."},
    // Two bad fields: the first one read is reported.
    {{"Form4 step 1 reads m first", "Unit41", {{"Edit2", "x"}, {"Edit3", "y"}}, {}}, "'x' is not a valid floating point value."},
    {{"Form4 step 2 reads λ first", "Unit41", {{"Edit1", "x"}, {"Edit3", "y"}}, {}}, "'x' is not a valid floating point value."},
    {{"Form5 step 3 reads L first", "Unit51", {{"Edit1", "x"}, {"Edit2", "y"}}, {}}, "'x' is not a valid floating point value."},
    {{"Form5 only Q filled reads the empty m", "Unit51", {{"Edit3", "5"}}, {}}, "'' is not a valid floating point value."},
    {{"Form4 λ over a mass of 0", "Unit41", {{"Edit2", "0"}, {"Edit3", "5"}}, {}}, "Floating point division by zero."},
    {{"Form4 λ from 0 over 0", "Unit41", {{"Edit2", "0"}, {"Edit3", "0"}}, {}}, "Invalid floating point operation."},
    {{"Form5 m over an L of 0", "Unit51", {{"Edit1", "0"}, {"Edit3", "5"}}, {}}, "Floating point division by zero."},
    {{"Form5 m from 0 over 0", "Unit51", {{"Edit1", "0"}, {"Edit3", "0"}}, {}}, "Invalid floating point operation."},
    // Form6 and Form7 parse both fields before converting; Form8 converts each at once.
    {{"Form6 q parses I before converting t", "Unit61", {{"Edit2", "1e306"}, {"Edit3", "x"}},
     {{"ComboBox1", "ч"}}}, "'x' is not a valid floating point value."},
    {{"Form7 U parses q before converting A", "Unit71", {{"Edit1", "1e300"}, {"Edit2", "x"}},
     {{"ComboBox1", "ГДж"}}}, "'x' is not a valid floating point value."},
    {{"Form8 I converts U before parsing R", "Unit81", {{"Edit1", "1e300"}, {"Edit2", "x"}},
     {{"ComboBox1", "ГВ"}}}, "Floating point overflow."},
    {{"Form8 U converts R before parsing I", "Unit81", {{"Edit2", "1e300"}, {"Edit3", "x"}},
     {{"ComboBox2", "ГОм"}}}, "Floating point overflow."},
    {{"Form6 t over an I of 0", "Unit61", {{"Edit1", "5"}, {"Edit3", "0"}}, {{"ComboBox1", "с"}}}, "Floating point division by zero."},
    {{"Form6 t from 0 over 0", "Unit61", {{"Edit1", "0"}, {"Edit3", "0"}}, {{"ComboBox1", "с"}}}, "Invalid floating point operation."},
    {{"Form6 I over a time of 0", "Unit61", {{"Edit1", "5"}, {"Edit2", "0"}}, {{"ComboBox1", "с"}}}, "Floating point division by zero."},
    {{"Form7 q over a U of 0", "Unit71", {{"Edit1", "5"}, {"Edit3", "0"}}, {{"ComboBox1", "Дж"}}}, "Floating point division by zero."},
    {{"Form7 U from 0 over 0", "Unit71", {{"Edit1", "0"}, {"Edit2", "0"}}, {{"ComboBox1", "Дж"}}}, "Invalid floating point operation."},
    {{"Form8 R over an I of 0", "Unit81", {{"Edit1", "5"}, {"Edit3", "0"}}, {}}, "Floating point division by zero."},
    {{"Form8 I over an R of 0", "Unit81", {{"Edit1", "5"}, {"Edit2", "0"}}, {}}, "Floating point division by zero."},
    {{"Form8 I from 0 over 0", "Unit81", {{"Edit1", "0"}, {"Edit2", "0"}}, {}}, "Invalid floating point operation."},
    {{"Form7 a typed text naming no energy unit", "Unit71", {{"Edit1", "2"}, {"Edit2", "4"}},
     {{"ComboBox1", "мДж"}}}, "'мДж' is not a valid unit."},
    {{"Form8 a typed text naming no voltage unit", "Unit81", {{"Edit1", "2"}, {"Edit2", "4"}},
     {{"ComboBox1", "мВ"}, {"ComboBox2", "Ом"}}}, "'мВ' is not a valid unit."},
    // Form9 converts L and S as soon as they are parsed in steps 1 to 3, but only after
    // parsing all three inputs in step 4.
    {{"Form9 step 1 overflows S before reading the empty R", "Unit91", {{"Edit2", "1"}, {"Edit3", "1e300"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "км^2"}}}, "Floating point overflow."},
    {{"Form9 step 2 overflows S before reading a bad R", "Unit91",
     {{"Edit1", "1"}, {"Edit3", "1e300"}, {"Edit4", "x"}}, {{"ComboBox1", "м"}, {"ComboBox2", "км^2"}}}, "Floating point overflow."},
    {{"Form9 step 3 overflows L before reading a bad R", "Unit91",
     {{"Edit1", "1"}, {"Edit2", "1e306"}, {"Edit4", "x"}}, {{"ComboBox1", "км"}, {"ComboBox2", "мм^2"}}}, "Floating point overflow."},
    {{"Form9 step 4 reports a bad ρ before the overflow", "Unit91",
     {{"Edit1", "x"}, {"Edit2", "1"}, {"Edit3", "1e300"}}, {{"ComboBox1", "м"}, {"ComboBox2", "км^2"}}}, "'x' is not a valid floating point value."},
    {{"Form9 step 4 overflows S after parsing", "Unit91", {{"Edit1", "1"}, {"Edit2", "1"}, {"Edit3", "1e300"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "км^2"}}}, "Floating point overflow."},
    {{"Form9 ρ over an L of 0", "Unit91", {{"Edit2", "0"}, {"Edit3", "1"}, {"Edit4", "1"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "мм^2"}}}, "Floating point division by zero."},
    {{"Form9 L over a ρ of 0", "Unit91", {{"Edit1", "0"}, {"Edit3", "1"}, {"Edit4", "1"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "мм^2"}}}, "Floating point division by zero."},
    {{"Form9 S over an R of 0", "Unit91", {{"Edit1", "1"}, {"Edit2", "1"}, {"Edit4", "0"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "мм^2"}}}, "Floating point division by zero."},
    {{"Form9 R over an S of 0", "Unit91", {{"Edit1", "1"}, {"Edit2", "1"}, {"Edit3", "0"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "мм^2"}}}, "Floating point division by zero."},
    {{"Form9 R from 0 over 0", "Unit91", {{"Edit1", "0"}, {"Edit2", "1"}, {"Edit3", "0"}},
     {{"ComboBox1", "м"}, {"ComboBox2", "мм^2"}}}, "Invalid floating point operation."},
    // Form10 to Form16 convert each value as soon as it is parsed.
    {{"Form10 t overflows A before reading the empty P", "Unit101", {{"Edit1", "1e300"}},
     {{"ComboBox2", "ГДж"}, {"ComboBox1", "сек"}}}, "Floating point overflow."},
    {{"Form10 t over a P of 0", "Unit101", {{"Edit1", "6"}, {"Edit3", "0"}},
     {{"ComboBox2", "кДж"}, {"ComboBox1", "мин"}}}, "Floating point division by zero."},
    {{"Form10 t from 0 over 0", "Unit101", {{"Edit1", "0"}, {"Edit3", "0"}},
     {{"ComboBox2", "кДж"}, {"ComboBox1", "мин"}}}, "Invalid floating point operation."},
    {{"Form10 P over a time of 0", "Unit101", {{"Edit1", "6"}, {"Edit2", "0"}},
     {{"ComboBox2", "кДж"}, {"ComboBox1", "мин"}}}, "Floating point division by zero."},
    {{"Form11 U over an I of 0", "Unit111", {{"Edit2", "0"}, {"Edit3", "1"}, {"Edit4", "5"}},
     {{"ComboBox1", "В"}, {"ComboBox2", "А"}, {"ComboBox3", "сек"}}}, "Floating point division by zero."},
    {{"Form11 I from 0 over 0", "Unit111", {{"Edit1", "1"}, {"Edit3", "0"}, {"Edit4", "0"}},
     {{"ComboBox1", "В"}, {"ComboBox2", "А"}, {"ComboBox3", "сек"}}}, "Invalid floating point operation."},
    {{"Form11 t over a U of 0", "Unit111", {{"Edit1", "0"}, {"Edit2", "1"}, {"Edit4", "5"}},
     {{"ComboBox1", "В"}, {"ComboBox2", "А"}, {"ComboBox3", "сек"}}}, "Floating point division by zero."},
    {{"Form11 U overflows I before reading the empty A", "Unit111", {{"Edit2", "1e300"}, {"Edit3", "1"}},
     {{"ComboBox1", "В"}, {"ComboBox2", "ГА"}, {"ComboBox3", "сек"}}}, "Floating point overflow."},
    {{"Form12 I from a negative quotient", "Unit121", {{"Edit2", "4"}, {"Edit3", "25"}, {"Edit4", "-400"}},
     {{"ComboBox1", "А"}, {"ComboBox2", "Ом"}, {"ComboBox3", "сек"}}}, "Invalid floating point operation."},
    {{"Form12 I over an R of 0", "Unit121", {{"Edit2", "0"}, {"Edit3", "25"}, {"Edit4", "400"}},
     {{"ComboBox1", "А"}, {"ComboBox2", "Ом"}, {"ComboBox3", "сек"}}}, "Floating point division by zero."},
    {{"Form12 R over an I of 0", "Unit121", {{"Edit1", "0"}, {"Edit3", "25"}, {"Edit4", "400"}},
     {{"ComboBox1", "А"}, {"ComboBox2", "Ом"}, {"ComboBox3", "сек"}}}, "Floating point division by zero."},
    {{"Form12 t from 0 over 0", "Unit121", {{"Edit1", "2"}, {"Edit2", "0"}, {"Edit4", "0"}},
     {{"ComboBox1", "А"}, {"ComboBox2", "Ом"}, {"ComboBox3", "сек"}}}, "Invalid floating point operation."},
    {{"Form13 a over a time of 0", "N2", {{"Edit2", "20"}, {"Edit3", "10"}, {"Edit4", "0"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "м/с"}, {"ComboBox3", "с"}}}, "Floating point division by zero."},
    {{"Form13 t over an a of 0", "N2", {{"Edit1", "0"}, {"Edit2", "20"}, {"Edit3", "10"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "м/с"}, {"ComboBox3", "с"}}}, "Floating point division by zero."},
    {{"Form13 t from 0 over 0", "N2", {{"Edit1", "0"}, {"Edit2", "10"}, {"Edit3", "10"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "м/с"}, {"ComboBox3", "с"}}}, "Invalid floating point operation."},
    {{"Form14 a over a mass of 0", "N3", {{"Edit2", "2"}, {"Edit3", "0"}}, {{"ComboBox1", "Н"}, {"ComboBox2", "кг"}}}, "Floating point division by zero."},
    {{"Form14 m over an a of 0", "N3", {{"Edit1", "0"}, {"Edit2", "2"}}, {{"ComboBox1", "Н"}, {"ComboBox2", "кг"}}}, "Floating point division by zero."},
    {{"Form14 a small к names no force unit", "N3", {{"Edit2", "2"}, {"Edit3", "1"}}, {{"ComboBox1", "кН"}, {"ComboBox2", "кг"}}},
     "'кН' is not a valid unit."},
    {{"Form15 v from a negative product", "N4", {{"Edit1", "-2"}, {"Edit3", "50"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "м"}}}, "Invalid floating point operation."},
    {{"Form15 a over a radius of 0", "N4", {{"Edit2", "10"}, {"Edit3", "0"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "м"}}}, "Floating point division by zero."},
    {{"Form15 r over an a of 0", "N4", {{"Edit1", "0"}, {"Edit2", "10"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "м"}}}, "Floating point division by zero."},
    {{"Form16 V over a mass of 0", "sad1", {{"Edit1", "5"}, {"Edit3", "0"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "г"}}}, "Floating point division by zero."},
    {{"Form16 m over a V of 0", "sad1", {{"Edit1", "5"}, {"Edit2", "0"}},
     {{"ComboBox1", "м/с"}, {"ComboBox2", "г"}}}, "Floating point division by zero."},
};

class Solves : public SolveTest, public ::testing::WithParamInterface<std::tuple<SolveCase, UnitEntry>> {};

TEST_P(Solves, WriteTheTarget) {
    const auto &[c, how] = GetParam();
    fillIn(c, how);
    auto before = fieldTexts();
    user::Press(Qt::Key_Return);
    before[c.target] = QString::fromUtf8(c.result);
    EXPECT_EQ(fieldTexts(), before);
    EXPECT_TRUE(recorder_->boxes.empty()) << recorder_->boxes.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AllDialogs, Solves,
    ::testing::Combine(::testing::ValuesIn(kSolves),
                       ::testing::Values(UnitEntry::Picked, UnitEntry::Typed)),
    [](const auto &info) {
        return std::to_string(info.index) + "_" + CaseName(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == UnitEntry::Picked ? "_picked" : "_typed");
    });

class Failures : public SolveTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Failures, ShowOneErrorBoxAndWriteNothing) {
    const FailureCase &c = GetParam();
    fillIn(c.filling, UnitEntry::Typed);
    QWidget *focus = QApplication::focusWidget();
    const auto before = fieldTexts();
    user::Press(Qt::Key_Return);
    EXPECT_EQ(fieldTexts(), before);
    ASSERT_EQ(recorder_->boxes.size(), 1u);
    const ui::BoxRequest &box = recorder_->boxes.front();
    EXPECT_EQ(box.kind, ui::BoxRequest::Kind::Error);
    EXPECT_EQ(box.text.toStdString(), c.error);
    EXPECT_EQ(box.caption, static_cast<app::Application *>(qApp)->title());
    EXPECT_EQ(box.owner, dialog_);
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Failures, ::testing::ValuesIn(kFailures),
                         [](const auto &info) {
                             return std::to_string(info.index) + "_" + CaseName(info.param.filling.name);
                         });

}  // namespace
