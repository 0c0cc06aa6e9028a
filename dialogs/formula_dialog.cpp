/*
 * Builds a dialog in two stages and runs its solve pass. The constructor checks the table, makes
 * the controls and connects buttons, keys and help; the scroll area, fonts and label sizes wait
 * for the first setVisible(true). A click on Button1 collects the rows' texts, hands them to
 * SolvePass and writes the results back into the fields.
 */
#include "dialogs/formula_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "dialogs/key_rules.h"
#include "dialogs/label_help.h"
#include "dialogs/placement.h"
#include "dialogs/qt_text.h"
#include "dialogs/solution_offer.h"
#include "dialogs/spoken_names.h"
#include "dialogs/tab_order.h"
#include "dialogs/written_result.h"
#include "formulas/table_faults.h"
#include "ui/designed_geometry.h"
#include "ui/designed_look.h"
#include "ui/failure_route.h"
#include "ui/taskbar.h"
#include "ui/unit_box.h"

namespace dialogs {
namespace {

QColor BackgroundColour(Background background) {
    return background == Background::White ? QColor(Qt::white)
                                           : ui::DesignedPalette().color(QPalette::Light);
}

}  // namespace

FormulaDialog::FormulaDialog(const DialogTable &table, numbers::NumberFormat format)
    : table_(table), format_(std::move(format)), rows_(table) {
    // Checked before any control is made, because BuildControls relies on a table without faults;
    // qFatal ends the program.
    if (const std::vector<std::string> faults = TableFaults(table); !faults.empty())
        qFatal("%s", faults.front().c_str());
    setObjectName(Text(table.name));
    setWindowTitle(Text(table.caption));
    // An open dialog does not keep the application running once the last window that counts for
    // quitting has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui::UseDesignedPalette(this, BackgroundColour(table.background));
    new ui::DesignedGeometry(this, ToQRect(table.window));

    client_ = ui::FixedClientArea(ToQRect(ClientArea(table)).size(), this);
    built_ = BuildControls(table, client_, rows_);
    WriteConstants(built_.constants, format_);
    connect(built_.compute, &QPushButton::clicked, this, ui::Guarded([this] { solve(); }));
    connect(built_.clear, &QPushButton::clicked, this, ui::Guarded([this] { clearFields(); }));

    // focusNextPrevChild is protected in QWidget, so KeyRules is given it as a function.
    keys_ = new KeyRules(
        built_.compute, built_.clear, [this](bool next) { return focusNextPrevChild(next); }, this);
    keys_->watch(built_.compute);
    keys_->watch(built_.clear);
    for (const Row &row : rows_) {
        keys_->watch(row.field);
        if (row.box) keys_->watch(row.box);
        if (row.quantity->label.help)
            new LabelHelp(row.label, this, Text(table.caption), Text(row.quantity->label.help));
    }
    solution_ = new SolutionOffer(rows_, this);
    firstFocus_ = OrderTabs(table, built_.controls);
}

void FormulaDialog::setNumberFormat(const numbers::NumberFormat &format) {
    format_ = format;
    WriteConstants(built_.constants, format_);
    // Before the first show the labels have no font yet, and take their sizes with it.
    if (setUp_)
        for (const ConstantLabel &constant : built_.constants) constant.label->adjustSize();
}

void FormulaDialog::present() {
    PlaceForShowing(*this, ToQRect(table_.window).size());
    // A minimised dialog comes back as it was before.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void FormulaDialog::setVisible(bool visible) {
    if (!visible) return QWidget::setVisible(false);
    if (!setUp_) {
        setUp_ = true;
        setUpAtFirstShow();
    }
    // The base class's version is named here because a plain setVisible(true) would call this
    // override again.
    ui::ShowOffTaskbar(this, [this] { QWidget::setVisible(true); });
}

void FormulaDialog::setUpAtFirstShow() {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ui::Scrolling(client_));

    setFont(DesignFont(kWindowFont));
    for (const FontAtFirstShow &control : built_.fonts)
        control.widget->setFont(DesignFont(control.font, control.text));
    built_.fonts.clear();
    // Must follow the font loop, since adjustSize measures with the current font. Only labels are
    // resized; fields, unit boxes and buttons keep their designed rectangles.
    for (const auto &[design, control] : built_.controls)
        if (auto *label = qobject_cast<QLabel *>(control)) label->adjustSize();

    NameForScreenReaders(rows_, this);
    solution_->makeAction();
    // The first activation focuses tab order 0; later ones give the focus back.
    firstFocus_->setFocus();
    keys_->showDefaultFramesIn(this);
}

void FormulaDialog::clearFields() {
    for (const Row &row : rows_) row.field->clear();
}

// Works on texts taken before the pass, so nothing is written to a field until SolvePass has
// returned. Each result names its row by index from the first: written.row 2 goes into the third
// row's field.
void FormulaDialog::solve() {
    Entries entries = rows_.entries();
    PassOutcome outcome = SolvePass(table_, entries, format_);
    auto row = rows_.begin();
    for (const PassOutcome::Written &written : outcome.written)
        WriteResult(row[static_cast<std::ptrdiff_t>(written.row)].field, Text(written.text));
    // The offer changes hands only if a step ran. The failure is rethrown last, so that results
    // written before it and the offer are kept; it then leaves for the Guarded wrapper around the
    // click.
    if (outcome.ranAStep()) solution_->hold(std::move(outcome.offered));
    if (outcome.failure) std::rethrow_exception(outcome.failure);
}

}  // namespace dialogs
