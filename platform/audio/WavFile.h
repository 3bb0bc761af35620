#pragma once
// Reader of the game's sound files: RIFF/WAVE, 16-bit signed PCM, one or two channels.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Decoded sound data. Samples are interleaved by channel (left, right, left, ... for stereo) and
// scaled to [-1, 1): a 16-bit value v becomes v / 32768.
struct WavData {
    int sampleRate = 0;  // frames per second
    int channels = 0;    // 1 or 2
    std::vector<float> samples;

    // Frames: one sample per channel.
    [[nodiscard]] std::size_t FrameCount() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

class WavFile {
public:
    // Files larger than this are refused before they are read (our clips are a few hundred KB).
    static constexpr std::uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

    // Decodes a whole file image. Chunks other than "fmt " and "data" are skipped. Anything else
    // than what the engine writes (another encoding, bit depth or channel count, a chunk that runs
    // past the end, a missing "fmt " or "data" chunk, a data size that is not a whole number of
    // frames) gives nullopt and a one-line reason in `error`. Never throws on bad input.
    static std::optional<WavData> Parse(std::span<const std::uint8_t> bytes, std::string& error);
    // Reads and decodes a file; the reason names the file.
    static std::optional<WavData> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace Engine
