#pragma once
// A tween of one value of type T through a getter and a setter.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/motion/Tween.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {

namespace Detail {
// start + change x progress, per value type. Whole-number types step through whole values
// (nearest, halves to even).
template <class T>
struct TweenMath {
    static T Change(const T& from, const T& to) { return to - from; }
    static T At(const T& start, const T& change, double progress) {
        return start + change * static_cast<float>(progress);
    }
};
template <>
struct TweenMath<double> {
    static double Change(double from, double to) { return to - from; }
    static double At(double start, double change, double progress) { return start + change * progress; }
};
template <>
struct TweenMath<int> {
    static int Change(int from, int to) { return to - from; }
    static int At(int start, int change, double progress) {
        return static_cast<int>(Mathf::RoundToEven(static_cast<double>(start) + static_cast<double>(change) * progress));
    }
};
template <>
struct TweenMath<std::int64_t> {
    static std::int64_t Change(std::int64_t from, std::int64_t to) { return to - from; }
    static std::int64_t At(std::int64_t start, std::int64_t change, double progress) {
        return static_cast<std::int64_t>(
            Mathf::RoundToEven(static_cast<double>(start) + static_cast<double>(change) * progress));
    }
};
}  // namespace Detail

// Supported T: float, double, int, std::int64_t, Vector2, Vector3, Color. Create with Tween::To.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endValue(endValue) {
        SetDuration(duration);
    }

    // Valid once started.
    [[nodiscard]] const T& StartValue() const { return _start; }
    [[nodiscard]] const T& EndValue() const { return _endValue; }

protected:
    void Startup() override {
        _start = _getter();
        const T end = _relative ? static_cast<T>(_start + _endValue) : _endValue;
        _change = Detail::TweenMath<T>::Change(_start, end);
        AdjustChange(_change);
    }
    void Render(float position, int loop) override {
        float u = Duration() > 0 ? position / Duration() : 1.0f;
        if (GetLoopType() == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
        double progress = EaseAt(u);
        if (GetLoopType() == LoopType::Incremental) progress += loop;
        _setter(ValueAt(progress));
    }
    // The value at a progress (0 start, 1 end, k + p in incremental loop k).
    virtual T ValueAt(double progress) const { return Detail::TweenMath<T>::At(_start, _change, progress); }
    // Lets a kind of tween reshape the change once the start is known.
    virtual void AdjustChange(T&) {}

    Getter _getter;
    Setter _setter;
    T _endValue;
    T _start{};
    T _change{};
};

template <class T>
Tweener<T>& Tween::To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    return static_cast<Tweener<T>&>(
        Register(std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration)));
}

}  // namespace Engine
