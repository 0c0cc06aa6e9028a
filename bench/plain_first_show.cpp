// What a plain Qt program takes to show a window of a formula dialog's shape for the first
// time: labels, line edits, combo boxes and two buttons in a hidden window, made and shown,
// to its first frame. Beside bench/startup_phases' "opened" steps it tells the window
// system's share of a dialog's first opening from physcalc's:
//   plain_first_show                    (on an X display)
//   build-windows/wine.sh build-windows/bin/plain_first_show.exe
// Prints the first window's time, which makes what later ones share, and the median of the
// windows after it.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "first_frame.h"

namespace {

constexpr int kWindows = 15;

// Three rows of a label, a field and a unit box, and the two buttons, as a dialog lays them.
QWidget *DialogShapedWindow() {
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setWindowTitle(QStringLiteral("Удельная теплота сгорания"));
    window->setGeometry(900, 300, 300, 200);
    for (int row = 0; row < 3; ++row) {
        const int y = 20 + 36 * row;
        (new QLabel(QStringLiteral("q = "), window))->move(16, y);
        (new QLineEdit(window))->setGeometry(80, y, 100, 24);
        auto *units = new QComboBox(window);
        units->addItems({QStringLiteral("Дж"), QStringLiteral("кДж"), QStringLiteral("МДж")});
        units->setGeometry(190, y, 90, 24);
    }
    (new QPushButton(QStringLiteral("Вычислить"), window))->setGeometry(16, 140, 120, 28);
    (new QPushButton(QStringLiteral("Очистить"), window))->setGeometry(150, 140, 120, 28);
    return window;
}

std::vector<double> shows;
QElapsedTimer sinceShow;

void ShowNext() {
    if (shows.size() == kWindows) {
        const double first = shows.front();
        std::vector<double> later(shows.begin() + 1, shows.end());
        std::sort(later.begin(), later.end());
        std::printf("a plain Qt window of a dialog's shape, made and shown to its first frame:\n"
                    "the first %.1f ms, the next %d: median %.1f ms\n",
                    first, kWindows - 1, later[later.size() / 2]);
        std::fflush(stdout);
        std::_Exit(0);  // without a window manager Wine waits for word that a window is hidden
    }
    sinceShow.start();
    QWidget *window = DialogShapedWindow();
    bench::AfterFirstFrame([window](const QWidget *shown) { return shown == window; }, [] {
        shows.push_back(double(sinceShow.nsecsElapsed()) / 1e6);
        ShowNext();
    });
    window->show();
}

}  // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QLabel main(QStringLiteral("Вычисление физических формул"));
    main.setGeometry(100, 100, 400, 300);
    bench::AfterFirstFrame([&main](const QWidget *shown) { return shown == &main; }, ShowNext);
    main.show();
    return application.exec();
}
