#pragma once

#include <QLoggingCategory>

namespace app {

// Start-up says each step it has passed ("main window", "Form3") as a debug message of this
// category, which is off unless asked for:
//   QT_LOGGING_RULES=physcalc.startup.debug=true QT_MESSAGE_PATTERN='%{time process} %{message}'
// The start-up benchmark (bench/startup_phases.cpp) times the steps so.
Q_DECLARE_LOGGING_CATEGORY(startUpSteps)

}  // namespace app
