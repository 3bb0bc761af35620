#pragma once
// Weak references to tweens, the form in which game code keeps them.
#include <cstddef>
#include <memory>

#include "platform/motion/Tween.h"

namespace Engine {

// A weak reference to a tween: every operation on a killed, completed or never set tween does
// nothing (and the queries answer false or null).
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    TweenHandle(Tween& tween) : _tween(&tween), _token(tween.Token()) {}
    TweenHandle(Tween* tween) : _tween(tween), _token(tween ? tween->Token() : nullptr) {}

    [[nodiscard]] Tween* Get() const { return (_token && _token->alive) ? _tween : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool IsActive() const { return Get() != nullptr; }
    [[nodiscard]] bool IsPlaying() const { return Get() && _tween->IsPlaying(); }

    void Kill(bool complete = false) {
        if (Tween* t = Get()) t->Kill(complete);
    }
    void Complete() {
        if (Tween* t = Get()) t->Complete();
    }
    void Pause() {
        if (Tween* t = Get()) t->Pause();
    }
    void Play() {
        if (Tween* t = Get()) t->Play();
    }
    void Restart() {
        if (Tween* t = Get()) t->Restart();
    }
    void Reset() {
        _tween = nullptr;
        _token.reset();
    }

private:
    Tween* _tween = nullptr;
    std::shared_ptr<LifeToken> _token;
};

}  // namespace Engine
