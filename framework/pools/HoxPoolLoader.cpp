/*
 * Turns the items of a list of presets into pools, a limited number per step, so the work spreads
 * over several frames. Begin counts the items and rewinds, and Step then continues from the saved
 * preset and item indices until the count is reached. The component loader drives Step from a
 * routine and the system loader from Execute; both report progress after each step and completion
 * after the last.
 */
#include "framework/pools/HoxPoolLoader.h"

#include <algorithm>

#include "framework/debug/HoxDebug.h"
#include "framework/pools/HoxPool.h"
#include "platform/content/Resources.h"
#include "platform/core/SceneObject.h"

namespace Hoxmire {

bool HoxPoolLoading::Begin(const std::vector<std::shared_ptr<HoxPoolPreset>>& pools, std::string_view nothingMessage) {
    if (pools.empty()) {
        HoxDebug::Assert(true, nothingMessage);
        return false;
    }
    HoxPool::SetParent(&Engine::SceneObject::Create("Pools")->GetTransform());
    // Only the address is kept, so the caller's vector has to outlive the loading. Both loaders
    // pass their own pools member.
    _pools = &pools;
    _current = 0;
    _count = 0;
    // The total is fixed here, so a preset appended during a loading does not raise it. Null
    // presets count as nothing, as in Step.
    for (const auto& preset : pools)
        if (preset) _count += static_cast<int>(preset->items.size());
    _currentPoolIndex = 0;
    // A loader started again walks its presets from their first item.
    _currentItemIndex = 0;
    return true;
}

bool HoxPoolLoading::Step(int countPerStep) {
    const auto& pools = *_pools;
    // With 12 items and countPerStep 5 the steps add 5, 5 and 2 pools. If the presets hold no
    // items at all, n is 0 and the first step already reports completion.
    const int n = std::min(countPerStep, _count - _current);
    for (int i = 0; i < n; ++i) {
        // Presets with no items (or none at all) are passed over.
        while (_currentPoolIndex < static_cast<int>(pools.size()) &&
               (!pools[static_cast<std::size_t>(_currentPoolIndex)] ||
                _currentItemIndex >= static_cast<int>(pools[static_cast<std::size_t>(_currentPoolIndex)]->items.size()))) {
            ++_currentPoolIndex;
            _currentItemIndex = 0;
        }
        if (_currentPoolIndex >= static_cast<int>(pools.size())) break;
        HoxPool::Add(pools[static_cast<std::size_t>(_currentPoolIndex)]->items[static_cast<std::size_t>(_currentItemIndex)]);
        ++_currentItemIndex;
        ++_current;
    }
    return _current >= _count;
}

// --- HoxPoolLoader ---

HoxPoolLoader& HoxPoolLoader::StartLoading() {
    if (_isStarted) return *this;
    if (!_loading.Begin(pools, "Nothing for pooling!")) return *this;
    // Set before the routine starts, so a second call during the loading returns early and does
    // not rewind the walk.
    _isStarted = true;
    StartRoutine(Load());
    return *this;
}

HoxPoolLoader& HoxPoolLoader::OnStart(std::function<void(HoxPoolLoader&)> aCallback) {
    _startCallback.Set(std::move(aCallback));
    return *this;
}

HoxPoolLoader& HoxPoolLoader::OnComplete(std::function<void(HoxPoolLoader&)> aCallback) {
    _completeCallback.Set(std::move(aCallback));
    return *this;
}

Engine::Routine HoxPoolLoader::Load() {
    // The start event waits one frame, so a callback set by chaining OnStart after StartLoading is
    // still heard.
    co_await Engine::NextFrame{};
    EventStart.Invoke(*this);
    _startCallback.Invoke(*this);
    while (true) {
        const bool done = _loading.Step(countPerStep);
        EventProcess.Invoke(*this, _loading.Progress());
        if (done) break;
        co_await Engine::NextFrame{};
    }
    EventComplete.Invoke(*this);
    _completeCallback.Invoke(*this);
    // Cleared after the completion listeners, so a StartLoading called from one of them does
    // nothing.
    _isStarted = false;
}

// --- HoxPoolLoaderSystem ---

HoxPoolLoaderSystem& HoxPoolLoaderSystem::AddPreset(std::string_view aFileName) {
    auto preset = Engine::Resources::Load<HoxPoolPreset>(aFileName);
    if (!preset) {
        HoxDebug::Assert(true, "Can't load `" + std::string(aFileName) + "` pool asset!");
        return *this;
    }
    pools.push_back(std::move(preset));
    return *this;
}

HoxPoolLoaderSystem& HoxPoolLoaderSystem::StartLoading() {
    if (_isStarted) {
        HoxDebug::Editor::Warning("Already started!");
        return *this;
    }
    if (!_loading.Begin(pools, "Nothig for loading!")) return *this;
    // Raised within this call, unlike in HoxPoolLoader, so OnStart has to be set before
    // StartLoading to be heard.
    EventStart.Invoke(*this);
    _startCallback.Invoke(*this);
    _isStarted = true;
    return *this;
}

HoxPoolLoaderSystem& HoxPoolLoaderSystem::OnStart(std::function<void(HoxPoolLoaderSystem&)> aCallback) {
    _startCallback.Set(std::move(aCallback));
    return *this;
}

HoxPoolLoaderSystem& HoxPoolLoaderSystem::OnComplete(std::function<void(HoxPoolLoaderSystem&)> aCallback) {
    _completeCallback.Set(std::move(aCallback));
    return *this;
}

void HoxPoolLoaderSystem::Execute() {
    if (!_isStarted) return;
    const bool done = _loading.Step(countPerStep);
    EventProcess.Invoke(*this, _loading.Progress());
    if (!done) return;
    // Cleared before the completion listeners, so one of them may start the next loading at once.
    _isStarted = false;
    EventComplete.Invoke(*this);
    _completeCallback.Invoke(*this);
}

}  // namespace Hoxmire
