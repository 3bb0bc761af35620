/*
 * Looks up or creates the engine of a runtime, which owns its top-level tweens and advances the
 * active ones on each OnUpdate. Callbacks may add, kill or detach tweens during a pass, so
 * OnUpdate and KillWhere raise _updating, walk by index to a count taken beforehand, and leave
 * removal to Sweep, which does nothing until the counter is back at zero.
 */
#include "platform/motion/TweenEngine.h"

#include <algorithm>
#include <exception>

#include "platform/text/Log.h"

namespace Engine {

TweenEngine& TweenEngine::Current() { return Of(Runtime::Current()); }

TweenEngine& TweenEngine::Of(Runtime& runtime) {
    if (TweenEngine* engine = runtime.FindSystem<TweenEngine>()) return *engine;
    return runtime.AdoptSystem(std::make_unique<TweenEngine>(runtime));
}

TweenEngine::~TweenEngine() {
    // Dropped, not killed: no callbacks run while the runtime goes away.
    for (auto& t : _tweens)
        if (t) t->_token->alive = false;
}

// The returned reference survives growth of _tweens, since only the owning pointers move; it ends
// when Sweep frees the tween.
Tween& TweenEngine::Add(std::unique_ptr<Tween> tween) {
    tween->_createdFrame = _runtime.GetTime().frameCount;
    Tween& ref = *tween;
    _tweens.push_back(std::move(tween));
    return ref;
}

std::unique_ptr<Tween> TweenEngine::Detach(Tween& tween) {
    for (auto& slot : _tweens)
        if (slot.get() == &tween) return std::move(slot);  // the empty slot is swept later
    return nullptr;
}

std::size_t TweenEngine::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t && t->IsActive(); }));
}

// A null target stops here, since KillWhere would match it with tweens whose Target() is null.
int TweenEngine::Kill(const Transform* target, bool complete) {
    if (!target || !Runtime::HasCurrent()) return 0;
    return Current().KillWhere(target, {}, false, false, complete);
}
int TweenEngine::Kill(const EngineObject* target, bool complete) {
    if (!target || !Runtime::HasCurrent()) return 0;
    return Current().KillWhere(target, {}, false, false, complete);
}
int TweenEngine::KillById(std::string_view id, bool complete) {
    if (!Runtime::HasCurrent()) return 0;
    return Current().KillWhere(nullptr, id, true, false, complete);
}
int TweenEngine::KillAll(bool complete) {
    if (!Runtime::HasCurrent()) return 0;
    return Current().KillWhere(nullptr, {}, false, true, complete);
}

int TweenEngine::KillWhere(const void* target, std::string_view id, bool byId, bool all, bool complete) {
    int killed = 0;
    // A counter, not a flag: a kill from a callback inside OnUpdate takes it from 1 to 2 and back
    // to 1, so the inner Sweep returns early and the tween being advanced is not freed under the
    // outer loop.
    ++_updating;
    // By index: completion callbacks may add tweens.
    const std::size_t n = _tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = _tweens[i].get();
        if (!t || !t->IsActive()) continue;
        const bool match = all || (byId ? t->Id() == id : t->Target() == target);
        if (!match) continue;
        Runtime::Guard("tween", [&] { t->Kill(complete); });
        // Ends the tween even if Kill left it active, so that Sweep can remove it.
        if (t->IsActive()) t->MarkKilled();
        ++killed;
    }
    --_updating;
    Sweep();
    return killed;
}

void TweenEngine::OnUpdate() {
    const TimeState& time = _runtime.GetTime();
    ++_updating;
    const std::size_t n = _tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = _tweens[i].get();
        // Add stamps the frame, so a tween added in frame 10 is skipped in frame 10 and first
        // advances in frame 11.
        if (!t || !t->IsActive() || t->_createdFrame >= time.frameCount) continue;
        const float delta = t->IgnoresTimeScale() ? time.unscaledDeltaTime : time.deltaTime;
        try {
            t->Advance(delta);
        } catch (const std::exception& e) {
            Log::Exception(e, "tween");
            // Without this a tween that threw would be advanced again next frame.
            t->MarkKilled();
        } catch (...) {
            Log::Error("tween: unknown exception");
            t->MarkKilled();
        }
    }
    --_updating;
    Sweep();
}

void TweenEngine::OnRuntimeShutdown() {
    for (auto& t : _tweens)
        if (t) t->_token->alive = false;
    Sweep();
}

void TweenEngine::Sweep() {
    if (_updating > 0) return;
    std::vector<std::unique_ptr<Tween>> dead;
    for (auto& t : _tweens)
        if (t && !t->IsActive()) dead.push_back(std::move(t));
    std::erase_if(_tweens, [](const auto& t) { return !t; });
    dead.clear();  // closures may run code; the list is consistent by now
}

}  // namespace Engine
