// Arbitrary bytes as a sound file must never crash the WAV reader; what it accepts is whole
// frames of the channels it reports.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto wav = Engine::WavFile::Parse(std::span<const std::uint8_t>(data, size), error);
    if (!wav) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (wav->channels < 1 || wav->channels > 2 || wav->samples.size() % static_cast<std::size_t>(wav->channels) != 0)
        std::abort();
    return 0;
}
