/*
 * Fixes the controls' style and colours instead of taking them from the desktop. DesignedStyle
 * wraps Fusion and places two parts of a combo box itself, the arrow and the edit field.
 * DesignedPalette builds one shared set of colours, and UseDesignedPalette gives a window its own
 * copy with another background.
 */
#include "ui/designed_look.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <iterator>

namespace ui {
namespace {

// The width of a combo box's arrow button, its separating line included.
constexpr int kArrowWidth = 13;
// Fusion's frame around the edit field of a combo box.
constexpr int kFrame = 2;

}  // namespace

// The proxy takes ownership of the Fusion style it is given.
DesignedStyle::DesignedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect DesignedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                    SubControl part, const QWidget *widget) const {
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect box = option->rect;
    // In a box 100 wide at x 0 the arrow covers 87 to 99 and the edit field 2 to 84, a frame's
    // width short of the arrow.
    const QRect rect =
        part == SC_ComboBoxArrow
            ? QRect(box.right() - kArrowWidth + 1, box.top(), kArrowWidth, box.height())
            : QRect(box.left() + kFrame, box.top() + kFrame, box.width() - kArrowWidth - 2 * kFrame,
                    box.height() - 2 * kFrame);
    // The rectangles above are for a left-to-right layout; this mirrors them within the box for
    // right-to-left.
    return visualRect(option->direction, box, rect);
}

QPalette DesignedPalette() {
    // Every role, in the active and inactive groups and in the disabled one. Fixed colours:
    // a style's standard palette follows the desktop's theme.
    static constexpr struct {
        QPalette::ColorRole role;
        QRgb colour, disabled;
    } kColours[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text, 0xff000000, 0xffbebebe},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
        {QPalette::NoRole, 0xff000000, 0xff000000},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    // Compares counts: a Qt with more roles than the table stops the build instead of leaving one
    // unset.
    static_assert(std::size(kColours) == QPalette::NColorRoles);
    static const QPalette designed = [] {
        QPalette palette;
        for (const auto &[role, colour, disabled] : kColours) {
            // fromRgba keeps the alpha, which the half-transparent PlaceholderText needs; fromRgb
            // would make it opaque.
            for (const auto group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, role, QColor::fromRgba(colour));
            palette.setColor(QPalette::Disabled, role, QColor::fromRgba(disabled));
        }
        return palette;
    }();
    return designed;
}

void UseDesignedPalette(QWidget *window, const QColor &background) {
    QPalette palette = DesignedPalette();
    // Changes this copy only, in all three colour groups, so a disabled window keeps its
    // background too.
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    // Without this attribute, windows that are children of this one would not inherit its palette.
    window->setAttribute(Qt::WA_WindowPropagation);
}

}  // namespace ui
