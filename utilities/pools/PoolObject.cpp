/*
 * Deactivates the instance through the base reset, then hands it to the pooler looked up in Awake.
 */
#include "utilities/pools/PoolObject.h"

#include "utilities/settings/ServiceLookup.h"

namespace Scorvale::Utilities {

void PoolObject::Awake() { _asyncPooler = ResolveOptional<AsyncPooler>(); }

void PoolObject::OnObjectReset() {
    BasePoolObject::OnObjectReset();
    if (_asyncPooler) _asyncPooler->ReturnToThePool(this);
}

}  // namespace Scorvale::Utilities
