/*
 * Builds the main window from tables: the menu from the drop-downs and the registered dialog
 * tables, the contents from kControls at fixed positions. A chosen menu item reaches open(), which
 * asks the function given to setDialogs() for the table's dialog, presents it and clears its
 * fields. That function must therefore be set before an item is chosen. changeEvent() ties the
 * visible dialogs to the window's minimising through hiddenWithMe_.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>

#include "app/pictures.h"
#include "app/start_up_steps.h"
#include "formulas/menus.h"
#include "dialogs/formula_dialog.h"
#include "formulas/registry.h"
#include "dialogs/designed.h"
#include "ui/designed_geometry.h"
#include "ui/designed_look.h"
#include "ui/failure_route.h"

namespace app {
namespace {

using formulas::FontSpec;

constexpr QRect kWindow{471, 168, 540, 360};
// The client area below the menu bar, as designed.
constexpr QSize kClient{524, 301};

constexpr FontSpec kGreeting{"Segoe Print", 16, false};
constexpr FontSpec kGreetingBold{"Segoe Print", 16, true};
constexpr FontSpec kCredit{"Segoe Print", 12, true};

// One control of the window, in creation order: a label with its text, or a picture.
struct Control {
    const char *name;
    QPoint position;
    FontSpec font;
    const char *text;
    const char *picture = nullptr;  // the name of a picture: ":/pictures/<name>.jpg"
};

// Where a picture is named, font and text go unused, hence {} and nullptr in the Image rows; a
// label leaves picture null, which is what buildContents() tests.
const Control kControls[] = {
    {"Label1", {120, 40}, kGreeting, "Данная программа предназначена "},
    // The two blanks before "сэкономить" are the designed text.
    {"Label2", {72, 64}, kGreeting, "для того, чтобы Вы могли  сэкономить время"},
    {"Label3", {128, 88}, kGreeting, "на подсчете физических формул!"},
    {"Label4", {72, 144}, kGreetingBold, "В дальнейшем программа будет развиваться!"},
    {"Image1", {40, 184}, {}, nullptr, "ohms_law"},
    {"Image2", {136, 232}, {}, nullptr, "conductor_resistance"},
    {"Image3", {248, 192}, {}, nullptr, "current_heat"},
    {"Label5", {264, 256}, kCredit, "Программа physcalc"},
    {"Label6", {376, 280}, kCredit, "версия " PHYSCALC_VERSION},
};

}  // namespace

TForm1::TForm1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Вычисление физических формул"));
    ui::UseDesignedPalette(this, Qt::white);
    new ui::DesignedGeometry(this, kWindow);
    buildMenu();
    qCDebug(startUpSteps, "menu");
    buildContents();
}

void TForm1::buildMenu() {
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(bar);
    for (const formulas::DropDown &dropDown : formulas::kDropDowns) {
        QMenu *menu = bar->addMenu(QString::fromUtf8(dropDown.caption));
        menu->setObjectName(QString::fromUtf8(dropDown.name));
        // The registry is gone through once for each drop-down, so items keep its order within
        // their menu. An item whose dropDown matches no name in kDropDowns would appear in no
        // menu.
        for (const formulas::DialogTable *table : formulas::Registry()) {
            const formulas::MenuItem &item = table->menuItem;
            if (qstrcmp(item.dropDown, dropDown.name) != 0) continue;
            QAction *action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            // Only the table's address is captured, and dialogOf_ is read when the item is chosen,
            // so setDialogs() can come after the constructor has built the menu.
            connect(action, &QAction::triggered, this,
                    ui::Guarded([this, table] { open(*table); }));
        }
    }
}

void TForm1::buildContents() {
    QWidget *client = ui::FixedClientArea(kClient);
    setCentralWidget(ui::Scrolling(client));
    // Later controls paint over earlier ones where their boxes meet; each label paints its
    // whole box in the window's white.
    for (const Control &control : kControls) {
        auto *label = new QLabel(client);
        label->setObjectName(QString::fromUtf8(control.name));
        if (control.picture) {
            label->setPixmap(FormulaPicture(control.picture));
        } else {
            label->setText(QString::fromUtf8(control.text));
            label->setFont(dialogs::DesignFont(control.font, ui::Text::Fixed));
            label->setAutoFillBackground(true);
        }
        label->move(control.position);
        // Text, font or picture must be in place first, since the size is taken from them.
        label->adjustSize();
        qCDebug(startUpSteps, "%s", control.name);
    }
}

void TForm1::setDialogs(
    std::function<dialogs::FormulaDialog &(const formulas::DialogTable &)> dialogOf) {
    dialogOf_ = std::move(dialogOf);
}

void TForm1::open(const formulas::DialogTable &table) {
    dialogs::FormulaDialog &dialog = dialogOf_(table);
    dialog.present();
    dialog.clearFields();
}

void TForm1::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (isMinimized()) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<dialogs::FormulaDialog *>(window);
            // Dialogs already hidden are passed over: of three with one closed, two enter the list
            // and only those two come back. This also keeps a second state change while minimised
            // from listing a dialog twice.
            if (!dialog || !dialog->isVisible()) continue;
            dialog->hide();
            hiddenWithMe_ << dialog;
        }
    } else {
        // Also reached when the window is maximised, with the list empty unless a minimising
        // filled it. Clearing it keeps a later change from reshowing dialogs the user has closed
        // since.
        for (dialogs::FormulaDialog *dialog : std::as_const(hiddenWithMe_)) dialog->show();
        hiddenWithMe_.clear();
    }
}

}  // namespace app
