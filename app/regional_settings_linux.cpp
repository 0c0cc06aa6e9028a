/*
 * Takes the decimal symbol from Qt's default locale and passes it on as UTF-8.
 */
#include "app/regional_settings.h"

#include <QLocale>

namespace app {

numbers::NumberFormat UserNumberFormat() {
    return numbers::NumberFormat::FromLocaleSymbol(QLocale().decimalPoint().toStdString());
}

void WatchRegionalSettings(QObject *, std::function<void()>) {}

}  // namespace app
