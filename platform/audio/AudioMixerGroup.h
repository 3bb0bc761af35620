#pragma once
// One bus of an audio mixer: sources output to a group, groups feed their parent up to "Master".
#include <string>

#include "platform/core/Handle.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup : public EngineObject {
public:
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] AudioMixerGroup* Parent() const { return _parent; }
    [[nodiscard]] AudioMixer& Mixer() const { return *_mixer; }
    // The group's own volume in decibels, within [AudioMixer::MinDecibels, MaxDecibels].
    [[nodiscard]] float VolumeDecibels() const { return _volumeDb; }
    // Linear gain of this group times that of every parent: what a source routed here is scaled
    // by. 0 when any group on the way is at the off level.
    [[nodiscard]] float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : _mixer(&mixer), _name(std::move(name)), _parent(parent) {}
    AudioMixer* _mixer;
    std::string _name;
    AudioMixerGroup* _parent;
    float _volumeDb = 0;
};

}  // namespace Engine
