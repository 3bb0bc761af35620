/*
 * Checks the buffer against the given size, then hands it to libpng's simplified write API and
 * turns either kind of failure into a message in `error`.
 */
#include "app/window/PngWriter.h"

#include <png.h>

#include <cstring>

namespace Scorvale::Window {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    // Each side is widened before multiplying, so the byte count cannot overflow int; a 2 x 3
    // image needs exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no pixels to write";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), width * 4, nullptr)) {
        error = image.message[0] ? image.message : "cannot write the file";
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace Scorvale::Window
