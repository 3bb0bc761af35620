/*
 * Turns clip names into playback on the ClipPlayer. Requests arrive through three hub events
 * subscribed in OnEnable; a name is looked up in the clips table and PlayEntry starts it with the
 * entry's fade and speed. Single clips tolerate an unknown name, whereas sequences throw on one.
 */
#include "gameplay/fighters/CharacterAnimation.h"

#include "gameplay/fighters/CharacterMaster.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

void CharacterAnimation::Awake() {
    _characterMaster = Engine::Handle<CharacterMaster>(GetComponent<CharacterMaster>());
    _clipPlayer = Engine::Handle<Engine::ClipPlayer>(GetComponentInChildren<Engine::ClipPlayer>(true));
}

void CharacterAnimation::OnEnable() {
    CharacterMaster* hub = _characterMaster.Get();
    if (!hub) return;
    _onPlay = hub->EventPlayAnimation.Subscribe([this](const std::string& n, float s) { PlayAnimation(n, s); });
    _onSequence = hub->EventPlayAnimationSequence.Subscribe(
        [this](const std::string& a, const std::string& b, float s) { PlayAnimationSequence(a, b, s); });
    _onSpeed = hub->EventUpdateAnimationSpeed.Subscribe([this](float s) { UpdateAnimationSpeed(s); });
}

void CharacterAnimation::OnDisable() {
    if (CharacterMaster* hub = _characterMaster.Get()) {
        hub->EventPlayAnimation.Unsubscribe(_onPlay);
        hub->EventPlayAnimationSequence.Unsubscribe(_onSequence);
        hub->EventUpdateAnimationSpeed.Unsubscribe(_onSpeed);
    }
    _onPlay = _onSequence = _onSpeed = 0;
}

// The speed of -1 selects the entry's own defaultSpeed in PlayEntry.
void CharacterAnimation::Start() { PlayAnimation(clipNameOnStart, -1); }

// A linear search that returns the first match, so a later entry with a duplicate name is never
// reached. The pointer refers into clips and is valid only until that vector changes.
const FighterClip* CharacterAnimation::FindClip(const std::string& clipName) const {
    for (const FighterClip& clip : clips)
        if (clip.clipName == clipName) return &clip;
    return nullptr;
}

const FighterClip& CharacterAnimation::RequireClip(const std::string& clipName) const {
    const FighterClip* entry = FindClip(clipName);
    if (!entry) throw Engine::NullReferenceError("CharacterAnimation: Can't find clip with name " + clipName + " in clips.");
    return *entry;
}

// A speed of 1.5 is used as given, while 0 or -1 falls back to defaultSpeed. Null means nothing
// started, because the player, the clip or the state is absent.
Engine::ClipState* CharacterAnimation::PlayEntry(const FighterClip& entry, float speed) {
    Engine::ClipPlayer* player = _clipPlayer.Get();
    if (!player || !entry.animationClip) return nullptr;
    Engine::ClipState* state = player->Play(entry.animationClip, entry.fadeDuration, entry.fadeMode);
    if (state) state->SetSpeed(speed > 0 ? speed : entry.defaultSpeed);
    return state;
}

void CharacterAnimation::PlayAnimation(const std::string& clipName, float speed) {
    const FighterClip* entry = FindClip(clipName);
    if (!entry) return;
    Engine::ClipPlayer* player = _clipPlayer.Get();
    // Stopping first makes a repeated request, such as a second identical hit, start from the
    // beginning.
    if (player && entry->animationClip && player->IsPlaying(*entry->animationClip)) player->Stop();
    PlayEntry(*entry, speed);
}

void CharacterAnimation::PlayAnimationSequence(const std::string& clip1Name, const std::string& clip2Name, float speed) {
    const FighterClip& first = RequireClip(clip1Name);
    Engine::ClipState* state = PlayEntry(first, speed);
    if (!state) return;
    // The callback may run after this component is gone, so it holds a Handle and checks it
    // instead of capturing this. clip2Name is copied because the reference parameter does not
    // outlive the call.
    Engine::Handle<CharacterAnimation> self(this);
    state->SetOnEnd([self, clip2Name, speed] {
        CharacterAnimation* animation = self.Get();
        if (!animation) return;
        // The second name is looked up only now, so an unknown one throws when the first clip
        // ends, not when the sequence is requested.
        animation->PlayEntry(animation->RequireClip(clip2Name), speed);
    });
}

// Changes only the state playing now, and passes the value on without PlayEntry's fallback for
// speeds of 0 or below.
void CharacterAnimation::UpdateAnimationSpeed(float speed) {
    if (Engine::ClipPlayer* player = _clipPlayer.Get())
        if (Engine::ClipState* state = player->CurrentState()) state->SetSpeed(speed);
}

}  // namespace Scorvale
