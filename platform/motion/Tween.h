#pragma once
// Tweens: values animated over time by the tween engine (a FrameSystem of the runtime).
//
//   Engine::TweenHandle h = Engine::Tween::LocalMove(t, {0, 1, 0}, 0.5f)
//       .SetEase(Engine::Ease::OutBack).SetDelay(0.25f).OnComplete([] { ... });
//   h.Kill();  // never runs OnComplete
//
// Timing contract
// - A tween is owned by the engine; game code keeps TweenHandle (weak).
// - It advances in the update phase (FrameSystem::OnUpdate, after the components' Update) by
//   the scaled frame delta, or the unscaled one after SetUpdate(true). A tween created during
//   frame N first advances in frame N + 1, so it sees a whole frame delta as its first step.
// - Its delay runs first; then it starts: the start value is read from the getter (so a from-to
//   helper that set the value at the call is honoured), OnStart runs, and the value moves.
// - Fluent setters return the tween itself and must be called in the frame it was created (or
//   at least before it starts); setters of tweens inside a sequence must come before Append.
// - A tween ends by completing (OnComplete, then OnKill) or by a kill (OnKill only). A tween
//   whose target (SetTarget, or the shortcut's object) is destroyed is killed without a word
//   at its next update (OnKill only). A getter or setter that throws is logged and the tween
//   killed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/motion/Ease.h"
#include "platform/core/Handle.h"

namespace Engine {

class Transform;
class Sequence;
class TweenEngine;
template <class T>
class Tweener;
struct Vector3;

// Stored numbers are part of the data format.
enum class LoopType : int {
    Restart = 0,      // every loop runs start -> end
    Yoyo = 1,         // odd loops run back, as the forward loop played in reverse
    Incremental = 2,  // every loop continues from where the last ended by the same change
};

class Tween {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    // ---- creation (in the current runtime's tween engine)
    template <class T>
    static Tweener<T>& To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);
    // Shortcuts on a transform; their target is the transform (TweenEngine::Kill(&t)), and they stop
    // when its object is destroyed.
    static Tweener<Vector3>& Move(Transform& t, Vector3 endPosition, float duration);
    static Tweener<Vector3>& LocalMove(Transform& t, Vector3 endPosition, float duration);
    // Euler angles in degrees, each axis the shortest way round (or by the full angles with
    // SetRelative, and continuing with Incremental loops).
    static Tweener<Vector3>& Rotate(Transform& t, Vector3 endEulerAngles, float duration);
    static Tweener<Vector3>& LocalRotate(Transform& t, Vector3 endEulerAngles, float duration);
    static Tweener<Vector3>& Scale(Transform& t, Vector3 endScale, float duration);
    static Tweener<Vector3>& Scale(Transform& t, float endScale, float duration);
    // Blendable: adds its change on top of whatever else moves the value, so several run
    // together; they tween the offset from 0 to `by` (Yoyo loops bring it back to 0).
    static Tweener<Vector3>& ScaleBy(Transform& t, Vector3 by, float duration);
    static Tweener<Vector3>& LocalRotateBy(Transform& t, Vector3 byEulerAngles, float duration);
    // Jumps to the end position in `jumps` arcs of height `power` above the straight path.
    static Tweener<Vector3>& Jump(Transform& t, Vector3 endPosition, float power, int jumps, float duration);
    static Tweener<Vector3>& LocalJump(Transform& t, Vector3 endPosition, float power, int jumps, float duration);
    // The hook for UI types' fade and fill shortcuts: a float tween with the object as target.
    static Tweener<float>& Fade(const EngineObject& target, std::function<float()> getter,
                                std::function<void(float)> setter, float endValue, float duration);

    // ---- settings (fluent)
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float amplitudeOrOvershoot, float period = 0);
    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(float seconds);
    // loops: -1 endless (treated as 1 inside a sequence); 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTarget(const EngineObject* target);
    Tween& SetTarget(const Transform* target);
    Tween& SetId(std::string id);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // ---- control (a tween inside a sequence is controlled through its sequence: these do
    // nothing on it)
    // Ends the tween; with complete, first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop (of the current loop when endless), runs OnComplete
    // and ends.
    void Complete();
    void Pause();
    void Play();
    // Back to the start of its delay and playing; values return to the start values.
    void Restart();

    // ---- state
    [[nodiscard]] bool IsActive() const { return _token->alive; }
    [[nodiscard]] bool IsPlaying() const { return IsActive() && _playing; }
    [[nodiscard]] bool IsStarted() const { return _started; }
    [[nodiscard]] bool IsNested() const { return _parent != nullptr; }
    // One loop without the delay.
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] float Delay() const { return _delay; }
    [[nodiscard]] int Loops() const { return _loops; }
    [[nodiscard]] LoopType GetLoopType() const { return _loopType; }
    [[nodiscard]] int CompletedLoops() const { return _completedLoops; }
    [[nodiscard]] bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const void* Target() const { return _targetId; }
    [[nodiscard]] const std::shared_ptr<LifeToken>& Token() const { return _token; }

protected:
    Tween();
    // Reads the start values; runs once, when the delay is over.
    virtual void Startup() = 0;
    // Renders the state at `position` seconds into loop `loop` (0-based) of a started tween.
    virtual void Render(float position, int loop) = 0;
    // Called by a sequence whose children must not run endless loops.
    [[nodiscard]] int EffectiveLoops() const { return (_loops < 0 && _parent) ? 1 : _loops; }
    // Delay plus all loops; infinity when endless.
    [[nodiscard]] float FullDuration() const;
    // Eased progress (0..1, may overshoot) at normalised time u.
    [[nodiscard]] float EaseAt(float u) const;
    void SetDuration(float seconds) { _duration = seconds < 0 ? 0 : seconds; }
    [[nodiscard]] bool TargetDead() const { return _targetToken && !_targetToken->alive; }
    bool _relative = false;
    Ease _ease = Ease::Unset;

private:
    friend class TweenEngine;
    friend class Sequence;
    // Hands a new tween to the current runtime's engine.
    static Tween& Register(std::unique_ptr<Tween> tween);
    // Back to the start values (a started tween); sequences rewind their children.
    virtual void Rewind() { Render(0, 0); }
    virtual void OnKilled() {}
    // Moves the tween to `fullTime` seconds since its delay began (delay included).
    // Returns true when that reached the end of the last loop.
    bool GotoFull(double fullTime);
    // One update of a top-level tween.
    void Advance(float delta);
    // Sequence children: renders at a child-local time; negative = not reached.
    void GotoAsChild(double localTime);
    void MarkKilled();
    void Finish(bool runComplete);

    float _duration = 0;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    EaseParams _easeParams;
    EaseCurve _curve;
    bool _ignoreTimeScale = false;
    std::string _id;
    const void* _targetId = nullptr;
    std::shared_ptr<LifeToken> _targetToken;
    std::function<void()> _onStart, _onUpdate, _onComplete, _onKill;

    std::shared_ptr<LifeToken> _token = std::make_shared<LifeToken>();
    Sequence* _parent = nullptr;
    std::uint64_t _createdFrame = 0;
    double _fullTime = 0;
    bool _rendered = false;  // rendered at _fullTime (children)
    bool _started = false;
    bool _playing = true;
    bool _finished = false;  // reached the end as a child of the current sequence pass
    int _completedLoops = 0;
};

}  // namespace Engine

#include "platform/motion/TweenHandle.h"
#include "platform/motion/Tweener.h"
