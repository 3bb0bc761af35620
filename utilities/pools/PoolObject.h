#pragma once
// A pooled instance that goes back to the pooler on every reset. Its user (or the group's
// removal) resets it; nothing resets it by time.
#include "platform/core/Handle.h"
#include "utilities/pools/AsyncPooler.h"
#include "utilities/pools/BasePoolObject.h"

namespace Scorvale::Utilities {

class PoolObject : public BasePoolObject {
public:
    void OnObjectReset() override;

protected:
    // Takes the pooler from the injection container (none: a reset only deactivates).
    void Awake() override;

private:
    Engine::Handle<AsyncPooler> _asyncPooler;
};

}  // namespace Scorvale::Utilities
