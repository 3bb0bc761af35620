/*
 * Keeps the enabled listeners in one list; the front is current, and when it is disabled or
 * destroyed the next takes over.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}
}  // namespace

AudioListener* AudioListener::Current() { return Listeners().empty() ? nullptr : Listeners().front(); }

void AudioListener::OnEnable() {
    auto& all = Listeners();
    // Enabling a listener already listed leaves its place unchanged.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void AudioListener::OnDisable() { std::erase(Listeners(), this); }
void AudioListener::OnDestroy() { std::erase(Listeners(), this); }

}  // namespace Engine
