/*
 * Drives a tween's clock and life, leaving the values themselves to the virtual Startup and
 * Render. Advance steps a top-level tween by a delta and GotoAsChild places a sequence child at an
 * absolute time; both go through GotoFull, which turns the time since the delay began into a loop
 * and a position. The transform shortcuts wrap a getter and a setter and hand the new tween to the
 * engine. User callbacks may kill the tween, so the shared alive flag is tested again after they
 * run, before more work is done.
 */
#include "platform/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/math/Quaternion.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/motion/TweenEngine.h"

namespace Engine {

namespace {

// Euler tweens: each axis the shortest way round unless relative.
class AngleTweener final : public Tweener<Vector3> {
public:
    using Tweener<Vector3>::Tweener;

protected:
    void AdjustChange(Vector3& change) override {
        // A relative change is kept whole, so 720 degrees stays two full turns.
        if (_relative) return;
        // Going from 350 to 10 gives a change of -340, which becomes 20.
        change = {Mathf::DeltaAngle(0, change.x), Mathf::DeltaAngle(0, change.y), Mathf::DeltaAngle(0, change.z)};
    }
};

// Straight path plus `jumps` parabolic arcs of height `power` along eased progress.
class JumpTweener final : public Tweener<Vector3> {
public:
    // At least one jump: with 0 the arc phase would stay at 0 and the path would be flat.
    JumpTweener(Getter g, Setter s, Vector3 end, float power, int jumps, float duration)
        : Tweener<Vector3>(std::move(g), std::move(s), end, duration), _power(power), _jumps(std::max(jumps, 1)) {}

protected:
    // The whole part of x counts finished jumps and f runs 0 to 1 within the current one. 4f(1 -
    // f) is 0 at both ends and 1 in the middle: with 2 jumps, progress 0.25 gives x = 0.5 and adds
    // the full power. At progress 1, f is 0, so the path lands on the end value.
    Vector3 ValueAt(double progress) const override {
        Vector3 v = Tweener<Vector3>::ValueAt(progress);
        const double x = progress * _jumps;
        const double f = x - std::floor(x);
        v.y += _power * static_cast<float>(4 * f * (1 - f));
        return v;
    }

private:
    float _power;
    int _jumps;
};

// SetTarget returns a plain Tween, so the typed reference is passed through to the caller.
Tweener<Vector3>& Targeted(Tweener<Vector3>& tween, Transform& t) {
    tween.SetTarget(&t);
    return tween;
}

}  // namespace

Tween::Tween() = default;
// Tells holders of the token that the tween is gone even when it was destroyed without a kill;
// OnKill does not run here.
Tween::~Tween() { _token->alive = false; }

Tween& Tween::Register(std::unique_ptr<Tween> tween) { return TweenEngine::Current().Add(std::move(tween)); }

// ---------------------------------------------------------------- shortcuts

Tweener<Vector3>& Tween::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    // The lambdas hold a bare pointer. The target set here lets Advance and GotoAsChild stop
    // before calling them once the object is dead.
    return Targeted(To<Vector3>([p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration), t);
}

Tweener<Vector3>& Tween::LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Targeted(
        To<Vector3>([p] { return p->LocalPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end, duration), t);
}

Tweener<Vector3>& Tween::Rotate(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    // The cast down is valid because the object registered is the AngleTweener made right here.
    auto& tween = static_cast<Tweener<Vector3>&>(Register(std::make_unique<AngleTweener>(
        [p] { return p->EulerAngles(); }, [p](Vector3 v) { p->SetEulerAngles(v); }, end, duration)));
    return Targeted(tween, t);
}

Tweener<Vector3>& Tween::LocalRotate(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    auto& tween = static_cast<Tweener<Vector3>&>(Register(std::make_unique<AngleTweener>(
        [p] { return p->LocalEulerAngles(); }, [p](Vector3 v) { p->SetLocalEulerAngles(v); }, end, duration)));
    return Targeted(tween, t);
}

Tweener<Vector3>& Tween::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Targeted(
        To<Vector3>([p] { return p->LocalScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, end, duration), t);
}

Tweener<Vector3>& Tween::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

Tweener<Vector3>& Tween::ScaleBy(Transform& t, Vector3 by, float duration) {
    Transform* p = &t;
    // Holds the offset already added, shared by getter and setter. Each write adds just the
    // difference: moving from offset 0.5 to 0.7 adds 0.2, which leaves changes made by other
    // tweens in place.
    auto applied = std::make_shared<Vector3>();
    return Targeted(To<Vector3>(
                        [applied] {
                            *applied = Vector3{};
                            return Vector3{};
                        },
                        [p, applied](Vector3 v) {
                            p->SetLocalScale(p->LocalScale() + (v - *applied));
                            *applied = v;
                        },
                        by, duration),
                    t);
}

Tweener<Vector3>& Tween::LocalRotateBy(Transform& t, Vector3 by, float duration) {
    Transform* p = &t;
    auto applied = std::make_shared<Vector3>();
    return Targeted(To<Vector3>(
                        [applied] {
                            *applied = Vector3{};
                            return Vector3{};
                        },
                        [p, applied](Vector3 v) {
                            // Turns on from the current rotation by the step since the last write,
                            // instead of setting an absolute one.
                            p->SetLocalRotation(p->LocalRotation() * Quaternion::Euler(v - *applied));
                            *applied = v;
                        },
                        by, duration),
                    t);
}

Tweener<Vector3>& Tween::Jump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    Transform* p = &t;
    auto& tween = static_cast<Tweener<Vector3>&>(Register(std::make_unique<JumpTweener>(
        [p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, power, jumps, duration)));
    return Targeted(tween, t);
}

Tweener<Vector3>& Tween::LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration) {
    Transform* p = &t;
    auto& tween = static_cast<Tweener<Vector3>&>(Register(std::make_unique<JumpTweener>(
        [p] { return p->LocalPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end, power, jumps, duration)));
    return Targeted(tween, t);
}

// The tween watches the life of the target alone; whatever else the getter and setter capture must
// outlive it by the caller's care.
Tweener<float>& Tween::Fade(const EngineObject& target, std::function<float()> getter, std::function<void(float)> setter,
                            float end, float duration) {
    auto& tween = To<float>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(&target);
    return tween;
}

// ---------------------------------------------------------------- settings

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    _easeParams = {};
    // EaseAt prefers a curve, so an old one must go or the named ease would have no effect.
    _curve = nullptr;
    return *this;
}
Tween& Tween::SetEase(Ease ease, float amplitudeOrOvershoot, float period) {
    _ease = ease;
    _easeParams = {amplitudeOrOvershoot, period};
    _curve = nullptr;
    return *this;
}
Tween& Tween::SetEase(EaseCurve curve) {
    // An empty curve makes EaseAt fall back to the named ease set earlier.
    _curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 and 0 becomes 1.
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    _relative = relative;
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    _ignoreTimeScale = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTarget(const EngineObject* target) {
    _targetId = target;
    // The token, not the address, tells whether the target still lives. A null target clears both,
    // and the tween then never counts as orphaned.
    _targetToken = target ? target->Token() : nullptr;
    return *this;
}
Tween& Tween::SetTarget(const Transform* target) {
    _targetId = target;
    // A transform's life is judged by the token of its scene object.
    _targetToken = target ? target->GetSceneObject().Token() : nullptr;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    _onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}

// ---------------------------------------------------------------- time

float Tween::FullDuration() const {
    // An endless child counts as one loop, so its length stays finite. A delay of 0.5 and 3 loops
    // of 2 seconds give 6.5.
    const int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return _delay + _duration * static_cast<float>(loops);
}

float Tween::EaseAt(float u) const {
    if (_curve) return _curve(u);
    return Evaluate(_ease, u, _easeParams);
}

bool Tween::GotoFull(double fullTime) {
    // Stored before the delay test, so that time spent in the delay adds up across updates.
    _fullTime = fullTime;
    _rendered = true;
    if (fullTime < _delay) return false;
    if (!_started) {
        _started = true;
        Startup();
        if (_onStart) {
            // Runs a copy, so a callback that sets a new OnStart does not destroy the function
            // being executed.
            auto callback = _onStart;
            callback();
        }
        if (!IsActive()) return false;
    }
    const int loops = EffectiveLoops();
    const double t = fullTime - _delay;
    bool end = false;
    int loop = 0;
    float position = 0;
    // Without a length there is nothing to divide by: the tween ends at once on its last loop,
    // even when endless.
    if (_duration <= 0) {
        loop = loops < 0 ? 0 : loops - 1;
        end = true;
    } else {
        // With delay 0.5, duration 2 and 3 loops, time 4 gives t = 3.5, hence loop 1 at 1.5
        // seconds. Time 6.5 gives loop 3, which is past the last, so loop 2 is rendered at its
        // full 2 seconds.
        loop = static_cast<int>(std::floor(t / _duration));
        position = static_cast<float>(t - static_cast<double>(loop) * _duration);
        if (loops >= 0 && loop >= loops) {
            loop = loops - 1;
            position = _duration;
            end = true;
        }
    }
    _completedLoops = end ? std::max(loops, 1) : loop;
    Render(position, loop);
    return end;
}

void Tween::Advance(float delta) {
    if (!IsActive() || !_playing) return;
    // Tested before GotoFull, which may call the getter and setter on the target.
    if (TargetDead()) {
        MarkKilled();
        return;
    }
    const bool end = GotoFull(_fullTime + delta);
    if (!IsActive()) return;
    // OnUpdate stays silent during the delay.
    if (_started && _onUpdate) {
        auto callback = _onUpdate;
        callback();
        if (!IsActive()) return;
    }
    if (end) Finish(true);
}

void Tween::GotoAsChild(double localTime) {
    if (!IsActive() || TargetDead()) return;
    // The sequence stands before this child: put the start values back and forget the pass, so
    // that entering again renders and can complete again.
    if (localTime < 0) {
        if (_rendered && _started) Rewind();
        _rendered = false;
        _fullTime = 0;
        _finished = false;
        return;
    }
    // Times past the end are clamped to it, so the test below skips a child that already rests
    // there.
    const double full = std::min<double>(localTime, FullDuration());
    if (_rendered && full == _fullTime) return;
    if (full < _delay) {
        // Rewinds just when stepping back from the moving part into the delay; later steps within
        // the delay find _fullTime below it already.
        if (_started && _fullTime >= _delay) Rewind();
        _fullTime = full;
        _rendered = true;
        _finished = false;
        return;
    }
    const bool end = GotoFull(full);
    if (!IsActive()) return;
    if (_onUpdate) {
        auto callback = _onUpdate;
        callback();
        if (!IsActive()) return;
    }
    if (!end) {
        _finished = false;
    } else if (!_finished) {
        // A child that ends is not killed, since the sequence may play it again; the flag keeps
        // OnComplete to one call per pass.
        _finished = true;
        if (_onComplete) {
            auto callback = _onComplete;
            callback();
        }
    }
}

void Tween::MarkKilled() {
    if (!_token->alive) return;
    // Cleared before the hooks run, so a Kill from inside them returns at once and OnKill cannot
    // run twice.
    _token->alive = false;
    OnKilled();
    if (_onKill) {
        auto callback = std::exchange(_onKill, nullptr);
        callback();
    }
}

void Tween::Finish(bool runComplete) {
    if (runComplete && _onComplete && IsActive()) {
        auto callback = _onComplete;
        callback();
    }
    // Does nothing if OnComplete has already killed the tween.
    MarkKilled();
}

// ---------------------------------------------------------------- control

void Tween::Kill(bool complete) {
    if (_parent || !IsActive()) return;
    if (complete) {
        Complete();
        return;
    }
    MarkKilled();
}

void Tween::Complete() {
    if (_parent || !IsActive()) return;
    if (!_started) {
        // Runs Startup and OnStart first, since Render expects a started tween.
        GotoFull(_delay);
        if (!IsActive()) return;
    }
    if (EffectiveLoops() < 0) {
        // An endless tween stops at the end of its current loop: 5 seconds in with duration 2
        // renders the end of loop 2.
        const int loop = _duration > 0 ? std::max(0, static_cast<int>(std::floor((_fullTime - _delay) / _duration))) : 0;
        Render(_duration, loop);
    } else {
        GotoFull(FullDuration());
    }
    if (!IsActive()) return;
    Finish(true);
}

void Tween::Pause() {
    if (!_parent) _playing = false;
}

void Tween::Play() {
    if (!_parent) _playing = true;
}

void Tween::Restart() {
    if (_parent || !IsActive()) return;
    // _started is not cleared here, so GotoFull will not read the start values or run OnStart
    // again, though the delay is waited out anew.
    if (_started) Rewind();
    _fullTime = 0;
    _completedLoops = 0;
    _playing = true;
}

}  // namespace Engine
