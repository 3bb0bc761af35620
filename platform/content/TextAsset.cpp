/*
 * Loads a raw file below the root whole into memory, with the path check from Resources but no
 * cache, so each successful call reads the disk and returns an object of its own.
 */
#include "platform/content/TextAsset.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/content/Resources.h"

namespace Engine {

std::shared_ptr<const TextAsset> TextAsset::Load(std::string_view path, std::string& error) {
    if (!Resources::CheckPath(path, error)) return nullptr;
    std::error_code ec;
    std::filesystem::path file = Resources::Root() / (std::string(path) + ".bytes");
    if (!std::filesystem::is_regular_file(file, ec)) file = Resources::Root() / (std::string(path) + ".txt");
    const std::string label = "assets/" + std::string(path);
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = label + ": no such text asset (.bytes or .txt)";
        return nullptr;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // On failure file_size returns the largest possible value, so ec has to pick the message.
    if (ec || size > MaxBytes) {
        error = label + (ec ? ": cannot read its size" : ": larger than " + std::to_string(MaxBytes) + " bytes");
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // An empty file loads as empty bytes, since reading zero characters succeeds; a file that
    // shrank since its size was taken fails here.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = label + ": cannot be read";
        return nullptr;
    }
    const auto slash = path.find_last_of('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return std::make_shared<const TextAsset>(std::move(name), std::move(bytes));
}

}  // namespace Engine
