/*
 * Tests the object pool from filling and handing out to growth limits, callbacks, warnings and
 * preset loading. Templates are parsed from JSON text, wrapped in preset items and added to
 * HoxPool, which hands out scene objects by template name. An object goes back through its own
 * HoxPoolable component. The pools and the log sink are static state, so the fixture sets up the
 * sink first and clears both after each test.
 */
#include "framework/pools/HoxPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkTypes.h"
#include "framework/pools/HoxPoolLoader.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"

using namespace Hoxmire;
using Engine::LogLevel;

namespace {

// Templates "Coin" (poolable) and "Rock" (without a HoxPoolable), made from text.
class HoxPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetSink(&log);
        // Must come before the templates are made, since their text refers to HoxPoolable by its
        // type name.
        RegisterFrameworkTypes();
        coin = Make("Coin", true);
        rock = Make("Rock", false);
    }
    void TearDown() override {
        // Runs while the runtime member still exists, because fixture members are destroyed after
        // TearDown.
        HoxPool::Reset();
        // The sink is a member of this fixture, so its address must not stay installed once the
        // test object is gone.
        Engine::Log::SetSink(nullptr);
    }
    // A non-poolable template gets an empty component list. A parse error is reported with its
    // text but doesn't stop the test, and null is returned.
    static std::shared_ptr<const Engine::ObjectTemplate> Make(const std::string& name, bool poolable) {
        std::string error;
        auto t = Engine::Resources::TemplateFromText(
            R"({"kind": "template", "root": {"name": ")" + name + R"(", "components": [)" +
                (poolable ? R"({"type": "HoxPoolable"})" : "") + "]}}",
            name + ".json", error);
        EXPECT_NE(t, nullptr) << error;
        return t;
    }
    // A cap of 0 stands for no limit; a positive one also switches the limit on.
    HoxPoolPreset::Item Item(std::shared_ptr<const Engine::ObjectTemplate> t, int initial, bool grow, int cap = 0) {
        HoxPoolPreset::Item item;
        item.sample = std::move(t);
        item.initialSize = initial;
        item.isGrow = grow;
        item.isLimitCapacity = cap > 0;
        item.maxCapacity = cap;
        return item;
    }

    Engine::CaptureSink log;
    Engine::Runtime runtime;
    std::shared_ptr<const Engine::ObjectTemplate> coin, rock;
};

TEST_F(HoxPoolTest, LastReturnedIsFirstOutAndObjectsSwitchOnAndOff) {
    HoxPool::Add(Item(coin, 2, false));
    Engine::SceneObject* a = HoxPool::Get("Coin");
    Engine::SceneObject* b = HoxPool::Get("Coin", Engine::Vector3{1, 2, 3});
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Name(), "Coin");
    EXPECT_EQ(b->GetTransform().Position().y, 2);
    // Both initial objects are out and growth is off, so the result is null. The count stays at 2,
    // which shows that it includes the initial objects.
    EXPECT_EQ(HoxPool::Get("Coin"), nullptr);  // may not grow
    EXPECT_EQ(HoxPool::GetContainer("Coin")->GrowCount(), 2);

    a->GetComponent<HoxPoolable>()->ReturnToPool();
    b->GetComponent<HoxPoolable>()->ReturnToPool();
    EXPECT_FALSE(a->ActiveSelf());
    // The pool works as a stack: a went back first and b last, so b comes out first.
    EXPECT_EQ(HoxPool::Get("Coin"), b);
    EXPECT_EQ(HoxPool::Get("Coin"), a);
}

TEST_F(HoxPoolTest, GrowthIsCappedByTheCapacityCountingTheInitialObjects) {
    HoxPool::Add(Item(coin, 0, true));
    std::vector<Engine::SceneObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(HoxPool::Get("Coin"));
    EXPECT_EQ(HoxPool::GetContainer("Coin")->GrowCount(), 3);
    for (auto* o : out) o->GetComponent<HoxPoolable>()->ReturnToPool();
    EXPECT_EQ(HoxPool::GetContainer("Coin")->IdleCount(), 3);

    HoxPoolPreset::Item capped = Item(rock, 0, true);
    capped.sample = Make("Gem", true);
    capped.initialSize = 3;
    capped.isLimitCapacity = true;
    capped.maxCapacity = 5;
    HoxPool::Add(capped);
    // Three initial objects plus two grown ones reach the capacity of 5, and the next Get returns
    // null. The bound of 10 ends the loop if the cap doesn't hold.
    int handed = 0;
    while (HoxPool::Get("Gem") && handed < 10) ++handed;
    EXPECT_EQ(handed, 5);
}

TEST_F(HoxPoolTest, CallbacksRunOnceEventsEveryTimeAndTheObjectIsActivatedLast) {
    HoxPool::Add(Item(coin, 1, false));
    // The container returns the HoxPoolable itself, where HoxPool::Get returns the scene object.
    // This extraction happens before anything is subscribed, so it leaves no trace.
    auto* poolable = HoxPool::GetContainer("Coin")->Get();
    std::vector<std::string> trace;
    poolable->EventExtractedFromPool.Subscribe(
        [&] { trace.push_back(poolable->GetSceneObject().ActiveSelf() ? "event active" : "event inactive"); });
    poolable->OnExtracted([&] { trace.push_back("callback"); });
    poolable->ReturnToPool();
    HoxPool::Get("Coin");
    poolable->ReturnToPool();
    HoxPool::Get("Coin");
    // The first traced extraction runs the callback and then the event; the second runs the event
    // alone. Both events see an inactive object, so subscribers can prepare it before it appears.
    EXPECT_EQ(trace, (std::vector<std::string>{"callback", "event inactive", "event inactive"}));
    EXPECT_TRUE(poolable->GetSceneObject().ActiveSelf());
}

TEST_F(HoxPoolTest, FailuresWarnAndGiveNull) {
    EXPECT_EQ(HoxPool::Get("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find the `Nothing` in the pool!"));
    EXPECT_EQ(HoxPool::GetContainer("Nothing"), nullptr);

    HoxPool::Add(Item(rock, 1, true));  // no HoxPoolable on the template
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't add object into pool because it is null!"));
    // The created object counts towards growth even though it couldn't be put into the pool.
    EXPECT_EQ(HoxPool::GetContainer("Rock")->GrowCount(), 1);

    Engine::SceneObject* loose = Engine::SceneObject::Create("Loose");
    // This object was created outside any pool, so returning it only warns and leaves it active.
    loose->AddComponent<HoxPoolable>()->ReturnToPool();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Object `Loose` is not polled"));
    EXPECT_TRUE(loose->ActiveSelf());

    // Has<T> on an empty pool that may not grow still makes one idle object.
    HoxPool::Add(Item(coin, 0, false));
    EXPECT_TRUE(HoxPool::GetContainer("Coin")->Has<HoxPoolable>());
    EXPECT_EQ(HoxPool::GetContainer("Coin")->IdleCount(), 1);
    // Names come in the order the pools were added. The typed form below leaves out Rock, whose
    // objects lack the component.
    EXPECT_EQ(HoxPool::GetPoolNames(), (std::vector<std::string>{"Rock", "Coin"}));
    EXPECT_EQ(HoxPool::GetPoolNames<HoxPoolable>(), std::vector<std::string>{"Coin"});
    HoxPool::DebugInfo();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Pool `Coin` grew by 1"));
}

TEST_F(HoxPoolTest, LoadersWalkThePresetsInStepsAndRewindWhenStartedAgain) {
    auto four = std::make_shared<HoxPoolPreset>();
    auto none = std::make_shared<HoxPoolPreset>();
    auto three = std::make_shared<HoxPoolPreset>();
    // With four, zero and three items the total is 7, and the empty preset in the middle must be
    // stepped over.
    for (int i = 0; i < 4; ++i) four->items.push_back(Item(Make("F" + std::to_string(i), true), 1, false));
    for (int i = 0; i < 3; ++i) three->items.push_back(Item(Make("T" + std::to_string(i), true), 1, false));

    HoxPoolLoaderSystem system;
    system.pools = {four, none, three};
    std::vector<float> progress;
    int completed = 0;
    system.EventProcess.Subscribe([&](HoxPoolLoaderSystem&, float p) { progress.push_back(p); });
    // Adds 100 if the system still counts as started, so the expected 1 proves both a single call
    // and that IsStarted is already false inside the callback.
    system.OnComplete([&](HoxPoolLoaderSystem& s) { completed += s.IsStarted() ? 100 : 1; });
    system.StartLoading();
    system.Execute();
    system.Execute();
    system.Execute();  // done: nothing more
    // The first step handles five items, crossing from the first preset into the third, so
    // progress is 5/7. The second step handles the other two.
    EXPECT_EQ(progress, (std::vector<float>{5.0f / 7, 1.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(HoxPool::GetPoolNames().size(), 7u);

    // Started again: the presets' pools are added once more, from their first item.
    system.StartLoading();
    system.Execute();
    system.Execute();
    const auto names = HoxPool::GetPoolNames();
    // Adding a name again doesn't replace the earlier pool, so the list doubles to 14. Entry 7
    // being F0 shows that loading restarted at the first item.
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names[7], "F0");
    EXPECT_EQ(names[13], "T2");

    // The component form starts a frame later and steps once per frame.
    HoxPool::Reset();
    auto* loader = Engine::SceneObject::Create("Loader")->AddComponent<HoxPoolLoader>();
    loader->pools = {four, none, three};
    int loaderDone = 0;
    loader->OnComplete([&](HoxPoolLoader&) { ++loaderDone; });
    loader->StartLoading();
    // StartLoading on the component adds nothing by itself; the work happens while the runtime
    // advances frames.
    EXPECT_TRUE(HoxPool::GetPoolNames().empty());
    runtime.RunFrames(3);
    EXPECT_EQ(loaderDone, 1);
    EXPECT_FALSE(loader->IsStarted());
    EXPECT_EQ(HoxPool::GetPoolNames().size(), 7u);

    HoxPoolLoaderSystem empty;
    empty.StartLoading();
    // With no presets there is nothing to step through, so the system isn't left in the started
    // state.
    EXPECT_FALSE(empty.IsStarted());
}

}  // namespace
