/*
 * Checks how entities enter and leave families. A registered entity that has the components a node
 * type names gets a node in that type's shared HoxNodeList, and component changes made through the
 * entity, unregistering and destruction keep the list up to date. Lists raise events, hold changes
 * back while locked and reuse removed nodes. The engine's lists are static, so the fixture empties
 * them after each test. At the end a typed HoxSimpleSystem is driven over such a list by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/HoxEngine.h"
#include "framework/core/HoxSimpleSystem.h"
#include "framework/entities/HoxEntity.h"
#include "framework/entities/HoxNode.h"
#include "framework/entities/HoxNodeList.h"
#include "platform/text/CaptureSink.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

using namespace Hoxmire;

namespace {

class Speed : public Engine::Component {
public:
    float value = 0;
};
class Health : public Engine::Component {
public:
    int value = 0;
};

using MoverNode = HoxNode<Speed>;
using UnitNode = HoxNode<Speed, Health>;

class Entities : public ::testing::Test {
protected:
    void TearDown() override {
        // Releasing the lists first means that removing the entities no longer changes them or
        // raises their events, whose handlers refer to locals of a test body that has already
        // ended. A test that asks for another node type has to release it here as well.
        HoxEngine::ReleaseNodes<MoverNode>();
        HoxEngine::ReleaseNodes<UnitNode>();
        for (HoxEntity* e : HoxEngine::Entities()) HoxEngine::RemoveEntity(e);
    }

    // An object with an entity and the given components, not registered.
    HoxEntity* Make(const std::string& name, bool speed, bool health, Engine::Transform* parent = nullptr) {
        // Components go straight onto the object and not through the entity's Add. That is enough
        // because registration comes later and looks at what the object holds by then.
        Engine::SceneObject* o = Engine::SceneObject::Create(name, parent);
        auto* entity = o->AddComponent<HoxEntity>();
        if (speed) o->AddComponent<Speed>();
        if (health) o->AddComponent<Health>();
        return entity;
    }
    // Gives the object names in list order, so one comparison checks both who is a member and in
    // which order they joined.
    template <class N>
    static std::vector<std::string> Names(const HoxNodeList<N>& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]->Entity->GetSceneObject().Name());
        return out;
    }

    Engine::Runtime _runtime;
};

TEST_F(Entities, EntitiesJoinANewFamilyAtOnceAndLaterOnesWhenRegistered) {
    HoxEntity* early = Make("early", true, false);
    // Registered before a MoverNode list exists, so the list has to collect this entity when it is
    // first built. The later entity takes the other path and is offered to a list that is already
    // there.
    HoxEngine::AddEntity(early);
    EXPECT_TRUE(early->IsAddedToEngine());

    auto movers = HoxEngine::GetNodes<MoverNode>();
    EXPECT_EQ(Names(*movers), std::vector<std::string>{"early"});
    EXPECT_EQ((*movers)[0]->Component1.Get(), early->Get<Speed>());

    HoxEntity* late = Make("late", true, false);
    HoxEngine::AddEntity(late);
    EXPECT_EQ(Names(*movers), (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(HoxEngine::GetNodes<MoverNode>(), movers);  // one list for every caller
}

TEST_F(Entities, MembershipFollowsComponentsAddedAndRemovedThroughTheEntity) {
    auto units = HoxEngine::GetNodes<UnitNode>();
    HoxEntity* e = Make("unit", true, false);
    HoxEngine::AddEntity(e);
    EXPECT_EQ(units->Count(), 0);

    // Health completes the pair that UnitNode needs, so the node appears during this call, without
    // a new registration or a frame in between.
    Health* health = e->Add<Health>();
    ASSERT_EQ(units->Count(), 1);
    EXPECT_EQ((*units)[0]->Component2.Get(), health);

    // Losing either component ends the membership; Health is still on the object here.
    EXPECT_NE(e->Remove<Speed>(), nullptr);
    EXPECT_EQ(units->Count(), 0);
    EXPECT_FALSE(e->Has<Speed>());
}

TEST_F(Entities, RemovingOneOfTwoComponentsOfAFamilyTypeKeepsTheMemberOnTheOther) {
    auto movers = HoxEngine::GetNodes<MoverNode>();
    HoxEntity* e = Make("twin", true, false);
    // The object now holds two Speed components, and the node starts out with the first. When that
    // one is removed, the node has to be pointed at the second, or Component1 would go on
    // referring to a removed component.
    Speed* second = e->GetSceneObject().AddComponent<Speed>();
    HoxEngine::AddEntity(e);
    ASSERT_EQ(movers->Count(), 1);
    e->Remove<Speed>();
    ASSERT_EQ(movers->Count(), 1);
    EXPECT_EQ((*movers)[0]->Component1.Get(), second);
}

TEST_F(Entities, NodeAddedHandlersSeeTheListWithoutTheNewNode) {
    auto movers = HoxEngine::GetNodes<MoverNode>();
    std::vector<int> countsSeen;
    // The added event comes before the node joins, and the removed event before it leaves. The
    // handler therefore counts 0 for the first entity and 1 for the second. A handler that walks
    // the list on an added event has to deal with the new node separately.
    movers->EventNodeAdded.Subscribe([&](MoverNode* node) {
        countsSeen.push_back(movers->Count());
        EXPECT_FALSE(movers->Contains(node));
    });
    movers->EventNodeRemoved.Subscribe([&](MoverNode* node) { EXPECT_TRUE(movers->Contains(node)); });
    HoxEntity* a = Make("a", true, false);
    HoxEngine::AddEntity(a);
    HoxEngine::AddEntity(Make("b", true, false));
    HoxEngine::RemoveEntity(a);
    EXPECT_EQ(countsSeen, (std::vector<int>{0, 1}));
    EXPECT_EQ(Names(*movers), std::vector<std::string>{"b"});
}

TEST_F(Entities, ChangesWhileLockedWaitForTheLastUnlock) {
    auto movers = HoxEngine::GetNodes<MoverNode>();
    int added = 0;
    movers->EventNodeAdded.Subscribe([&](MoverNode*) { ++added; });
    movers->Lock();
    // Locks are counted, so two locks need two unlocks. The event waits together with the change:
    // it is raised when the node really joins, not when the entity is registered.
    movers->Lock();
    HoxEngine::AddEntity(Make("a", true, false));
    EXPECT_EQ(movers->Count(), 0);
    movers->Unlock();
    EXPECT_EQ(movers->Count(), 0);
    EXPECT_EQ(added, 0);
    movers->Unlock();
    EXPECT_FALSE(movers->IsLocked());
    EXPECT_EQ(movers->Count(), 1);
    EXPECT_EQ(added, 1);
}

TEST_F(Entities, ARemovedNodeComesBackFromThePoolWithEveryPropertyOverwritten) {
    auto units = HoxEngine::GetNodes<UnitNode>();
    HoxEntity* a = Make("a", true, true);
    HoxEngine::AddEntity(a);
    // The pool keeps the node alive after the list has dropped it, so this pointer stays usable
    // and can be compared with the node the next entity receives.
    UnitNode* node = (*units)[0];
    HoxEngine::RemoveEntity(a);
    EXPECT_FALSE(a->IsAddedToEngine());
    EXPECT_EQ(node->Entity.Get(), a);  // keeps its old values until reused

    HoxEntity* b = Make("b", true, true);
    HoxEngine::AddEntity(b);
    ASSERT_EQ(units->Count(), 1);
    EXPECT_EQ((*units)[0], node);
    // The same node now serves the new entity. A property left out when it is reused would still
    // point at the previous entity or its components.
    EXPECT_EQ(node->Entity.Get(), b);
    EXPECT_EQ(node->Component1.Get(), b->Get<Speed>());
    EXPECT_EQ(node->Component2.Get(), b->Get<Health>());
}

// --- the count never drifts from the contents ---

TEST_F(Entities, RemovingANodeTheListDoesNotHoldChangesNothing) {
    // A list can also be used without the engine. It holds pointers to nodes owned by this test,
    // declared after it.
    HoxNodeList<MoverNode> list;
    MoverNode held, stranger;
    int removedEvents = 0;
    list.EventNodeRemoved.Subscribe([&](MoverNode*) { ++removedEvents; });
    list.Add(&held);
    // Of the three removals only the second finds its node, so there is one event and the count
    // ends at 0. Lowering the count on the other two would take it below zero.
    list.Remove(&stranger);
    list.Remove(&held);
    list.Remove(&held);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(removedEvents, 1);
    // The index is checked against the count, so even element 0 of an empty list throws.
    EXPECT_THROW((void)list[0], std::out_of_range);
}

TEST_F(Entities, ChangesRecordedWhileUnlockAppliesAreNotDropped) {
    HoxNodeList<MoverNode> list;
    MoverNode a, b, c;
    // The first applied add locks and unlocks the list around another add: that inner unlock must
    // apply only its own change, not the outer batch a second time.
    list.EventNodeAdded.Subscribe([&](MoverNode* n) {
        // Reacting to one node alone matters: adding c raises this same event, and without the
        // test the handler would add c again from inside itself without end.
        if (n != &a) return;
        list.Lock();
        list.Add(&c);
        list.Unlock();
    });
    list.Lock();
    list.Add(&a);
    list.Add(&b);
    list.Unlock();
    // Three means that each recorded change was applied once. Replaying the outer batch would add
    // a node twice, and losing a change would leave fewer.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], &c);  // joined inside a's added event, which runs before a joins
    EXPECT_EQ(list[1], &a);
    EXPECT_EQ(list[2], &b);
    EXPECT_FALSE(list.IsLocked());
}

TEST_F(Entities, AnUnlockWithoutALockLeavesTheListUnlocked) {
    HoxNodeList<MoverNode> list;
    MoverNode a;
    // The extra unlock must not take the lock depth below zero. If it did, the Lock that follows
    // would only bring it back to zero, and the add would join at once.
    list.Unlock();
    list.Lock();
    list.Add(&a);
    EXPECT_EQ(list.Count(), 0);
    list.Unlock();
    EXPECT_EQ(list.Count(), 1);
}

// A walk that adds and removes entities and components as it goes, locked or not, ends with the
// list holding exactly the members.
class EntityWalk : public Entities, public ::testing::WithParamInterface<bool> {};

TEST_P(EntityWalk, ListFollowsChangesMadeInsideAWalk) {
    const bool locked = GetParam();
    auto units = HoxEngine::GetNodes<UnitNode>();
    std::vector<HoxEntity*> all;
    for (int i = 0; i < 6; ++i) {
        all.push_back(Make("u" + std::to_string(i), true, true));
        HoxEngine::AddEntity(all.back());
    }
    HoxEntity* joiner = Make("joiner", true, false);
    HoxEngine::AddEntity(joiner);

    if (locked) units->Lock();
    // Going from the last index down means that removing the current node or appending one at the
    // end does not shift the entries still to be visited. This is what makes the walk work without
    // the lock too.
    for (int i = units->Count() - 1; i >= 0; --i) {
        HoxEntity* e = (*units)[i]->Entity.Get();
        const std::string name = e->GetSceneObject().Name();
        if (name == "u1") e->Remove<Health>();        // leaves by a component
        if (name == "u3") HoxEngine::RemoveEntity(e);  // leaves as a whole
        if (name == "u4") joiner->Add<Health>();       // another one joins
        if (name == "u5") e->Add<Health>();            // already a member: no second node
    }
    if (locked) units->Unlock();

    // Six units less u1 and u3 plus the joiner make five, in the same order with or without the
    // lock. The joiner comes last because nodes are appended.
    EXPECT_EQ(Names(*units), (std::vector<std::string>{"u0", "u2", "u4", "u5", "joiner"}));
    EXPECT_EQ(units->Count(), 5);
}

INSTANTIATE_TEST_SUITE_P(LockedAndUnlocked, EntityWalk, ::testing::Bool());

// --- registration walks and lifetime ---

TEST_F(Entities, HierarchyWalksSkipInactiveBranchesAndTheChildFormStopsAtAnObjectWithoutEntity) {
    auto movers = HoxEngine::GetNodes<MoverNode>();
    Engine::SceneObject* root = Engine::SceneObject::Create("Field");
    HoxEntity* a = Make("a", true, false, &root->GetTransform());
    Make("a.child", true, false, &a->GetTransform());
    HoxEntity* off = Make("off", true, false, &root->GetTransform());
    Make("off.child", true, false, &off->GetTransform());
    off->GetSceneObject().SetActive(false);
    Engine::SceneObject* plain = Engine::SceneObject::Create("plain", &root->GetTransform());
    Make("plain.child", true, false, &plain->GetTransform());

    // The walk from a root goes through the whole active tree. Neither the root nor "plain" has an
    // entity, yet plain.child is registered. "off" is inactive, so it is skipped together with its
    // child.
    HoxEngine::AddEntitiesFromHierarchy("Field");
    EXPECT_EQ(Names(*movers), (std::vector<std::string>{"a", "a.child", "plain.child"}));
    HoxEngine::RemoveEntitiesFromHierarchy(root->GetTransform());
    EXPECT_EQ(movers->Count(), 0);

    HoxEntity* top = Make("top", true, false);
    Make("top.child", true, false, &top->GetTransform());
    Engine::SceneObject* gap = Engine::SceneObject::Create("gap", &top->GetTransform());
    Make("gap.child", true, false, &gap->GetTransform());
    // The second argument takes the children in. This form only continues through objects that
    // have an entity, so "gap" ends its branch and gap.child is left out, unlike plain.child
    // above.
    HoxEngine::AddEntity(&top->GetSceneObject(), true);
    EXPECT_EQ(Names(*movers), (std::vector<std::string>{"top", "top.child"}));
}

TEST_F(Entities, AMissingHierarchyNameIsAnErrorLine) {
    Engine::CaptureSink capture;
    // An unknown name is logged and does not throw; the message carries the name that was asked
    // for.
    HoxEngine::AddEntitiesFromHierarchy("Nowhere");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Can't find `Nowhere` object on scene."));
}

TEST_F(Entities, ADestroyedEntityLeavesTheEngineAndItsFamilies) {
    auto movers = HoxEngine::GetNodes<MoverNode>();
    HoxEntity* e = Make("doomed", true, false);
    HoxEngine::AddEntity(e);
    HoxEngine::AddEntity(e);  // a second registration is allowed
    // No RemoveEntity is needed: destroying the object takes the entity out at once, before
    // another frame runs. One destruction also has to undo both registrations, since the engine's
    // list must end up empty.
    Engine::Destroy(&e->GetSceneObject());
    EXPECT_EQ(movers->Count(), 0);
    EXPECT_TRUE(HoxEngine::Entities().empty());
}

TEST_F(Entities, AReleasedListStopsChangingAndTheNextAskBuildsANewOne) {
    auto old = HoxEngine::GetNodes<MoverNode>();
    HoxEngine::AddEntity(Make("a", true, false));
    // The test still holds the old list, so it outlives its release. It keeps the entity it had
    // but is not told of later ones, while the next request builds a new list from the entities
    // registered by then.
    HoxEngine::ReleaseNodes(old);
    HoxEngine::AddEntity(Make("b", true, false));
    EXPECT_EQ(Names(*old), std::vector<std::string>{"a"});
    auto fresh = HoxEngine::GetNodes<MoverNode>();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(Names(*fresh), (std::vector<std::string>{"a", "b"}));
}

}  // namespace

namespace {

// Ticks every unit: records the order and what it was handed.
class UnitSystem : public Hoxmire::HoxSimpleSystem<Speed, Health> {
public:
    // The base class calls this once for each node, with the node's own components, so writing to
    // speed changes the component on the object.
    void UpdateNode(Speed* speed, Health* health) override {
        seen.push_back(speed->GetSceneObject().Name() + (health ? "+health" : ""));
        speed->value += 1;
    }
    std::vector<std::string> seen;
};

TEST_F(Entities, ATypedSimpleSystemWalksItsNodesBackwardsEachFrame) {
    HoxEngine::AddEntity(Make("first", true, true));
    HoxEngine::AddEntity(Make("mover", true, false));  // no Health: not a unit
    HoxEntity* second = Make("second", true, true);
    HoxEngine::AddEntity(second);
    UnitSystem system;
    // The system is not handed to the engine, so the test calls its hooks itself. AddedToEngine
    // comes first so that the system has its node list when it executes.
    system.AddedToEngine();
    system.Execute();
    EXPECT_EQ(system.seen, (std::vector<std::string>{"second+health", "first+health"}));
    EXPECT_EQ(second->GetSceneObject().GetComponent<Speed>()->value, 1);
    system.RemovedFromEngine();
    system.seen.clear();
    system.Execute();  // the list it held no longer changes, but it still walks what it has
    EXPECT_EQ(system.seen.size(), 2u);
}

}  // namespace
