#include <iostream>

#include "app/application.h"
#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char **argv) {
    if (const auto status = app::AnswerCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    app::Application application(argc, argv);
    app::Program program(application);
    program.start();
    return application.exec();
}
