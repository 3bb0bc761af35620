#include "app/window/WindowAudio.h"

#include <SDL.h>

#include <algorithm>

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

WindowAudio::WindowAudio() : _opener([this] { Open(); }) {}

// On the opener thread: only SDL's audio calls, no engine state; the device stays paused (it
// pulls nothing) until Poll installs it.
void WindowAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _error = SDL_GetError();
        _state = State::Failed;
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
        _error = SDL_GetError();
        // The slow part when there is no device: here it holds up only this thread.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _state = State::Failed;
        return;
    }
    _sampleRate = have.freq;
    _state = State::Open;
}

void WindowAudio::Poll() {
    const State state = _state.load();
    if (state == State::Opening || state == State::Done) return;
    _opener.join();
    _state = State::Done;
    if (state == State::Failed) {
        Engine::Log::Info("No sound device: " + _error);
        return;
    }
    Engine::AudioMixerOutput::SetDevice(this);
    _installed = true;
    SDL_PauseAudioDevice(_device, 0);
}

WindowAudio::~WindowAudio() {
    if (_opener.joinable()) _opener.join();
    if (_installed) Engine::AudioMixerOutput::SetDevice(nullptr);
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Scorvale::Window
