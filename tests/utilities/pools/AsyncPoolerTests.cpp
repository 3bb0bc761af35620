/*
 * Drives the asynchronous object pool frame by frame: groups are added, their instances are made
 * in a later frame, hidden, then queued as idle, and spawns take from that queue or create when it
 * is empty. The fixture writes small JSON templates to a temporary folder, points the resource
 * root at it and puts the pooler in the injector. Frames advance only through RunFrames, so a
 * check made before it proves that something happened at once. The later tests cover UpdatePool,
 * which ties a group to a scene object's life, and effects that return themselves.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "platform/content/AssetLoader.h"
#include "platform/text/CaptureSink.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/content/TypeRegistry.h"
#include "utilities/pools/AsyncPooler.h"
#include "utilities/pools/EffectPoolObject.h"
#include "utilities/pools/PoolData.h"
#include "utilities/pools/PoolObject.h"
#include "utilities/pools/UpdatePool.h"
#include "utilities/pools/UtilitiesTypesPools.h"

using namespace Scorvale::Utilities;
using Engine::LogLevel;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Resets itself the moment its prewarm starts, so that it is back before its group is registered.
class EagerPoolObject : public PoolObject {
public:
    // Ending the prewarm here, without waiting for the end of the frame, brings the return ahead
    // of the group's registration.
    void OnPrewarmAndReset() override { OnObjectReset(); }
};

// The name is what spawning by name looks up; the key is the template's path under the resource
// root. A size of 0 lists the item without prewarming an instance.
PoolWeightSettings Item(const std::string& name, const std::string& key, int size) {
    PoolWeightSettings s;
    s.name = name;
    s.poolObjectRef = Engine::AssetReference(key);
    s.initialSize = size;
    return s;
}

// A private assets folder with pooled templates, a pooler registered in the injector.
class Pooling : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart and the counter keeps the tests of one process
        // apart.
        static int counter = 0;
        _root = std::filesystem::temp_directory_path() /
                ("scorvale-pools-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // The folder has to exist first, since an ofstream does not create directories.
        std::filesystem::create_directories(_root / "Pool");
        Write("Pool/ball_destroy", R"({"name":"ball_destroy","scale":[0.5,0.5,0.5],"components":[{"type":"PoolObject"}]})");
        Write("Pool/block_laser", R"({"name":"block_laser","components":[{"type":"PoolObject"}]})");
        Write("Pool/other", R"({"name":"other","components":[{"type":"PoolObject"}]})");
        Write("Pool/bare", R"({"name":"bare"})");
        Write("Pool/burst", R"({"name":"burst","components":[{"type":"ParticleSystem"},{"type":"EffectPoolObject"}]})");
        Write("Pool/turned", R"({"name":"turned","rotation":[0,90,0],"components":[{"type":"PoolObject"}]})");
        Write("Pool/eager", R"({"name":"eager","components":[{"type":"TestEagerPoolObject"}]})");
        Engine::Resources::SetRoot(_root);
        // The templates name their components as text, so those names must be registered before a
        // template is instantiated.
        RegisterUtilitiesTypesPools();
        Engine::RegisterRenderTypes();  // the effects' particle systems
        Engine::TypeRegistry::RegisterComponent<EagerPoolObject>("TestEagerPoolObject");

        pooler = Engine::SceneObject::Create("Pooler")->AddComponent<AsyncPooler>();
        auto container = std::make_shared<Hoxmire::HoxInjectContainer>();
        container->RegisterSingleton<AsyncPooler>(pooler);
        // The injector is global state. UpdatePool gets its pooler through it, and TearDown has to
        // clear it for the next test.
        Hoxmire::HoxInject::SetInjector(container);
    }
    // Runs before the fixture's members are destroyed, so the runtime is still alive while the
    // globals are put back.
    void TearDown() override {
        Hoxmire::HoxInject::SetInjector(nullptr);
        Engine::Time::SetTimeScale(1);
        Engine::Resources::SetRoot("assets");
        std::error_code ec;
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::filesystem::remove_all(_root, ec);
    }
    void Write(const std::string& key, const std::string& root) {
        // Wraps the root object in the template envelope. The temporary stream closes at the end
        // of the statement, so the file is complete before anything loads it.
        std::ofstream(_root / (key + ".json")) << R"({"kind":"template","root":)" << root << "}";
    }
    // Adds a group and runs until its prewarms are back.
    void AddGroup(const std::string& group, std::vector<PoolWeightSettings> items) {
        pooler->AddToPool(group, items);
        runtime.RunFrames(2);
        // A fatal failure inside a helper leaves the helper only; the calling test goes on.
        ASSERT_NE(pooler->FindGroup(group), nullptr);
    }
    // Gives 0 for an unknown name as well as for an empty queue, so a 0 alone doesn't prove that
    // the item exists.
    std::size_t Idle(const std::string& name) const {
        auto item = pooler->GetPoolByName(name);
        return item ? item->objectsQueue.size() : 0;
    }
    // Looks at the front of the queue without taking it out. Tests keep this pointer to recognise
    // the same instance after a spawn.
    Engine::SceneObject* FirstIdle(const std::string& name) const {
        auto item = pooler->GetPoolByName(name);
        return item && !item->objectsQueue.empty() ? item->objectsQueue.front().Get() : nullptr;
    }

    // Declared before the runtime, so it is built first and destroyed last and can still receive
    // messages while the runtime shuts down.
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    std::filesystem::path _root;
    // Not owned: the component belongs to its scene object.
    AsyncPooler* pooler = nullptr;
};

TEST_F(Pooling, PrewarmHidesForItsFrameThenQueuesDeactivated) {
    pooler->AddToPool("G", {Item("ball_destroy", "Pool/ball_destroy", 2)});
    // Adding only starts the work; the group becomes visible once a frame has run.
    EXPECT_EQ(pooler->FindGroup("G"), nullptr);
    runtime.RunFrames(1);
    // Made in this frame, spawned far in front of the (absent) camera, reset at its end.
    ASSERT_EQ(pooler->PoolContainer()->ChildCount(), 2);
    ASSERT_NE(pooler->FindGroup("G"), nullptr);
    EXPECT_EQ(Idle("ball_destroy"), 2u);
    EXPECT_EQ(FirstIdle("ball_destroy")->GetTransform().Position().z, -100.0f);
    for (const auto& h : pooler->GetPoolByName("ball_destroy")->objectsQueue) {
        ASSERT_TRUE(h);
        EXPECT_FALSE(h->ActiveSelf());
        // The instance is scaled to 0 while it hides, so 0.5 shows that the template's own scale
        // was put back and not a plain 1.
        EXPECT_EQ(h->GetTransform().LocalScale().x, 0.5f);
        EXPECT_TRUE(h->GetTransform().IsChildOf(*pooler->PoolContainer()));
    }
}

TEST_F(Pooling, HiddenDuringTheCreationFrame) {
    pooler->AddToPool("G", {Item("ball_destroy", "Pool/ball_destroy", 1)});
    // A negative value marks "not read yet". Scales here are 0 or more, so the probe keeps its
    // first reading.
    float scaleSeen = -1;
    Engine::ScopedSubscription watch;
    // Read in the late phase of the frame that creates the instance.
    struct Probe : Engine::Component {
        AsyncPooler* pooler = nullptr;
        float* seen = nullptr;
        void LateUpdate() override {
            // By the end of the frame the scale is back, so a check after RunFrames would miss the
            // zero. Only a component running inside the frame can see it.
            if (*seen < 0 && pooler->PoolContainer()->ChildCount() > 0)
                *seen = pooler->PoolContainer()->GetChild(0)->LocalScale().x;
        }
    };
    auto* probe = Engine::SceneObject::Create("Probe")->AddComponent<Probe>();
    probe->pooler = pooler;
    probe->seen = &scaleSeen;
    runtime.RunFrames(2);
    EXPECT_EQ(scaleSeen, 0.0f);
}

TEST_F(Pooling, SpawnByNameReusesAnIdleInstanceAtOnce) {
    AddGroup("G", {Item("ball_destroy", "Pool/ball_destroy", 1)});
    Engine::SceneObject* idle = FirstIdle("ball_destroy");
    ASSERT_NE(idle, nullptr);
    // No frame runs between this call and the checks, so the idle instance must be activated and
    // placed inside the call.
    pooler->Spawn("ball_destroy", Vector3{1, 2, 3});
    EXPECT_TRUE(idle->ActiveSelf());
    EXPECT_EQ(idle->GetTransform().Position().y, 2.0f);
    // The element id is the template key, not the name the item is listed under.
    EXPECT_EQ(idle->GetComponent<PoolObject>()->ElementID(), "Pool/ball_destroy");
    EXPECT_EQ(Idle("ball_destroy"), 0u);

    // An empty item instantiates, in a later frame.
    const int before = pooler->PoolContainer()->ChildCount();
    pooler->Spawn("ball_destroy", Vector3{4, 5, 6});
    EXPECT_EQ(pooler->PoolContainer()->ChildCount(), before);
    runtime.RunFrames(1);
    ASSERT_EQ(pooler->PoolContainer()->ChildCount(), before + 1);
    // New children go to the end, so the old count is the index of the new one.
    const Engine::SceneObject& fresh = pooler->PoolContainer()->GetChild(before)->GetSceneObject();
    EXPECT_EQ(fresh.GetTransform().Position().x, 4.0f);
    EXPECT_TRUE(fresh.ActiveSelf());
}

TEST_F(Pooling, AnUnknownNameSpawnsNothing) {
    // With a size of 0 the group exists but holds no instance, so the container must still be
    // empty at the end.
    AddGroup("G", {Item("ball_destroy", "Pool/ball_destroy", 0)});
    Engine::Task<IPoolObject*> spawn = pooler->SpawnAsync("nope", Vector3{});
    pooler->Spawn("nope2", Vector3{});
    // A failed lookup completes at once with null; a caller that awaits it is not left hanging.
    ASSERT_TRUE(spawn.IsCompleted());
    EXPECT_EQ(spawn.GetResult(), nullptr);
    runtime.RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reference nope not found in pool"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reference nope2 not found in pool"));
    EXPECT_EQ(pooler->PoolContainer()->ChildCount(), 0);
}

TEST_F(Pooling, AnUnlistedReferenceGoesToTheDefaultGroupOnce) {
    const Engine::AssetReference ref("Pool/other");
    // Both calls come before any frame, so the second must find the item the first one listed. The
    // result is one group with one item but two instances, as neither call had an idle one to
    // reuse.
    pooler->Spawn(ref, Vector3{});
    pooler->Spawn(ref, Vector3{});
    runtime.RunFrames(2);
    const auto* group = pooler->FindGroup("default");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->size(), 1u);
    EXPECT_EQ(pooler->Pools().size(), 1u);
    EXPECT_EQ(pooler->PoolContainer()->ChildCount(), 2);
}

TEST_F(Pooling, ReturningTwiceQueuesOnce) {
    AddGroup("G", {Item("block_laser", "Pool/block_laser", 1)});
    Engine::Task<IPoolObject*> spawn = pooler->SpawnAsync("block_laser", Vector3{});
    ASSERT_TRUE(spawn.IsCompleted());
    IPoolObject* pooled = spawn.GetResult();
    ASSERT_NE(pooled, nullptr);
    // The reset already returns the instance to its queue, which makes the next call a duplicate.
    // Queued twice, one instance could be handed to two callers.
    pooled->OnObjectReset();
    pooler->ReturnToThePool(pooled);
    EXPECT_EQ(Idle("block_laser"), 1u);
}

// A rotation of (0, 0, 0) (Euler, or the identity quaternion) asks for no turn: a new instance
// keeps its template's rotation and a reused one gets it back, never the rotation of its last use.
TEST_F(Pooling, SpawnWithoutRotationKeepsTheTemplatesRotation) {
    const Engine::AssetReference ref("Pool/turned");
    const Quaternion own = Quaternion::Euler({0, 90, 0});
    auto rotationOf = [](IPoolObject* p) { return p->SceneObject()->GetTransform().Rotation(); };

    Engine::Task<IPoolObject*> fresh = pooler->SpawnAsync(ref, Vector3{1, 0, 0}, Vector3{0, 0, 0});
    runtime.RunFrames(2);
    ASSERT_TRUE(fresh.IsCompleted());
    IPoolObject* pooled = fresh.GetResult();
    ASSERT_NE(pooled, nullptr);
    EXPECT_TRUE(rotationOf(pooled) == own);
    pooled->OnObjectReset();

    Engine::Task<IPoolObject*> turned = pooler->SpawnAsync(ref, Vector3{}, Vector3{0, 0, 45});
    // Being the same instance matters: the rotation checks below are about what a reused object
    // carries over.
    ASSERT_EQ(turned.GetResult(), pooled);
    EXPECT_TRUE(rotationOf(pooled) == Quaternion::Euler({0, 0, 45}));
    pooled->OnObjectReset();

    Engine::Task<IPoolObject*> again = pooler->SpawnAsync(ref, Vector3{}, Vector3{0, 0, 0});
    ASSERT_EQ(again.GetResult(), pooled);
    EXPECT_TRUE(rotationOf(pooled) == own);
    pooled->OnObjectReset();

    // Leaves a 30 degree turn behind, so that the identity quaternion has something to undo.
    pooler->SpawnAsync(ref, Vector3{}, Vector3{30, 0, 0}).GetResult()->OnObjectReset();
    Engine::Task<IPoolObject*> byQuaternion = pooler->SpawnAsync(ref, Vector3{}, Quaternion::Identity());
    ASSERT_EQ(byQuaternion.GetResult(), pooled);
    EXPECT_TRUE(rotationOf(pooled) == own);
}

// One spawn, one burst, where it was spawned: not a second one where the instance was made (its
// template's place, the world origin) or where it was prewarmed, and none left from a last use.
TEST_F(Pooling, AnEffectBurstsOnlyWhereItIsSpawned) {
    AddGroup("G", {Item("burst", "Pool/burst", 1)});
    // Returns the number of live particles and how many of them are more than 0.5 from the given
    // point. A stray burst shows up in the second number.
    auto particlesNear = [](IPoolObject* pooled, Vector3 at) {
        auto* system = pooled->SceneObject()->GetComponent<Engine::ParticleSystem>();
        int far = 0;
        for (const auto& p : system->Particles())
            if ((p.position - at).Magnitude() > 0.5f) ++far;
        return std::pair<int, int>{static_cast<int>(system->Particles().size()), far};
    };
    // The three spawn points lie well over 0.5 from one another and from the origin, so a burst in
    // a wrong place can't pass as a near one.
    const Vector3 first{3, -2, 0};
    Engine::Task<IPoolObject*> reused = pooler->SpawnAsync("burst", first);
    ASSERT_TRUE(reused.IsCompleted());
    IPoolObject* a = reused.GetResult();
    ASSERT_NE(a, nullptr);
    const Vector3 second{-3, 1, 0};
    Engine::Task<IPoolObject*> made = pooler->SpawnAsync("burst", second);  // none idle: a new one
    runtime.RunFrames(2);
    ASSERT_TRUE(made.IsCompleted());
    IPoolObject* b = made.GetResult();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    const auto [countA, farA] = particlesNear(a, first);
    const auto [countB, farB] = particlesNear(b, second);
    EXPECT_GT(countA, 0);
    EXPECT_EQ(farA, 0);
    EXPECT_GT(countB, 0);
    EXPECT_EQ(farB, 0);
    EXPECT_EQ(countA, countB);  // one burst each

    a->OnObjectReset();
    const Vector3 third{0, 4, 0};
    Engine::Task<IPoolObject*> again = pooler->SpawnAsync("burst", third);
    ASSERT_EQ(again.GetResult(), a);
    const auto [countC, farC] = particlesNear(a, third);
    EXPECT_EQ(farC, 0);
    // Equal to a single burst: particles left from the first use would raise the count.
    EXPECT_EQ(countC, countB);
}

TEST_F(Pooling, SpawnAtATargetParentsAtTheOffset) {
    AddGroup("G", {Item("block_laser", "Pool/block_laser", 1)});
    Engine::SceneObject* block = Engine::SceneObject::Create("Block");
    block->GetTransform().SetPosition({5, 0, 0});
    Engine::Task<IPoolObject*> spawn = pooler->SpawnAsync("block_laser", block->GetTransform());
    IPoolObject* pooled = spawn.GetResult();
    ASSERT_NE(pooled, nullptr);
    // Spawning at a target moves the instance out of the pool container, which decides what a
    // later group removal reaches.
    EXPECT_EQ(pooled->SceneObject()->GetTransform().Parent(), &block->GetTransform());
    EXPECT_EQ(pooled->SceneObject()->GetTransform().LocalPosition().SqrMagnitude(), 0.0f);

    // The only idle instance is in use, so this one is created in the next frame and becomes the
    // second child.
    pooler->Spawn("block_laser", block->GetTransform(), Vector3{0, 1, 0});
    runtime.RunFrames(1);
    ASSERT_EQ(block->GetTransform().ChildCount(), 2);
    EXPECT_EQ(block->GetTransform().GetChild(1)->LocalPosition().y, 1.0f);
}

TEST_F(Pooling, RemovingAGroupResetsEverythingUnderTheContainerAndReleasesItsIdle) {
    AddGroup("A", {Item("ball_destroy", "Pool/ball_destroy", 1)});
    AddGroup("B", {Item("block_laser", "Pool/block_laser", 1)});
    IPoolObject* a = pooler->SpawnAsync("ball_destroy", Vector3{}).GetResult();
    IPoolObject* b = pooler->SpawnAsync("block_laser", Vector3{}).GetResult();
    ASSERT_TRUE(a && b);
    // Handles turn false when their object is destroyed, whereas a raw pointer would dangle and
    // could not be tested.
    Engine::Handle<Engine::SceneObject> aObject(a->SceneObject());
    Engine::Handle<Engine::SceneObject> bObject(b->SceneObject());

    // The reset covers what sits under the container, whatever its group. The instance of B
    // therefore goes back to B's queue, while that of A is destroyed with its group.
    pooler->RemoveFromPool("A");
    EXPECT_EQ(pooler->FindGroup("A"), nullptr);
    EXPECT_FALSE(aObject) << "the group's idle instance is released";
    ASSERT_TRUE(bObject);
    EXPECT_FALSE(bObject->ActiveSelf());
    EXPECT_EQ(Idle("block_laser"), 1u);
}

TEST_F(Pooling, AnInstanceOfARemovedGroupIsReleasedOnReturn) {
    AddGroup("A", {Item("ball_destroy", "Pool/ball_destroy", 1)});
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    // Parented to the target, so the removal below does not reach it.
    IPoolObject* a = pooler->SpawnAsync("ball_destroy", target->GetTransform()).GetResult();
    ASSERT_NE(a, nullptr);
    Engine::Handle<Engine::SceneObject> object(a->SceneObject());
    pooler->RemoveFromPool("A");
    ASSERT_TRUE(object) << "out in the scene, not under the container";
    // Its group is gone and there is no queue to go back to, so the return destroys it, within the
    // call.
    a->OnObjectReset();
    EXPECT_FALSE(object);
}

TEST_F(Pooling, SpawnAllReusesOneAndCreatesTheRest) {
    AddGroup("G", {Item("ball_destroy", "Pool/ball_destroy", 1)});
    // Read before the spawn, which takes the instance off the queue.
    Engine::SceneObject* idle = FirstIdle("ball_destroy");
    Engine::Task<std::vector<IPoolObject*>> all =
        pooler->SpawnAsyncAll(Engine::AssetReference("Pool/ball_destroy"), Vector3{}, 3);
    // One instance is ready, but the task waits until the other two are made.
    EXPECT_FALSE(all.IsCompleted());
    runtime.RunFrames(1);
    ASSERT_TRUE(all.IsCompleted());
    const std::vector<IPoolObject*> objects = all.GetResult();
    ASSERT_EQ(objects.size(), 3u);
    // The reused instance comes first in the result, ahead of the created ones.
    EXPECT_EQ(objects[0]->SceneObject(), idle);
    EXPECT_NE(objects[1], objects[2]);
    EXPECT_NE(objects[1]->SceneObject(), idle);
}

TEST_F(Pooling, PrewarmsBackBeforeTheirGroupExistsArePooled) {
    // Both instances return while the group can't be found yet. They must be kept for it, neither
    // lost nor destroyed, which the live handles and the empty error log confirm.
    pooler->AddToPool("G", {Item("eager", "Pool/eager", 2)});
    runtime.RunFrames(2);
    EXPECT_EQ(Idle("eager"), 2u);
    for (const auto& h : pooler->GetPoolByName("eager")->objectsQueue) EXPECT_TRUE(h);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(Pooling, ATemplateWithoutPooledComponentWarns) {
    const Engine::AssetReference ref("Pool/bare");
    Engine::Task<IPoolObject*> spawn = pooler->SpawnAsync(ref, Vector3{});
    runtime.RunFrames(1);
    ASSERT_TRUE(spawn.IsCompleted());
    // The task still completes, so a caller has to check for null even when the template itself
    // loads.
    EXPECT_EQ(spawn.GetResult(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find IPoolObject on spawned object"));
}

TEST_F(Pooling, AMissingTemplateDoesNotKeepTheGroupOut) {
    // The missing template is listed first, so its failure must not stop the item after it from
    // being prewarmed.
    pooler->AddToPool("G", {Item("ghost", "Pool/ghost", 1), Item("ball_destroy", "Pool/ball_destroy", 1)});
    runtime.RunFrames(2);
    ASSERT_NE(pooler->FindGroup("G"), nullptr);
    EXPECT_EQ(Idle("ball_destroy"), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Pool/ghost"));
}

// ------------------------------------------------------------ UpdatePool

TEST_F(Pooling, UpdatePoolRegistersEveryListUnderItsGroupAndRemovesItWhenDestroyed) {
    auto first = std::make_shared<PoolData>();
    first->spawnedObjects = {Item("ball_destroy", "Pool/ball_destroy", 1)};
    auto second = std::make_shared<PoolData>();
    second->spawnedObjects = {Item("block_laser", "Pool/block_laser", 1)};
    Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
    // Kept inactive while the component is added, so that poolData is filled before activation
    // registers it.
    holder->SetActive(false);
    auto* update = holder->AddComponent<UpdatePool>();
    update->poolData = {first, second};
    holder->SetActive(true);
    runtime.RunFrames(2);
    const auto* group = pooler->FindGroup("ScenePool");
    ASSERT_NE(group, nullptr);
    // Two lists with one item each are merged under the same group name.
    EXPECT_EQ(group->size(), 2u);
    EXPECT_EQ(Idle("ball_destroy"), 1u);
    EXPECT_EQ(Idle("block_laser"), 1u);

    // The group disappears during this call, without a further frame.
    Engine::Destroy(holder);
    EXPECT_EQ(pooler->FindGroup("ScenePool"), nullptr);
}

TEST_F(Pooling, UpdatePoolWithoutAPoolerTouchesNothing) {
    // Replaces the injector with an empty one. The pooler still exists in the scene, which lets
    // the test show that UpdatePool doesn't reach it by another way.
    Hoxmire::HoxInject::SetInjector(std::make_shared<Hoxmire::HoxInjectContainer>());
    auto data = std::make_shared<PoolData>();
    data->spawnedObjects = {Item("ball_destroy", "Pool/ball_destroy", 1)};
    Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
    holder->SetActive(false);
    holder->AddComponent<UpdatePool>()->poolData = {data};
    holder->SetActive(true);
    runtime.RunFrames(2);
    // Destroying the holder covers the removal path, which has no pooler to call either.
    Engine::Destroy(holder);
    EXPECT_TRUE(pooler->Pools().empty());
    EXPECT_EQ(pooler->PoolContainer()->ChildCount(), 0);
}

// ------------------------------------------------------------ effects

TEST_F(Pooling, AnEffectReturnsAfterItsLongestParticleDurationInScaledTime) {
    Engine::SceneObject* effect = Engine::SceneObject::Create("Effect");
    // Inactive during set-up, so that both durations are in place when the effect starts.
    effect->SetActive(false);
    effect->AddComponent<Engine::ParticleSystem>()->SetDuration(0.5f);
    // The child outlasts its parent, so the search must include children: the longer of 0.5 and
    // 1.2 counts.
    Engine::SceneObject* child = Engine::SceneObject::Create("Sparks", &effect->GetTransform());
    child->AddComponent<Engine::ParticleSystem>()->SetDuration(1.2f);
    auto* pooled = effect->AddComponent<EffectPoolObject>();
    Engine::Time::SetTimeScale(3);
    effect->SetActive(true);
    EXPECT_FLOAT_EQ(pooled->Duration(), 1.2f);
    EXPECT_TRUE(pooled->AutoDestroy());
    // 1.2 s of scaled time at scale 3: 0.4 s of real time, 24 frames at 60 Hz.
    runtime.RunFrames(23);
    EXPECT_TRUE(effect->ActiveSelf());
    // A frame adds 3 / 60 = 0.05 s of scaled time: 23 frames make 1.15 s, just short, and 25 make
    // 1.25 s, past the end. Frame 24 lands on 1.2 itself, where float rounding could go either
    // way, so it is not checked.
    runtime.RunFrames(2);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(Pooling, ALoopingEffectIsNotReturnedByTime) {
    Engine::SceneObject* effect = Engine::SceneObject::Create("Effect");
    effect->SetActive(false);
    effect->AddComponent<Engine::ParticleSystem>()->SetLoop(true);
    auto* pooled = effect->AddComponent<EffectPoolObject>();
    effect->SetActive(true);
    EXPECT_FALSE(pooled->AutoDestroy());
    // 180 frames are 3 s at 60 Hz. A looping system has no end to wait for, so its owner must
    // return it.
    runtime.RunFrames(180);
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(Pooling, AResetDuringThePrewarmFrameGivesTheScaleBack) {
    pooler->AddToPool("G", {Item("ball_destroy", "Pool/ball_destroy", 1)});
    // Removes a group from within the late phase, while new instances are still scaled to 0.
    struct Resetter : Engine::Component {
        AsyncPooler* pooler = nullptr;
        bool done = false;
        void LateUpdate() override {
            if (done || pooler->PoolContainer()->ChildCount() == 0) return;
            // Latched so that the removal happens a single time, in the first frame that shows an
            // instance.
            done = true;
            pooler->RemoveFromPool("G");
        }
    };
    auto* r = Engine::SceneObject::Create("Resetter")->AddComponent<Resetter>();
    r->pooler = pooler;
    // H is the group under test. Removing G resets everything under the container, so it can catch
    // block_laser in the middle of its own prewarm.
    pooler->AddToPool("H", {Item("block_laser", "Pool/block_laser", 1)});
    runtime.RunFrames(3);
    ASSERT_TRUE(r->done);
    // The early reset and the normal end of the prewarm must not both queue it.
    ASSERT_EQ(Idle("block_laser"), 1u);
    // The template sets no scale, so 1 is its own; a reset that took the hidden state for the
    // original would leave 0.
    EXPECT_EQ(FirstIdle("block_laser")->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
