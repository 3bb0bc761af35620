#pragma once
// Internal: the scene bookkeeping the runtime owns. Not for game code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Engine {

struct Runtime::SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded (and loading) scenes in load order
    Scene* active = nullptr;
    Scene* persistent = nullptr;  // the keep-across-loads scene, made on first use
    int nextHandle = 1;
    SceneBuilder builder;
    std::function<bool(const std::string&)> sceneExists;
    Event<Scene*, Scene*> activeSceneChanged;
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;

    struct Operation {
        std::shared_ptr<AsyncOperation> op;
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Additive;
        Scene* target = nullptr;  // unload: the scene
        int framesWaited = 0;
    };
    std::vector<Operation> operations;

    Scene& Create(const std::string& name) {
        scenes.push_back(std::make_unique<Scene>(name, nextHandle++));
        return *scenes.back();
    }
};

}  // namespace Engine
