#include "ui/unit_box.h"

#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "numbers/unit_names.h"

namespace ui {
namespace {

class FixedHeightItems : public QStyledItemDelegate {
public:
    FixedHeightItems(int height, QObject *parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

// One for the whole application, and gone with it.
QCompleter *PlaceholderCompleter() {
    static QPointer<QCompleter> placeholder;
    if (!placeholder) placeholder = new QCompleter(qApp);
    return placeholder;
}

bool IsTypedCharacter(const QKeyEvent &event) {
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return event.text().size() == 1 && event.text()[0].isPrint() && !(event.modifiers() & chord);
}

}  // namespace

UnitBox::UnitBox(const char *name, const numbers::UnitSet &set,
                 const std::vector<const char *> &items, bool editable, int itemHeight,
                 QWidget *parent)
    : QComboBox(parent), set_(set), itemHeight_(itemHeight) {
    setObjectName(QString::fromUtf8(name));
    if (editable) {
        // Qt's completer would re-match case-insensitively and so change "Кг" into "кг". The
        // box makes one unless its line edit has one already, and making one over the list
        // costs more than all the rest of the box: so the line edit comes with an empty one,
        // shared by all boxes, which the box then drops again.
        auto *edit = new QLineEdit(this);
        edit->setCompleter(PlaceholderCompleter());
        setLineEdit(edit);
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        lineEdit()->setPlaceholderText(workingUnit());
    } else {
        setPlaceholderText(workingUnit());
    }
    QStringList texts;
    for (const char *item : items) texts << QString::fromUtf8(item);
    {
        // The box has no list to show yet and starts with none of the items chosen, so it
        // need not follow their insertion, which costs more than the rest of the box.
        const QSignalBlocker quiet(model());
        addItems(texts);
        for (int i = 0; i < count(); ++i) {
            const std::string words = numbers::UnitInWords(items[static_cast<size_t>(i)]);
            setItemData(i, QString::fromStdString(words), Qt::AccessibleDescriptionRole);
        }
    }
    setCurrentIndex(-1);
    if (isEditable()) clearEditText();
}

QString UnitBox::workingUnit() const {
    return QString::fromUtf8(set_.workingUnit.data(),
                             static_cast<qsizetype>(set_.workingUnit.size()));
}

void UnitBox::showPopup() {
    // The list exists only once it is first asked for, and most never are.
    if (!dynamic_cast<FixedHeightItems *>(itemDelegate()))
        setItemDelegate(new FixedHeightItems(itemHeight_, this));
    QComboBox::showPopup();
}

void UnitBox::keyPressEvent(QKeyEvent *event) {
    if (isEditable() && IsTypedCharacter(*event) && completePrefix(event->text())) return;
    QComboBox::keyPressEvent(event);
}

bool UnitBox::completePrefix(const QString &typed) {
    QLineEdit *edit = lineEdit();
    const QString prefix =
        (edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text()) +
        typed;
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (!item.startsWith(prefix, Qt::CaseInsensitive)) continue;
        setCurrentIndex(i);
        edit->setText(prefix + item.mid(prefix.size()));
        edit->setSelection(prefix.size(), item.size() - prefix.size());
        return true;
    }
    return false;
}

}  // namespace ui
