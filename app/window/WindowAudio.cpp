#include "app/window/WindowAudio.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/audio/AudioMixerOutput.h"
#include "platform/text/Log.h"

namespace Scorvale::Window {

void WindowAudio::Fill(void* self, unsigned char* stream, int bytes) {
    auto* audio = static_cast<WindowAudio*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    const int count = bytes / static_cast<int>(sizeof(float));
    // An exception must not cross into SDL's thread: the buffer then stays silent.
    try {
        Engine::AudioMixerOutput::Mix(samples, count / 2, audio->_sampleRate);
    } catch (...) {
        std::fill(samples, samples + count, 0.0f);
    }
}

WindowAudio::WindowAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Log::Info(std::string("No sound device: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Fill;
    want.userdata = this;
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        Engine::Log::Info(std::string("No sound device: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _sampleRate = have.freq;
    Engine::AudioMixerOutput::SetDevice(this);
    SDL_PauseAudioDevice(_device, 0);
}

WindowAudio::~WindowAudio() {
    if (_device == 0) return;
    Engine::AudioMixerOutput::SetDevice(nullptr);
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Scorvale::Window
