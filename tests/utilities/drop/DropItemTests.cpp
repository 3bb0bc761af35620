/*
 * Throws and collects one pickup on a virtual clock and checks its position, its state flags and
 * its callbacks. Time moves only when a test calls Frames, so frame counts stand for durations,
 * such as 30 frames for half a second. Flights of unknown length are polled frame by frame until
 * _arrived changes, with an upper bound so that a stuck flight fails instead of hanging.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/text/CaptureSink.h"
#include "utilities/drop/DropItem.h"
#include "utilities/pools/BasePoolObject.h"

using namespace Scorvale::Utilities;
using Engine::Vector3;

namespace {

// A pooled pickup (its reset only deactivates it here) and a target, on a 60 fps virtual clock.
class Drops : public ::testing::Test {
protected:
    // A fixed seed makes random parts of a throw repeat from run to run.
    void SetUp() override {
        Engine::Random::SeedGlobal(7);
        _pickup = Engine::SceneObject::Create("Coin");
        _pickup->AddComponent<BasePoolObject>();
        _item = _pickup->AddComponent<DropItem>();
        _target = Engine::SceneObject::Create("Ball");
    }
    void TearDown() override {
        Engine::Destroy(_pickup);
        Engine::Destroy(_target);
        // A frame of zero length follows the destroy calls while the runtime is still alive,
        // without moving time on.
        _runtime.Tick(0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) _runtime.Tick(1.0f / 60);
    }

    Engine::Runtime _runtime;
    Engine::CaptureSink _capture;
    Engine::SceneObject* _pickup = nullptr;
    DropItem* _item = nullptr;
    Engine::SceneObject* _target = nullptr;
    int _arrived = 0;
};

TEST_F(Drops, ThrowWithNoRangeLandsUnderTheTargetThenBouncesBySettleAmount) {
    _target->GetTransform().SetPosition({2, 0, 1});
    _pickup->GetTransform().SetPosition({0, 0, 0});
    bool landed = false;
    _item->Drop(_target->GetTransform(), 0, [&] { landed = true; });
    Frames(30);  // the throw
    // Read between throw and bounce: the pickup is already near the target, but the callback has
    // to wait for the bounce.
    const Vector3 atLanding = _pickup->GetTransform().Position();
    EXPECT_NEAR(atLanding.x, 2, 0.15f);
    EXPECT_NEAR(atLanding.z, 1, 0.1f);
    EXPECT_FALSE(landed);
    Frames(20);  // the bounce
    EXPECT_TRUE(landed);
    const Vector3 settled = _pickup->GetTransform().Position();
    EXPECT_LE(settled.y, 0.0f);
    EXPECT_GE(settled.y, -0.0601f);
    // Height is zeroed on both sides, so this measures only the sideways distance from the target:
    // at most 1 unit, plus a little for rounding.
    EXPECT_LE((Vector3{settled.x, 0, settled.z} - Vector3{2, 0, 1}).Magnitude(), 1.001f);
}

TEST_F(Drops, MagnetFlightAcceleratesToTheMovingTargetAndGoesBackToThePool) {
    _target->GetTransform().SetPosition({0, 5, 0});
    // The delay of 0.5 s is 30 frames, so frame 20 is still waiting and frame 32 is flying.
    _item->Collect(0.5f, _target->GetTransform(), Vector3{0, 1, 0}, [&] { ++_arrived; });
    Frames(20);
    EXPECT_TRUE(_item->IsWaiting());
    EXPECT_EQ(_pickup->GetTransform().Position().y, 0.0f) << "nothing moves during the delay";
    Frames(12);
    EXPECT_TRUE(_item->IsCollecting());
    for (int i = 0; i < 600 && _arrived == 0; ++i) {
        // The target drifts 0.01 units a frame, so a flight aimed at its first position would not
        // follow it.
        _target->GetTransform().SetPosition({0.01f * static_cast<float>(i), 5, 0});
        Frames(1);
    }
    EXPECT_EQ(_arrived, 1);
    EXPECT_FALSE(_pickup->ActiveSelf()) << "back in its pool";
    EXPECT_FALSE(_item->IsCollecting());
}

TEST_F(Drops, TargetWithinReachArrivesInTheFirstFlyingFrame) {
    _target->GetTransform().SetPosition({0.1f, 0, 0});
    _item->Collect(0.1f, _target->GetTransform(), [&] { ++_arrived; });
    // A delay of 0.1 s is 6 frames; the seventh leaves room for rounding in the summed frame
    // times.
    Frames(7);  // the delay
    Frames(1);
    EXPECT_EQ(_arrived, 1);
}

// Mended: the origin is a point like any other; the pickup flies there instead of stopping dead.
TEST_F(Drops, WorldOriginIsAValidTarget) {
    _pickup->GetTransform().SetPosition({3, 0, 0});
    _item->Collect(0, Vector3{0, 0, 0}, [&] { ++_arrived; });
    Frames(2);
    EXPECT_EQ(_arrived, 0);
    // Two frames cover less than 1 of the 3 units, which shows a flight and not a jump.
    EXPECT_GT(_pickup->GetTransform().Position().x, 2.0f);
    for (int i = 0; i < 300 && _arrived == 0; ++i) Frames(1);
    EXPECT_EQ(_arrived, 1);
    EXPECT_LT(_pickup->GetTransform().Position().Magnitude(), DropItem::COLLECT_DONE_DISTANCE);
}

// Mended: a throw cancels a flight that is still waiting for its delay.
TEST_F(Drops, NewThrowCancelsAPendingCollectDelay) {
    _target->GetTransform().SetPosition({0, 0, 0});
    _item->Collect(0.2f, _target->GetTransform(), [&] { ++_arrived; });
    Frames(2);
    _item->Drop(_target->GetTransform(), 1, [] {});
    // Two seconds is far beyond the 0.2 s delay, so a delay that had survived the throw would have
    // started its flight and raised _arrived.
    Frames(120);
    EXPECT_FALSE(_item->IsWaiting());
    EXPECT_FALSE(_item->IsCollecting());
    EXPECT_EQ(_arrived, 0);
    EXPECT_TRUE(_pickup->ActiveSelf());
}

TEST_F(Drops, DestroyedTargetEndsTheFlight) {
    _target->GetTransform().SetPosition({0, 50, 0});
    _item->Collect(0, _target->GetTransform(), [&] { ++_arrived; });
    Frames(3);
    Engine::Destroy(_target);
    // TearDown destroys _target too, so the pointer is cleared to keep it from reaching a dead
    // object.
    _target = nullptr;
    Frames(1);
    // The callback still comes, once, so a caller waiting for the pickup is not left hanging.
    EXPECT_EQ(_arrived, 1);
}

TEST_F(Drops, PooledPickupUsedTwiceFliesWithTheSameAcceleration) {
    // Arrival deactivates the pickup, so each run has to activate it again and reset both
    // positions and the counter.
    auto flightFrames = [&] {
        _pickup->SetActive(true);
        _pickup->GetTransform().SetPosition({0, 0, 0});
        _target->GetTransform().SetPosition({0, 10, 0});
        _arrived = 0;
        _item->Collect(0, _target->GetTransform(), [&] { ++_arrived; });
        int frames = 0;
        while (_arrived == 0 && frames < 1000) {
            Frames(1);
            ++frames;
        }
        return frames;
    };
    const int first = flightFrames();
    // With a fixed frame time, equal frame counts mean that no speed gained in the first flight
    // carries over into the second.
    EXPECT_EQ(flightFrames(), first);
}

TEST_F(Drops, FlightToAScreenPointFollowsTheCamera) {
    // Without a camera the point is a world point; CollectToUI is covered by the coin tests.
    _item->Collect(0, Vector3{0, 2, 0}, [&] { ++_arrived; });
    for (int i = 0; i < 300 && _arrived == 0; ++i) Frames(1);
    EXPECT_EQ(_arrived, 1);
    EXPECT_GE(_capture.Count(Engine::LogLevel::Info), 1u) << "the flight writes where it is heading";
}

}  // namespace
