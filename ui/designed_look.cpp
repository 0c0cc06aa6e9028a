#include "ui/designed_look.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <memory>

namespace ui {
namespace {

// The width of a combo box's arrow button, its separating line included.
constexpr int kArrowWidth = 13;
// Fusion's frame around the edit field of a combo box.
constexpr int kFrame = 2;

}  // namespace

DesignedStyle::DesignedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect DesignedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                    SubControl part, const QWidget *widget) const {
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect box = option->rect;
    const QRect rect =
        part == SC_ComboBoxArrow
            ? QRect(box.right() - kArrowWidth + 1, box.top(), kArrowWidth, box.height())
            : QRect(box.left() + kFrame, box.top() + kFrame,
                    box.width() - kArrowWidth - 2 * kFrame, box.height() - 2 * kFrame);
    return visualRect(option->direction, box, rect);
}

QPalette DesignedPalette() {
    static const QPalette designed = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette light = fusion->standardPalette();
        QPalette palette;
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = static_cast<QPalette::ColorGroup>(group);
                const auto r = static_cast<QPalette::ColorRole>(role);
                palette.setBrush(g, r, light.brush(g, r));
            }
        }
        return palette;
    }();
    return designed;
}

void UseDesignedPalette(QWidget *window, const QColor &background) {
    QPalette palette = DesignedPalette();
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    window->setAttribute(Qt::WA_WindowPropagation);
}

}  // namespace ui
