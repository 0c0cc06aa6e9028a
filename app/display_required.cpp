/*
 * Puts its own Qt message handler in place for the lifetime of one object. Messages short of fatal
 * go into a static queue, which the destructor replays through the previous handler; a fatal one
 * ends the process.
 */
#include "app/display_required.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <vector>

#include "app/no_display.h"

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

void HoldBack(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtFatalMsg) {
        HeldBack().push_back({type, context.category, message});
        return;
    }
    SayNoDisplay();
    // Skips destructors and exit handlers, as the application object is only half made.
    std::_Exit(1);
}

}  // namespace

DisplayRequired::DisplayRequired() { Previous() = qInstallMessageHandler(HoldBack); }

DisplayRequired::~DisplayRequired() {
    // Must come before the replay: with HoldBack still installed, each replayed message would be
    // appended to the vector being iterated.
    qInstallMessageHandler(Previous());
    for (const Message &message : HeldBack())
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                          message.text);
    HeldBack().clear();
}

}  // namespace app
