/*
 * Turns a WAV file into float samples. Read checks the size, loads the whole file and hands the
 * bytes to Parse, then puts the path in front of any reason for failure. Parse checks the 12-byte
 * header and walks the chunks; the format has to come before the data, because the channel count
 * sets the frame size. The first data chunk ends the walk, so whatever follows it is not examined.
 */
#include "platform/audio/WavFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

namespace {

// Builds a little-endian value byte by byte, whatever the host's byte order: 44 AC 00 00 (hex)
// gives 44100. There is no bounds check, so the caller must know that four bytes exist at `at`.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i)
        if (b[at + static_cast<std::size_t>(i)] != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

}  // namespace

std::optional<WavData> WavFile::Parse(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    // The RIFF size is not trusted: the chunk walk below checks every chunk against the real end.
    WavData data;
    bool haveFormat = false;
    std::size_t at = 12;
    // Goes on while a full 8-byte chunk header fits; fewer leftover bytes are ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition ensures body <= bytes.size(), so this subtraction cannot wrap,
        // whereas body + size could overflow a 32-bit size_t.
        if (size > bytes.size() - body) {
            // Bytes outside printable ASCII stay as '?', which keeps the message readable on one
            // line.
            std::string tag(4, '?');
            for (std::size_t i = 0; i < 4; ++i)
                if (bytes[at + i] >= 0x20 && bytes[at + i] < 0x7f) tag[i] = static_cast<char>(bytes[at + i]);
            error = "truncated \"" + tag + "\" chunk";
            return std::nullopt;
        }
        if (TagIs(bytes, at, "fmt ")) {
            // The fields read below take up 16 bytes; a longer chunk is accepted and its extra
            // bytes are skipped.
            if (size < 16) {
                error = "\"fmt \" chunk too short";
                return std::nullopt;
            }
            const std::uint16_t format = ReadU16(bytes, body);
            const std::uint16_t channels = ReadU16(bytes, body + 2);
            const std::uint32_t rate = ReadU32(bytes, body + 4);
            const std::uint16_t blockAlign = ReadU16(bytes, body + 12);
            const std::uint16_t bits = ReadU16(bytes, body + 14);
            if (format != 1) {
                error = "unsupported encoding " + std::to_string(format) + " (16-bit PCM expected)";
                return std::nullopt;
            }
            if (bits != 16) {
                error = "unsupported sample size of " + std::to_string(bits) + " bits (16 expected)";
                return std::nullopt;
            }
            if (channels != 1 && channels != 2) {
                error = "unsupported channel count " + std::to_string(channels);
                return std::nullopt;
            }
            if (rate < 1000 || rate > 192000) {
                error = "unsupported sample rate " + std::to_string(rate);
                return std::nullopt;
            }
            // A frame is two bytes per channel, so mono needs 2 and stereo 4.
            if (blockAlign != channels * 2) {
                error = "inconsistent block alignment";
                return std::nullopt;
            }
            data.channels = channels;
            data.sampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (TagIs(bytes, at, "data")) {
            if (!haveFormat) {
                error = "\"data\" chunk before \"fmt \" chunk";
                return std::nullopt;
            }
            const std::size_t frameBytes = static_cast<std::size_t>(data.channels) * 2;
            // Six bytes of stereo data, for instance, are one and a half frames and are refused.
            if (size % frameBytes != 0) {
                error = "data size is not a whole number of frames";
                return std::nullopt;
            }
            data.samples.resize(size / 2);
            for (std::size_t i = 0; i < data.samples.size(); ++i) {
                // The signed cast restores negative samples: hex 8000 becomes -32768 and scales to
                // -1, while 7FFF scales to just under 1.
                const auto v = static_cast<std::int16_t>(ReadU16(bytes, body + 2 * i));
                data.samples[i] = static_cast<float>(v) / 32768.0f;
            }
            return data;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "no \"data\" chunk" : "no \"fmt \" chunk";
    return std::nullopt;
}

std::optional<WavData> WavFile::Read(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // The error_code overload reports a missing file through `ec` instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = path.string() + ": cannot read (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > MaxFileBytes) {
        error = path.string() + ": file too large";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Fails if the file has shrunk since its size was taken, as read needs the full count. An
    // empty file gets through here and is refused by Parse.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = path.string() + ": cannot read";
        return std::nullopt;
    }
    // A separate string leaves the caller's `error` untouched on success.
    std::string reason;
    auto data = Parse(bytes, reason);
    if (!data) error = path.string() + ": " + reason;
    return data;
}

}  // namespace Engine
