/*
 * Plays child tweens and callbacks along one timeline measured in seconds. Children enter through
 * Place, which takes them from the engine and keeps them sorted by start time. Render turns a
 * position and loop number into an eased timeline time; RenderTimeline then gives children their
 * local times and fires the callbacks just passed. _lastTime and _lastLoop link one render to the
 * next, so a loop change closes the old pass before the new one starts.
 */
#include "platform/motion/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "platform/motion/TweenEngine.h"

namespace Engine {

Sequence::Sequence() { _ease = Ease::Linear; }
Sequence::~Sequence() = default;

Sequence& Sequence::Create() {
    return static_cast<Sequence&>(TweenEngine::Current().Add(std::make_unique<Sequence>()));
}

void Sequence::Place(double at, Tween& tween) {
    if (&tween == this || tween.IsNested() || tween.IsStarted() || !tween.IsActive())
        throw std::invalid_argument("a sequence takes only fresh top-level tweens");
    if (IsStarted()) throw std::invalid_argument("a sequence cannot grow once it has started");
    // Detached only after the checks above, so a tween they refuse stays with the engine.
    std::unique_ptr<Tween> owned = TweenEngine::Current().Detach(tween);
    if (!owned) throw std::invalid_argument("the tween does not belong to the current tween engine");
    owned->_parent = this;
    const double end = at + owned->FullDuration();
    SetDuration(static_cast<float>(std::max<double>(Duration(), end)));
    _lastInsertAt = at;
    // Kept sorted by start time (stable), the order forward rendering walks.
    auto pos = std::upper_bound(_children.begin(), _children.end(), at,
                                [](double value, const Child& c) { return value < c.at; });
    _children.insert(pos, Child{std::move(owned), at});
}

Sequence& Sequence::Append(Tween& tween) {
    Place(Duration(), tween);
    return *this;
}
Sequence& Sequence::Join(Tween& tween) {
    // After appending tweens of 2 s and 1 s, the second starts at 2; joining one of 3 s also
    // places it at 2 and lengthens the sequence to 5.
    Place(_lastInsertAt, tween);
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
    Place(std::max(atSeconds, 0.0f), tween);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    SetDuration(Duration() + std::max(seconds, 0.0f));
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    const double s = std::max(seconds, 0.0f);
    for (Child& c : _children) c.at += s;
    for (Callback& c : _callbacks) c.at += s;
    // Moves along with the children, so a later Join still lines up with the same tween.
    _lastInsertAt += s;
    SetDuration(static_cast<float>(Duration() + s));
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(Duration(), std::move(callback)); }
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    const double at = std::max(atSeconds, 0.0f);
    auto pos = std::upper_bound(_callbacks.begin(), _callbacks.end(), at,
                                [](double value, const Callback& c) { return value < c.at; });
    _callbacks.insert(pos, Callback{at, std::move(callback)});
    if (at > Duration()) SetDuration(static_cast<float>(at));
    return *this;
}

void Sequence::Render(float position, int loop) {
    const bool yoyo = GetLoopType() == LoopType::Yoyo;
    if (loop != _lastLoop) {
        // Close the previous pass in its own direction, then set up the new one.
        const bool wasBackward = yoyo && _lastLoop % 2 == 1;
        RenderTimeline(wasBackward ? 0.0 : Duration());
        // A callback run while closing the pass may have ended this sequence.
        if (!IsActive()) return;
        if (!yoyo) RewindChildren();
        _lastLoop = loop;
    }
    float u = Duration() > 0 ? position / Duration() : 1.0f;
    if (yoyo && loop % 2 == 1) u = 1 - u;
    const double time = static_cast<double>(Duration()) * EaseAt(u);
    RenderTimeline(time);
}

void Sequence::RenderTimeline(double time) {
    // Direction comes from the times, not the loop number, so an ease that swings back also
    // renders in reverse order.
    const bool forward = time >= _lastTime;
    const double last = _lastTime;
    _lastTime = time;
    if (forward) {
        for (std::size_t i = 0; i < _children.size() && IsActive(); ++i)
            _children[i].tween->GotoAsChild(time - _children[i].at);
    } else {
        for (std::size_t i = _children.size(); i-- > 0 && IsActive();)
            _children[i].tween->GotoAsChild(time - _children[i].at);
    }
    if (!forward) return;
    for (std::size_t i = 0; i < _callbacks.size() && IsActive(); ++i) {
        const Callback& c = _callbacks[i];
        if (c.at > last && c.at <= time && c.callback) {
            // Copied because the callback may insert another one, and the vector could then
            // reallocate under the reference c.
            auto callback = c.callback;
            callback();
        }
    }
}

void Sequence::RewindChildren() {
    // A negative local time lies before the child's start. Resetting _lastTime to -1 lets
    // callbacks at 0 fire again, since 0 > -1.
    for (std::size_t i = _children.size(); i-- > 0;) _children[i].tween->GotoAsChild(-1);
    _lastTime = -1;
}

void Sequence::Rewind() {
    RewindChildren();
    _lastLoop = 0;
}

void Sequence::OnKilled() {
    for (Child& c : _children) c.tween->MarkKilled();
}

}  // namespace Engine
