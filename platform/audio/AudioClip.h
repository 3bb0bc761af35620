#pragma once
// Sound data a source plays: decoded float samples with their rate and channel count.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace Engine {

// Immutable once made. The sample buffer is shared with the mixer, so a clip destroyed while a
// mix is running never pulls memory from under it; sources that played it read a null handle and
// stop.
class AudioClip : public EngineObject {
public:
    // `samples` interleaved by channel, each in [-1, 1]. frequency >= 1 and channels 1 or 2 are
    // kept as given when valid; otherwise 44100 and 1.
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);
    ~AudioClip() override = default;

    // Reads one of our 16-bit PCM WAV files; the clip is named after the file stem. nullptr and a
    // reason in `error` when the file is missing or malformed.
    static std::unique_ptr<AudioClip> Load(const std::filesystem::path& path, std::string& error);

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Sample frames per second.
    [[nodiscard]] int Frequency() const { return _frequency; }
    [[nodiscard]] int Channels() const { return _channels; }
    // Length in sample frames (one sample per channel).
    [[nodiscard]] std::size_t SampleFrames() const { return _samples->size() / static_cast<std::size_t>(_channels); }
    // Length in seconds.
    [[nodiscard]] float Length() const {
        return static_cast<float>(static_cast<double>(SampleFrames()) / _frequency);
    }
    [[nodiscard]] const std::vector<float>& Samples() const { return *_samples; }
    [[nodiscard]] const std::shared_ptr<const std::vector<float>>& SharedSamples() const { return _samples; }

private:
    std::string _name;
    int _frequency;
    int _channels;
    std::shared_ptr<const std::vector<float>> _samples;
};

}  // namespace Engine
