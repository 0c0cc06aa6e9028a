// A start-up reference that keeps a cost physcalc avoids: a bare Qt Widgets program of
// min_qt's fixed shape (a main window with a menu of fourteen items and three labels, fourteen
// hidden top-level windows of ten controls each, all created before the main window is shown;
// however many dialogs physcalc registers) whose combo boxes are editable, as physcalc's unit boxes are, so that each builds Qt's
// default completer over its items. Its lead over min_qt, whose boxes are fixed lists, is what
// those completers cost at start-up; physcalc's unit boxes share one placeholder completer.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <memory>
#include <vector>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(524, 321);
    QMenu *first = window.menuBar()->addMenu("Formulas &8");
    QMenu *second = window.menuBar()->addMenu("Formulas &9");
    for (int i = 0; i < 14; ++i) (i < 10 ? first : second)->addAction(QString("Formula %1").arg(i));
    auto *client = new QWidget;
    window.setCentralWidget(client);
    for (int i = 0; i < 3; ++i) (new QLabel(QString("Greeting line %1").arg(i), client))->move(72, 40 + 24 * i);

    std::vector<std::unique_ptr<QWidget>> dialogs;
    for (int d = 0; d < 14; ++d) {
        auto dialog = std::make_unique<QWidget>();
        dialog->resize(300, 220);
        for (int row = 0; row < 3; ++row) {
            (new QLabel("x = ", dialog.get()))->move(50, 30 + 32 * row);
            (new QLineEdit(dialog.get()))->setGeometry(90, 30 + 32 * row, 73, 26);
        }
        auto *box = new QComboBox(dialog.get());
        box->setEditable(true);
        box->addItems({"a", "b", "c"});
        box->setGeometry(180, 62, 57, 26);
        (new QPushButton("Compute", dialog.get()))->setGeometry(50, 140, 105, 41);
        (new QPushButton("C", dialog.get()))->setGeometry(180, 140, 49, 41);
        dialogs.push_back(std::move(dialog));
    }
    window.show();
    return application.exec();
}
