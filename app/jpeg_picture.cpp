#include "app/jpeg_picture.h"

// libjpeg's header needs size_t and FILE declared before it.
#include <jpeglib.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>

namespace app {
namespace {

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg ends the process on a corrupt file unless its error exit leaves the decoder.
[[noreturn]] void LeaveDecoder(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump *>(info->err)->jump, 1);
}

void Quiet(j_common_ptr) {}

// Reads the picture into image, or answers false. The image lives in the caller, so that
// no local object changes between setjmp and a jump back to it.
bool Decode(jpeg_decompress_struct &info, ErrorJump &error, const QByteArray &file, QImage &image) {
    if (setjmp(error.jump)) return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(file.constData()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray &file) {
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveDecoder;
    error.manager.output_message = Quiet;
    jpeg_create_decompress(&info);
    QImage image;
    const bool decoded = Decode(info, error, file, image);
    jpeg_destroy_decompress(&info);
    return decoded ? image : QImage();
}

}  // namespace app
