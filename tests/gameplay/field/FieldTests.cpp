// Field restore from the stored copy, the preview's copies of the field and its line, and a real
// shot through a real layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gameplay/field/FieldFixture.h"
#include "gameplay/field/BlockBehaviour.h"
#include "gameplay/settings/LevelsLibrary.h"
#include "gameplay/shooter/ShootAim.h"
#include "gameplay/shooter/ShootPredict.h"
#include "gameplay/field/VellupFieldSpawner.h"
#include "platform/core/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/core/Scene.h"
#include "platform/content/TypeRegistry.h"
#include "template/SaveBox.h"
#include "template/SaveBoxLoader.h"

namespace Scorvale::Tests {
namespace {

using Engine::Vector3;

class FieldTests : public FieldFixture {
protected:
    // A layout root with walls and a container of three blocks (or the blocks right on the root).
    void BuildLayout(bool blocksOnRoot) {
        layout = Engine::SceneObject::Create("Layout");
        Engine::SceneObject* walls = Engine::SceneObject::Create("Walls", &layout->GetTransform());
        Engine::SceneObject* wall = Engine::SceneObject::Create("Wall", &walls->GetTransform());
        wall->SetTag("Wall");
        wall->SetLayer(8);
        wall->GetTransform().SetPosition({3.2f, 0, 0});
        wall->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 10, 1});
        Engine::Transform* parent = &layout->GetTransform();
        if (!blocksOnRoot) parent = &Engine::SceneObject::Create("Blocks", parent)->GetTransform();
        for (int i = 0; i < 3; ++i) Activate(MakeBlock(Data(BlockType::Normal, 2), {-1.0f + i, 0, 0}, parent));
        hub->obstacles = Engine::Handle<Engine::SceneObject>(layout);
        hub->CallEventCopyField();
    }
    int LiveBlocks() const { return static_cast<int>(layout->GetComponentsInChildren<BlockMaster>().size()); }

    Engine::SceneObject* layout = nullptr;
};

TEST_F(FieldTests, RestoreBringsBackTheFieldAsSpawned) {
    BuildLayout(false);
    Ball* ball = MakeBall({0, 9, -0.04f}, {}, false);
    BlockMaster* first = hub->Blocks()[0].Get();
    Hit(first, ball);
    Hit(first, ball);
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(LiveBlocks(), 2);
    Hit(hub->Blocks()[1].Get(), ball);

    hub->CallEventResetField();
    EXPECT_EQ(LiveBlocks(), 0);  // the old container is gone for the rest of the frame
    runtime.RunFrames(1);
    EXPECT_EQ(LiveBlocks(), 3);
    ASSERT_EQ(hub->Blocks().size(), 3u);
    for (const auto& b : hub->Blocks()) {
        ASSERT_TRUE(b);
        EXPECT_EQ(HealthOf(b.Get()), 2);
        EXPECT_TRUE(b->GetSceneObject().ActiveInHierarchy());
    }
    // The walls outside the container stay as they are; only one container exists.
    EXPECT_EQ(layout->GetTransform().ChildCount(), 2);
}

TEST_F(FieldTests, TwoRestoresInOneFrameLeaveOneField) {
    BuildLayout(false);
    hub->CallEventResetField();
    Engine::Input::Queue({Engine::InputEvent::Kind::KeyDown, {}, Engine::KeyCode::Space});
    runtime.RunFrames(1);  // Space pressed in the same frame as the block's reset
    hub->CallEventResetField();
    runtime.RunFrames(1);
    EXPECT_EQ(LiveBlocks(), 3);
    EXPECT_EQ(layout->GetTransform().ChildCount(), 2);
}

TEST_F(FieldTests, RestoreKeepsTheObstacleRootWhenItIsTheContainer) {
    BuildLayout(true);
    Engine::Handle<Engine::SceneObject> root(layout);
    Ball* ball = MakeBall({0, 9, -0.04f}, {}, false);
    Hit(hub->Blocks()[0].Get(), ball);
    Hit(hub->Blocks()[0].Get(), ball);
    runtime.RunSeconds(0.5f);
    hub->CallEventResetField();
    runtime.RunFrames(1);
    ASSERT_TRUE(root);
    EXPECT_EQ(hub->obstacles.Get(), root.Get());
    EXPECT_EQ(LiveBlocks(), 3);
    EXPECT_EQ(hub->Blocks().size(), 3u);
}

// Everything a later round can tell apart in a block container, in creation (pre-)order: each
// object's name, active flag, layer, tag and world placement; each component's class, enabled
// flag and content fields; each block's hit points and each collider's world bounds.
std::vector<std::string> DescribeField(const Engine::SceneObject& container) {
    std::vector<std::string> out;
    container.VisitPreOrder(true, [&](const Engine::SceneObject& o) {
        std::ostringstream s;
        s << std::setprecision(9);
        const Engine::Transform& t = o.GetTransform();
        const Vector3 p = t.Position(), r = t.EulerAngles(), k = t.LossyScale();
        s << o.Name() << " active=" << o.ActiveSelf() << " layer=" << o.Layer() << " tag=" << o.Tag() << " at " << p.x
          << "," << p.y << "," << p.z << " turn " << r.x << "," << r.y << "," << r.z << " scale " << k.x << "," << k.y
          << "," << k.z;
        for (const auto& c : o.Components()) {
            if (!c->IsAlive()) continue;
            s << " | " << Engine::TypeRegistry::TypeNameOf(*c) << " enabled=" << c->Enabled();
            if (const auto* entry = Engine::TypeRegistry::FindOf(*c); entry && entry->hasTable)
                s << " " << entry->write(*c, Engine::FieldWriter{}).ToJson();
            if (const auto* health = dynamic_cast<const BlockHealth*>(c.get())) s << " health=" << health->Health();
            if (const auto* collider = dynamic_cast<const Engine::Collider*>(c.get())) {
                const Engine::Bounds b = collider->WorldBounds();
                s << " bounds " << b.min.x << "," << b.min.y << "," << b.min.z << " .. " << b.max.x << "," << b.max.y
                  << "," << b.max.z;
            }
        }
        out.push_back(s.str());
        return true;
    });
    return out;
}

// The field is restored from the copy kept at spawn, round after round: blocks destroyed or hit
// in one round must not leak into the next, and the copy itself must not drift.
TEST_F(FieldTests, ShippedLayoutsComeBackAsSpawnedRoundAfterRound) {
    auto library = Engine::Resources::Load<LevelsLibrary>("Gameplay/LevelsLibrary");
    ASSERT_NE(library, nullptr);
    ASSERT_FALSE(library->levelVellups.empty()) << "the levels library lists no layout";
    for (const auto& reference : library->levelVellups) {
        const std::string name = reference.AssetGuid();
        SCOPED_TRACE(name);
        auto tpl = Engine::Resources::LoadTemplate(name);
        ASSERT_NE(tpl, nullptr);
        Engine::SceneObject* spawned = Engine::Instantiate(*tpl, Vector3::Zero(), Engine::Quaternion::Identity());
        hub->obstacles = Engine::Handle<Engine::SceneObject>(spawned);
        hub->CallEventCopyField();
        runtime.RunFrames(2);
        Engine::Transform* blocks = spawned->GetTransform().Find("Blocks");
        ASSERT_NE(blocks, nullptr);
        const std::vector<std::string> asSpawned = DescribeField(blocks->GetSceneObject());
        const std::size_t blockCount = hub->Blocks().size();
        ASSERT_GT(blockCount, 0u);
        Ball* ballMade = MakeBall({0, 9, -0.04f}, {}, false);
        ASSERT_NE(ballMade, nullptr);
        Engine::Handle<Ball> ball(ballMade);
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            // Plain blocks only (a behaviour block would spawn or reset things of its own): every
            // third one is hit to the end, the next one once.
            int plain = 0;
            ASSERT_TRUE(ball);
            for (const auto& b : hub->Blocks()) {
                if (!b || b->GetComponent<BlockBehaviour>()) continue;
                const int hits = (plain + round) % 3 == 0 ? HealthOf(b.Get()) : (plain + round) % 3 == 1 ? 1 : 0;
                for (int i = 0; i < hits; ++i) Hit(b.Get(), ball.Get());
                ++plain;
            }
            runtime.RunSeconds(0.5f);
            ASSERT_LT(spawned->GetComponentsInChildren<BlockMaster>().size(), blockCount);
            hub->CallEventResetField();
            runtime.RunFrames(2);
            blocks = spawned->GetTransform().Find("Blocks");
            ASSERT_NE(blocks, nullptr);
            EXPECT_EQ(DescribeField(blocks->GetSceneObject()), asSpawned);
            EXPECT_EQ(hub->Blocks().size(), blockCount);
            for (const auto& b : hub->Blocks()) EXPECT_TRUE(b && b->GetSceneObject().ActiveInHierarchy());
        }
        if (ball) Engine::Destroy(&ball->GetSceneObject());
        Engine::Destroy(spawned);
        runtime.RunFrames(1);
    }
}

TEST_F(FieldTests, LibraryPicksTheLayoutOfTheDisplayedLevel) {
    LevelsLibrary library;
    library.levelVellups = {Engine::AssetReference("A"), Engine::AssetReference("B")};
    EXPECT_EQ(library.GetLevelReference().AssetGuid(), "A");  // a fresh record shows level 1
    Kestrune::SaveBox save;
    save.displayLevelIndex = 2;
    Kestrune::SaveBoxLoader::Write(save);
    EXPECT_EQ(library.GetLevelReference().AssetGuid(), "B");
    const std::string beyond = library.GetLevelReference(7).AssetGuid();
    EXPECT_TRUE(beyond == "A" || beyond == "B");
}

// The layout rules that keep a ball from resting in a shipped field for good: every block is
// turned (no flat top to settle on), and blocks keep clear of each other and of the walls' inner
// faces by more than a ball grown once by the giant-ball block, so none is wedged between two.
TEST_F(FieldTests, ShippedLayoutsHaveNoRestingPlaceForABall) {
    constexpr float CLEARANCE = 0.4f;
    auto library = Engine::Resources::Load<LevelsLibrary>("Gameplay/LevelsLibrary");
    ASSERT_NE(library, nullptr);
    ASSERT_FALSE(library->levelVellups.empty()) << "the levels library lists no layout";
    for (const auto& reference : library->levelVellups) {
        const std::string name = reference.AssetGuid();
        auto tpl = Engine::Resources::LoadTemplate(name);
        ASSERT_NE(tpl, nullptr) << name;
        Engine::SceneObject* field = Engine::Instantiate(*tpl, Vector3::Zero(), Engine::Quaternion::Identity());
        std::vector<Engine::Bounds> blocks;
        float innerLeft = -1e9f, innerRight = 1e9f;
        for (Engine::Collider* c : field->GetComponentsInChildren<Engine::Collider>()) {
            const Engine::Bounds b = c->WorldBounds();
            if (c->GetSceneObject().CompareTag("Wall")) {
                if (b.Center().x < 0) innerLeft = std::max(innerLeft, b.max.x);
                else innerRight = std::min(innerRight, b.min.x);
                continue;
            }
            // A trigger (a coin) pushes nothing, so it holds no ball.
            if (c->IsTrigger()) continue;
            ASSERT_NE(c->GetComponentInParent<BlockMaster>(), nullptr) << name << ": a collider outside a block";
            const float turn = std::fmod(std::fabs(c->GetTransform().EulerAngles().z), 90.0f);
            EXPECT_TRUE(turn >= 10 && turn <= 80) << name << ": a flat block at " << b.Center().x << ", " << b.Center().y;
            blocks.push_back(b);
        }
        ASSERT_GT(blocks.size(), 10u) << name;
        ASSERT_LT(innerLeft, innerRight) << name << ": walls missing";
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const Engine::Bounds& a = blocks[i];
            EXPECT_GE(a.min.x - innerLeft, CLEARANCE) << name << ": block at " << a.Center().x << ", " << a.Center().y;
            EXPECT_GE(innerRight - a.max.x, CLEARANCE) << name << ": block at " << a.Center().x << ", " << a.Center().y;
            for (std::size_t j = i + 1; j < blocks.size(); ++j) {
                const Engine::Bounds& b = blocks[j];
                const float gap = std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y,
                                            a.min.y - b.max.y});
                EXPECT_GE(gap, CLEARANCE) << name << ": blocks at " << a.Center().x << ", " << a.Center().y << " and "
                                          << b.Center().x << ", " << b.Center().y;
            }
        }
        Engine::Destroy(field);
    }
}

// The launcher with its preview over a field.
class PreviewTests : public FieldTests {
protected:
    void SetUp() override {
        FieldTests::SetUp();
        predict = launcher->AddComponent<ShootPredict>();
        Engine::SceneObject* line = Engine::SceneObject::Create("PlayerLine", &launcher->GetTransform());
        predict->playerLineRenderer = Engine::Handle<Engine::LineRenderer>(line->AddComponent<Engine::LineRenderer>());
        Engine::SceneObject* enemy = Engine::SceneObject::Create("EnemyLine", &launcher->GetTransform());
        predict->enemyLineRenderer = Engine::Handle<Engine::LineRenderer>(enemy->AddComponent<Engine::LineRenderer>());
        predict->maxIterations = 80;
        hub->SetCurrentTurn(RoundTurn::Player);
    }
    Engine::LineRenderer& Line() { return *predict->playerLineRenderer; }
    ShootPredict* predict = nullptr;
};

// Counts contacts: stands for anything on the field that acts on touch (a coin).
class TouchCounter : public Engine::Component, public Engine::CollisionListener {
public:
    void OnCollisionEnter(const Engine::Collision&) override { ++touches; }
    void OnTriggerEnter(Engine::Collider&) override { ++touches; }
    int touches = 0;
};

TEST_F(PreviewTests, CopiesAreBareShapesAtWorldScaleAndFollowDestroyedBlocks) {
    Engine::TypeRegistry::RegisterComponent<TouchCounter>("FieldTests.TouchCounter");  // the field copy clones it
    ActivateLauncher();
    layout = Engine::SceneObject::Create("Layout");
    layout->GetTransform().SetLocalScale({2, 2, 2});
    Engine::SceneObject* blocks = Engine::SceneObject::Create("Blocks", &layout->GetTransform());
    BlockMaster* block = MakeBlock(Data(BlockType::Normal, 1), {0, 1, 0}, &blocks->GetTransform());
    Activate(block);
    Engine::SceneObject* coin = Engine::SceneObject::Create("Coin", &blocks->GetTransform());
    coin->GetTransform().SetPosition({0, 2.5f, -0.04f});
    coin->AddComponent<Engine::SphereCollider>()->SetTrigger(true);
    auto* counter = coin->AddComponent<TouchCounter>();
    hub->obstacles = Engine::Handle<Engine::SceneObject>(layout);
    hub->CallEventCopyField();
    shoot->CallEventUpdatePredictScene();

    ASSERT_EQ(predict->DummyObstacles().size(), 2u);
    Engine::SceneObject* copy = predict->DummyObstacles()[0].Get();
    EXPECT_EQ(copy->GetScene(), predict->PredictionScene());
    EXPECT_EQ(copy->GetTransform().LocalScale(), block->GetComponentInChildren<Engine::BoxCollider>()->GetTransform().LossyScale());
    EXPECT_EQ(copy->GetComponent<BlockHealth>(), nullptr);
    EXPECT_EQ(copy->GetComponent<BlockCollisions>(), nullptr);
    EXPECT_EQ(predict->DummyObstacles()[1]->GetComponent<TouchCounter>(), nullptr);

    shoot->CallEventPredict();  // the preview ball falls through the coin
    EXPECT_EQ(counter->touches, 0);

    Ball* ball = MakeBall({0, 9, -0.04f}, {}, false);
    Hit(block, ball);  // destroyed: its copy goes at once
    EXPECT_FALSE(predict->DummyObstacles()[0]);
}

TEST_F(PreviewTests, SecondPredictionInAFrameDrawsTheSameLine) {
    ActivateLauncher();
    BuildLayout(false);
    shoot->CallEventUpdatePredictScene();
    shoot->CallEventPredict();
    const std::vector<Vector3> first = Line().Positions();
    shoot->CallEventPredict();
    EXPECT_EQ(Line().Positions(), first);
    ASSERT_EQ(first.size(), 80u);
    EXPECT_LT(first.back().y, first.front().y);
    EXPECT_FLOAT_EQ(Line().TextureScale().x, 1 / Line().Width());  // one repeat per line width
}

TEST_F(PreviewTests, SingleIterationIsOnePointAtTheFirePoint) {
    ActivateLauncher();
    predict->maxIterations = 1;
    shoot->CallEventPredict();
    ASSERT_EQ(Line().PositionCount(), 1);
    EXPECT_EQ(Line().GetPosition(0), shoot->firePoint->GetTransform().Position());
}

// The preview's flight waits for the line to be read; these pin what is and is not flown.
class PendingPreviewTests : public PreviewTests {
protected:
    void SetUp() override {
        PreviewTests::SetUp();
        ActivateLauncher();
        BuildLayout(false);
        shoot->CallEventUpdatePredictScene();
        subject = shoot->BallTemplate();
        from = shoot->firePoint->GetTransform().Position();
    }
    void Aim(Vector3 force) { predict->Predict(*subject, from, force); }
    std::vector<Vector3> AimAndRead(Vector3 force) {
        Aim(force);
        return Line().Positions();
    }
    // The ball's copy: the one object of the preview world that copies no collider of the field.
    Engine::SceneObject* Copy() const {
        for (Engine::SceneObject* root : predict->PredictionScene()->RootObjects()) {
            const auto& obstacles = predict->DummyObstacles();
            if (std::none_of(obstacles.begin(), obstacles.end(), [&](const auto& o) { return o.Get() == root; }))
                return root;
        }
        return nullptr;
    }
    std::shared_ptr<const Engine::ObjectTemplate> subject;
    Vector3 from;
    const Vector3 left{-1.5f, 6, 0}, right{2, 7, 0};
};

TEST_F(PendingPreviewTests, UnreadLineFliesNothingAndTheLastAimIsTheOneRead) {
    const std::vector<Vector3> rightLine = AimAndRead(right);
    ASSERT_EQ(rightLine.size(), 80u);
    Engine::SceneObject* copy = Copy();
    ASSERT_NE(copy, nullptr);
    const Vector3 rested = copy->GetTransform().Position();
    EXPECT_EQ(rested, rightLine.back());

    Aim(left);  // never read: the copy is not stepped
    EXPECT_TRUE(Line().HasPendingFill());
    EXPECT_EQ(copy->GetTransform().Position(), rested);
    Aim(right);
    EXPECT_EQ(copy->GetTransform().Position(), rested);
    EXPECT_EQ(Line().Positions(), rightLine);  // the second launch's line, as if read at once
    EXPECT_NE(AimAndRead(left), rightLine);
}

TEST_F(PendingPreviewTests, HidingDropsThePendingLine) {
    const std::vector<Vector3> rightLine = AimAndRead(right);
    Aim(left);
    shoot->CallEventHidePredict();
    EXPECT_FALSE(Line().Enabled());
    EXPECT_FALSE(Line().HasPendingFill());
    EXPECT_EQ(Line().PositionCount(), 0);
    EXPECT_EQ(Copy()->GetTransform().Position(), rightLine.back());
}

TEST_F(PendingPreviewTests, RebuildingTheFieldFliesAPendingLineAgainstTheFieldItWasAimedAt) {
    const std::vector<Vector3> rightLine = AimAndRead(right);
    Aim(right);
    shoot->CallEventUpdatePredictScene();
    EXPECT_FALSE(Line().HasPendingFill());
    EXPECT_EQ(Line().Positions(), rightLine);
}

TEST_F(PendingPreviewTests, DestroyedPredictorLeavesSafeLines) {
    Aim(right);
    Engine::LineRenderer* player = predict->playerLineRenderer.Get();
    // A line the predictor no longer names keeps its pending fill past the predictor.
    Engine::SceneObject* other = Engine::SceneObject::Create("OtherLine", &launcher->GetTransform());
    predict->playerLineRenderer = Engine::Handle<Engine::LineRenderer>(other->AddComponent<Engine::LineRenderer>());
    Aim(left);
    Engine::LineRenderer* named = predict->playerLineRenderer.Get();
    Engine::Destroy(predict);
    runtime.RunFrames(1);
    EXPECT_FALSE(named->HasPendingFill());
    EXPECT_EQ(named->PositionCount(), 0);
    EXPECT_TRUE(player->HasPendingFill());
    EXPECT_EQ(player->PositionCount(), 0);  // its predictor is gone: nothing to fly, nothing touched
}

TEST_F(PreviewTests, LineMatchesARealShotThroughItsFirstBounce) {
    Engine::Time::SetTargetFrameRate(50);  // one fixed step per frame
    launcher->AddComponent<ShootAim>();
    ActivateLauncher();
    layout = Engine::SceneObject::Create("Layout");
    Engine::SceneObject* blocks = Engine::SceneObject::Create("Blocks", &layout->GetTransform());
    BlockMaster* block = MakeBlock(Data(BlockType::Normal, 9), {0.1f, 2.5f, 0}, &blocks->GetTransform());
    Activate(block);
    hub->obstacles = Engine::Handle<Engine::SceneObject>(layout);
    hub->CallEventCopyField();
    shoot->CallEventUpdatePredictScene();
    runtime.RunFrames(1);
    hub->CallEventStartRound();  // loads the ball and draws the line
    const std::vector<Vector3> line = Line().Positions();
    ASSERT_EQ(line.size(), 80u);
    launcher->GetComponent<ShootAim>()->Shoot();
    Ball* ball = hub->Balls()[0].Get();
    int bounce = -1;
    for (int i = 1; i < 60; ++i) {
        runtime.RunFrames(1);
        const Vector3 p = ball->GetTransform().Position();
        // Bit for bit: the preview world steps exactly as the main one.
        EXPECT_EQ(p.x, line[static_cast<std::size_t>(i)].x) << "step " << i;
        EXPECT_EQ(p.y, line[static_cast<std::size_t>(i)].y) << "step " << i;
        if (bounce < 0 && ball->Body()->Velocity().y > 0) bounce = i;
        if (bounce >= 0 && i > bounce + 3) break;
    }
    EXPECT_GT(bounce, 0) << "the shot never bounced off the block";
    EXPECT_LT(HealthOf(block), 9);
}

// The real level scene with a real layout: a touch in the middle and a release fire a ball that
// takes hit points off blocks and gathers damage.
TEST_F(FieldTests, RealShotThroughARealLayoutDamagesBlocks) {
    // The level brings its own hubs and registers them itself.
    Hoxmire::HoxInject::SetInjector(std::make_shared<Hoxmire::HoxInjectContainer>());
    Engine::Destroy(hubObject);
    Engine::Destroy(launcherRoot);
    runtime.RunFrames(1);
    Engine::Resources::InstallSceneBuilder();
    ASSERT_NE(Engine::SceneManager::LoadScene("Level1", Engine::LoadSceneMode::Additive), nullptr);
    auto* spawner = Engine::FindObjectOfType<VellupFieldSpawner>();
    ASSERT_NE(spawner, nullptr);
    for (int i = 0; i < 30 && !spawner->IsSpawned(); ++i) runtime.RunFrames(1);
    ASSERT_TRUE(spawner->IsSpawned());
    auto* level = Engine::FindObjectOfType<LevelManagerMaster>();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsLevelSpawned());
    const std::vector<Engine::Handle<BlockMaster>> blocks = level->Blocks();
    ASSERT_GT(blocks.size(), 10u);
    std::vector<int> before;
    for (const auto& b : blocks) before.push_back(HealthOf(b.Get()));

    auto* master = Engine::FindObjectOfType<ShootMaster>(true);
    ASSERT_NE(master, nullptr);
    master->GetTransform().Parent()->GetSceneObject().SetActive(true);  // the level start
    level->SetCurrentTurn(RoundTurn::Player);
    level->CallEventStartRound();
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, {414, 900}});
    runtime.RunFrames(1);
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, {414, 900}});
    runtime.RunFrames(1);
    ASSERT_FALSE(level->HitsData().empty());
    runtime.RunSeconds(6);

    int damaged = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (!blocks[i] || HealthOf(blocks[i].Get()) < before[i]) ++damaged;
    EXPECT_GT(damaged, 0);
    EXPECT_GT(level->HitsData()[0]->damage, 0);
}

}  // namespace
}  // namespace Scorvale::Tests
