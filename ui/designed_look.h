#pragma once
// The look of the program's windows, whatever the desktop sets: Qt's own Fusion style,
// whose controls fit the designed sizes, and a complete light palette, dark text on the
// designed light backgrounds. The formula pictures are black on white; a dark theme is not
// half followed.

#include <QPalette>
#include <QProxyStyle>

namespace ui {

// Fusion with a combo box arrow as narrow as the designed unit boxes need: the widest unit
// text shows whole in the narrowest box.
class DesignedStyle : public QProxyStyle {
public:
    DesignedStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl part, const QWidget *widget) const override;
};

// A light palette with every colour set, so that no desktop palette shows through.
QPalette DesignedPalette();

// Gives the window the designed palette with its background, and its popups and menus
// with it.
void UseDesignedPalette(QWidget *window, const QColor &background);

}  // namespace ui
