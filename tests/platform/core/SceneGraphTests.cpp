// Scene objects, transforms, component lookups, events, scenes and input: the core the game's
// components stand on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using namespace Engine;

namespace {

// The id tells found components apart, since a lookup returns a Base pointer whatever the actual
// class is.
struct Base : Component {
    std::string id;
};
struct Derived : Base {};
struct Unrelated : Component {};

class SceneGraph : public ::testing::Test {
protected:
    Runtime runtime;
};

// Turning and scaling leave small rounding errors, so placements are compared axis by axis with a
// margin of 1e-4.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneGraph, SetParentKeepsTheWorldPlacementOrTheLocalOneWhenAsked) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});

    SceneObject* kept = SceneObject::Create("kept");
    kept->GetTransform().SetPosition({10, 0, 4});
    kept->GetTransform().SetParent(&parent->GetTransform());
    ExpectNear(kept->GetTransform().Position(), {10, 0, 4});
    // Seen from the parent, turned 90 degrees about y and scaled by 2: +z in the world is -x locally.
    ExpectNear(kept->GetTransform().LocalPosition(), {-2, 0, 0});

    SceneObject* local = SceneObject::Create("local");
    local->GetTransform().SetPosition({1, 0, 0});
    local->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(local->GetTransform().LocalPosition(), {1, 0, 0});
    // The local (1, 0, 0) doubled is (2, 0, 0). The turn of 90 degrees about y takes +x to -z,
    // which gives (0, 0, -2), and the parent's position adds 10 on x.
    ExpectNear(local->GetTransform().Position(), {10, 0, -2});

    EXPECT_EQ(parent->GetTransform().ChildCount(), 2);
    // Children are numbered in the order they were attached.
    EXPECT_EQ(parent->GetTransform().GetChild(0), &kept->GetTransform());
    EXPECT_EQ(parent->GetTransform().GetChild(1), &local->GetTransform());
    EXPECT_EQ(parent->GetTransform().Find("local"), &local->GetTransform());
}

TEST_F(SceneGraph, ActiveInHierarchyFollowsEveryAncestor) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", &root->GetTransform());
    root->SetActive(false);
    // The child's own flag is not touched by the root's, so the child is active again as soon as
    // the root is.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(SceneGraph, ComponentsAreFoundByTypeDerivedIncludedInChildrenInPreOrder) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", &root->GetTransform());
    SceneObject* a1 = SceneObject::Create("a1", &a->GetTransform());
    SceneObject* b = SceneObject::Create("b", &root->GetTransform());
    root->AddComponent<Unrelated>();
    // a1 gets its component before a does, so the expected a, a1, b can come only from the order
    // of the tree and not from that of creation.
    a1->AddComponent<Base>()->id = "a1";
    a->AddComponent<Derived>()->id = "a";
    b->AddComponent<Derived>()->id = "b";
    // This takes a1 out as well, as it lies below a. A search that skips inactive objects then
    // finds b alone, although b is last in the walk.
    a->SetActive(false);

    EXPECT_EQ(root->GetComponent<Base>(), nullptr);
    EXPECT_NE(a->GetComponent<Base>(), nullptr) << "a derived type matches its base";
    EXPECT_EQ(a1->GetComponent<Derived>(), nullptr) << "a base does not match a derived type";

    auto ids = [](const std::vector<Base*>& list) {
        std::vector<std::string> out;
        for (Base* c : list) out.push_back(c->id);
        return out;
    };
    EXPECT_EQ(ids(root->GetComponentsInChildren<Base>(true)), (std::vector<std::string>{"a", "a1", "b"}));
    EXPECT_EQ(ids(root->GetComponentsInChildren<Base>()), std::vector<std::string>{"b"});
    EXPECT_EQ(root->GetComponentInChildren<Base>()->id, "b");
    EXPECT_EQ(root->GetComponentInChildren<Base>(true)->id, "a");
    // The way up starts at a1, whose own Base does not match, and ends at a, which is found even
    // though it is inactive.
    EXPECT_EQ(a1->GetComponentInParent<Derived>()->id, "a");
}

namespace {
struct Sealed final : Base {};
// Not a component itself, but a lookup may still ask for it by type.
struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Greet() const = 0;
};
// The component part sits after another base, so a found pointer must be adjusted.
struct Polite : Greeter, Base {
    std::string Greet() const override { return "hello"; }
};
}  // namespace

// The exact-class and final-class shortcuts answer as a cast would: the adjusted pointer, bases and
// interfaces matched, other classes not, and only live components.
TEST_F(SceneGraph, LookupsByExactFinalOrInterfaceClassAnswerAsACast) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Derived>()->id = "derived";
    auto* doomed = o->AddComponent<Sealed>();
    doomed->id = "doomed";
    auto* polite = o->AddComponent<Polite>();
    polite->id = "polite";
    // Stands behind the doomed one of the same class, so a lookup that stopped at the first match
    // of the class would return the dead component.
    o->AddComponent<Sealed>()->id = "sealed";
    // No frame runs after this, so the object has not reached the end-of-frame freeing when the
    // lookups below have to pass over the component.
    Destroy(doomed);

    ASSERT_NE(o->GetComponent<Sealed>(), nullptr);
    EXPECT_EQ(o->GetComponent<Sealed>()->id, "sealed") << "a destroyed one is passed over";
    EXPECT_EQ(o->GetComponents<Sealed>().size(), 1u);
    EXPECT_EQ(o->GetComponent<Polite>(), polite);
    EXPECT_EQ(o->GetComponent<Polite>()->id, "polite") << "the pointer is adjusted to the class";
    ASSERT_NE(o->GetComponent<Greeter>(), nullptr);
    EXPECT_EQ(o->GetComponent<Greeter>()->Greet(), "hello");
    // The Derived, the Polite and the live Sealed. Counting the destroyed one would make four.
    EXPECT_EQ(o->GetComponents<Base>().size(), 3u);
    EXPECT_EQ(o->GetComponent<Unrelated>(), nullptr);
    SceneObject* lone = SceneObject::Create("lone");
    lone->AddComponent<Derived>();
    EXPECT_EQ(lone->GetComponent<Sealed>(), nullptr) << "a sibling class is not a final one";
    EXPECT_EQ(lone->GetComponent<Greeter>(), nullptr);
}

TEST(EventTest, RaisingWalksASnapshotOfTheSubscribers) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first subscription because that callback captures it by reference. It
    // receives its real value further down, before the event is raised.
    SubscriptionId second = 0;
    const SubscriptionId first = event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Unsubscribe(second);  // still runs in this raise
        event.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });  // not in this raise
    });
    second = event.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
    calls.clear();
    event.Unsubscribe(first);
    // Only the subscriber added during the first raise is left: second was removed by the first
    // callback, and first has just been removed here.
    event.Invoke(2);
    EXPECT_EQ(calls, std::vector<std::string>{"late2"});
    {
        ScopedSubscription scoped(event, [&](int) { calls.push_back("scoped"); });
        // The late subscriber and the scoped one. Leaving the block ends the scoped subscription,
        // which brings the count back to 1.
        EXPECT_EQ(event.Count(), 2u);
    }
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, OneShotIsClearedBeforeItRunsAndMayStoreTheNextOne) {
    OneShot<int> shot;
    std::vector<int> runs;
    shot.Set([&](int v) {
        runs.push_back(v);
        EXPECT_FALSE(shot.IsSet()) << "moved out before running";
        // Storing a callable here would replace the one now running if it still sat in the slot.
        shot.Set([&](int w) { runs.push_back(w * 10); });
    });
    EXPECT_TRUE(shot.Invoke(1));
    EXPECT_TRUE(shot.Invoke(2));
    // The second callable ran with 2, pushed 20 and stored no successor, so there is nothing left
    // to run.
    EXPECT_FALSE(shot.Invoke(3));
    EXPECT_EQ(runs, (std::vector<int>{1, 20}));
}

TEST_F(SceneGraph, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
    // Fills the scene it is given with a single root named after that scene, so a test can tell
    // from FindObject alone whose objects exist. The root is created without a parent and is
    // placed in the scene by the move.
    SceneManager::SetSceneBuilder([](const std::string& name, Scene& scene, std::string&) {
        SceneObject* o = Runtime::CreateDormant(name + " Root", nullptr);
        SceneManager::MoveObjectToScene(o, &scene);
        return true;
    });
    std::vector<std::pair<std::string, std::string>> changes;
    const auto id = SceneManager::ActiveSceneChanged().Subscribe([&](Scene* previous, Scene* next) {
        // Either scene may be null in a notice, so each is checked before its name is read.
        changes.emplace_back(previous ? previous->Name() : "", next ? next->Name() : "");
    });
    Scene* first = SceneManager::LoadScene("First");
    ASSERT_NE(first, nullptr);
    // Created while First is the active scene, so without the mark on the next line it would go
    // when First is replaced.
    Handle<SceneObject> stays(SceneObject::Create("Stays"));
    SceneManager::DontDestroyOnLoad(stays.Get());
    Handle<SceneObject> goes(FindObject("First Root"));
    ASSERT_TRUE(goes);

    // The loop below runs frames until this operation reports that it is done, so the checks after
    // it see the finished change.
    auto op = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Single);
    while (!op->IsDone()) runtime.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Second");
    EXPECT_EQ(SceneManager::GetSceneByName("First"), nullptr);
    EXPECT_FALSE(goes) << "objects of the replaced scene are destroyed";
    EXPECT_TRUE(stays);
    EXPECT_EQ(FindObject("Stays"), stays.Get());
    EXPECT_NE(FindObject("Second Root"), nullptr);
    // One notice per change: no interim one without an active scene. The replaced scene is gone
    // by then, so the notice names none.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"", "First"}, {"", "Second"}}));
    // The callback writes to a local list, so it has to be removed before that list goes out of
    // scope.
    SceneManager::ActiveSceneChanged().Unsubscribe(id);
}

TEST_F(SceneGraph, FindByTypeSkipsInactiveObjectsUnlessAsked) {
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->AddComponent<Derived>()->id = "hidden";
    hidden->SetActive(false);
    SceneObject::Create("shown")->AddComponent<Base>()->id = "shown";
    EXPECT_EQ(FindObjectOfType<Base>()->id, "shown");
    EXPECT_EQ(FindObjectOfType<Derived>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Derived>(true)->id, "hidden");
    // Both objects count, since the hidden one's Derived is also a Base.
    EXPECT_EQ(FindObjectsOfType<Base>(true).size(), 2u);
    // Looking up by name passes over inactive objects too.
    EXPECT_EQ(FindObject("hidden"), nullptr);
}

TEST_F(SceneGraph, PointerAndKeyEdgesHoldForExactlyOneFrame) {
    // Events are queued ahead of a frame and the state is read after it: the edge queries still
    // answer for the frame that has just run.
    Input::Queue({InputEvent::Kind::PointerDown, {100, 200}});
    Input::Queue({InputEvent::Kind::KeyDown, {}, KeyCode::Space});
    runtime.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "only the primary pointer presses";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_EQ(Input::MousePosition().x, 100.0f);
    EXPECT_EQ(Input::MousePosition().y, 200.0f);

    // A move with no release: the button stays held while the press edge of the frame before is
    // over. The key behaves the same way without an event of its own.
    Input::Queue({InputEvent::Kind::PointerMove, {150, 250}});
    runtime.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::MousePosition().x, 150.0f);

    Input::Queue({InputEvent::Kind::PointerUp, {150, 250}});
    runtime.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // No event is queued this time; the release edge ends simply because another frame has passed.
    runtime.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

}  // namespace

namespace {
// Queues scene operations from inside the scene's teardown, as a level's components may.
class QueuesOnDestroy : public Engine::Component {
public:
    // Scene names filled in by the builder: the one to unload and the one to load when this
    // component is destroyed.
    std::string unload, load;

protected:
    void OnDestroy() override {
        // The lookup gives null for a scene that is not loaded, and then no unload is queued. The
        // load on the next line is queued in either case.
        if (Engine::Scene* other = Engine::SceneManager::GetSceneByName(unload)) Engine::SceneManager::UnloadSceneAsync(other);
        Engine::SceneManager::LoadSceneAsync(load, Engine::LoadSceneMode::Additive);
    }
};
}  // namespace

TEST_F(SceneGraph, OperationsQueuedWhileASceneIsTornDownRunAfterIt) {
    SceneManager::SetSceneBuilder([](const std::string& name, Scene& scene, std::string&) {
        SceneObject* o = Runtime::CreateDormant(name + " Root", nullptr);
        SceneManager::MoveObjectToScene(o, &scene);
        if (name == "Level") {
            auto* q = o->AddComponent<QueuesOnDestroy>();
            q->unload = "Other";
            q->load = "Next";
        }
        return true;
    });
    // Both scenes are loaded additively, so Other is still there when the teardown of Level looks
    // it up.
    ASSERT_NE(SceneManager::LoadScene("Other", LoadSceneMode::Additive), nullptr);
    Scene* level = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    ASSERT_NE(level, nullptr);
    // Enough queued operations that the teardown's two additions move the list.
    std::vector<std::shared_ptr<AsyncOperation>> ops{SceneManager::UnloadSceneAsync(level)};
    // Three loads behind the unload make four queued operations, with the one that tears Level
    // down at the front.
    for (int i = 0; i < 3; ++i) ops.push_back(SceneManager::LoadSceneAsync("Extra" + std::to_string(i), LoadSceneMode::Additive));
    // The limit of 40 frames turns an operation that never finishes into a failed check below
    // instead of an endless test.
    for (int i = 0; i < 40 && !ops.back()->IsDone(); ++i) runtime.RunFrames(1);
    // Next is queued only during the teardown, behind the Extra loads, so it may need more frames
    // than the last entry of ops.
    for (int i = 0; i < 40 && !SceneManager::GetSceneByName("Next"); ++i) runtime.RunFrames(1);
    EXPECT_TRUE(ops.front()->IsDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Other"), nullptr);
    EXPECT_NE(SceneManager::GetSceneByName("Next"), nullptr);
    // Extra2 was at the back of the queue before the teardown added to it, so its presence shows
    // that the waiting entries survived the change.
    EXPECT_NE(SceneManager::GetSceneByName("Extra2"), nullptr);
}
