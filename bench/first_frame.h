#pragma once
// When a window has drawn its first frame, as the benchmarks that run inside a program tell.

#include <functional>

class QWidget;

namespace bench {

// Calls `then` once a window that `awaited` answers for has drawn its first frame: after the
// first paint of any of its widgets, once the event that brought it has been handled and the
// frame flushed.
void AfterFirstFrame(std::function<bool(const QWidget *window)> awaited,
                     std::function<void()> then);

}  // namespace bench
