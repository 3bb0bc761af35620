#pragma once
// Fill pools from presets a few items per frame: HoxPoolLoader as a routine of a scene component,
// HoxPoolLoaderSystem as a framework system advanced by its Execute. Each item becomes one pool
// with all its initial instances at once. A loader may be started again once it completed; it
// then adds the presets' pools a second time under a new "Pools" holder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/IExecuteSystem.h"
#include "framework/core/ISystem.h"
#include "framework/pools/HoxPoolPreset.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace Hoxmire {

// The walk over the presets' items shared by both loaders.
class HoxPoolLoading {
public:
    // Makes the "Pools" holder and rewinds to the first item; false (with an assertion) when
    // there is nothing to load.
    bool Begin(const std::vector<std::shared_ptr<HoxPoolPreset>>& pools, std::string_view nothingMessage);
    // Adds up to countPerStep pools; true when every item is in.
    bool Step(int countPerStep);
    [[nodiscard]] float Progress() const { return _count > 0 ? static_cast<float>(_current) / static_cast<float>(_count) : 1.0f; }

private:
    const std::vector<std::shared_ptr<HoxPoolPreset>>* _pools = nullptr;
    int _currentPoolIndex = 0;
    int _currentItemIndex = 0;
    int _current = 0;
    int _count = 0;
};

class HoxPoolLoader : public Engine::Component {
public:
    Engine::Event<HoxPoolLoader&> EventStart;
    Engine::Event<HoxPoolLoader&> EventComplete;
    Engine::Event<HoxPoolLoader&, float> EventProcess;

    std::vector<std::shared_ptr<HoxPoolPreset>> pools;
    int countPerStep = 5;
    bool loadOnStart = false;

    static void DescribeFields(Engine::FieldTable<HoxPoolLoader>& t) {
        t.Field("pools", &HoxPoolLoader::pools)
            .Field("countPerStep", &HoxPoolLoader::countPerStep)
            .Field("loadOnStart", &HoxPoolLoader::loadOnStart);
    }

    // Nothing while a loading runs.
    HoxPoolLoader& StartLoading();
    HoxPoolLoader& OnStart(std::function<void(HoxPoolLoader&)> aCallback);
    HoxPoolLoader& OnComplete(std::function<void(HoxPoolLoader&)> aCallback);
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

protected:
    void Start() override {
        if (loadOnStart) StartLoading();
    }

private:
    Engine::Routine Load();

    HoxPoolLoading _loading;
    bool _isStarted = false;
    Engine::OneShot<HoxPoolLoader&> _startCallback;
    Engine::OneShot<HoxPoolLoader&> _completeCallback;
};

class HoxPoolLoaderSystem : public ISystem, public IExecuteSystem {
public:
    Engine::Event<HoxPoolLoaderSystem&> EventStart;
    Engine::Event<HoxPoolLoaderSystem&> EventComplete;
    Engine::Event<HoxPoolLoaderSystem&, float> EventProcess;

    std::vector<std::shared_ptr<HoxPoolPreset>> pools;
    int countPerStep = 5;

    // Loads a preset by resource path and appends it; a path that loads none is an assertion and
    // appends nothing.
    HoxPoolLoaderSystem& AddPreset(std::string_view aFileName);
    // A warning while a loading runs.
    HoxPoolLoaderSystem& StartLoading();
    HoxPoolLoaderSystem& OnStart(std::function<void(HoxPoolLoaderSystem&)> aCallback);
    HoxPoolLoaderSystem& OnComplete(std::function<void(HoxPoolLoaderSystem&)> aCallback);
    [[nodiscard]] bool IsStarted() const { return _isStarted; }

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override;

private:
    HoxPoolLoading _loading;
    bool _isStarted = false;
    Engine::OneShot<HoxPoolLoaderSystem&> _startCallback;
    Engine::OneShot<HoxPoolLoaderSystem&> _completeCallback;
};

}  // namespace Hoxmire
