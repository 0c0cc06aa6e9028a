/*
 * Picks the picture file drawn for the screen's scale, decodes it and marks the pixmap with that
 * scale.
 */
#include "app/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <iterator>

#include "app/jpeg_picture.h"

namespace app {

const PictureScale &PictureScaleFor(double devicePixelRatio) {
    // Relies on ascending ratios: 1.3 passes 1 and 1.25 and takes 1.5; 3 passes them all and takes
    // the last, 2.
    for (const PictureScale &scale : kPictureScales)
        if (scale.ratio >= devicePixelRatio) return scale;
    return std::end(kPictureScales)[-1];
}

QPixmap FormulaPicture(const char *name) {
    const PictureScale &scale = PictureScaleFor(qApp->devicePixelRatio());
    const QString resource = QStringLiteral(":/pictures/%1%2.jpg")
                                 .arg(QString::fromUtf8(name), QString::fromUtf8(scale.suffix));
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) qFatal("no picture %s", qPrintable(resource));
    QPixmap picture = QPixmap::fromImage(DecodeJpeg(file.readAll()));
    // The file's ratio, not the screen's: 300 pixels at 1.5 are laid out as 200.
    picture.setDevicePixelRatio(scale.ratio);
    return picture;
}

}  // namespace app
