// A number typed into the heat-of-fusion dialog's field shows whole in the field's designed
// width, in whatever face the platform gives the dialog's narrow font: Arial Narrow, its
// metric twin, or where a Windows has neither, Arial condensed.
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "program_fixture.h"

namespace {

// The rectangle the field draws its text in, as its style lays it out.
QRect ContentsOf(const QLineEdit &field) {
    QStyleOptionFrame frame;
    frame.initFrom(&field);
    frame.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &field);
    return field.style()
        ->subElementRect(QStyle::SE_LineEditContents, &frame, &field)
        .marginsRemoved(field.textMargins());
}

class FieldRoom : public ProgramTest {};

TEST_F(FieldRoom, ShowsATenCharacterNumberWhole) {
    open("Form4");
    QLineEdit *lambda = field("λ");
    user::Fill(lambda, "0,00123456");
    const int width = QFontMetrics(lambda->font()).horizontalAdvance(lambda->text());
    EXPECT_LE(width, ContentsOf(*lambda).width())
        << "'" << lambda->text().toStdString() << "' in " << lambda->font().toString().toStdString();
}

}  // namespace
