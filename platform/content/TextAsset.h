#pragma once
// A shipped file of raw bytes (a name list, a text), loaded by path from the assets folder like
// the other content: "Kestrune/Names/names" is "<root>/Kestrune/Names/names.bytes", or ".txt"
// when there is no ".bytes" file. Paths are checked as Resources::CheckPath does.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class TextAsset {
public:
    static constexpr std::size_t MaxBytes = std::size_t{64} << 20;

    TextAsset(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}

    // The file stem.
    [[nodiscard]] const std::string& Name() const noexcept { return _name; }
    [[nodiscard]] const std::string& Bytes() const noexcept { return _bytes; }
    [[nodiscard]] std::string_view Text() const noexcept { return _bytes; }

    // nullptr with the reason in `error` for a refused path, a missing or unreadable file or one
    // larger than MaxBytes.
    static std::shared_ptr<const TextAsset> Load(std::string_view path, std::string& error);

private:
    std::string _name;
    std::string _bytes;
};

}  // namespace Engine
