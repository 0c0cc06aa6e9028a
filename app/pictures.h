#pragma once
// The main window's formula pictures, stored as JPEG files drawn for each of the scales a
// screen is commonly set to (tools/make_pictures draws them): "ohms_law.jpg",
// "ohms_law@1.25x.jpg", "ohms_law@1.5x.jpg", "ohms_law@2x.jpg".

class QPixmap;

namespace app {

struct PictureScale {
    double ratio;        // device pixels to a logical one
    const char *suffix;  // of the file's name
};

inline constexpr PictureScale kPictureScales[] = {
    {1, ""}, {1.25, "@1.25x"}, {1.5, "@1.5x"}, {2, "@2x"}};

// The scale drawn for a screen's device pixel ratio: the smallest at least as large, so that
// the picture is never stretched, or the largest beyond it.
const PictureScale &PictureScaleFor(double devicePixelRatio);

// The picture of this name for the screens' device pixel ratio, at its designed logical size.
QPixmap FormulaPicture(const char *name);

}  // namespace app
