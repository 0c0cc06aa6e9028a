/*
 * Defines the logging category, with warnings as its lowest enabled level.
 */
#include "app/start_up_steps.h"

namespace app {

Q_LOGGING_CATEGORY(startUpSteps, "physcalc.startup", QtWarningMsg)

}  // namespace app
