#include "app/display_required.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace app {
namespace {

struct Message {
    QtMsgType type;
    const char *category;  // a category's name lives as long as the program
    QString text;
};

std::vector<Message> &HeldBack() {
    static std::vector<Message> messages;
    return messages;
}

QtMessageHandler &Previous() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

// The variables that name a display, as they are set: DISPLAY=":7".
QString DisplayVariables() {
    QStringList set;
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (qEnvironmentVariableIsSet(name))
            set << QStringLiteral("%1=\"%2\"").arg(name, qEnvironmentVariable(name));
    }
    return set.join(QStringLiteral(" and "));
}

void HoldBack(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtFatalMsg) {
        HeldBack().push_back({type, context.category, message});
        return;
    }
    const QString variables = DisplayVariables();
    const QString why = variables.isEmpty()
                            ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                            : variables + QStringLiteral(" cannot be reached");
    std::fprintf(stderr, "physcalc: cannot open a display: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

DisplayRequired::DisplayRequired() { Previous() = qInstallMessageHandler(HoldBack); }

DisplayRequired::~DisplayRequired() {
    qInstallMessageHandler(Previous());
    for (const Message &message : HeldBack())
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                          message.text);
    HeldBack().clear();
}

}  // namespace app
