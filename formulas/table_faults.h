#pragma once
// What a table lacks or holds wrong, said by table and control, for the table test and for a
// dialog, which is never made from a faulty table:
//
//   "Form34: Label5 is not laid out"
//   "Form34: tab order 3 is given twice, to Edit2 and ComboBox1"
//   "Form34: no words for the fixed unit 'кг/м^3'"

#include <string>
#include <vector>

#include "formulas/table.h"

namespace formulas {

// Each control laid out once, inside the client area and over no other, a label by its
// place alone; each a part of a quantity or a constant, or a button; both buttons, Button1
// first; every quantity's and constant's controls; the tab orders 0, 1, 2, … once each;
// every unit spoken in words; each symbol once.
std::vector<std::string> TableFaults(const DialogTable &table);

// The client area's size: the window's outer size less the standard frame and title bar.
Rect ClientArea(const DialogTable &table);

// Ends the program with the fault: a table that its own steps read wrongly.
[[noreturn]] void TableFault(const DialogTable &table, const std::string &fault);

}  // namespace formulas
