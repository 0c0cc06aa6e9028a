#pragma once

#include <QFont>
#include <QString>


namespace ui {

// What a control shows, as far as its font is concerned.
class Text {
public:
    enum Kind {
        Typed,  // anything a user types, which other faces may have to show
        Fixed,  // a caption the installed face shows whole, which needs no other faces
    };
    Text(Kind kind) : fixed_(kind == Fixed) {}  // NOLINT: a kind alone is a text of that kind

    // A fixed caption given with its text, which needs other faces only for a character the
    // installed face lacks ("t₁ = ": Liberation Sans has no subscript digits).
    static Text Caption(const QString &caption);

    bool fixed() const { return fixed_; }
    const QString &caption() const { return caption_; }

private:
    bool fixed_;
    QString caption_;
};

// The designed font: the installed face that shows the designed one (ui/font_faces.h), alone.
// Where a font lists more faces, Qt looks up the styles of every installed face to find
// fallbacks as soon as it loads the font (40 ms under Wine); with one, only once a text has a
// character that the face lacks. Pixel sizes are character heights. A font for fixed texts
// leaves out the search for faces to fall back on, which is most of the cost of loading a font;
// a fixed text with a character its face lacks names besides a face that has it, whose
// look-up costs less than Qt's search for one.
// The face is the designed one ("Arial"), the size the character height in pixels.
QFont DesignFont(const char *face, int pixelSize, bool bold, const Text &text = Text::Typed);

}  // namespace ui
