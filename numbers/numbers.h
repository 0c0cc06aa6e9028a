#pragma once
// Everything other code uses of number text, checked arithmetic and units.

#include "numbers/decimal.h"
#include "numbers/extended.h"
#include "numbers/failures.h"
#include "numbers/format.h"
#include "numbers/notation.h"
#include "numbers/number_format.h"
#include "numbers/number_text.h"
#include "numbers/parse.h"
#include "numbers/printed.h"
#include "numbers/quadratic.h"
#include "numbers/unit_names.h"
#include "numbers/units.h"
#include "numbers/utf8.h"
