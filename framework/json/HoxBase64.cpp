#include "framework/json/HoxBase64.h"

#include <array>
#include <cstdint>

#include "framework/json/HoxJSONError.h"

namespace Hoxmire {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto DecodeTable = MakeDecodeTable();

[[noreturn]] void Bad() { throw HoxJSONError("HoxJSON LoadFromBase64: The text is not valid Base64."); }

}  // namespace

std::string HoxBase64::Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                                (static_cast<std::uint8_t>(bytes[i + 1]) << 8) | static_cast<std::uint8_t>(bytes[i + 2]);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t v = static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i])) << 16;
        if (rest == 2) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i + 1])) << 8;
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string HoxBase64::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int filled = 0;
    int padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '=') {
            // Padding only ends the last group, after at least two symbols.
            if (filled < 2) Bad();
            ++padding;
            ++filled;
            group <<= 6;
        } else {
            const std::int8_t v = DecodeTable[static_cast<unsigned char>(c)];
            if (v < 0 || padding > 0) Bad();
            group = (group << 6) | static_cast<std::uint32_t>(v);
            ++filled;
        }
        if (filled == 4) {
            out += static_cast<char>((group >> 16) & 0xFF);
            if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
            if (padding < 1) out += static_cast<char>(group & 0xFF);
            if (padding > 0) padding = 3;  // nothing may follow a padded group
            group = 0;
            filled = 0;
        }
    }
    if (filled != 0) Bad();
    return out;
}

}  // namespace Hoxmire
