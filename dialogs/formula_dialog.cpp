#include "dialogs/formula_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "dialogs/design_font.h"
#include "dialogs/designed_geometry.h"
#include "dialogs/failure_route.h"
#include "dialogs/message_box.h"
#include "dialogs/monitor_rule.h"
#include "dialogs/taskbar.h"
#include "dialogs/unit_box.h"

namespace dialogs {
namespace {

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }
std::string Utf8(const QString &text) { return text.toStdString(); }

template <class Widget>
Widget *Named(const QHash<QString, Widget *> &widgets, const char *name) {
    Widget *widget = widgets.value(Text(name));
    if (!widget) qFatal("formula table names no control %s", name);
    return widget;
}

QRect ToQRect(const Rect &r) { return {r.left, r.top, r.width, r.height}; }

// Whether the control is the quantity's label, field, unit box or unit label.
bool Owns(const Quantity &quantity, const char *control) {
    const char *unit = std::visit([](const auto &u) { return u.name; }, quantity.unit);
    return qstrcmp(quantity.label, control) == 0 || qstrcmp(quantity.field, control) == 0 ||
           qstrcmp(unit, control) == 0;
}

QColor BackgroundColour(Background background, const QPalette &palette) {
    return background == Background::White ? QColor(Qt::white) : palette.color(QPalette::Light);
}

const char *const kCompute = "Button1";
const char *const kClear = "Button2";

}  // namespace

class FormulaDialog::FieldReader final : public Step {
public:
    explicit FieldReader(const FormulaDialog &dialog) : dialog_(dialog) {}

    double parse(const char *field) override {
        return numbers::ParseNumber(Utf8(Named(dialog_.fields_, field)->text()));
    }
    double toBase(const char *box, double value) override {
        const UnitBox *b = Named(dialog_.boxes_, box);
        return numbers::ToBase(b->unitSet(), Utf8(b->currentText()), value);
    }
    double fromBase(const char *box, double value) override {
        const UnitBox *b = Named(dialog_.boxes_, box);
        return numbers::FromBase(b->unitSet(), Utf8(b->currentText()), value);
    }

private:
    const FormulaDialog &dialog_;
};

FormulaDialog::FormulaDialog(const DialogSpec &table) : table_(table) {
    setObjectName(Text(table.name));
    setWindowTitle(Text(table.caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, BackgroundColour(table.background, colours));
    setPalette(colours);
    new DesignedGeometry(this, ToQRect(table.window));
    build();
    orderTabs();
    nameForScreenReaders();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this) showDefaultFrames(now);
    });
}

void FormulaDialog::build() {
    QScrollArea *scroll = FixedClientArea(ToQRect(table_.window).size() - kStandardFrame);
    client_ = scroll->widget();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    for (const ControlSpec &control : table_.layout) {
        if (qstrcmp(control.name, kCompute) == 0) {
            compute_ = buildButton(control);
            compute_->setText(QStringLiteral("Вычислить"));
            dressLater(compute_, table_.fonts.button1);
            connect(compute_, &QPushButton::clicked, this, Guarded([this] { solve(); }));
            continue;
        }
        if (qstrcmp(control.name, kClear) == 0) {
            clear_ = buildButton(control);
            clear_->setText(Text(table_.clearCaption));
            dressLater(clear_, table_.fonts.button2);
            connect(clear_, &QPushButton::clicked, this, Guarded([this] { clearFields(); }));
            continue;
        }
        const auto owner =
            std::find_if(table_.quantities.begin(), table_.quantities.end(),
                         [&](const Quantity &quantity) { return Owns(quantity, control.name); });
        if (owner == table_.quantities.end()) qFatal("no quantity owns %s", control.name);
        buildQuantityControl(control, *owner);
    }
    if (!compute_ || !clear_) qFatal("%s lacks a button", table_.name);
}

void FormulaDialog::buildQuantityControl(const ControlSpec &control, const Quantity &quantity) {
    const QRect geometry = ToQRect(control.geometry);
    const auto placeLabel = [&](const char *text) {
        auto *label = new QLabel(Text(text), client_);
        label->setObjectName(Text(control.name));
        dressLater(label, table_.fonts.labels);
        // Labels size themselves to their text once they have their font; until then they
        // have their designed size.
        label->setGeometry(geometry);
        labels_ << label;
        return label;
    };

    if (qstrcmp(quantity.label, control.name) == 0) {
        QLabel *label = placeLabel(quantity.caption);
        if (quantity.help) {
            helpLabels_.insert(label, &quantity);
            label->installEventFilter(this);
        }
    } else if (qstrcmp(quantity.field, control.name) == 0) {
        auto *field = new QLineEdit(client_);
        field->setObjectName(Text(control.name));
        dressLater(field, table_.fonts.fields);
        field->setGeometry(geometry);
        field->setMaxLength(std::numeric_limits<int>::max());
        field->installEventFilter(this);
        fields_.insert(field->objectName(), field);
    } else if (const auto *box = std::get_if<UnitBoxSpec>(&quantity.unit)) {
        auto *unitBox = new UnitBox(*box, table_.fonts.itemHeight, client_);
        dressLater(unitBox, table_.fonts.boxes);
        unitBox->setGeometry(geometry);
        unitBox->installEventFilter(this);
        boxes_.insert(unitBox->objectName(), unitBox);
    } else {
        placeLabel(std::get<UnitLabelSpec>(quantity.unit).text);
    }
}

QPushButton *FormulaDialog::buildButton(const ControlSpec &control) {
    auto *button = new QPushButton(client_);
    button->setObjectName(Text(control.name));
    button->setGeometry(ToQRect(control.geometry));
    button->setDefault(true);
    button->installEventFilter(this);
    return button;
}

void FormulaDialog::orderTabs() {
    std::vector<const ControlSpec *> focusable;
    for (const ControlSpec &control : table_.layout)
        if (control.tabOrder >= 0) focusable.push_back(&control);
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlSpec *a, const ControlSpec *b) { return a->tabOrder < b->tabOrder; });
    QWidget *previous = nullptr;
    for (const ControlSpec *control : focusable) {
        QWidget *widget = client_->findChild<QWidget *>(Text(control->name));
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
    // The first activation focuses tab order 0; later ones give the focus back.
    client_->findChild<QWidget *>(Text(focusable.front()->name))->setFocus();
}

void FormulaDialog::nameForScreenReaders() {
    for (const Quantity &quantity : table_.quantities) {
        const QString symbol = Text(quantity.symbol);
        QLineEdit *field = Named(fields_, quantity.field);
        field->setAccessibleName(quantity.help ? symbol + ", " + Text(quantity.help) : symbol);
        client_->findChild<QLabel *>(Text(quantity.label))->setBuddy(field);
        if (const auto *unitLabel = std::get_if<UnitLabelSpec>(&quantity.unit)) {
            field->setAccessibleDescription(Text(unitLabel->text));
            continue;
        }
        UnitBox *box = Named(boxes_, std::get<UnitBoxSpec>(quantity.unit).name);
        box->setAccessibleName(symbol + QStringLiteral(", единица"));
        const auto describeUnit = [field, box] {
            const QString unit =
                box->currentText().isEmpty() ? box->workingUnit() : box->currentText();
            field->setAccessibleDescription(unit);
            box->setAccessibleDescription(unit);
        };
        describeUnit();
        connect(box, &QComboBox::currentTextChanged, this, describeUnit);
    }
}

void FormulaDialog::present() {
    const QWidget *active = QApplication::activeWindow();
    if (isHidden() && active && active != this && active->screen()) {
        QList<QRect> monitors;
        for (const QScreen *screen : QGuiApplication::screens()) monitors << screen->geometry();
        // Until it has been shown the frame is not known; the designed outer size is.
        const QRect outer(frameGeometry().topLeft(), ToQRect(table_.window).size());
        move(PlaceOnActiveMonitor(outer, monitors, active->screen()->geometry()));
    }
    show();
    KeepOffTaskbar(this);
    raise();
    activateWindow();
}

void FormulaDialog::dressLater(QWidget *control, const FontSpec &font) {
    undressed_.push_back({control, font});
}

void FormulaDialog::showEvent(QShowEvent *event) {
    if (!dressed_) {
        dressed_ = true;
        setFont(DesignFont(kWindowFont));
        for (const auto &[control, font] : undressed_) control->setFont(DesignFont(font));
        undressed_.clear();
        for (QLabel *label : std::as_const(labels_)) label->adjustSize();
        labels_.clear();
    }
    QWidget::showEvent(event);
}

void FormulaDialog::clearFields() {
    for (const Quantity &quantity : table_.quantities) Named(fields_, quantity.field)->clear();
}

void FormulaDialog::solve() {
    FieldReader reader(*this);
    for (const SolveStep &step : table_.steps) {
        QLineEdit *target = Named(fields_, step.target);
        if (!target->text().isEmpty()) continue;
        const double value = step.solve(reader);
        target->setText(QString::fromStdString(numbers::FormatNumber(value)));
    }
}

void FormulaDialog::showHelp(const Quantity &quantity) {
    ShowBox({BoxRequest::Kind::Help, this, Text(table_.caption), Text(quantity.help)});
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
        if (onButton && (k == Qt::Key_Right || k == Qt::Key_Down))
            return focusNextPrevChild(true);
        if (onButton && (k == Qt::Key_Left || k == Qt::Key_Up)) return focusNextPrevChild(false);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *label = static_cast<QWidget *>(watched);
        const Quantity *quantity = helpLabels_.value(watched);
        if (quantity && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->pos()))
            Guarded([this, quantity] { showHelp(*quantity); })();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace dialogs
