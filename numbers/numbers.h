#pragma once
// Everything other code uses of number text, checked arithmetic and units.

#include "numbers/extended.h"
#include "numbers/failures.h"
#include "numbers/format.h"
#include "numbers/number_format.h"
#include "numbers/parse.h"
#include "numbers/units.h"
