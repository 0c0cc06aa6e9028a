/*
 * Holds the menu as constant rows, the ten of "A1" before the four of "N91"; each row's first
 * string is the name of a drop-down in kDropDowns.
 */
#include "app/menu_table.h"

#include "dialogs/tables.h"

namespace app {

using namespace dialogs;

// The size is also in the header's declaration, so both change with a row; with too few rows the
// rest would be filled with null pointers without an error.
const MenuItem kMenu[14] = {
    {"A1", "N1", "Удельная теплота сгорания", TForm3},
    {"A1", "Unit41", "Удельная теплота плавления", nullptr},
    {"A1", "Unit51", "Удельная теплота парообразования и конденсации", nullptr},
    {"A1", "Unit61", "Сила тока", nullptr},
    {"A1", "Unit71", "Электрическое напряжение", nullptr},
    {"A1", "Unit81", "Закон Ома", nullptr},
    {"A1", "Unit91", "Сопротивление проводника", nullptr},
    {"A1", "Unit101", "Мощность электричексого тока", nullptr},
    {"A1", "Unit111", "Работа электрического тока", nullptr},
    {"A1", "Unit121", "Закон Джоуля-Ленца", nullptr},
    {"N91", "N2", "Прямолинейное ускорение", nullptr},
    {"N91", "N3", "Второй закон Ньютона", nullptr},
    {"N91", "N4", "Центростремительное ускорение", nullptr},
    {"N91", "sad1", "Импульс тела", nullptr},
};

}  // namespace app
