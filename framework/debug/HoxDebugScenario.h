#pragma once
// A scenario that times its systems, for development (the game creates none). It keeps a scene
// object whose name shows its counts and the last frame's execute time; nested debug scenarios'
// objects sit under it. Timing uses the real clock, so it never feeds game logic.
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/HoxBaseScenario.h"
#include "framework/core/HoxSystemInfo.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Hoxmire {

class HoxDebugScenario : public HoxBaseScenario {
public:
    // Records are cleared on frames that are a multiple of this.
    static inline std::int32_t avgResetDuration = INT_MAX;

    // Needs a running Engine::Runtime: it creates its scene object in the active scene.
    explicit HoxDebugScenario(std::string name);
    ~HoxDebugScenario() override;

    bool isPaused = false;

    using HoxBaseScenario::Add;
    using HoxBaseScenario::Remove;
    ISystem* Add(ISystem* system, std::int32_t priority = 0) override;
    ISystem* Remove(ISystem* system) override;
    void Initialize() override;
    void Execute() override;

    [[nodiscard]] Engine::SceneObject* Container() const { return _container.Get(); }
    [[nodiscard]] int TotalInitializeSystemsCount() const;
    [[nodiscard]] int TotalExecuteSystemsCount() const;
    // Milliseconds of the last Execute.
    [[nodiscard]] double TotalDuration() const { return _totalDuration; }
    [[nodiscard]] const std::vector<std::unique_ptr<HoxSystemInfo>>& InitializeSystemsInfos() const {
        return _initializeSystemsInfos;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<HoxSystemInfo>>& ExecuteSystemInfos() const {
        return _executeSystemsInfos;
    }
    void ResetRecords();

private:
    HoxSystemInfo* InfoOf(const std::vector<std::unique_ptr<HoxSystemInfo>>& infos, const void* system) const;
    double TimeMilliseconds(const std::function<void()>& call);

    Engine::Handle<Engine::SceneObject> _container;
    double _totalDuration = 0;
    std::vector<std::unique_ptr<HoxSystemInfo>> _initializeSystemsInfos;
    std::vector<std::unique_ptr<HoxSystemInfo>> _executeSystemsInfos;
};

}  // namespace Hoxmire
