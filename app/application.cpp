#include "app/application.h"

#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QWidget>

#include "dialogs/failure_route.h"
#include "dialogs/message_box.h"
#include "numbers/separator.h"

namespace app {
namespace {

void ReadDecimalSeparator() {
    numbers::SetDecimalSeparator(
        numbers::SeparatorFromSymbol(QLocale().decimalPoint().toStdString()));
}

}  // namespace

QString ApplicationTitle(const QString &filePath) {
    const QString name = QFileInfo(filePath).fileName();
    const QString stem = name.left(name.indexOf(QLatin1Char('.')));
    return stem.left(1) + stem.mid(1).toLower();
}

QString ErrorBoxText(const QString &message) {
    if (message.isEmpty() || message.back().unicode() <= u'.') return message;
    return message + QLatin1Char('.');
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    title_ = ApplicationTitle(applicationFilePath());
    // One size: window managers scale it, and each size is decoded at start-up.
    setWindowIcon(QIcon(QStringLiteral(":/icons/io.github.physcalc.Physcalc-48.png")));
    setDesktopFileName(QStringLiteral("io.github.physcalc.Physcalc"));
    // Letters typed less than half a second apart pick a fixed list's item together.
    setKeyboardInputInterval(500);
    ReadDecimalSeparator();
    dialogs::SetFailureHandler([this](const numbers::Exception &f) { showFailure(f); });
}

Application::~Application() { dialogs::SetFailureHandler(nullptr); }

void Application::showFailure(const numbers::Exception &failure) {
    if (QWidget *grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    dialogs::ShowBox({dialogs::BoxRequest::Kind::Error, activeWindow(), title_,
                      ErrorBoxText(QString::fromStdString(failure.message()))});
}

bool Application::notify(QObject *receiver, QEvent *event) {
    // Handlers reach showFailure through dialogs::Guarded; this only catches what an
    // unguarded handler would otherwise let escape from the event loop.
    try {
        return QApplication::notify(receiver, event);
    } catch (const numbers::Exception &failure) {
        showFailure(failure);
        return true;
    }
}

bool Application::event(QEvent *event) {
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
    return QApplication::event(event);
}

}  // namespace app
