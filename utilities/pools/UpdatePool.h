#pragma once
// Hands a scene's pool lists to the pooler as one named group: added when this component is
// created, removed when it is destroyed (with its scene, for a level). Without a pooler in the
// injection container neither step touches any pool.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "utilities/pools/AsyncPooler.h"
#include "utilities/pools/PoolData.h"

namespace Scorvale::Utilities {

class UpdatePool : public Engine::Component {
public:
    std::string poolGroupName = "ScenePool";
    std::vector<std::shared_ptr<PoolData>> poolData;

    static void DescribeFields(Engine::FieldTable<UpdatePool>& t) {
        t.Field("poolGroupName", &UpdatePool::poolGroupName).Field("poolData", &UpdatePool::poolData);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<AsyncPooler> _asyncPooler;
};

}  // namespace Scorvale::Utilities
