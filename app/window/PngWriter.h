#pragma once
// Writes RGBA pixels to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace Scorvale::Window {

// `rgba` holds width x height pixels of 4 bytes, top row first. Returns false with `error` set
// when the size does not match or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

}  // namespace Scorvale::Window
