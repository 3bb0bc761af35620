/*
 * Adds each non-null entry of poolData under poolGroupName and later removes the group by that
 * name, so the name must not change in between.
 */
#include "utilities/pools/UpdatePool.h"

#include "utilities/settings/ServiceLookup.h"

namespace Scorvale::Utilities {

void UpdatePool::Awake() {
    _asyncPooler = ResolveOptional<AsyncPooler>();
    if (!_asyncPooler) return;
    for (const auto& data : poolData)
        if (data) _asyncPooler->AddToPool(poolGroupName, data->spawnedObjects);
}

void UpdatePool::OnDestroy() {
    if (_asyncPooler) _asyncPooler->RemoveFromPool(poolGroupName);
}

}  // namespace Scorvale::Utilities
