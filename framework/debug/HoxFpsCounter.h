#pragma once
// Smoothed frames per second and milliseconds per frame: each Update moves the kept frame time a
// tenth of the way to the new one.
#include <string>

#include "platform/text/Culture.h"
#include "platform/text/TextFormat.h"

namespace Hoxmire {

class HoxFpsCounter {
public:
    void Update(float aDeltaTime) {
        _deltaTime += (aDeltaTime - _deltaTime) * 0.1f;
        _msec = _deltaTime * 1000.0f;
        _fps = _deltaTime > 0 ? 1.0f / _deltaTime : 0.0f;
    }
    [[nodiscard]] float Fps() const { return _fps; }
    [[nodiscard]] float Ms() const { return _msec; }
    // "0.0" in the current culture.
    [[nodiscard]] std::string FpsStr() const { return Format1(_fps); }
    [[nodiscard]] std::string MsStr() const { return Format1(_msec); }
    [[nodiscard]] float DeltaTime() const { return _deltaTime; }

private:
    static std::string Format1(float value) { return Engine::FormatNumber(value, "0.0", Engine::Culture::Current()); }
    float _deltaTime = 0;
    float _msec = 0;
    float _fps = 0;
};

}  // namespace Hoxmire
