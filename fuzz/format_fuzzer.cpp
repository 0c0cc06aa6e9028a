/*
 * Runs CheckFormat on each libFuzzer input and aborts on a difference.
 */
#include "checks.h"
#include "stop_on_difference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return reference::StopOnDifference(reference::CheckFormat(data, size));
}
