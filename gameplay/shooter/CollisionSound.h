#pragma once
// A field object that sounds when a ball of a shot in flight touches it.
#include <string>

#include "framework/inject/InjectTable.h"
#include "platform/physics/Collision.h"
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"

namespace Scorvale {

class ShootMaster;

class CollisionSound : public Engine::Component, public Engine::CollisionListener {
public:
    std::string soundName;

    void OnCollisionEnter(const Engine::Collision& collision) override;

    static void DescribeFields(Engine::FieldTable<CollisionSound>& t) { t.Field("soundName", &CollisionSound::soundName); }
    static void DescribeInjections(Hoxmire::InjectTable<CollisionSound>& t);

protected:
    void Awake() override;

private:
    Engine::Handle<ShootMaster> _shootMaster;
};

}  // namespace Scorvale
