#pragma once
// Base of the start-up component: when the engine creates it (Awake), it builds a new injection
// container, makes it the process-wide injector and hands it to Configure.
#include <memory>

#include "framework/inject/HoxInjectContainer.h"
#include "platform/core/Component.h"

namespace Hoxmire {

class HoxAbstractBootstrapper : public Engine::Component {
public:
    virtual void Configure(IInjectContainer& container) = 0;

protected:
    void Awake() override;

private:
    // Shared with HoxInject, which keeps the container alive for the rest of the process.
    std::shared_ptr<HoxInjectContainer> _container;
};

}  // namespace Hoxmire
