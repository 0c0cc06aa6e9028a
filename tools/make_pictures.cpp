// Draws the main window's three formula pictures and writes them as baseline JPEG files,
// each at its designed size and at 1.25, 1.5 and 2 times that for screens scaled so
// ("ohms_law.jpg", "ohms_law@1.25x.jpg", "ohms_law@1.5x.jpg", "ohms_law@2x.jpg"; app/pictures.h
// names the ratios):
//   make_pictures <folder>
// Latin letters in an italic serif, ρ and Δ upright, fraction bars horizontal, black on white.
#include <cstdio>

#include <jpeglib.h>

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include "app/pictures.h"

namespace {

struct Run {
    const char *text;
    bool italic = true;
    bool raised = false;
};

QFont Face(bool italic, int pixels) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}

// Draws runs from x along a baseline; answers where the next run would start.
int DrawRuns(QPainter &p, int x, int baseline, std::initializer_list<Run> runs, int pixels = 17) {
    for (const Run &run : runs) {
        const QFont font = Face(run.italic, run.raised ? pixels * 2 / 3 : pixels);
        p.setFont(font);
        const QString text = QString::fromUtf8(run.text);
        p.drawText(x, run.raised ? baseline - pixels / 2 : baseline, text);
        x += QFontMetrics(font).horizontalAdvance(text);
    }
    return x;
}

// A fraction centred on centreX: the numerator above a bar at barY, the denominator below.
void DrawFraction(QPainter &p, int centreX, int barY, const char *over, const char *under) {
    const QFont font = Face(true, 17);
    const QFontMetrics metrics(font);
    p.setFont(font);
    const QString top = QString::fromUtf8(over), bottom = QString::fromUtf8(under);
    const int width = std::max(metrics.horizontalAdvance(top), metrics.horizontalAdvance(bottom)) + 4;
    p.drawText(centreX - metrics.horizontalAdvance(top) / 2, barY - 3, top);
    p.drawText(centreX - metrics.horizontalAdvance(bottom) / 2, barY + metrics.ascent(), bottom);
    p.fillRect(centreX - width / 2, barY, width, 1, Qt::black);
}

// A white picture of the designed size in logical pixels, ratio times as many real ones (a
// part of one rounded up); a painter on it draws in logical pixels.
QImage Blank(int width, int height, qreal ratio) {
    QImage image(qCeil(width * ratio), qCeil(height * ratio), QImage::Format_RGB888);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

bool WriteJpeg(const QImage &image, const QString &path) {
    FILE *out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

QImage OhmsLaw(qreal ratio) {  // I = U/R
    QImage image = Blank(56, 42, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawRuns(p, 3, 27, {{"I"}, {" = ", false}});
    DrawFraction(p, 42, 21, "U", "R");
    return image;
}

QImage ConductorResistance(qreal ratio) {  // R = ρ·l/S
    QImage image = Blank(60, 42, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int x = DrawRuns(p, 1, 27, {{"R"}, {" = ", false}, {"ρ", false}});
    DrawFraction(p, x + 8, 21, "l", "S");
    return image;
}

QImage CurrentHeat(qreal ratio) {  // Q = A = IUΔt = I²RΔt
    QImage image = Blank(174, 28, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawRuns(p, 3, 20,
             {{"Q"}, {" = ", false}, {"A"}, {" = ", false}, {"IU"}, {"Δ", false}, {"t"},
              {" = ", false}, {"I"}, {"2", false, true}, {"R"}, {"Δ", false}, {"t"}});
    return image;
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char *name;
        QImage (*draw)(qreal ratio);
    } pictures[] = {{"ohms_law", OhmsLaw},
                    {"conductor_resistance", ConductorResistance},
                    {"current_heat", CurrentHeat}};
    for (const auto &picture : pictures) {
        for (const app::PictureScale &scale : app::kPictureScales) {
            const QString name = QString::fromUtf8(picture.name) + scale.suffix + ".jpg";
            if (!WriteJpeg(picture.draw(scale.ratio), folder.filePath(name))) return 1;
        }
    }
    return 0;
}
