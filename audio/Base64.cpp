/*
 * Converts bytes to Base64 text and back, passing each group of three bytes through one 24-bit
 * number that splits into four six-bit digits. ValueOf is the inverse of Alphabet, so the two must
 * agree. Decode refuses what Encode would not write, so accepted text encodes back to itself.
 */
#include "audio/Base64.h"

namespace Ruvo {

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for any other character, "=" included, which is how Decode rejects fill in a wrong
// place such as "AB=C".
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64::Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // A lone byte fills two digits, the second padded with zero bits: 0x4D gives 19 and 16, so
        // "TQ==".
        const std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int fill = 0;
        // Fill counts only at the end of the last group; in earlier groups "=" goes to ValueOf and
        // fails.
        if (last && text[i + 3] == '=') fill = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            // Fill positions count as zero digits, so n holds a full 24 bits and the shifts below
            // stay the same.
            const int v = k >= 4 - fill ? 0 : ValueOf(text[i + static_cast<std::size_t>(k)]);
            if (v < 0) return std::nullopt;
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (fill == 2) {
            // Bits below the one real byte must be zero. "TQ==" gives 0x4D0000 and passes; "TR=="
            // gives 0x4D1000 and is refused, since it would otherwise decode to the same byte.
            if ((n & 0xFFFF) != 0) return std::nullopt;
            break;
        }
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (fill == 1) {
            if ((n & 0xFF) != 0) return std::nullopt;
            break;
        }
        out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace Ruvo
