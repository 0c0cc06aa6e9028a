#pragma once
// How a failure raised in an event handler reaches the application's handler without
// crossing Qt's event loop (Qt's libraries are built without unwind tables, so an
// exception must not travel through their frames). Every handler connection is wrapped:
//   connect(button, &QPushButton::clicked, this, Guarded([this] { solve(); }));

#include <functional>
#include <utility>

#include "numbers/failures.h"

namespace dialogs {

using FailureHandler = std::function<void(const numbers::Exception &)>;

// The application installs its handler once, at start-up.
void SetFailureHandler(FailureHandler handler);
void ReportFailure(const numbers::Exception &failure);

template <class Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (const numbers::Exception &failure) {
            ReportFailure(failure);
        }
    };
}

}  // namespace dialogs
