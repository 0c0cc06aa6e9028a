#include "app/regional_settings.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <QString>

namespace app {
namespace {

class SettingsChangeFilter : public QObject, public QAbstractNativeEventFilter {
public:
    SettingsChangeFilter(QObject *context, std::function<void()> changed)
        : QObject(context),
          changed_(std::move(changed)),
          taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SettingsChangeFilter() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "windows_generic_MSG") return false;
        const UINT id = static_cast<const MSG *>(message)->message;
        if (id == WM_SETTINGCHANGE || (taskbarCreated_ && id == taskbarCreated_)) {
            // The thread takes the user's current settings, as the rest of Windows reads them.
            SetThreadLocale(LOCALE_USER_DEFAULT);
            changed_();
        }
        return false;
    }

private:
    std::function<void()> changed_;
    UINT taskbarCreated_;
};

}  // namespace

numbers::NumberFormat UserNumberFormat() {
    // The user's own value, where the regional settings write it: Wine keeps what
    // GetLocaleInfoEx read first for the rest of the process, however the setting changes.
    wchar_t symbol[LOCALE_NAME_MAX_LENGTH] = {};
    DWORD bytes = sizeof symbol;
    int length = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal",
                     RRF_RT_REG_SZ, nullptr, symbol, &bytes) == ERROR_SUCCESS)
        length = static_cast<int>(bytes / sizeof(wchar_t));
    else
        length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol,
                                 LOCALE_NAME_MAX_LENGTH);
    if (length <= 1) return {};
    const QString text = QString::fromWCharArray(symbol, length - 1);
    return numbers::NumberFormat::FromLocaleSymbol(text.toStdString());
}

void WatchRegionalSettings(QObject *context, std::function<void()> changed) {
    new SettingsChangeFilter(context, std::move(changed));
}

}  // namespace app
