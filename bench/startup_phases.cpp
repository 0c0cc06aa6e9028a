// physcalc's start-up once, as app/main.cpp runs it, with the time at which it passes each of
// its steps (app/start_up_steps.h), shows the main window and draws its first frame; then
// every dialog opened from its menu item in turn, each once the one before has drawn its
// first frame, with the time at which it has drawn its own. Prints "main" at once, then a
// line a step, "<milliseconds since main>\t<step>", and ends. bench/phases_benchmark.cpp
// starts it for rounds, also under Wine, and prints the medians.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <optional>

#include "app/application.h"
#include "app/display_required.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/session_end.h"
#include "dialogs/formula_dialog.h"
#include "formulas/registry.h"
#include "first_frame.h"

namespace {

QElapsedTimer sinceMain;

void Say(const QString &step) {
    std::printf("%.3f\t%s\n", double(sinceMain.nsecsElapsed()) / 1e6, qPrintable(step));
}

QtMessageHandler qtsOwn = nullptr;

void SayStep(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (qstrcmp(context.category, "physcalc.startup") != 0)
        qtsOwn(type, context, message);
    else
        Say(message);
}

// Opens the dialogs from the one at `at` on, in menu order, each from its menu item once the
// one before has drawn its first frame. They stay open, and the program ends without closing
// them: without a window manager Wine waits two seconds for word that a hidden window is.
void OpenFrom(app::Program &program, size_t at) {
    const auto tables = formulas::Registry();
    if (at == tables.size()) {
        std::fflush(stdout);
        std::_Exit(0);
    }
    const formulas::DialogTable &table = *tables[at];
    bench::AfterFirstFrame(
        [&table](const QWidget *window) {
            const auto *dialog = qobject_cast<const dialogs::FormulaDialog *>(window);
            return dialog && &dialog->table() == &table;
        },
        [&program, &table, at] {
            Say(table.name + QStringLiteral(" opened"));
            OpenFrom(program, at + 1);
        });
    program.mainWindow().findChild<QAction *>(table.menuItem.name)->trigger();
}

}  // namespace

int main(int argc, char **argv) {
    sinceMain.start();
    std::printf("main\n");
    std::fflush(stdout);
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    QLoggingCategory::setFilterRules(QStringLiteral("physcalc.startup.debug=true"));
    qtsOwn = qInstallMessageHandler(SayStep);

    std::optional<app::Application> application;
    {
        const app::DisplayRequired display;
        application.emplace(argc, argv);
    }
    app::Program program(*application);
    app::CloseOnSessionEnd(&program.mainWindow());

    bench::AfterFirstFrame([&program](const QWidget *window) { return window == &program.mainWindow(); },
                    [&program] {
                        Say(QStringLiteral("first frame"));
                        OpenFrom(program, 0);
                    });
    program.start();
    Say(QStringLiteral("show"));
    return application->exec();
}
