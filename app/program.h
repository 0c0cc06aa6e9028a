#pragma once

#include <memory>
#include <vector>

namespace dialogs {
class FormulaDialog;
}
namespace formulas {
struct DialogTable;
}

namespace app {

class Application;
class TForm1;

// Every window of the program, released at exit: the main window, made at start-up, hidden,
// and the formula dialogs, each made hidden when its menu item is first chosen and kept from
// then on, so that what a closed dialog holds is there when it is shown again. Most dialogs of
// a session are never opened: made at start-up, the thirty-one would cost a tenth of it. The
// dialogs write and read numbers in the application's number format.
class Program {
public:
    explicit Program(const Application &application);
    ~Program();

    TForm1 &mainWindow() { return *mainWindow_; }
    // The table's dialog, made the first time it is asked for.
    dialogs::FormulaDialog &dialog(const formulas::DialogTable &table);
    // Every dialog, in menu order, each made now where it has not been yet.
    const std::vector<std::unique_ptr<dialogs::FormulaDialog>> &dialogs();

    // Shows the main window.
    void start();

private:
    const Application &application_;
    std::unique_ptr<TForm1> mainWindow_;
    // In menu order; empty where a dialog has not been made yet.
    std::vector<std::unique_ptr<dialogs::FormulaDialog>> dialogs_;
};

}  // namespace app
