#pragma once
// One template's pool within a group: its idle, deactivated instances, oldest first.
#include <deque>
#include <string>

#include "platform/content/AssetReference.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Scorvale::Utilities {

struct PoolItem {
    // Empty for items made on demand by a spawn of an unlisted reference.
    std::string name;
    Engine::AssetReference assetReference;
    std::deque<Engine::Handle<Engine::SceneObject>> objectsQueue;
    // Instances prewarmed when the group is added; 0 for items made on demand.
    int initSize = 0;

    [[nodiscard]] bool CanBeAdded() const { return true; }
    [[nodiscard]] bool CanBeGot() const { return !objectsQueue.empty(); }
};

}  // namespace Scorvale::Utilities
