#pragma once

#include <QByteArray>
#include <QImage>

namespace app {

// Decodes a baseline JPEG file with libjpeg into a 24-bit image; a null image when the
// data is not a JPEG file libjpeg can read.
QImage DecodeJpeg(const QByteArray &file);

}  // namespace app
