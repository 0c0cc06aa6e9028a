#pragma once

#include <QApplication>

#include "numbers/failures.h"
#include "numbers/number_format.h"

namespace app {

// The program file's name without its folder, cut before its first dot, its first character
// unchanged and every further one in lower case: "/usr/bin/PhysCalc.bin" -> "Physcalc".
QString ApplicationTitle(const QString &filePath);

// A failure's message as the error box shows it: with a final "." unless it is empty or
// ends in "." or a character coded below it.
QString ErrorBoxText(const QString &message);

// The application object. Before any window exists it puts the arithmetic in the state the
// number rules need, again after every failure, reads the number format from the user's
// regional settings, again whenever the system announces they changed, and puts Qt's own
// texts in Russian (app/qt_texts.h). It holds the program's one failure handler: every
// failure that leaves an event handler is shown in the error box, and the program goes on.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    const QString &title() const { return title_; }
    const numbers::NumberFormat &numberFormat() const { return numberFormat_; }

    // The backstop of the event loop. Every handler hands its failures over through
    // ui::Guarded; one that lets a failure escape is a bug, and the program ends.
    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void numberFormatChanged(const numbers::NumberFormat &format);

protected:
    // Qt's announcement of a changed locale.
    bool event(QEvent *event) override;

private:
    void readNumberFormat();
    void showFailure(const numbers::Exception &failure);

    QString title_;
    numbers::NumberFormat numberFormat_;
};

}  // namespace app
