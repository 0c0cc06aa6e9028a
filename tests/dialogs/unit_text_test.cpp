// Every unit text of every box shows whole at the designed widths: each item, the grey
// placeholder, and an item typed in, in the box itself and in its open list. Run at 100 %
// and, with QT_SCALE_FACTOR=2, at 200 %.
#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>

#include "formulas/registry.h"
#include "program_fixture.h"

namespace {

// QLineEdit keeps this much room on either side of its text.
constexpr int kLineEditMargin = 2;

// Whether the editable box's field, of the size the style gives it, has room for the text.
bool ShowsWhole(const QLineEdit *edit, const QString &text) {
    const QMargins margins = edit->textMargins();
    const int room = edit->contentsRect().width() - 2 * kLineEditMargin - margins.left() - margins.right();
    return QFontMetrics(edit->font()).horizontalAdvance(text) <= room;
}

// Whether a fixed list's label has room for the text in the field the style gives it.
bool HasRoom(const QComboBox *box, const QString &text) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return QFontMetrics(box->font()).horizontalAdvance(text) <= field.width();
}

class UnitTexts : public ProgramTest, public ::testing::WithParamInterface<const formulas::DialogTable *> {};

TEST_P(UnitTexts, ShowWholeInTheirBoxesAndLists) {
    const formulas::DialogTable &table = *GetParam();
    open(table.name);
    for (ui::UnitBox *b : dialog_->findChildren<ui::UnitBox *>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        QStringList texts{b->workingUnit()};
        for (int i = 0; i < b->count(); ++i) texts << b->itemText(i);
        for (const QString &text : texts) {
            if (b->isEditable())
                EXPECT_TRUE(ShowsWhole(b->lineEdit(), text)) << text.toStdString();
            else
                EXPECT_TRUE(HasRoom(b, text)) << text.toStdString();
        }
        if (b->isEditable()) {
            user::Fill(b, b->itemText(b->count() - 1));
            EXPECT_TRUE(ShowsWhole(b->lineEdit(), b->currentText())) << "typed";
            b->lineEdit()->clear();
        }
        b->setFocus();
        user::Press(Qt::Key_F4);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        EXPECT_LE(b->view()->sizeHintForColumn(0), b->view()->viewport()->width());
        user::Press(Qt::Key_Escape);
    }
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, UnitTexts,
                         ::testing::ValuesIn(formulas::Registry().begin(), formulas::Registry().end()),
                         [](const auto &info) { return std::string(info.param->name); });

}  // namespace
