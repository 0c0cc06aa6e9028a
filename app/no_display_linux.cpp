/*
 * Builds one line for stderr from the environment variables that are set at the time of the call.
 */
#include "app/no_display.h"

#include <QString>
#include <QStringList>
#include <cstdio>

namespace app {
namespace {

// The variables that name a display, as they are set: DISPLAY=":7".
QString DisplayVariables() {
    QStringList set;
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        // A variable set to nothing still counts and is shown as DISPLAY=""; "neither" is said
        // only when all three are unset.
        if (qEnvironmentVariableIsSet(name))
            set << QStringLiteral("%1=\"%2\"").arg(name, qEnvironmentVariable(name));
    }
    // Two set variables give WAYLAND_DISPLAY="wayland-0" and DISPLAY=":7", in the loop's order.
    return set.join(QStringLiteral(" and "));
}

}  // namespace

void SayNoDisplay() {
    const QString variables = DisplayVariables();
    const QString why = variables.isEmpty()
                            ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                            : variables + QStringLiteral(" cannot be reached");
    std::fprintf(stderr, "physcalc: cannot open a display: %s\n", qPrintable(why));
    std::fflush(stderr);
}

}  // namespace app
