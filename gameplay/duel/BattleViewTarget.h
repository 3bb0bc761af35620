#pragma once
// The battle shot's follow target: keeps itself halfway between the two fighters along x (its own
// height and depth stay), so the battle camera keeps both in frame wherever their walks take them.
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace Scorvale {

class BattleViewTarget : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> first;
    Engine::Handle<Engine::SceneObject> second;

    static void DescribeFields(Engine::FieldTable<BattleViewTarget>& t) {
        t.Field("first", &BattleViewTarget::first).Field("second", &BattleViewTarget::second);
    }

protected:
    void LateUpdate() override;
};

}  // namespace Scorvale
