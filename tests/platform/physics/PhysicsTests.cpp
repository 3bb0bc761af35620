#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/core/Time.h"

using namespace Engine;

namespace {

constexpr float Step = 0.02f;

// Records contact callbacks as "<object>.<callback>:<other object>".
class ContactLog : public Component, public CollisionListener {
public:
    std::vector<std::string>* log = nullptr;
    void Record(const char* what, const Collider& other) {
        if (log) log->push_back(GetSceneObject().Name() + "." + what + ":" + other.GetSceneObject().Name());
    }
    void OnCollisionEnter(const Collision& c) override {
        lastEnter = c;
        Record("Enter", *c.collider);
    }
    void OnCollisionStay(const Collision& c) override { Record("Stay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Record("Exit", *c.collider); }
    void OnTriggerEnter(Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerExit(Collider& other) override { Record("TriggerExit", other); }
    Collision lastEnter;
};

SceneObject* MakeBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0, Scene* scene = nullptr) {
    SceneObject* o = SceneObject::Create(name);
    if (scene) SceneManager::MoveObjectToScene(o, scene);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(position);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    return o;
}

SceneObject* MakeBall(const std::string& name, Vector3 position, float radius = 0.25f, float bounciness = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(position);
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetMaterial({bounciness, 0.6f});
    o->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionZ);
    return o;
}

class PhysicsTest : public ::testing::Test {
protected:
    Runtime runtime;
    std::vector<std::string> log;
    ContactLog* Listen(SceneObject* o) {
        auto* l = o->AddComponent<ContactLog>();
        l->log = &log;
        return l;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

// A bouncy ball dropped onto a box: every step's position, from a fresh runtime.
std::vector<Vector3> DropBall(int steps) {
    Runtime runtime;
    MakeBox("Ground", {0, 0, 0}, {20, 1, 4})->GetComponent<BoxCollider>()->SetMaterial({0.8f, 0.6f});
    SceneObject* ball = MakeBall("Ball", {0.3f, 3, 0}, 0.25f, 0.8f);
    ball->GetComponent<Rigidbody>()->SetVelocity({0.5f, 0, 0});
    std::vector<Vector3> path;
    for (int i = 0; i < steps; ++i) {
        Physics::MainScene().Simulate(Step);
        path.push_back(ball->GetTransform().Position());
    }
    return path;
}

}  // namespace

TEST(PhysicsDeterminism, DroppedBallBouncesAndLandsAtTheSamePointEveryRun) {
    const auto first = DropBall(400);
    const auto second = DropBall(400);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(Vector3)));

    // It went up again after the first impact (a bounce), and came to rest on the box's top face.
    bool rose = false;
    for (std::size_t i = 1; i < first.size(); ++i)
        if (first[i].y > first[i - 1].y + 1e-4f && first[i].y < 2.5f) rose = true;
    EXPECT_TRUE(rose);
    EXPECT_NEAR(first.back().y, 0.5f + 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(first.back().z, 0.0f);  // frozen axis
}

TEST_F(PhysicsTest, AutomaticStepMovesDynamicBodiesAndLeavesStaticOnesAlone) {
    SceneObject* box = MakeBox("Box", {0, -5, 0}, {1, 1, 1});
    SceneObject* ball = MakeBall("Ball", {0, 2, 0});
    runtime.RunFrames(10);
    EXPECT_LT(ball->GetTransform().Position().y, 2.0f);
    EXPECT_EQ(box->GetTransform().Position(), (Vector3{0, -5, 0}));
}

TEST_F(PhysicsTest, AutoSimulationOffMeansNothingMovesUntilSteppedByHand) {
    Physics::SetAutoSimulation(false);
    SceneObject* ball = MakeBall("Ball", {0, 2, 0});
    runtime.RunFrames(30);
    EXPECT_EQ(ball->GetTransform().Position(), (Vector3{0, 2, 0}));
    Physics::MainScene().Simulate(Step);
    EXPECT_LT(ball->GetTransform().Position().y, 2.0f);
}

TEST_F(PhysicsTest, RaycastsHonourTheMaskAndReturnHitsNearestFirst) {
    // Created far to near, so creation order does not give the distance order.
    MakeBox("Far", {5, 0, 0}, {1, 1, 1}, 8);
    MakeBox("Other", {3, 0, 0}, {1, 1, 1}, 3);
    MakeBox("Near", {1, 0, 0}, {1, 1, 1}, 8);

    std::array<RaycastHit, 20> hits{};
    const int n = Physics::RaycastNonAlloc({-1, 0, 0}, {1, 0, 0}, hits, 10, LayerBit(8));
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider->GetSceneObject().Name(), "Near");
    EXPECT_EQ(hits[1].collider->GetSceneObject().Name(), "Far");
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 0.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);

    const auto all = Physics::RaycastAll({-1, 0, 0}, {2, 0, 0});  // direction need not be unit
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].collider->GetSceneObject().Name(), "Other");

    std::array<RaycastHit, 1> one{};
    EXPECT_EQ(Physics::RaycastNonAlloc({-1, 0, 0}, {1, 0, 0}, one, 10, AllLayers), 1);
    EXPECT_EQ(one[0].collider->GetSceneObject().Name(), "Near");

    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, nearest, 100, LayerBit(3) | LayerBit(8)));
    EXPECT_EQ(nearest.collider->GetSceneObject().Name(), "Far");
    EXPECT_FALSE(Physics::Raycast({-1, 0, 0}, {1, 0, 0}, nearest, 1.4f));  // too short
    EXPECT_FALSE(Physics::Raycast({-1, 0, 0}, {0, 0, 0}, nearest));        // no direction
    EXPECT_EQ(Physics::RaycastNonAlloc({-1, 0, 0}, {1, 0, 0}, hits, 10, LayerBit(5)), 0);
}

TEST_F(PhysicsTest, ATriggerReportsOneEntryAndOneExitAsABallFallsThrough) {
    SceneObject* zone = MakeBox("Zone", {0, 0, 0}, {2, 0.5f, 2});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    Listen(zone);
    SceneObject* ball = MakeBall("Ball", {0, 1.5f, 0});
    Listen(ball);
    runtime.RunSeconds(1.5f);
    EXPECT_LT(ball->GetTransform().Position().y, -1.0f);  // a trigger stops nothing
    EXPECT_EQ(log, (std::vector<std::string>{"Zone.TriggerEnter:Ball", "Ball.TriggerEnter:Zone",
                                             "Zone.TriggerExit:Ball", "Ball.TriggerExit:Zone"}));
}

TEST_F(PhysicsTest, CollisionsEnterStayAndExitInCreationOrder) {
    SceneObject* ground = MakeBox("Ground", {0, 0, 0}, {10, 1, 2});
    Listen(ground);
    // Same height, so both land in the same step; the second is created first.
    SceneObject* second = MakeBall("First", {2, 1, 0});
    SceneObject* first = MakeBall("Second", {-2, 1, 0});
    second->SetName("A");
    first->SetName("B");
    runtime.RunSeconds(1);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "Ground.Enter:A");
    EXPECT_EQ(log[1], "Ground.Enter:B");
    EXPECT_EQ(Count("Ground.Enter:A"), 1);
    EXPECT_GT(Count("Ground.Stay:A"), 10);

    // The contact data describes the impact as seen from the ground.
    const Collision& hit = ground->GetComponent<ContactLog>()->lastEnter;
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_LT(hit.contacts[0].normal.y, -0.9f);  // from the ball towards the ground
    EXPECT_GT(hit.relativeVelocity.y, 1.0f);     // the ball was falling onto it

    log.clear();
    second->GetTransform().SetPosition({2, 5, 0});  // lifted away
    runtime.RunFrames(3);
    EXPECT_EQ(Count("Ground.Exit:A"), 1);
    EXPECT_EQ(Count("Ground.Exit:B"), 0);
}

// Pairs start and end in an order unrelated to creation (balls land lowest first, are lifted to
// different heights and land again), so Bullet's own list of contacts is shuffled; every step's
// callbacks must still come by pair: first collider's creation order, then the second's.
TEST_F(PhysicsTest, CallbacksOfEveryStepFollowCreationOrderWhilePairsComeAndGo) {
    Physics::SetAutoSimulation(false);
    constexpr int Balls = 8;
    SceneObject* early = MakeBox("Early", {-2.4f, 0, 0}, {5, 1, 2});
    std::vector<SceneObject*> balls;
    for (int k = 0; k < Balls; ++k) {
        const float x = -4.2f + 1.2f * static_cast<float>(k);
        balls.push_back(MakeBall("B" + std::to_string(k), {x, 1.0f + 0.35f * static_cast<float>(Balls - 1 - k)}));
    }
    SceneObject* late = MakeBox("Late", {2.4f, 0, 0}, {5, 1, 2});  // pairs (ball, Late)
    Listen(early);
    Listen(late);
    // Pairs with Early come first (it is older than every ball), then those with Late by ball.
    auto rank = [](const std::string& entry) {
        const int ball = std::stoi(entry.substr(entry.find(":B") + 2));
        return (entry.rfind("Late.", 0) == 0 ? 100 : 0) + ball;
    };
    std::vector<std::string> all;
    int steps = 0;
    auto run = [&](int count) {
        for (int i = 0; i < count; ++i, ++steps) {
            log.clear();
            Physics::MainScene().Simulate(Step);
            for (std::size_t n = 1; n < log.size(); ++n)
                ASSERT_LE(rank(log[n - 1]), rank(log[n])) << "step " << steps << ": " << log[n - 1] << " then " << log[n];
            for (const std::string& entry : log) all.push_back(entry);
        }
    };
    run(80);
    // Every other ball is lifted, each to its own height, while the rest stay.
    const float lifts[] = {2.8f, 1.4f, 3.6f, 2.0f};
    for (int k = 0; k < Balls; k += 2) {
        const Vector3 p = balls[static_cast<std::size_t>(k)]->GetTransform().Position();
        balls[static_cast<std::size_t>(k)]->GetTransform().SetPosition({p.x, lifts[k / 2], 0});
    }
    run(100);
    for (int k = 0; k < Balls; ++k) {
        const std::string ground = k < Balls / 2 ? "Early" : "Late";
        const std::string other = ":B" + std::to_string(k);
        EXPECT_EQ(std::count(all.begin(), all.end(), ground + ".Enter" + other), k % 2 == 0 ? 2 : 1) << other;
        EXPECT_EQ(std::count(all.begin(), all.end(), ground + ".Exit" + other), k % 2 == 0 ? 1 : 0) << other;
        EXPECT_GT(std::count(all.begin(), all.end(), ground + ".Stay" + other), 50) << other;
    }
}

TEST_F(PhysicsTest, ASwitchedOffColliderStopsContactsAtOnce) {
    SceneObject* ground = MakeBox("Ground", {0, 0, 0}, {4, 1, 4});
    Listen(ground);
    SceneObject* ball = MakeBall("Ball", {0, 1, 0});
    runtime.RunSeconds(1);
    ASSERT_GT(Count("Ground.Stay:Ball"), 0);
    const float resting = ball->GetTransform().Position().y;

    log.clear();
    ground->GetComponent<BoxCollider>()->SetEnabled(false);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit, 10, AllLayers & ~LayerBit(0)) &&
                 hit.collider->GetSceneObject().Name() == "Ground");
    runtime.RunSeconds(0.5f);
    EXPECT_LT(ball->GetTransform().Position().y, resting - 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"Ground.Exit:Ball"}));

    // Back on: the ball, now below it, is not caught again, but rays see the box.
    ground->GetComponent<BoxCollider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->GetSceneObject().Name(), "Ground");
}

TEST_F(PhysicsTest, DoublingABallsScaleInFlightGrowsItsSphereAtTheNextStep) {
    SceneObject* ball = MakeBall("Ball", {0, 5, 0}, 0.25f);
    auto* sphere = ball->GetComponent<SphereCollider>();
    runtime.RunFrames(2);
    EXPECT_NEAR(sphere->WorldBounds().Size().x, 0.5f, 1e-5f);
    ball->GetTransform().SetLocalScale({2, 2, 2});
    const Vector3 velocity = ball->GetComponent<Rigidbody>()->Velocity();
    Physics::MainScene().Simulate(Step);
    EXPECT_NEAR(sphere->WorldBounds().Size().x, 1.0f, 1e-5f);
    // Growing does not stop the fall.
    EXPECT_LT(ball->GetComponent<Rigidbody>()->Velocity().y, velocity.y);

    // Landed, it rests on its new radius.
    MakeBox("Ground", {0, 0, 0}, {4, 1, 4});
    runtime.RunSeconds(3);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f + 0.5f, 0.02f);
}

TEST_F(PhysicsTest, ASceneWithItsOwnWorldStepsOnlyByHand) {
    Scene* prediction = SceneManager::CreateScene("Prediction", LocalPhysicsMode::Physics3D);
    PhysicsScene& world = Physics::GetPhysicsScene(prediction);
    ASSERT_NE(&world, &Physics::MainScene());
    EXPECT_EQ(&Physics::GetPhysicsScene(SceneManager::GetActiveScene()), &Physics::MainScene());

    SceneObject* ball = MakeBall("Ball", {0, 2, 0});
    EXPECT_EQ(Physics::MainScene().BodyCount(), 1);
    SceneManager::MoveObjectToScene(ball, prediction);
    MakeBox("Copy", {0, -3, 0}, {1, 1, 1}, 0, prediction);
    runtime.RunFrames(20);
    EXPECT_EQ(ball->GetTransform().Position(), (Vector3{0, 2, 0}));
    EXPECT_EQ(Physics::MainScene().BodyCount(), 0);
    EXPECT_EQ(world.BodyCount(), 2);

    world.Simulate(Step);
    EXPECT_LT(ball->GetTransform().Position().y, 2.0f);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, -1, 0}, hit));

    // Unloading the scene takes its world with it.
    Handle<PhysicsScene> handle(&world);
    SceneManager::UnloadSceneAsync(prediction);
    runtime.RunFrames(2);
    EXPECT_FALSE(handle);
}

TEST_F(PhysicsTest, AWorldWithCopiedSettingsFliesABallExactlyAsTheMainWorld) {
    PhysicsSettings s;
    s.gravity = {0, -20, 0};
    s.solverIterations = 12;
    Physics::MainScene().SetSettings(s);
    Physics::SetAutoSimulation(false);
    Scene* prediction = SceneManager::CreateScene("Prediction", LocalPhysicsMode::Physics3D);
    PhysicsScene& copy = Physics::GetPhysicsScene(prediction);
    copy.CopySettingsFrom(Physics::MainScene());
    EXPECT_EQ(copy.Gravity(), (Vector3{0, -20, 0}));

    auto build = [&](Scene* scene) {
        SceneObject* block = MakeBox("Block", {0.4f, 0, 0}, {1, 0.5f, 1}, 0, scene);
        block->GetTransform().SetRotation(Quaternion::Euler(0, 0, 20));
        SceneObject* ball = MakeBall("Ball", {0, 3, 0}, 0.2f, 0.5f);
        if (scene) SceneManager::MoveObjectToScene(ball, scene);
        ball->GetComponent<Rigidbody>()->AddForce({0.3f, 1, 0}, ForceMode::Impulse);
        return ball;
    };
    SceneObject* real = build(nullptr);
    SceneObject* preview = build(prediction);
    for (int i = 0; i < 150; ++i) {
        Physics::MainScene().Simulate(Step);
        copy.Simulate(Step);
        ASSERT_EQ(real->GetTransform().Position(), preview->GetTransform().Position()) << "step " << i;
    }
    EXPECT_LT(real->GetTransform().Position().x, -0.5f);  // the tilted block sent it left
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
    Physics::IgnoreLayerCollision(7, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 7));
    MakeBox("Block", {0, 0, 0}, {4, 1, 4}, 8);
    SceneObject* ball = MakeBall("Ball", {0, 1.5f, 0});
    ball->SetLayer(7);
    runtime.RunSeconds(1);
    EXPECT_LT(ball->GetTransform().Position().y, -1.0f);

    // Switched back on, a ball resting above stays.
    Physics::IgnoreLayerCollision(7, 8, false);
    ball->GetTransform().SetPosition({0, 1.5f, 0});
    ball->GetComponent<Rigidbody>()->SetVelocity({});
    runtime.RunSeconds(1);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.75f, 0.02f);
}

// A world nobody listens to keeps no pairs; a listener that comes while a ball rests hears it
// enter at the next step, and so does one that comes after the last one went.
TEST_F(PhysicsTest, AListenerThatComesWhileABallRestsHearsItEnter) {
    Physics::SetAutoSimulation(false);
    auto steps = [](int n) {
        for (int i = 0; i < n; ++i) Physics::MainScene().Simulate(Step);
    };
    SceneObject* ground = MakeBox("Ground", {0, 0, 0}, {4, 1, 4});
    MakeBall("Ball", {0, 0.75f, 0});
    steps(30);
    ContactLog* listener = Listen(ground);
    steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Ground.Enter:Ball", "Ground.Stay:Ball"}));

    Destroy(listener);
    runtime.RunFrames(1);
    steps(5);
    log.clear();
    Listen(ground);
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Ground.Enter:Ball"}));
}

TEST_F(PhysicsTest, ObjectsDestroyedByACallbackGetNoFurtherCallbacks) {
    class Destroyer : public Component, public CollisionListener {
    public:
        Handle<SceneObject> victim;
        int enters = 0;
        void OnCollisionEnter(const Collision& c) override {
            ++enters;
            Destroy(c.GetSceneObject());
            victim = nullptr;
        }
    };
    SceneObject* ground = MakeBox("Ground", {0, 0, 0}, {10, 1, 2});
    auto* destroyer = ground->AddComponent<Destroyer>();
    SceneObject* ball = MakeBall("Ball", {0, 1, 0});
    Listen(ball);
    Handle<SceneObject> handle(ball);
    runtime.RunSeconds(1);
    EXPECT_EQ(destroyer->enters, 1);
    EXPECT_FALSE(handle);
    // The ground's callback ran first (lower creation order): the ball heard nothing.
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, AKinematicBallFollowsItsParentAndFliesWhenReleased) {
    SceneObject* launcher = SceneObject::Create("Launcher");
    SceneObject* ball = SceneObject::Create("Ball", &launcher->GetTransform());
    ball->GetTransform().SetLocalPosition({0, -1, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->SetMass(2);
    runtime.RunFrames(5);
    EXPECT_EQ(ball->GetTransform().Position(), (Vector3{0, -1, 0}));  // no gravity on a kinematic body

    launcher->GetTransform().SetEulerAngles({0, 0, 90});
    runtime.RunFrames(2);
    EXPECT_NEAR(ball->GetTransform().Position().x, 1.0f, 1e-5f);

    ball->GetTransform().SetParent(nullptr);
    body->SetKinematic(false);
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-6f);  // impulse / mass, at once
    body->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->Velocity().z, 1.0f, 1e-6f);
}

TEST_F(PhysicsTest, AFastContinuousBallDoesNotTunnelThroughAThinBlock) {
    MakeBox("Wall", {0, 0, 0}, {0.05f, 4, 4});
    SceneObject* ball = MakeBall("Ball", {-2, 0, 0}, 0.1f);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetCollisionDetection(CollisionDetectionMode::Continuous);
    body->SetVelocity({150, 0, 0});  // 3 units per step
    runtime.RunFrames(6);
    EXPECT_LT(ball->GetTransform().Position().x, 0.0f);
}

TEST_F(PhysicsTest, ACapsuleAndAnOffCentreBoxTakeTheirScaleAndCentre) {
    SceneObject* pillar = SceneObject::Create("Pillar");
    pillar->GetTransform().SetLocalScale({2, 3, 2});
    auto* capsule = pillar->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.25f);
    capsule->SetHeight(2);
    const Bounds b = capsule->WorldBounds();
    EXPECT_NEAR(b.Size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.Size().y, 6.0f, 1e-5f);

    SceneObject* shelf = MakeBox("Shelf", {0, 10, 0}, {1, 1, 1});
    auto* box = shelf->GetComponent<BoxCollider>();
    box->SetCenter({3, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.point.y, 10.5f, 1e-4f);
}

namespace {

// Remembers the velocity its own rigidbody has when each enter callback runs.
class EnterVelocity : public Component, public CollisionListener {
public:
    std::vector<Vector3> seen;
    void OnCollisionEnter(const Collision&) override { seen.push_back(GetComponent<Rigidbody>()->Velocity()); }
};

class BouncePhase : public ::testing::TestWithParam<float> {};

}  // namespace

// A ball like the game's (small, continuous, bouncy) dropped onto a flat static block from many
// heights and speeds, so that the impact falls at every point between two steps: it always
// rebounds at the combined restitution times the speed it hit with, and its enter callback runs
// after that contact was solved, so it reads the outgoing velocity.
TEST_P(BouncePhase, ReboundIsRestitutionTimesImpactSpeedAtEveryStepPhase) {
    const float startSpeed = GetParam();
    constexpr float radius = 0.08f;
    constexpr float restitution = (0.6f + 0.5f) * 0.5f;
    int checked = 0;
    for (int k = 0; k < 40; ++k) {
        Runtime runtime;
        Physics::SetAutoSimulation(false);
        SceneObject* block = MakeBox("Block", {0, 0, 0}, {0.5f, 0.25f, 0.5f});
        block->GetComponent<BoxCollider>()->SetMaterial({0.5f, 0.1f});
        const float height = 0.6f + 0.0137f * static_cast<float>(k);
        SceneObject* ball = MakeBall("Ball", {0.05f, 0.125f + radius + height, 0}, radius, 0.6f);
        ball->GetComponent<SphereCollider>()->SetMaterial({0.6f, 0.1f});
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetCollisionDetection(CollisionDetectionMode::Continuous);
        body->SetVelocity({0, -startSpeed, 0});
        auto* enter = ball->AddComponent<EnterVelocity>();
        Vector3 before = body->Velocity();
        int bounced = -1;
        for (int i = 0; i < 200 && bounced < 0; ++i) {
            before = body->Velocity();
            Physics::MainScene().Simulate(Step);
            if (body->Velocity().y > 0) bounced = i;
            else
                EXPECT_TRUE(enter->seen.empty()) << "drop " << k << ": contact reported before it was solved";
        }
        ASSERT_GE(bounced, 0) << "drop " << k << " never bounced";
        // The speed it met the block with, as it came into the step that found the contact.
        const float impact = -before.y;
        ASSERT_GT(impact, 2.0f);  // above the bounce threshold
        EXPECT_NEAR(body->Velocity().y, restitution * impact, 1e-3f * impact) << "drop " << k << " from " << height;
        ASSERT_EQ(enter->seen.size(), 1u) << "drop " << k;
        EXPECT_EQ(enter->seen[0].y, body->Velocity().y) << "drop " << k;
        // It leaves the block: the next steps take it up and away.
        for (int i = 0; i < 3; ++i) Physics::MainScene().Simulate(Step);
        EXPECT_GT(ball->GetTransform().Position().y, 0.125f + radius + 0.02f) << "drop " << k;
        ++checked;
    }
    EXPECT_EQ(checked, 40);
}

INSTANTIATE_TEST_SUITE_P(StartSpeeds, BouncePhase, ::testing::Values(0.0f, 2.5f, 7.0f));

namespace {

enum class Kind { StaticBox, StaticTrigger, Kinematic, Dynamic, DynamicOnLayer9 };

struct Meeting {
    Kind first, second;
    const char* heard;  // what the first one's listener hears first, "" for nothing
};

std::ostream& operator<<(std::ostream& out, const Meeting& m) {
    return out << static_cast<int>(m.first) << "-" << static_cast<int>(m.second);
}

class WhichKindsMeet : public ::testing::TestWithParam<Meeting> {};

SceneObject* MakeOfKind(const std::string& name, Kind kind) {
    SceneObject* o = MakeBox(name, {0, 0, 0}, {1, 1, 1}, kind == Kind::DynamicOnLayer9 ? 9 : 0);
    if (kind == Kind::StaticTrigger) o->GetComponent<BoxCollider>()->SetTrigger(true);
    if (kind == Kind::Kinematic || kind == Kind::Dynamic || kind == Kind::DynamicOnLayer9) {
        auto* body = o->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetKinematic(kind == Kind::Kinematic);
    }
    return o;
}

}  // namespace

// Two overlapping colliders of every pairing of kinds: collisions need a moving (not kinematic)
// body, triggers a body of any kind on either side, and ignored layers nothing at all.
TEST_P(WhichKindsMeet, OnlyThePairingsThatMayTouchGiveCallbacks) {
    const Meeting m = GetParam();
    Runtime runtime;
    Physics::SetAutoSimulation(false);
    Physics::IgnoreLayerCollision(0, 9);
    std::vector<std::string> log;
    SceneObject* first = MakeOfKind("First", m.first);
    MakeOfKind("Second", m.second);
    first->AddComponent<ContactLog>()->log = &log;
    Physics::MainScene().Simulate(Step);
    EXPECT_EQ(log.empty() ? std::string() : log.front(), m.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Pairings, WhichKindsMeet,
    ::testing::Values(Meeting{Kind::StaticBox, Kind::StaticBox, ""}, Meeting{Kind::StaticBox, Kind::Kinematic, ""},
                      Meeting{Kind::Kinematic, Kind::Kinematic, ""},
                      Meeting{Kind::StaticBox, Kind::Dynamic, "First.Enter:Second"},
                      Meeting{Kind::Kinematic, Kind::Dynamic, "First.Enter:Second"},
                      Meeting{Kind::Dynamic, Kind::Dynamic, "First.Enter:Second"},
                      Meeting{Kind::StaticTrigger, Kind::StaticBox, ""},
                      Meeting{Kind::StaticTrigger, Kind::StaticTrigger, ""},
                      Meeting{Kind::StaticTrigger, Kind::Kinematic, "First.TriggerEnter:Second"},
                      Meeting{Kind::StaticTrigger, Kind::Dynamic, "First.TriggerEnter:Second"},
                      Meeting{Kind::StaticBox, Kind::DynamicOnLayer9, ""},
                      Meeting{Kind::StaticTrigger, Kind::DynamicOnLayer9, ""}));

// A trigger on a child of a body moves with it and meets other things, never the body itself.
TEST_F(PhysicsTest, ATriggerOnABodysChildMeetsOthersButNotItsOwnBody) {
    Physics::SetAutoSimulation(false);
    SceneObject* ball = MakeBall("Ball", {0, 0, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    SceneObject* sensor = SceneObject::Create("Sensor", &ball->GetTransform());
    auto* zone = sensor->AddComponent<SphereCollider>();
    zone->SetTrigger(true);
    zone->SetRadius(1);
    Listen(sensor);
    MakeBox("Crate", {0.8f, 0, 0}, {0.5f, 0.5f, 0.5f});
    Physics::MainScene().Simulate(Step);
    EXPECT_EQ(log, (std::vector<std::string>{"Sensor.TriggerEnter:Crate"}));
}
