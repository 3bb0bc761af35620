/*
 * Turns named volume parameters into linear gains along a tree of groups. SetFloat stores a level
 * on the group that ExposeVolume tied to the name, and EffectiveGain multiplies the gains from a
 * group up to the root. Parent and parameter links are plain pointers into groups the mixer owns,
 * so removing a group would leave them dangling.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Log.h"

namespace Engine {

float AudioMixer::DecibelsToGain(float decibels) {
    // The negated test also sends NaN to 0. Above the limit, -20 dB gives 0.1 and 0 dB gives 1.
    if (!(decibels > MinDecibels)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // Levels of -20 dB on a group and on its parent give 0.01; one ancestor at MinDecibels
    // silences everything below it.
    for (const AudioMixerGroup* g = this; g; g = g->_parent) gain *= AudioMixer::DecibelsToGain(g->_volumeDb);
    return gain;
}

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
    _groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", nullptr)));
}

AudioMixer::~AudioMixer() = default;

std::unique_ptr<AudioMixer> AudioMixer::CreateStandard(std::string name) {
    auto mixer = std::make_unique<AudioMixer>(std::move(name));
    mixer->ExposeVolume("MusicVolume", mixer->AddGroup("Music"));
    mixer->ExposeVolume("SoundVolume", mixer->AddGroup("Sound"));
    return mixer;
}

AudioMixerGroup& AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
    // A parent from another mixer is replaced by Master, so a tree never spans two mixers.
    if (!parent || &parent->Mixer() != this) parent = &Master();
    if (AudioMixerGroup* existing = FindGroup(name)) {
        if (existing->Parent() != parent)
            Log::Error("AudioMixer " + _name + ": group \"" + name + "\" already exists under another parent");
        return *existing;
    }
    _groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, name, parent)));
    return *_groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : _groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

void AudioMixer::ExposeVolume(const std::string& parameter, AudioMixerGroup& group) {
    if (&group.Mixer() != this) {
        Log::Error("AudioMixer " + _name + ": cannot expose \"" + parameter + "\" on a group of another mixer");
        return;
    }
    for (Exposed& e : _exposed) {
        if (e.name == parameter) {
            e.group = &group;
            return;
        }
    }
    _exposed.push_back({parameter, &group});
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const Exposed& e : _exposed)
        if (e.name == parameter) return &e;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Exposed* e = FindExposed(parameter);
    // NaN has to be refused here, as std::clamp would pass it through.
    if (!e || std::isnan(decibels)) return false;
    e->group->_volumeDb = std::clamp(decibels, MinDecibels, MaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    decibels = e->group->_volumeDb;
    return true;
}

}  // namespace Engine
