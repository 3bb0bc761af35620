#pragma once
// The level scene's injector: registers the level's hubs in the injection container for the
// scene's lifetime, before any other component of the level is created.
#include <vector>

#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class SceneInjector : public Engine::Component {
public:
    // The level's hubs that its components receive by injection (LevelManagerMaster,
    // ShootMaster); other kinds are refused with an error.
    std::vector<Engine::Handle<Engine::Component>> objectsToInject;

    [[nodiscard]] int ExecutionOrder() const override { return -100000; }

    static void DescribeFields(Engine::FieldTable<SceneInjector>& t) {
        t.Field("objectsToInject", &SceneInjector::objectsToInject);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<void (*)()> _unregister;
};

}  // namespace Scorvale
