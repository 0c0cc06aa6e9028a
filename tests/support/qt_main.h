#pragma once

#include "arithmetic_modes.h"

// The arithmetic's modes right after the application object was made, in a process whose
// arithmetic was disturbed before (DisturbArithmetic).
ArithmeticModes ModesAfterStartUp();
