/*
 * Keeps one solution and tests it against the rows' current entries whenever either may have
 * changed. hold replaces it, makeAction wires text changes to enableWhileHeld, and that sets the
 * action by holdsSolution, which copy asks again before writing. An edit only disables the action;
 * the solution stays in offered_ until the next hold.
 */
#include "dialogs/solution_offer.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <memory>

#include "ui/failure_route.h"
#include "ui/unit_box.h"

namespace dialogs {

// The rows are kept by reference and must outlive this object, which the dialog owns as its
// parent.
SolutionOffer::SolutionOffer(const Rows &rows, QWidget *dialog)
    : QObject(dialog), rows_(rows), dialog_(dialog) {}

void SolutionOffer::makeAction() {
    copy_ = new QAction(QStringLiteral("Копировать решение"), dialog_);
    copy_->setObjectName(QStringLiteral("CopySolution"));
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copy_->setShortcutContext(Qt::WindowShortcut);
    connect(copy_, &QAction::triggered, this, ui::Guarded([this] { copy(); }));
    // The dialog's background and its labels offer it in their context menu.
    dialog_->addAction(copy_);
    dialog_->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Row &row : rows_) {
        row.field->installEventFilter(this);
        connect(row.field, &QLineEdit::textChanged, this, &SolutionOffer::enableWhileHeld);
        if (row.box)
            connect(row.box, &QComboBox::currentTextChanged, this, &SolutionOffer::enableWhileHeld);
    }
    // hold may have run while copy_ was still null, so the action's first state is set here.
    enableWhileHeld();
}

void SolutionOffer::hold(std::optional<OfferedSolution> offered) {
    offered_ = std::move(offered);
    enableWhileHeld();
}

bool SolutionOffer::holdsSolution() const {
    return offered_ && offered_->stillOfferedFor(rows_.entries());
}

void SolutionOffer::enableWhileHeld() {
    if (copy_) copy_->setEnabled(holdsSolution());
}

void SolutionOffer::copy() {
    if (!holdsSolution()) return;
    const WorkedSolution solution = offered_->write();
    auto *data = new QMimeData;
    data->setHtml(QString::fromStdString(solution.html));
    data->setText(QString::fromStdString(solution.plain));
    // The clipboard takes ownership of data.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool SolutionOffer::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ContextMenu) return false;
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field) return false;
    showFieldMenu(field, static_cast<QContextMenuEvent *>(event)->globalPos());
    // True stops the event, so the field doesn't open its own menu as well.
    return true;
}

void SolutionOffer::showFieldMenu(QLineEdit *field, const QPoint &at) {
    // The caller owns this menu; copy_ belongs to the dialog and outlives it. exec blocks until
    // the menu closes.
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    menu->addSeparator();
    menu->addAction(copy_);
    menu->exec(at);
}

}  // namespace dialogs
