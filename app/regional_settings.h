#pragma once

#include <functional>

#include "numbers/number_format.h"

class QObject;

namespace app {

// The number format of the user's regional settings: on Windows their decimal symbol
// (LOCALE_SDECIMAL), on Linux the locale's; the point where it cannot be read.
numbers::NumberFormat UserNumberFormat();

// Calls `changed` whenever the system announces that the user's regional settings may have
// changed: on Windows WM_SETTINGCHANGE and the taskbar's re-creation (TaskbarCreated), on
// Linux Qt's LocaleChange event. For as long as the context object lives.
void WatchRegionalSettings(QObject *context, std::function<void()> changed);

}  // namespace app
