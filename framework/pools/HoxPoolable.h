#pragma once
// The component every pooled template carries: it knows its pool and tells listeners when it is
// taken out (then activates its object) and when it goes back (then deactivates it).
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Hoxmire {

class HoxPoolContainer;

class HoxPoolable : public Engine::Component {
public:
    Engine::Event<> EventExtractedFromPool;
    Engine::Event<> EventPlacedToPool;
    // Offered to the object's own code; the pool never raises it.
    Engine::Event<> EventReturnedToPool;

    // The owning pool; null for an object no pool made (or once the pool's registry is gone).
    [[nodiscard]] HoxPoolContainer* Pool() const { return _pool; }
    void SetPool(HoxPoolContainer* pool) { _pool = pool; }

    // Back into its pool; an object no pool owns is left as it is, with a warning.
    HoxPoolable& ReturnToPool();
    // One-shot callbacks for the next extraction or return; each replaces the one before.
    HoxPoolable& OnExtracted(std::function<void()> aCallback);
    HoxPoolable& OnReturned(std::function<void()> aCallback);

    // Called by the pool: callback, event, then the object is switched on (or off).
    void ExtractedFromPool();
    void ReturnedToPool();

protected:
    void OnDestroy() override { _pool = nullptr; }

private:
    HoxPoolContainer* _pool = nullptr;
    Engine::OneShot<> _extractedCallback;
    Engine::OneShot<> _returnedCallback;
};

}  // namespace Hoxmire
