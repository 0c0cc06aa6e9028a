/*
 * Sets the rounding mode for doubles alone; SoftExtended rounds in integer code.
 */
#include <cfenv>

#include "numbers/extended.h"

namespace numbers {

void EstablishExtendedArithmetic() { std::fesetround(FE_TONEAREST); }

}  // namespace numbers
