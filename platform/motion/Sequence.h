#pragma once
// A tween made of tweens and callbacks placed on one timeline.
//
// Placement (seconds on the sequence's timeline):
//   Append(t)         at the current end of the sequence
//   Join(t)           at the start of the last appended, joined or inserted tween
//   Insert(time, t)   at `time`
//   AppendInterval(s) lengthens the sequence by s
//   PrependInterval(s) shifts everything by s
//   AppendCallback(f) runs f when the timeline passes the current end
// A child's delay and loops take part in its length (endless loops count as one). Children
// are taken out of the engine and owned by the sequence; their own time-scale setting is
// ignored. A child's start value is read when the timeline first reaches it. Callbacks run
// when the timeline passes them going forward. The sequence's ease (linear by default) shapes
// its timeline. Loops: Restart rewinds every child to its start; Yoyo plays the timeline back.
// A child whose target is destroyed is skipped; the sequence goes on.
#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/Tween.h"

namespace Engine {

class Sequence final : public Tween {
public:
    // An empty sequence in the current runtime's tween engine.
    static Sequence& Create();

    // The tween must be a fresh top-level tween (not started, not in a sequence, not this);
    // otherwise std::invalid_argument.
    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atSeconds, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }

    Sequence();
    ~Sequence() override;

protected:
    void Startup() override {}
    void Render(float position, int loop) override;

private:
    struct Child {
        std::unique_ptr<Tween> tween;
        double at;
    };
    struct Callback {
        double at;
        std::function<void()> callback;
    };
    void Place(double at, Tween& tween);
    void RenderTimeline(double time);
    void RewindChildren();
    void Rewind() override;
    void OnKilled() override;

    std::vector<Child> _children;
    std::vector<Callback> _callbacks;
    double _lastInsertAt = 0;
    double _lastTime = -1;  // -1: nothing rendered in this pass
    int _lastLoop = 0;
};

}  // namespace Engine
