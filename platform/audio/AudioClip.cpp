/*
 * Builds clips from samples, given directly or read by Load through WavFile, and settles the
 * format before storing them in a shared constant buffer.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/WavFile.h"

namespace Engine {

// _channels is corrected before the body divides by it: 7 stereo samples are cut to 6, while a
// channel count of 6 becomes 1.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : _name(std::move(name)),
      _frequency(frequency >= 1 ? frequency : 44100),
      _channels(channels == 1 || channels == 2 ? channels : 1) {
    // A trailing partial frame would be read past by the mixer's stereo step.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(_channels));
    _samples = std::make_shared<const std::vector<float>>(std::move(samples));
}

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string& error) {
    auto data = WavFile::Read(path, error);
    if (!data) return nullptr;
    return std::make_unique<AudioClip>(path.stem().string(), data->sampleRate, data->channels,
                                       std::move(data->samples));
}

}  // namespace Engine
