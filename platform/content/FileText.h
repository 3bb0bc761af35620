#pragma once
// Reads a whole data file with a size cap, saying exactly why it could not: "file not found",
// "is a folder, not a file", "cannot open: Permission denied", "the file is N bytes, more than
// the limit of M"...
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

bool ReadFileText(const std::filesystem::path& path, std::size_t maxBytes, std::string& text, std::string& error);

}  // namespace Engine
