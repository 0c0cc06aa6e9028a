/*
 * Answers the command line or, without an answer, makes the application, then its windows, and
 * runs the event loop.
 */
#include <optional>

#include "app/application.h"
#include "app/command_line.h"
#include "app/command_line_output.h"
#include "app/display_required.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/session_end.h"

int main(int argc, char **argv) {
    if (const auto answer = app::AnswerCommandLine(argc, argv)) {
        app::SayAnswer(*answer);
        return answer->status;
    }
    // Qt opens the window system as the application object is made.
    std::optional<app::Application> application;
    {
        // Ends with this block, so what was held back is said before the windows are made.
        const app::DisplayRequired display;
        application.emplace(argc, argv);
    }
    // Declared after the application, so destroyed before it: widgets must not outlive the
    // QApplication.
    app::Program program(*application);
    app::CloseOnSessionEnd(&program.mainWindow());
    program.start();
    return application->exec();
}
