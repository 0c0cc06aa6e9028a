#pragma once
// How a failure raised in an event handler reaches the application's handler. Qt is not
// exception-safe: an exception must not leave a slot or an event handler, and once one has
// escaped into the event loop the GUI may not be used again. So every handler connection is
// wrapped, and the failure is handed over before it reaches Qt:
//   connect(button, &QPushButton::clicked, this, Guarded([this] { solve(); }));

#include <functional>
#include <utility>

#include "numbers/failures.h"

namespace ui {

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

}  // namespace ui
