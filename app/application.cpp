#include "app/application.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "app/qt_texts.h"
#include "app/regional_settings.h"
#include "app/start_up_steps.h"
#include "numbers/extended.h"
#include "numbers/failures.h"
#include "ui/designed_look.h"
#include "ui/failure_route.h"
#include "ui/message_box.h"

namespace app {

QString ApplicationTitle(const QString &filePath) {
    const QString name = QFileInfo(filePath).fileName();
    const QString stem = name.left(name.indexOf(QLatin1Char('.')));
    return stem.left(1) + stem.mid(1).toLower();
}

QString ErrorBoxText(const QString &message) {
    return QString::fromStdString(numbers::ErrorBoxText(message.toStdString()));
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    qCDebug(startUpSteps, "window system");
    numbers::EstablishExtendedArithmetic();
    title_ = ApplicationTitle(applicationFilePath());
    // Before any window exists, and whatever style and palette the desktop sets.
    setStyle(new ui::DesignedStyle);
    setPalette(ui::DesignedPalette());
    qCDebug(startUpSteps, "style and palette");
    // One size: window managers scale it, and each size is decoded at start-up. Naming the
    // format spares the probing of every image format the icon's file could be in.
    setWindowIcon(QIcon(QPixmap::fromImage(
        QImage(QStringLiteral(":/icons/io.github.physcalc.Physcalc-48.png"), "PNG"))));
    setDesktopFileName(QStringLiteral("io.github.physcalc.Physcalc"));
    // Letters typed less than half a second apart pick a fixed list's item together.
    setKeyboardInputInterval(500);
    qCDebug(startUpSteps, "icon");
    TranslateQtTexts(*this);
    qCDebug(startUpSteps, "Qt's texts");
    numberFormat_ = UserNumberFormat();
    WatchRegionalSettings(this, [this] { readNumberFormat(); });
    ui::SetFailureHandler([this](const numbers::Exception &f) { showFailure(f); });
    qCDebug(startUpSteps, "regional settings");
}

Application::~Application() { ui::SetFailureHandler(nullptr); }

void Application::readNumberFormat() {
    const numbers::NumberFormat format = UserNumberFormat();
    if (format.separator() == numberFormat_.separator()) return;
    numberFormat_ = format;
    emit numberFormatChanged(numberFormat_);
}

void Application::showFailure(const numbers::Exception &failure) {
    numbers::EstablishExtendedArithmetic();
    if (QWidget *grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    ui::ShowBox({ui::BoxRequest::Kind::Error, activeWindow(), title_,
                 ErrorBoxText(QString::fromStdString(failure.message()))});
}

bool Application::event(QEvent *event) {
    if (event->type() == QEvent::LocaleChange) readNumberFormat();
    return QApplication::event(event);
}

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &escaped) {
        qFatal("physcalc: a failure escaped an event handler unguarded: %s", escaped.what());
    }
}

}  // namespace app
