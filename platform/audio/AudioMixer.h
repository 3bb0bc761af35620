#pragma once
// An audio mixer: a tree of groups under "Master", and named parameters exposed to code that set
// a group's volume in decibels.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Handle.h"

namespace Engine {

// Main thread only. The mixer thread never reads a mixer: sources copy their group's gain into
// the mix state each frame (AudioSource), so a change here is heard from the next frame on.
class AudioMixer : public EngineObject {
public:
    // The off level: this or less is silence (gain 0).
    static constexpr float MinDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;
    // Linear gain of a level: 10^(dB / 20); 0 at MinDecibels or below.
    static float DecibelsToGain(float decibels);

    // Makes the mixer with its root group "Master".
    explicit AudioMixer(std::string name = "Mixer");
    ~AudioMixer() override;

    // Groups "Master", "Music" and "Sound" (both under Master), with "MusicVolume" exposed on
    // Music and "SoundVolume" on Sound: the layout the game's sound settings drive.
    static std::unique_ptr<AudioMixer> CreateStandard(std::string name = "Mixer");

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] AudioMixerGroup& Master() const { return *_groups.front(); }
    // Adds a group under parent (Master when nullptr). Group names are unique: an existing name
    // returns the existing group (and logs an error when the parent differs).
    AudioMixerGroup& AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
    [[nodiscard]] AudioMixerGroup* FindGroup(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // Exposes a parameter that drives the volume of `group` (a group of this mixer). Exposing a
    // name again moves it to the new group.
    void ExposeVolume(const std::string& parameter, AudioMixerGroup& group);

    // Sets an exposed parameter in decibels, clamped to [MinDecibels, MaxDecibels]. False (and
    // nothing changes) for a name that is not exposed or a value that is not a number.
    bool SetFloat(std::string_view parameter, float decibels);
    // The parameter's current level in decibels; false (value untouched) when not exposed.
    bool GetFloat(std::string_view parameter, float& decibels) const;

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
    };
    const Exposed* FindExposed(std::string_view parameter) const;

    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<Exposed> _exposed;
};

}  // namespace Engine
