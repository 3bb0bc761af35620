#pragma once
// The tween engine of one runtime: owns the top-level tweens and advances them in the update
// phase. Created on first use and freed with its runtime (pending tweens are dropped at
// shutdown without callbacks).
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/motion/Tween.h"

namespace Engine {

class TweenEngine final : public FrameSystem {
public:
    // The engine of Runtime::Current() (which must exist).
    static TweenEngine& Current();
    static TweenEngine& Of(Runtime& runtime);

    // Kill every top-level tween whose target is that object (shortcuts target their
    // transform); with complete, each first completes. Return how many were killed. Without a
    // runtime they do nothing.
    static int Kill(const Transform* target, bool complete = false);
    static int Kill(const EngineObject* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);

    Tween& Add(std::unique_ptr<Tween> tween);
    // Takes a top-level tween out of the engine (sequences adopt their children this way).
    std::unique_ptr<Tween> Detach(Tween& tween);
    // Active top-level tweens.
    [[nodiscard]] std::size_t ActiveCount() const;

    void OnUpdate() override;
    void OnRuntimeShutdown() override;

    explicit TweenEngine(Runtime& runtime) : _runtime(runtime) {}
    ~TweenEngine() override;

private:
    int KillWhere(const void* target, std::string_view id, bool byId, bool all, bool complete);
    void Sweep();

    Runtime& _runtime;
    std::vector<std::unique_ptr<Tween>> _tweens;
    int _updating = 0;
};

}  // namespace Engine
