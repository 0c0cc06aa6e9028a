#pragma once
// A quantity label that answers a left click with its help text, in a box of its dialog.

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace dialogs {

class LabelHelp : public QObject {
public:
    LabelHelp(QLabel *label, QWidget *dialog, QString caption, QString help);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *label_;
    QWidget *dialog_;
    QString caption_;
    QString help_;
};

}  // namespace dialogs
