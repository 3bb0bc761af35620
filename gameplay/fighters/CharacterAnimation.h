#pragma once
// Plays the fighter's named clips on the clip player among its children, as its hub asks.
#include <string>
#include <vector>

#include "gameplay/fighters/FighterClip.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class CharacterMaster;

class CharacterAnimation : public Engine::Component {
public:
    std::string clipNameOnStart = "idle";
    std::vector<FighterClip> clips;

    // A name not in the table plays nothing. A clip already playing starts again from its
    // beginning (every clip is stopped first).
    void PlayAnimation(const std::string& clipName, float speed);
    // The first clip, then the second when the first ends, both at `speed` (not above 0: each
    // clip's own). A name not in the table throws Engine::NullReferenceError.
    void PlayAnimationSequence(const std::string& clip1Name, const std::string& clip2Name, float speed);
    void UpdateAnimationSpeed(float speed);

    [[nodiscard]] Engine::ClipPlayer* Player() const { return _clipPlayer.Get(); }
    // The table entry of that name, or null.
    [[nodiscard]] const FighterClip* FindClip(const std::string& clipName) const;

    static void DescribeFields(Engine::FieldTable<CharacterAnimation>& t) {
        t.Field("clipNameOnStart", &CharacterAnimation::clipNameOnStart).Field("clips", &CharacterAnimation::clips);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::ClipState* PlayEntry(const FighterClip& entry, float speed);
    const FighterClip& RequireClip(const std::string& clipName) const;

    Engine::Handle<CharacterMaster> _characterMaster;
    Engine::Handle<Engine::ClipPlayer> _clipPlayer;
    Engine::SubscriptionId _onPlay = 0, _onSequence = 0, _onSpeed = 0;
};

}  // namespace Scorvale
