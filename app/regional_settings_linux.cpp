#include "app/regional_settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace app {
namespace {

class LocaleChangeFilter : public QObject {
public:
    LocaleChangeFilter(QObject *context, std::function<void()> changed)
        : QObject(context), changed_(std::move(changed)) {}

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::LocaleChange) changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

}  // namespace

numbers::NumberFormat UserNumberFormat() {
    return numbers::NumberFormat::FromLocaleSymbol(QLocale().decimalPoint().toStdString());
}

void WatchRegionalSettings(QObject *context, std::function<void()> changed) {
    QCoreApplication::instance()->installEventFilter(
        new LocaleChangeFilter(context, std::move(changed)));
}

}  // namespace app
