// Steps where nothing but the bodies' own write-backs changed skip the pose checks; these cases
// make sure every real change still reaches the world.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"

using namespace Engine;

namespace {

constexpr float Step = 0.02f;

class TriggerCount : public Component, public CollisionListener {
public:
    int entered = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
};

SceneObject* MakeBox(const std::string& name, Vector3 position, Vector3 size) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(position);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
}

SceneObject* MakeBall(const std::string& name, Vector3 position) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(position);
    o->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* body = o->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionZ);
    body->SetVelocity({1.5f, 2, 0});
    return o;
}

class PhysicsChangeTrackingTest : public ::testing::Test {
protected:
    PhysicsChangeTrackingTest() { Physics::SetAutoSimulation(false); }
    Runtime runtime;
    static void StepTimes(int n) {
        for (int i = 0; i < n; ++i) Physics::MainScene().Simulate(Step);
    }
};

// A flight over a floor; `touch` may write the ball's transform before every step.
template <class F>
std::vector<Vector3> Fly(F touch) {
    Runtime runtime;
    Physics::SetAutoSimulation(false);
    MakeBox("Floor", {0, -1, 0}, {40, 1, 4})->GetComponent<BoxCollider>()->SetMaterial({0.7f, 0.5f});
    SceneObject* ball = MakeBall("Ball", {0, 2, 0});
    ball->GetComponent<SphereCollider>()->SetMaterial({0.7f, 0.5f});
    std::vector<Vector3> path;
    for (int i = 0; i < 200; ++i) {
        touch(ball->GetTransform());
        Physics::MainScene().Simulate(Step);
        path.push_back(ball->GetTransform().Position());
    }
    return path;
}

}  // namespace

TEST(PhysicsChangeTracking, WritingABallsOwnPoseBackUnchangedLeavesItsFlightBitForBitAlone) {
    const auto untouched = Fly([](Transform&) {});
    const auto rewritten = Fly([](Transform& t) {
        t.SetPosition(t.Position());
        t.SetRotation(t.Rotation());
    });
    ASSERT_EQ(untouched.size(), rewritten.size());
    EXPECT_EQ(0, std::memcmp(untouched.data(), rewritten.data(), untouched.size() * sizeof(Vector3)));
}

TEST_F(PhysicsChangeTrackingTest, ATriggerCarriedByAFallingBallMeetsWhatLiesBelow) {
    // Nothing but the ball's own write-back moves the sensor between steps.
    SceneObject* ball = MakeBall("Ball", {0, 3, 0});
    ball->GetComponent<Rigidbody>()->SetVelocity({});
    SceneObject* sensor = SceneObject::Create("Sensor", &ball->GetTransform());
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->SetRadius(0.1f);
    sphere->SetTrigger(true);
    auto* count = sensor->AddComponent<TriggerCount>();
    MakeBox("Zone", {0, -2, 0}, {4, 0.5f, 4})->GetComponent<BoxCollider>()->SetTrigger(true);
    StepTimes(60);
    EXPECT_LT(ball->GetTransform().Position().y, -2.5f);
    EXPECT_EQ(count->entered, 1);
}

TEST_F(PhysicsChangeTrackingTest, AStaticBoxMovedAfterQuietStepsIsWhereItWasPut) {
    SceneObject* ball = MakeBall("Ball", {0, 50, 0});
    SceneObject* box = MakeBox("Box", {10, 0, 0}, {1, 1, 1});
    StepTimes(10);
    box->GetTransform().SetPosition({-10, 0, 0});
    StepTimes(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::MainScene().Raycast({-10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, box->GetComponent<BoxCollider>());
    EXPECT_FALSE(Physics::MainScene().Raycast({10, 5, 0}, {0, -1, 0}, hit));

    // The same for a parent moving a child collider along.
    SceneObject* holder = SceneObject::Create("Holder");
    box->GetTransform().SetParent(&holder->GetTransform());
    StepTimes(10);
    holder->GetTransform().SetPosition({0, 0, 20});
    StepTimes(1);
    EXPECT_TRUE(Physics::MainScene().Raycast({-10, 5, 20}, {0, -1, 0}, hit));
    EXPECT_GT(ball->GetTransform().Position().y, 40.0f);
}

// Static bodies sleep and a step only sets the bounds of those that came or moved: a ball must
// still meet a box put under it after quiet steps, and fall where a box was taken away.
TEST(PhysicsChangeTracking, ABallMeetsAStaticBoxWhereverCodeHasPutIt) {
    struct Case {
        Vector3 from, to;
        bool landsOnIt;
    };
    for (const Case c : {Case{{10, 0, 0}, {0, 0, 0}, true}, Case{{0, 0, 0}, {10, 0, 0}, false}}) {
        Runtime runtime;
        Physics::SetAutoSimulation(false);
        auto steps = [](int n) {
            for (int i = 0; i < n; ++i) Physics::MainScene().Simulate(Step);
        };
        SceneObject* ball = MakeBall("Ball", {0, 3, 0});
        ball->GetComponent<Rigidbody>()->SetVelocity({});
        SceneObject* box = MakeBox("Box", c.from, {4, 1, 4});
        steps(5);
        box->GetTransform().SetPosition(c.to);
        steps(1);
        // One that comes after quiet steps is met too.
        MakeBox("Late", {20, 0, 0}, {4, 1, 4});
        SceneObject* other = MakeBall("Other", {20, 3, 0});
        other->GetComponent<Rigidbody>()->SetVelocity({});
        steps(100);
        EXPECT_EQ(ball->GetTransform().Position().y > 0.5f, c.landsOnIt) << ball->GetTransform().Position().y;
        EXPECT_GT(other->GetTransform().Position().y, 0.5f);
    }
}

TEST_F(PhysicsChangeTrackingTest, AnObjectMovedToAnotherWorldAfterStepsChangesWorldsAtTheNextStep) {
    Scene* own = SceneManager::CreateScene("Own", LocalPhysicsMode::Physics3D);
    PhysicsScene& world = Physics::GetPhysicsScene(own);
    MakeBall("Ball", {0, 2, 0});
    SceneObject* box = MakeBox("Box", {0, 0, 0}, {1, 1, 1});
    StepTimes(5);
    world.Simulate(Step);
    EXPECT_EQ(Physics::MainScene().BodyCount(), 2);
    SceneManager::MoveObjectToScene(box, own);
    world.Simulate(Step);
    EXPECT_EQ(Physics::MainScene().BodyCount(), 1);
    EXPECT_EQ(world.BodyCount(), 1);
}

namespace {

// A box under a holder under a frame, a ball in flight far away and a figure with no collider
// that turns at every step, as the game's animated figures and interface do: the steps between
// the moves write transforms, none that a body follows but the ball's own.
struct Rig {
    SceneObject* frame = SceneObject::Create("Frame");
    SceneObject* holder = SceneObject::Create("Holder", &frame->GetTransform());
    SceneObject* box = SceneObject::Create("Box", &holder->GetTransform());
    SceneObject* figure = SceneObject::Create("Figure");
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    explicit Rig(bool kinematic) {
        box->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        if (kinematic) box->AddComponent<Rigidbody>()->SetKinematic(true);
        MakeBall("Ball", {100, 50, 0});
        elsewhere->GetTransform().SetPosition({7, 0, 0});
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            figure->GetTransform().Rotate({0, 5, 0});
            Physics::MainScene().Simulate(Step);
        }
    }
};

struct Move {
    const char* name;
    bool kinematic;
    std::function<void(Rig&)> apply;  // may step in between
    Vector3 hitAt;                     // a ray straight down through here meets the box
    bool leftOrigin;                   // and one through the origin no longer does
};

std::ostream& operator<<(std::ostream& out, const Move& m) { return out << m.name; }

class MovesAmongOtherWrites : public ::testing::TestWithParam<Move> {};

bool HitsBox(const Rig& rig, Vector3 at) {
    RaycastHit hit;
    return Physics::MainScene().Raycast({at.x, 10, at.z}, {0, -1, 0}, hit) &&
           hit.collider == rig.box->GetComponent<BoxCollider>();
}

}  // namespace

TEST_P(MovesAmongOtherWrites, ReachTheWorldAtTheNextStep) {
    const Move& m = GetParam();
    Runtime runtime;
    Physics::SetAutoSimulation(false);
    Rig rig(m.kinematic);
    rig.Steps(10);
    ASSERT_TRUE(HitsBox(rig, {0, 0, 0}));
    m.apply(rig);
    rig.Steps(1);
    EXPECT_TRUE(HitsBox(rig, m.hitAt));
    EXPECT_EQ(HitsBox(rig, {0, 0, 0}), !m.leftOrigin);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MovesAmongOtherWrites,
    ::testing::Values(
        Move{"Itself", false, [](Rig& r) { r.box->GetTransform().SetPosition({4, 0, 0}); }, {4, 0, 0}, true},
        Move{"Parent", false, [](Rig& r) { r.holder->GetTransform().SetPosition({0, 0, 6}); }, {0, 0, 6}, true},
        Move{"Grandparent", false, [](Rig& r) { r.frame->GetTransform().SetPosition({-5, 0, 0}); }, {-5, 0, 0},
             true},
        Move{"GrandparentScaled", false, [](Rig& r) { r.frame->GetTransform().SetLocalScale({3, 3, 3}); },
             {1.2f, 0, 0}, false},
        Move{"NewParent", false, [](Rig& r) { r.box->GetTransform().SetParent(&r.elsewhere->GetTransform(), false); },
             {7, 0, 0}, true},
        // The new parent was never followed before; after quiet steps its move counts too.
        Move{"NewParentMovedLater", false,
             [](Rig& r) {
                 r.box->GetTransform().SetParent(&r.elsewhere->GetTransform(), false);
                 r.Steps(10);
                 r.elsewhere->GetTransform().SetPosition({7, 0, 3});
             },
             {7, 0, 3}, true},
        Move{"KinematicByItsParent", true, [](Rig& r) { r.holder->GetTransform().SetPosition({0, 0, 6}); },
             {0, 0, 6}, true},
        Move{"KinematicByItsGrandparentAfterItsOwnMove", true,
             [](Rig& r) {
                 r.box->GetTransform().SetPosition({2, 0, 0});
                 r.Steps(10);
                 r.frame->GetTransform().SetPosition({0, 0, -4});
             },
             {2, 0, -4}, true}));
