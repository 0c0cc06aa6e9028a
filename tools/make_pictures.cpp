// Draws the main window's three formula pictures and writes them as baseline JPEG files:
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

QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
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

QImage OhmsLaw() {  // I = U/R
    QImage image = Blank(56, 42);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawRuns(p, 3, 27, {{"I"}, {" = ", false}});
    DrawFraction(p, 42, 21, "U", "R");
    return image;
}

QImage ConductorResistance() {  // R = ρ·l/S
    QImage image = Blank(60, 42);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int x = DrawRuns(p, 1, 27, {{"R"}, {" = ", false}, {"ρ", false}});
    DrawFraction(p, x + 8, 21, "l", "S");
    return image;
}

QImage CurrentHeat() {  // Q = A = IUΔt = I²RΔt
    QImage image = Blank(174, 28);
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
    const bool written = WriteJpeg(OhmsLaw(), folder.filePath("ohms_law.jpg")) &&
                         WriteJpeg(ConductorResistance(), folder.filePath("conductor_resistance.jpg")) &&
                         WriteJpeg(CurrentHeat(), folder.filePath("current_heat.jpg"));
    return written ? 0 : 1;
}
