// One whole solve pass of the four-quantity conductor-resistance dialog, as Enter runs it,
// the same pass with a pasted megabyte of digits or of letters in a field, and the copy of
// the worked solution that a pass leaves.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "app/application.h"
#include "dialogs/formula_dialog.h"
#include "formulas/registry.h"
#include "ui/message_box.h"

namespace {

void Solve(benchmark::State &state, const QString &rho) {
    dialogs::FormulaDialog dialog(*formulas::FindTable("Form9"), numbers::NumberFormat(U','));
    auto *resistivity = dialog.findChild<QLineEdit *>("Edit1");
    auto *resistance = dialog.findChild<QLineEdit *>("Edit4");
    auto *compute = dialog.findChild<QPushButton *>("Button1");
    resistivity->setText(rho);
    dialog.findChild<QLineEdit *>("Edit2")->setText("300");
    dialog.findChild<QLineEdit *>("Edit3")->setText("6");
    int boxes = 0;
    ui::SetBoxPresenter([&boxes](const ui::BoxRequest &) { ++boxes; });
    for (auto _ : state) {
        resistance->clear();
        compute->click();
    }
    ui::SetBoxPresenter(nullptr);
    state.counters["error_boxes"] = boxes;
}

void SolvePass(benchmark::State &state) { Solve(state, "0,017"); }
BENCHMARK(SolvePass);

void PastedMegabyteOfDigits(benchmark::State &state) { Solve(state, QString(1 << 20, '7')); }
BENCHMARK(PastedMegabyteOfDigits)->Unit(benchmark::kMillisecond);

void PastedMegabyteOfLetters(benchmark::State &state) { Solve(state, QString(1 << 20, u'ж')); }
BENCHMARK(PastedMegabyteOfLetters)->Unit(benchmark::kMillisecond);

void CopyWorkedSolution(benchmark::State &state) {
    dialogs::FormulaDialog dialog(*formulas::FindTable("Form9"), numbers::NumberFormat(U','));
    dialog.show();  // a dialog offers the copy once it has been shown
    dialog.findChild<QLineEdit *>("Edit1")->setText("0,017");
    dialog.findChild<QLineEdit *>("Edit2")->setText("300");
    dialog.findChild<QLineEdit *>("Edit3")->setText("6");
    dialog.findChild<QPushButton *>("Button1")->click();
    auto *copy = dialog.findChild<QAction *>("CopySolution");
    if (!copy->isEnabled()) state.SkipWithError("no solution to copy");
    for (auto _ : state) copy->trigger();
}
BENCHMARK(CopyWorkedSolution)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
