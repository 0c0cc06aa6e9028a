#include "dialogs/formula_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>

#include "ui/design_font.h"
#include "ui/designed_geometry.h"
#include "ui/designed_look.h"
#include "ui/failure_route.h"
#include "ui/message_box.h"
#include "ui/monitor_rule.h"
#include "ui/taskbar.h"
#include "ui/unit_box.h"

namespace dialogs {
namespace {

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
std::string Utf8(const QString &text) { return text.toStdString(); }

// A unit in words; a text that names no unit, as it stands.
QString UnitSpoken(std::string_view unit) {
    const std::string_view words = numbers::UnitInWords(unit);
    return Text(words.empty() ? unit : words);
}

// What a control of the layout is to its quantity.
enum class Part { None, Label, Field, UnitBox, UnitLabel };

Part PartOf(const Quantity &quantity, std::string_view control) {
    if (quantity.label.name == control) return Part::Label;
    if (quantity.field == control) return Part::Field;
    if (const UnitBoxSpec *box = UnitBoxOf(quantity))
        return box->name == control ? Part::UnitBox : Part::None;
    return std::get<UnitLabelSpec>(quantity.unit).name == control ? Part::UnitLabel : Part::None;
}

QColor BackgroundColour(Background background) {
    return background == Background::White ? QColor(Qt::white)
                                           : ui::DesignedPalette().color(QPalette::Light);
}

constexpr std::string_view kCompute = "Button1";
constexpr std::string_view kClear = "Button2";

}  // namespace

// Reads the fields and unit boxes for a step, and records what it read.
class FormulaDialog::FieldReader final : public Inputs {
public:
    FieldReader(const FormulaDialog &dialog, StepRecord &record)
        : dialog_(dialog), record_(record) {}

    double parse(std::string_view symbol) override {
        std::string text = Utf8(dialog_.row(symbol).field->text());
        const double value = numbers::ParseNumber(text, dialog_.format_);
        record_.parsed(symbol, std::move(text), value);
        return value;
    }
    double toBase(std::string_view symbol, double value) override {
        const auto [set, unit] = unitOf(symbol);
        const double working = numbers::ToBase(set, unit, value);
        record_.converted(symbol, unit, working);
        return working;
    }
    double fromBase(std::string_view symbol, double value) override {
        const auto [set, unit] = unitOf(symbol);
        record_.convertedResult(unit, value);
        return numbers::FromBase(set, unit, value);
    }

private:
    // The set of the quantity's unit box, and the unit the box's text names now.
    std::pair<const numbers::UnitSet &, std::string> unitOf(std::string_view symbol) const {
        const ui::UnitBox *box = dialog_.row(symbol).box;
        if (!box)
            qFatal("%s: %.*s has no unit box to convert with", dialog_.table_.name,
                   static_cast<int>(symbol.size()), symbol.data());
        return {box->unitSet(), Utf8(box->currentText())};
    }

    const FormulaDialog &dialog_;
    StepRecord &record_;
};

FormulaDialog::FormulaDialog(const DialogTable &table, numbers::NumberFormat format)
    : table_(table), format_(std::move(format)) {
    setObjectName(Text(table.name));
    setWindowTitle(Text(table.caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    ui::UseDesignedPalette(this, BackgroundColour(table.background));
    new ui::DesignedGeometry(this, ui::ToQRect(table.window));
    build();
    orderTabs();
}

void FormulaDialog::build() {
    client_ = ui::FixedClientArea(ui::ToQRect(table_.window).size() - ui::kStandardFrame, this);

    for (const Quantity &quantity : table_.quantities) rows_.push_back({&quantity});
    for (const ControlSpec &control : table_.layout) {
        if (control.name == kCompute) {
            compute_ = buildButton(control);
            compute_->setText(QStringLiteral("Вычислить"));
            dressLater(compute_, table_.fonts.button1, ui::Text::Fixed);
            connect(compute_, &QPushButton::clicked, this, ui::Guarded([this] { solve(); }));
            continue;
        }
        if (control.name == kClear) {
            clear_ = buildButton(control);
            clear_->setText(Text(table_.clearCaption));
            dressLater(clear_, table_.fonts.button2, ui::Text::Fixed);
            connect(clear_, &QPushButton::clicked, this, ui::Guarded([this] { clearFields(); }));
            continue;
        }
        const auto owner = std::find_if(rows_.begin(), rows_.end(), [&](const Row &row) {
            return PartOf(*row.quantity, control.name) != Part::None;
        });
        if (owner == rows_.end()) qFatal("%s: no quantity owns %s", table_.name, control.name);
        buildQuantityControl(control, *owner);
    }
    if (!compute_ || !clear_) qFatal("%s lacks a button", table_.name);
    for (const Row &row : rows_)
        if (!row.label || !row.field || (UnitBoxOf(*row.quantity) && !row.box))
            qFatal("%s: the layout lacks a control of %s", table_.name, row.quantity->symbol.id);
}

void FormulaDialog::buildQuantityControl(const ControlSpec &control, Row &row) {
    const QRect geometry = ui::ToQRect(control.geometry);
    const auto placeLabel = [&](const char *text) {
        if (!geometry.size().isNull())
            qFatal("%s: %s is a label, which sizes itself to its text: its row gives LabelAt",
                   table_.name, control.name);
        auto *label = new QLabel(Text(text), client_);
        dressLater(label, table_.fonts.labels, ui::Text::Fixed);
        // It takes its size once it has its font.
        label->move(geometry.topLeft());
        return label;
    };

    const Quantity &quantity = *row.quantity;
    QWidget *widget = nullptr;
    switch (PartOf(quantity, control.name)) {
        case Part::Label:
            row.label = placeLabel(quantity.label.caption);
            if (quantity.label.help) row.label->installEventFilter(this);
            widget = row.label;
            break;
        case Part::Field:
            row.field = new QLineEdit(client_);
            dressLater(row.field, table_.fonts.fields);
            row.field->setGeometry(geometry);
            row.field->setMaxLength(std::numeric_limits<int>::max());
            row.field->installEventFilter(this);
            widget = row.field;
            break;
        case Part::UnitBox:
            row.box = new ui::UnitBox(*UnitBoxOf(quantity), table_.fonts.itemHeight, client_);
            dressLater(row.box, table_.fonts.boxes);
            row.box->setGeometry(geometry);
            row.box->installEventFilter(this);
            widget = row.box;
            break;
        case Part::UnitLabel: {
            const char *unit = std::get<UnitLabelSpec>(quantity.unit).text;
            widget = placeLabel(unit);
            widget->setAccessibleDescription(UnitSpoken(unit));
            break;
        }
        case Part::None:
            qFatal("%s: %s is not a control of %s", table_.name, control.name, quantity.symbol.id);
    }
    widget->setObjectName(Text(control.name));
    controls_.push_back({&control, widget});
}

QPushButton *FormulaDialog::buildButton(const ControlSpec &control) {
    auto *button = new QPushButton(client_);
    button->setObjectName(Text(control.name));
    button->setGeometry(ui::ToQRect(control.geometry));
    button->setDefault(true);
    button->installEventFilter(this);
    controls_.push_back({&control, button});
    return button;
}

void FormulaDialog::orderTabs() {
    std::vector<std::pair<const ControlSpec *, QWidget *>> focusable;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(focusable),
                 [](const auto &control) { return control.first->tabOrder >= 0; });
    if (focusable.empty()) qFatal("%s has no control that takes the focus", table_.name);
    std::sort(focusable.begin(), focusable.end(),
              [](const auto &a, const auto &b) { return a.first->tabOrder < b.first->tabOrder; });
    for (size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1].second, focusable[i].second);
    firstFocus_ = focusable.front().second;
}

void FormulaDialog::nameForScreenReaders() {
    for (const Row &row : rows_) {
        const Quantity &quantity = *row.quantity;
        const QString symbol = Text(quantity.symbol.id);
        row.field->setAccessibleName(symbol + ", " + Text(quantity.name));
        row.label->setBuddy(row.field);
        if (!row.box) {
            row.field->setAccessibleDescription(UnitSpoken(WorkingUnit(quantity)));
            continue;
        }
        row.box->setAccessibleName(symbol + QStringLiteral(", единица"));
        const auto describeUnit = [field = row.field, box = row.box] {
            const QString unit =
                box->currentText().isEmpty() ? box->workingUnit() : box->currentText();
            field->setAccessibleDescription(UnitSpoken(Utf8(unit)));
            box->setAccessibleDescription(UnitSpoken(Utf8(unit)));
        };
        describeUnit();
        connect(row.box, &QComboBox::currentTextChanged, this, describeUnit);
    }
}

const FormulaDialog::Row &FormulaDialog::row(std::string_view symbol) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [symbol](const Row &row) {
        return row.quantity->symbol.id == symbol;
    });
    if (found == rows_.end())
        qFatal("%s has no quantity %.*s", table_.name, static_cast<int>(symbol.size()),
               symbol.data());
    return *found;
}

void FormulaDialog::present() {
    const QWidget *active = QApplication::activeWindow();
    if (isHidden() && active && active != this && active->screen()) {
        QList<QRect> monitors;
        for (const QScreen *screen : QGuiApplication::screens()) monitors << screen->geometry();
        // Until it has been shown the frame is not known; the designed outer size is.
        const QRect outer(frameGeometry().topLeft(), ui::ToQRect(table_.window).size());
        move(ui::PlaceOnActiveMonitor(outer, monitors, active->screen()->geometry()));
    }
    show();
    raise();
    activateWindow();
}

void FormulaDialog::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible) ui::KeepOffTaskbar(this);
}

void FormulaDialog::dressLater(QWidget *control, const FontSpec &font, ui::Text text) {
    undressed_.push_back({control, font, text});
}

void FormulaDialog::showEvent(QShowEvent *event) {
    if (!finished_) {
        finished_ = true;
        finish();
    }
    QWidget::showEvent(event);
}

void FormulaDialog::finish() {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ui::Scrolling(client_));

    setFont(ui::DesignFont(kWindowFont));
    for (const Undressed &control : undressed_)
        control.widget->setFont(ui::DesignFont(control.font, control.text));
    undressed_.clear();
    for (const auto &[design, control] : controls_)
        if (auto *label = qobject_cast<QLabel *>(control)) label->adjustSize();

    nameForScreenReaders();
    offerSolution();
    // The first activation focuses tab order 0; later ones give the focus back.
    firstFocus_->setFocus();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this) showDefaultFrames(now);
    });
}

void FormulaDialog::clearFields() {
    for (const Row &row : rows_) row.field->clear();
}

void FormulaDialog::solve() {
    for (const SolveStep &step : table_.steps) {
        QLineEdit *target = row(step.target).field;
        if (!target->text().isEmpty()) continue;
        solved_.reset();
        offerCopyWhileHeld();
        StepRecord record(table_, step);
        FieldReader reader(*this, record);
        const double value = step.solve(reader);
        record.wrote(value);
        target->setText(QString::fromStdString(numbers::FormatNumber(value, format_)));
        solved_ = Solved{std::move(record), format_, texts()};
        offerCopyWhileHeld();
    }
}

QStringList FormulaDialog::texts() const {
    QStringList texts;
    for (const Row &row : rows_)
        texts << row.field->text() << (row.box ? row.box->currentText() : QString());
    return texts;
}

bool FormulaDialog::holdsSolution() const { return solved_ && solved_->texts == texts(); }

void FormulaDialog::offerSolution() {
    copySolution_ = new QAction(QStringLiteral("Копировать решение"), this);
    copySolution_->setObjectName(QStringLiteral("CopySolution"));
    copySolution_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copySolution_->setShortcutContext(Qt::WindowShortcut);
    connect(copySolution_, &QAction::triggered, this, ui::Guarded([this] { copySolution(); }));
    // The dialog's background and its labels offer it in their context menu.
    addAction(copySolution_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Row &row : rows_) {
        connect(row.field, &QLineEdit::textChanged, this, &FormulaDialog::offerCopyWhileHeld);
        if (row.box)
            connect(row.box, &QComboBox::currentTextChanged, this,
                    &FormulaDialog::offerCopyWhileHeld);
    }
    offerCopyWhileHeld();
}

void FormulaDialog::offerCopyWhileHeld() {
    if (copySolution_) copySolution_->setEnabled(holdsSolution());
}

void FormulaDialog::copySolution() {
    if (!holdsSolution()) return;
    const WorkedSolution solution = WriteSolution(solved_->record, solved_->format);
    auto *data = new QMimeData;
    data->setHtml(QString::fromStdString(solution.html));
    data->setText(QString::fromStdString(solution.plain));
    QGuiApplication::clipboard()->setMimeData(data);
}

// A field's own menu, with the solution after a separator.
void FormulaDialog::showFieldMenu(QLineEdit *field, const QPoint &at) {
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    menu->addSeparator();
    menu->addAction(copySolution_);
    menu->exec(at);
}

void FormulaDialog::showHelp(const Quantity &quantity) {
    ui::ShowBox(
        {ui::BoxRequest::Kind::Help, this, Text(table_.caption), Text(quantity.label.help)});
}

void FormulaDialog::showDefaultFrames(QWidget *focus) {
    auto *button = qobject_cast<QPushButton *>(focus);
    compute_->setDefault(!button || button == compute_);
    clear_->setDefault(!button || button == clear_);
}

bool FormulaDialog::handleEnter(QKeyEvent *event) {
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return true;
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    (focused ? focused : compute_)->click();
    return true;
}

bool FormulaDialog::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return handleEnter(key);
        const bool onButton = qobject_cast<QPushButton *>(watched) != nullptr;
        const int k = key->key();
        if (onButton && (k == Qt::Key_Right || k == Qt::Key_Down)) return focusNextPrevChild(true);
        if (onButton && (k == Qt::Key_Left || k == Qt::Key_Up)) return focusNextPrevChild(false);
    }
    if (event->type() == QEvent::ContextMenu) {
        if (auto *field = qobject_cast<QLineEdit *>(watched)) {
            showFieldMenu(field, static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *label = static_cast<QWidget *>(watched);
        const auto helped = std::find_if(rows_.begin(), rows_.end(), [watched](const Row &row) {
            return row.label == watched && row.quantity->label.help;
        });
        if (helped != rows_.end() && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->pos()))
            ui::Guarded([this, quantity = helped->quantity] { showHelp(*quantity); })();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace dialogs
