#include "app/application.h"
#include "app/program.h"

int main(int argc, char **argv) {
    app::Application application(argc, argv);
    app::Program program(application);
    program.start();
    return application.exec();
}
