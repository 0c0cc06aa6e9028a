#include "app/application.h"
#include "app/program.h"

int main(int argc, char **argv) {
    app::Application application(argc, argv);
    app::Program program;
    program.start();
    return application.exec();
}
