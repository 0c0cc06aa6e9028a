#pragma once

#include <memory>
#include <vector>

namespace dialogs {
class FormulaDialog;
}

namespace app {

class Application;
class TForm1;

// Every window of the program, created once at start-up and released at exit: the main
// window first, then the formula dialogs in menu order, all hidden. The dialogs write and
// read numbers in the application's number format.
class Program {
public:
    explicit Program(const Application &application);
    ~Program();

    TForm1 &mainWindow() { return *mainWindow_; }
    const std::vector<std::unique_ptr<dialogs::FormulaDialog>> &dialogs() const { return dialogs_; }

    // Shows the main window.
    void start();

private:
    std::unique_ptr<TForm1> mainWindow_;
    std::vector<std::unique_ptr<dialogs::FormulaDialog>> dialogs_;
};

}  // namespace app
