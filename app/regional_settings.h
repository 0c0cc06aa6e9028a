#pragma once

#include <functional>

#include "numbers/number_format.h"

class QObject;

namespace app {

// The number format of the user's regional settings: on Windows their decimal symbol
// (LOCALE_SDECIMAL), on Linux the locale's; the point where it cannot be read.
numbers::NumberFormat UserNumberFormat();

// Calls `changed` whenever Windows announces that the user's regional settings may have
// changed (WM_SETTINGCHANGE, and the taskbar's re-creation: TaskbarCreated), for as long as
// the context object lives. Elsewhere Qt announces a changed locale itself, with the
// LocaleChange event that the application object receives, and this watches nothing.
void WatchRegionalSettings(QObject *context, std::function<void()> changed);

}  // namespace app
