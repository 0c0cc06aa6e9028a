/*
 * Keeps one replaceable handler in a function-local static; ReportFailure passes failures to it,
 * or prints them to stderr while none is set.
 */
#include "ui/failure_route.h"

#include <cstdio>

namespace ui {
namespace {

FailureHandler &Handler() {
    static FailureHandler handler;
    return handler;
}

}  // namespace

void SetFailureHandler(FailureHandler handler) { Handler() = std::move(handler); }

void ReportFailure(const numbers::Exception &failure) {
    if (Handler()) {
        Handler()(failure);
    } else {
        std::fprintf(stderr, "%s\n", failure.what());
    }
}

}  // namespace ui
