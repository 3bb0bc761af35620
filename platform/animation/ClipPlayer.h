#pragma once
// Plays clips on the figure under its object: every frame (in scaled time) each playing clip moves
// on by its speed, the clips are mixed by their weights and the mix poses the parts the clips
// name (a part no clip names is left alone). Playing a clip with a fade raises its weight from 0
// to 1 over the fade while every other clip fades out (while the weights add up to less than 1,
// the rest is the part's pose of the frame before, so a fade from a stopped figure is smooth); a clip that is not looped stops at its
// last pose and stays there until something else plays.
//
// Only the clip played last (the current state) calls out: its events are raised as the clip
// passes them, each once per pass, and its end-of-clip callback runs once when it first reaches
// its end. A clip that fades out says nothing more, so a strike cut short by a new clip never
// lands twice. Callbacks may play or stop clips on this player; the walk over the events then
// stops for this frame.
//
// Nothing here needs a window: the player runs headless, and the game's logic may wait on its
// events.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace Engine {

class SceneObject;

// How a new clip treats the ones playing: both fade every other clip out (one layer only).
enum class FadeMode : int { StopSameLayer = 0, StopAll = 4 };

class ClipState {
public:
    explicit ClipState(std::shared_ptr<const AnimationClip> clip) : _clip(std::move(clip)) {}

    [[nodiscard]] const AnimationClip& Clip() const { return *_clip; }
    [[nodiscard]] const std::shared_ptr<const AnimationClip>& ClipPtr() const { return _clip; }
    // Seconds into the clip (within [0, length]).
    [[nodiscard]] float Time() const { return _time; }
    void SetTime(float seconds);
    // 1 is the clip's own pace; 0 holds it; below 0 counts as 0.
    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }
    [[nodiscard]] float Weight() const { return _weight; }
    // Whether a clip that is not looped has reached its end.
    [[nodiscard]] bool Ended() const { return _ended; }
    // Runs once, the first time the clip reaches its end while it is the current state.
    void SetOnEnd(std::function<void()> callback) { _onEnd.Set(std::move(callback)); }

private:
    friend class ClipPlayer;
    std::shared_ptr<const AnimationClip> _clip;
    float _time = 0;
    float _speed = 1;
    float _weight = 0;
    float _fadeRate = 0;  // weight per second; < 0 fades out
    float _eventsFrom = -1;  // events after this time are still to be raised in this pass
    bool _ended = false;
    bool _stopping = false;
    OneShot<> _onEnd;
    std::vector<Handle<SceneObject>> _parts;  // per track, the part it posed
    std::uint64_t _id = 0;  // the player's number for it, never reused there
    std::vector<std::size_t> _mixOf;  // per track, its part's place in the player's mix
    const ClipTrack* _arrangedTracks = nullptr;  // the clip's tracks _mixOf was made for
    float _posedTime = 0, _posedWeight = 0;  // as the last pose read them
};

class ClipPlayer : public Component {
public:
    // Starts (or, when it already plays, goes on with) a clip, fading it in over fadeDuration
    // seconds (0: at once) and every other clip out. A clip that has ended starts again from its
    // beginning. Returns its state, valid until the clip is stopped or has faded out.
    ClipState* Play(std::shared_ptr<const AnimationClip> clip, float fadeDuration = 0,
                    FadeMode mode = FadeMode::StopSameLayer);
    // Stops every clip at once; the parts keep their current pose.
    void Stop();
    // The state of the clip (playing or fading), or null.
    [[nodiscard]] ClipState* StateOf(const AnimationClip& clip) const;
    [[nodiscard]] bool IsPlaying(const AnimationClip& clip) const { return StateOf(clip) != nullptr; }
    // The clip played last, or null.
    [[nodiscard]] ClipState* CurrentState() const;
    [[nodiscard]] std::size_t StateCount() const { return _states.size(); }

    // The events of the current clip, as it passes them.
    Event<const ClipEvent&> EventClipEvent;

    // Moves every clip on by `seconds` (times its speed), raises what was passed, poses the parts.
    // Update does this with the frame's scaled time.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    void RaisePassed(const std::shared_ptr<ClipState>& state, float from, float to, std::uint64_t serial);
    void ApplyPose();
    Transform* FindPart(const std::string& name);

    // Which parts the weighted states pose, and where each track's pose goes, worked out again
    // only when the weighted states change; false when they did not.
    bool Arrange();
    // Whether the last pose would come out again as it stands on the parts: the same states at the
    // same times and weights, every part fully posed by them and not written since.
    [[nodiscard]] bool PoseHolds() const;

    std::vector<std::shared_ptr<ClipState>> _states;  // the last is the current one
    std::uint64_t _serial = 0;  // counts plays and stops, so a callout can tell it was overtaken
    std::uint64_t _nextStateId = 0;
    std::unordered_map<std::string, Handle<SceneObject>> _parts;
    struct PartMix {
        const std::string* part = nullptr;
        Handle<SceneObject>* found = nullptr;  // the slot of the first state that names it
        float positionWeight = 0, rotationWeight = 0;
        Vector3 position;
        Quaternion rotation = Quaternion::Identity();
        const Transform* posed = nullptr;  // the part the last pose reached, and its version after
        std::uint64_t posedVersion = 0;
    };
    std::vector<PartMix> _mixes;  // one per part, in the order the weighted states first name them
    std::vector<std::uint64_t> _arranged;  // the ids of the weighted states _mixes was made for
    bool _poseWhole = false;  // the last pose reached every part and owed nothing to what it found
};

}  // namespace Engine
