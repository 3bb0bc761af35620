// The wallet's module and the field's coins, on a bare hub with an in-memory store.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/HoxEngine.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameManagerMoney.h"
#include "gameplay/flow/Money.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/text/CaptureSink.h"
#include "utilities/drop/DropItem.h"
#include "utilities/pools/BasePoolObject.h"
#include "utilities/variables/IntVariable.h"

namespace {

using namespace Scorvale;

class Wallet : public ::testing::Test {
protected:
    // The wallet is only created here. It reaches a GameManager when a test calls Hub(), so a test
    // can still seed the store before the hub exists.
    void SetUp() override {
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Engine::Prefs::SetCurrent(&prefs);
        wallet = std::make_shared<Utilities::IntVariable>();
        // The name is the stem of the save key: the tests read and seed the balance as
        // Money_value.
        wallet->SetName("Money");
    }
    // Objects a test has already lost, such as a collected coin, read as empty handles and are
    // skipped. The zero-length tick runs while the store is still current, and only then is the
    // store pointer cleared, because prefs is a member and dies with the fixture.
    void TearDown() override {
        for (auto& o : objects)
            if (o) Engine::Destroy(o.Get());
        runtime.Tick(0);
        Engine::Prefs::SetCurrent(nullptr);
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    }
    // The hub is put together while inactive, so the wallet is assigned and the money module
    // attached before activation.
    GameManager& Hub() {
        Engine::SceneObject* object = Keep(Engine::SceneObject::Create("GameManager"));
        object->SetActive(false);
        auto* hub = object->AddComponent<GameManager>();
        hub->money = wallet;
        object->AddComponent<GameManagerMoney>();
        object->SetActive(true);
        return *hub;
    }
    // Registers an object for teardown and passes it through, so creation and registration fit in
    // one expression. It holds a handle rather than a raw pointer because a test may see the
    // object destroyed first.
    Engine::SceneObject* Keep(Engine::SceneObject* object) {
        objects.emplace_back(object);
        return object;
    }
    // A coin with its trigger at a point, as the layouts carry it.
    Money& Coin(Engine::Vector3 at, int amount) {
        Engine::SceneObject* coin = Keep(Engine::SceneObject::Create("Coin"));
        coin->SetActive(false);
        coin->SetLayer(9);
        coin->GetTransform().SetPosition(at);
        auto* trigger = coin->AddComponent<Engine::SphereCollider>();
        trigger->SetTrigger(true);
        trigger->SetRadius(0.3f);
        auto* money = coin->AddComponent<Money>();
        money->amount = amount;
        money->collider = Engine::Handle<Engine::Collider>(trigger);
        coin->AddComponent<Utilities::DropItem>();
        coin->AddComponent<Utilities::BasePoolObject>();
        coin->SetActive(true);
        return *money;
    }
    // The collider's radius of 0.5 is scaled by 0.16, giving 0.08 in the world. Against a coin's
    // 0.3 trigger, the two touch once their centres are within 0.38. No velocity is set: the tests
    // place the ball above the coin and let the body fall.
    Engine::SceneObject* Ball(Engine::Vector3 at, int layer = 7) {
        Engine::SceneObject* ball = Keep(Engine::SceneObject::Create("Ball"));
        ball->SetLayer(layer);
        ball->GetTransform().SetPosition(at);
        ball->GetTransform().SetLocalScale({0.16f, 0.16f, 0.16f});
        ball->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        ball->AddComponent<Engine::Rigidbody>();
        return ball;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Tick(1.0f / 60);
    }

    // Members are destroyed in reverse order, so the handles and the wallet go before the store,
    // and the runtime goes last.
    Engine::Runtime runtime;
    Engine::CaptureSink capture;
    Engine::PrefsStore prefs;
    std::shared_ptr<Utilities::IntVariable> wallet;
    std::vector<Engine::Handle<Engine::SceneObject>> objects;
};

// The shortfall of a clamped change is forgotten: 20 - 30 stops at 0, and the next +15 gives 15,
// not 5. The clamped change and the direct set raise the event too, hence three.
TEST_F(Wallet, ChangesKeepTheBalanceAtZeroAndSetsStoreWhatTheyAreGiven) {
    GameManager& hub = Hub();
    wallet->SetValue(20);
    int changed = 0;
    hub.EventMoneyChanged.Subscribe([&] { ++changed; });
    hub.CallEventMoneyChange(-30);
    EXPECT_EQ(wallet->Value(), 0);
    hub.CallEventMoneyChange(15);
    EXPECT_EQ(wallet->Value(), 15);
    EXPECT_EQ(prefs.GetInt("Money_value"), 15);
    hub.CallEventSetMoney(-5);  // the debug command's set is not clamped
    EXPECT_EQ(wallet->Value(), -5);
    EXPECT_EQ(changed, 3);
}

// Mended: a balance below 0 read from a changed file is put back to 0 before it is shown or spent.
TEST_F(Wallet, ANegativeSavedBalanceIsPutBackToZeroOnTheFirstFrame) {
    // Seeded before Hub() is called, so the hub meets the negative balance as one saved by an
    // earlier session.
    prefs.SetInt("Money_value", -70);
    Hub();
    Frames(1);
    EXPECT_EQ(wallet->Value(), 0);
    EXPECT_EQ(prefs.GetInt("Money_value"), 0);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "below 0"));
}

TEST_F(Wallet, ABallCollectsACoinOnceAndOtherLayersLeaveItAlone) {
    Hub();
    Money& coin = Coin({0, 0, 0}, 5);
    // Taken while the coin exists: after collection the reference is no longer usable, but the
    // handle can still be asked.
    Engine::Handle<Engine::SceneObject> coinObject(&coin.GetSceneObject());
    // Only 0.05 off the coin's centre line, well inside the 0.38 reach, so a balance of 0 comes
    // from the layer and not from a miss.
    Ball({0.05f, 1.0f, 0}, 8);  // a block's layer
    Frames(60);
    EXPECT_EQ(wallet->Value(), 0);
    Ball({0, 1.0f, 0});
    // Starting 0.02 apart in height, both balls are inside the trigger together. Counting each
    // would give 10 instead of 5.
    Ball({0, 1.02f, 0.01f});  // two balls through it in the same frames
    Frames(60);
    EXPECT_EQ(wallet->Value(), 5) << "collected once";
    EXPECT_FALSE(coinObject) << "an instant coin is destroyed once collected";
}

}  // namespace
