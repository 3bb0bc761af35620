// Every kind of block against a ball: hit points, score credited to the ball, and the special
// blocks' actions on it.
#include <gtest/gtest.h>

#include "tests/gameplay/field/FieldFixture.h"
#include "gameplay/field/BlockBouncer.h"
#include "gameplay/field/BlockDuplicator.h"
#include "gameplay/field/BlockGiantBall.h"
#include "gameplay/field/BlockLaser.h"
#include "gameplay/field/BlockResetField.h"
#include "gameplay/field/BlockTeleport.h"
#include "gameplay/rounds/GameStats.h"
#include "platform/core/Time.h"

namespace Scorvale::Tests {
namespace {

using Engine::Vector3;

// Most tests here deliver contacts by hand, through Hit or the collision handler, while the ball
// floats far away without gravity. Hit raises the block's collision event directly and does not
// pass the handler's contact window, so two Hit calls in a row both count. Tests of the window
// itself must call the handler.
class BlockTests : public FieldFixture {
protected:
    // Above the field, clear of every block, within reach of the launcher.
    Ball* FarBall(Vector3 velocity = {}) { return MakeBall({0, 9, -0.04f}, velocity, false); }
};

TEST_F(BlockTests, ThreeHitPointsShowEachMaterialAndScoreEveryHit) {
    auto data = Data(BlockType::Normal, 3, 2);
    BlockMaster* block = MakeBlock(data, {0, 0, 0});
    Activate(block);
    runtime.RunFrames(1);
    Engine::MeshRenderer* renderer = block->GetMeshRenderer();
    // The materials are indexed by hit points left minus one: 3 left shows entry 2, 2 left shows
    // entry 1, and 1 left shows entry 0.
    EXPECT_EQ(renderer->GetColor(), data->healthMaterials[2]);
    Ball* ball = FarBall();
    // The counter is static and carries over from earlier tests in the same process, so only the
    // difference from this value means anything.
    const int destroyedBefore = GameStats::blocksDestroyed;
    for (int hit = 1; hit <= 3; ++hit) {
        Hit(block, ball);
        EXPECT_EQ(HealthOf(block), 3 - hit);
        // The first ball has index 0, so its running total is in entry 0: 2, 4, then 6.
        EXPECT_EQ(hub->HitsData()[0]->damage, 2 * hit);
        runtime.RunSeconds(0.25f);  // past the change delay
        if (hit < 3) {
            EXPECT_EQ(renderer->GetColor(), data->healthMaterials[static_cast<std::size_t>(2 - hit)]);
        }
    }
    EXPECT_TRUE(block->IsDestroyed());
    EXPECT_EQ(GameStats::blocksDestroyed, destroyedBefore + 1);
    EXPECT_EQ(labels, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(feedbacks, 3);
    EXPECT_EQ(balls->ballsHitCount, std::vector<std::int32_t>{3});
    // The block counts as destroyed before its object goes away. The handle is taken while the
    // object still exists and turns false once it is removed, which the raw pointer could not
    // show.
    Engine::Handle<BlockMaster> handle(block);
    runtime.RunSeconds(0.3f);  // the shrink
    EXPECT_FALSE(handle);
}

TEST_F(BlockTests, OnlyTheNumberOfTheHitPointsLeftShows) {
    auto data = Data(BlockType::Normal, 3, 1);
    BlockMaster* block = MakeBlock(data, {0, 0, 0});
    // The symbol and its numbers are built while the block is still inactive, so they are in place
    // when its components start.
    Engine::SceneObject* symbol = Engine::SceneObject::Create("Symbol", &block->GetTransform());
    std::vector<Engine::SceneObject*> numbers;
    for (int n = 1; n <= 3; ++n)
        numbers.push_back(Engine::SceneObject::Create("Hp" + std::to_string(n), &symbol->GetTransform()));
    Activate(block);
    runtime.RunFrames(1);
    auto shown = [&] {
        std::vector<bool> out;
        for (Engine::SceneObject* n : numbers) out.push_back(n->ActiveSelf());
        return out;
    };
    // With n hit points left only Hp n is active, which is element n - 1 of the list: 3 left gives
    // the last one, and each hit moves the mark one place down.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    Ball* ball = FarBall();
    Hit(block, ball);
    runtime.RunSeconds(0.25f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    Hit(block, ball);
    runtime.RunSeconds(0.25f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(BlockTests, AHitPunchesTheFaceAndLeavesTheBlocksOwnScale) {
    auto data = Data(BlockType::Normal, 1, 3, true);
    BlockMaster* block = MakeBlock(data, {0, 0, 0});
    // The face is a child with its own scale of 1. The collider is a child of the same root, so
    // swelling the root instead would also resize what the ball bounces off.
    Engine::SceneObject* face = Engine::SceneObject::Create("Face", &block->GetTransform());
    Activate(block);
    runtime.RunFrames(1);
    const Vector3 rest = block->GetTransform().LocalScale();
    Ball* ball = FarBall();
    Hit(block, ball);
    runtime.RunSeconds(0.05f);
    EXPECT_GT(face->GetTransform().LocalScale().x, 1.05f);
    // The second punch starts from an already enlarged face. If it took that size as the one to
    // return to, the face would end above 1 and stay there, which the checks after 0.4 seconds
    // would show.
    Hit(block, ball);  // a second hit while swollen
    runtime.RunSeconds(0.4f);
    EXPECT_NEAR(face->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(face->GetTransform().LocalScale().y, 1.0f, 1e-4f);
    EXPECT_EQ(block->GetTransform().LocalScale(), rest);
}

TEST_F(BlockTests, IndestructibleBlockScoresEveryHitAndKeepsItsMaterial) {
    auto data = Data(BlockType::Normal, 1, 3, true);
    BlockMaster* block = MakeBlock(data, {0, 0, 0});
    Activate(block);
    runtime.RunFrames(1);
    // White is not among the block's materials, so if a hit repainted the block the colour would
    // no longer be white at the end.
    block->GetMeshRenderer()->SetColor(Engine::Color::White());
    Ball* ball = FarBall();
    for (int i = 0; i < 5; ++i) {
        Hit(block, ball);
        runtime.RunSeconds(0.25f);
    }
    EXPECT_EQ(HealthOf(block), 1);
    EXPECT_FALSE(block->IsDestroyed());
    // Five hits at 3 points each make 15, although the hit points stay at 1 throughout.
    EXPECT_EQ(hub->HitsData()[0]->damage, 15);
    EXPECT_EQ(block->GetMeshRenderer()->GetColor(), Engine::Color::White());
}

TEST_F(BlockTests, ScoreZeroCountsTheHitWithoutALabel) {
    BlockMaster* block = MakeBlock(Data(BlockType::Normal, 2, 0), {0, 0, 0});
    Activate(block);
    // A worthless hit still costs the block a point, 2 to 1, and still enters the ball's hit
    // count. Just the label is left out.
    Hit(block, FarBall());
    EXPECT_EQ(HealthOf(block), 1);
    EXPECT_EQ(balls->ballsHitCount, std::vector<std::int32_t>{1});
    EXPECT_TRUE(labels.empty());
}

TEST_F(BlockTests, ContactsWithinATenthOfASecondCountOnce) {
    BlockMaster* block = MakeBlock(Data(BlockType::Normal, 5), {0, 0, 0});
    Activate(block);
    auto* handler = block->GetComponentInChildren<BlockCollisions>();
    auto* collider = block->GetComponentInChildren<Engine::BoxCollider>();
    Ball* ball = FarBall();
    // The handler is called directly because the window is kept there. The first contact counts,
    // the one at 0.05 seconds falls inside the window, and the one at 0.15 seconds counts again.
    handler->OnCollisionEnter(ContactWith(ball));
    EXPECT_EQ(HealthOf(block), 4);
    EXPECT_TRUE(collider->Enabled());  // the ball must still bounce off it
    runtime.RunSeconds(0.05f);
    handler->OnCollisionEnter(ContactWith(ball));
    EXPECT_EQ(HealthOf(block), 4);
    runtime.RunSeconds(0.1f);
    handler->OnCollisionEnter(ContactWith(ball));
    EXPECT_EQ(HealthOf(block), 3);

    // Objects off the ball layer are ignored.
    runtime.RunSeconds(0.2f);
    Engine::SceneObject* other = Engine::SceneObject::Create("Crate");
    Engine::Collision c;
    c.collider = Engine::Handle<Engine::Collider>(other->AddComponent<Engine::BoxCollider>());
    handler->OnCollisionEnter(c);
    EXPECT_EQ(HealthOf(block), 3);
}

TEST_F(BlockTests, DisableColliderSwitchesItOffForTheGivenTime) {
    BlockMaster* block = MakeBlock(Data(BlockType::Normal, 5), {0, 0, 0});
    Activate(block);
    auto* collider = block->GetComponentInChildren<Engine::BoxCollider>();
    // The two checks bracket the end of the 0.3 seconds: still off at 0.25, on again at 0.35.
    block->CallEventDisableCollider(0.3f);
    EXPECT_FALSE(collider->Enabled());
    runtime.RunSeconds(0.25f);
    EXPECT_FALSE(collider->Enabled());
    runtime.RunSeconds(0.1f);
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(BlockTests, LastingContactGivesOneDelayedHit) {
    BlockMaster* block = MakeBlock(Data(BlockType::Normal, 5), {0, 0, 0});
    Activate(block);
    auto* handler = block->GetComponentInChildren<BlockCollisions>();
    Ball* ball = FarBall();
    // Two stay calls in a row must queue just one hit. It falls due between 0.45 and 0.55 seconds
    // after the first, which the next checks bracket.
    handler->OnCollisionStay(ContactWith(ball));
    handler->OnCollisionStay(ContactWith(ball));
    runtime.RunSeconds(0.45f);
    EXPECT_EQ(HealthOf(block), 5);
    runtime.RunSeconds(0.1f);
    EXPECT_EQ(HealthOf(block), 4);
    // The contact has already given its delayed hit, so a further stay brings none, even after a
    // full second.
    handler->OnCollisionStay(ContactWith(ball));
    runtime.RunSeconds(1);
    EXPECT_EQ(HealthOf(block), 4);
}

TEST_F(BlockTests, DelayedHitOfABallDestroyedMeanwhileIsSkipped) {
    BlockMaster* block = MakeBlock(Data(BlockType::Normal, 5), {0, 0, 0});
    Activate(block);
    auto* handler = block->GetComponentInChildren<BlockCollisions>();
    Ball* ball = FarBall();
    handler->OnCollisionStay(ContactWith(ball));
    runtime.RunSeconds(0.2f);
    // The ball goes while its hit is still waiting. The 0.7 seconds run in total are well past the
    // moment the hit would land, so both the block's health and the error log show whether the
    // routine notices that the ball is gone.
    Engine::Destroy(&ball->GetSceneObject());
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(HealthOf(block), 5);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(BlockTests, BouncerPushesAlongTheFlightAtTheEndOfTheFrame) {
    auto data = Data(BlockType::Bouncer, 3);
    data->bouncePower = 2.5f;
    BlockMaster* block = MakeBlock(data, {0, 0, 0});
    AddBehaviour<BlockBouncer>(block);
    Activate(block);
    Ball* ball = FarBall({3, -4, 0});
    // The contact is raised between two frames and the push is read only after the next one. A
    // check straight after Hit would be too early, as the push is applied at the end of the frame.
    runtime.RunFrames(1);
    Hit(block, ball);
    runtime.RunFrames(1);
    const Vector3 v = ball->Body()->Velocity();
    // The flight (3, -4) has speed 5 and the bouncer adds 2.5, making 7.5 along the same
    // direction: (4.5, -6). The ball has no gravity, so nothing else bends the velocity.
    EXPECT_NEAR(v.x, 3 * 7.5f / 5, 1e-3);
    EXPECT_NEAR(v.y, -4 * 7.5f / 5, 1e-3);
}

TEST_F(BlockTests, DuplicatorAddsAMirroredBallAndReArmsAfterATenthOfASecond) {
    // Nine hit points keep the block alive through all three hits, so a missing copy can come only
    // from the disarmed state.
    BlockMaster* block = MakeBlock(Data(BlockType::Duplicator, 9), {0, 0, 0});
    auto* duplicator = AddBehaviour<BlockDuplicator>(block);
    Activate(block);
    Ball* ball = FarBall({2, -3, 0});
    runtime.RunFrames(1);
    Hit(block, ball);
    ASSERT_EQ(hub->Balls().size(), 2u);
    Ball* clone = hub->Balls()[1].Get();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, ball);
    EXPECT_EQ(clone->BallIndex(), 1);
    // The copy gets a hit entry of its own that starts empty; it does not inherit the original's
    // score or hit type.
    EXPECT_EQ(hub->HitsData()[1]->damage, 0);
    EXPECT_EQ(hub->HitsData()[1]->hitType, HitType::None);
    EXPECT_FALSE(clone->GetCollider()->Enabled());
    // The copy is mirrored left to right: x changes sign, 2 to -2, and y stays at -3.
    const Vector3 v = clone->Body()->Velocity();
    EXPECT_NEAR(v.x, -2, 1e-4);
    EXPECT_NEAR(v.y, -3, 1e-4);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "BlockDuplicator: ball index = 1"));

    Hit(block, ball);  // still disarmed
    EXPECT_EQ(hub->Balls().size(), 2u);
    EXPECT_TRUE(duplicator->IsDisabled());
    // The re-arming and the copy's collider go together: after 0.12 seconds the block can
    // duplicate again and the copy can collide.
    runtime.RunSeconds(0.12f);
    EXPECT_FALSE(duplicator->IsDisabled());
    EXPECT_TRUE(clone->GetCollider()->Enabled());
    Hit(block, ball);
    EXPECT_EQ(hub->Balls().size(), 3u);
    EXPECT_EQ(hub->Balls()[2]->BallIndex(), 2);
}

TEST_F(BlockTests, TeleportSendsTheBallOutOfTheTargetAlongItsFacingAtTheSameSpeed) {
    // Both ends are indestructible, so the single hit point does not make the block vanish on
    // contact. They point at each other, which is why the exit must not catch the ball and send it
    // straight back.
    BlockMaster* a = MakeBlock(Data(BlockType::Teleport, 1, 1, true), {-2, 0, 0});
    BlockMaster* b = MakeBlock(Data(BlockType::Teleport, 1, 1, true), {2, 1, 0}, nullptr, 90);
    AddBehaviour<BlockTeleport>(a)->targetBlock = Engine::Handle<BlockMaster>(b);
    AddBehaviour<BlockTeleport>(b)->targetBlock = Engine::Handle<BlockMaster>(a);
    Activate(a);
    Activate(b);
    Ball* ball = FarBall({3, -4, 0});
    runtime.RunFrames(1);
    Hit(a, ball);
    const Vector3 p = ball->GetTransform().Position();
    // The target faces 90 degrees, that is straight up, and the ball appears 0.2 from its centre
    // in that direction: (2, 1) becomes (2, 1.2). The speed of (3, -4) is 5, so the ball leaves
    // with (0, 5).
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 1.2f, 1e-4);
    const Vector3 v = ball->Body()->Velocity();
    EXPECT_NEAR(v.x, 0, 1e-4);
    EXPECT_NEAR(v.y, 5, 1e-4);
    // The exit's collider is off while the ball leaves. It is still off after 0.5 seconds and back
    // on by 1.1 seconds.
    EXPECT_FALSE(b->GetComponentInChildren<Engine::BoxCollider>()->Enabled());
    runtime.RunSeconds(0.5f);
    EXPECT_FALSE(b->GetComponentInChildren<Engine::BoxCollider>()->Enabled());
    runtime.RunSeconds(0.6f);
    EXPECT_TRUE(b->GetComponentInChildren<Engine::BoxCollider>()->Enabled());
}

TEST_F(BlockTests, GiantBallDoublesTheBallAtEveryHit) {
    BlockMaster* block = MakeBlock(Data(BlockType::GiantBall, 5), {0, 0, 0});
    AddBehaviour<BlockGiantBall>(block);
    Activate(block);
    Ball* ball = FarBall();
    const Vector3 before = ball->GetTransform().LocalScale();
    Hit(block, ball);
    Hit(block, ball);
    // The doubling builds on the current size and not on the original one, so two hits give 2 x 2
    // = 4 times the scale.
    EXPECT_NEAR(ball->GetTransform().LocalScale().x, before.x * 4, 1e-5);
}

TEST_F(BlockTests, ResetFieldActsOncePerRound) {
    BlockMaster* block = MakeBlock(Data(BlockType::ResetField, 5), {0, 0, 0});
    AddBehaviour<BlockResetField>(block);
    Activate(block);
    int resets = 0;
    hub->EventResetField.Subscribe([&] { ++resets; });
    Ball* ball = FarBall();
    Hit(block, ball);
    Hit(block, ball);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(hub->IsCanResetField());
    // The permission to reset belongs to the round: the second hit finds it used up, and finishing
    // the round gives it back for the third.
    hub->CallEventRoundFinished();
    Hit(block, ball);
    EXPECT_EQ(resets, 2);
}

TEST_F(BlockTests, BehaviourActsOnlyForItsOwnKind) {
    BlockMaster* block = MakeBlock(Data(BlockType::Normal, 5), {0, 0, 0});
    // The kind comes from the block's data, which says Normal, so neither component may act even
    // though both are attached and receive the hit.
    AddBehaviour<BlockGiantBall>(block);
    AddBehaviour<BlockDuplicator>(block);
    Activate(block);
    Ball* ball = FarBall();
    const Vector3 before = ball->GetTransform().LocalScale();
    Hit(block, ball);
    EXPECT_EQ(ball->GetTransform().LocalScale(), before);
    EXPECT_EQ(hub->Balls().size(), 1u);
}

// A laser block at the origin facing right, with a block on each side; walls only on the right.
// A duplicator that goes within the tenth of a second (the field is reset, say) takes its re-arm
// routine with it: the copy must not be left without a collider, falling through everything and
// never caught.
TEST_F(BlockTests, ACopyGetsItsColliderWhenItsDuplicatorGoesFirst) {
    BlockMaster* block = MakeBlock(Data(BlockType::Duplicator, 9), {0, 0, 0});
    AddBehaviour<BlockDuplicator>(block);
    Activate(block);
    Ball* ball = FarBall({2, -3, 0});
    runtime.RunFrames(1);
    Hit(block, ball);
    ASSERT_EQ(hub->Balls().size(), 2u);
    Ball* clone = hub->Balls()[1].Get();
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->GetCollider()->Enabled());
    // No frame runs between this call and the next check, so the collider must be switched on
    // while the block is being destroyed. The later check makes sure that it stays on.
    Engine::Destroy(&block->GetSceneObject());
    EXPECT_TRUE(clone->GetCollider()->Enabled());
    runtime.RunSeconds(0.2f);
    EXPECT_TRUE(clone->GetCollider()->Enabled());
}

// Lays out a row along the x axis: left block at -2, laser at 0, right block at 1.5 and walls
// beyond it. Nothing closes the left side, so one beam ends at a wall and the other at its full
// reach.
class LaserTests : public BlockTests {
protected:
    Engine::SceneObject* Wall(float x) {
        Engine::SceneObject* w = Engine::SceneObject::Create("Wall");
        // Walls share layer 8 with the blocks, so it is the tag that tells them apart.
        w->SetTag("Wall");
        w->SetLayer(8);
        w->GetTransform().SetPosition({x, 0, 0});
        w->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 4, 1});
        return w;
    }
    void SetUpField(bool twoWalls) {
        laser = MakeBlock(Data(BlockType::Laser, 3), {0, 0, 0});
        AddBehaviour<BlockLaser>(laser);
        left = MakeBlock(Data(BlockType::Normal, 3, 2), {-2, 0, 0});
        right = MakeBlock(Data(BlockType::Normal, 3, 2), {1.5f, 0, 0});
        for (BlockMaster* b : {laser, left, right}) Activate(b);
        // The farther wall is created first, so a beam that took the first wall found instead of
        // the nearest would end at the wrong one.
        if (twoWalls) Wall(4.5f);
        Wall(3);
        runtime.RunFrames(1);  // the colliders join the world
    }
    BlockMaster* laser = nullptr;
    BlockMaster* left = nullptr;
    BlockMaster* right = nullptr;
};

TEST_F(LaserTests, HitsTheBlocksOnBothSidesAndEndsEachBeamInReach) {
    SetUpField(true);
    Ball* ball = FarBall();
    Hit(laser, ball);
    EXPECT_EQ(HealthOf(left), 2);
    EXPECT_EQ(HealthOf(right), 2);
    EXPECT_EQ(HealthOf(laser), 2);
    // The laser's own score for the contact, then each block in the beams.
    EXPECT_EQ(hub->HitsData()[0]->damage, 1 + 2 + 2);
    ASSERT_EQ(beams.size(), 2u);
    // The beam objects are created at the spawn point and need time to travel to their ends.
    runtime.RunSeconds(0.2f);
    // Right: the nearer of the two walls' faces; left: no wall, so the end of the 6-unit reach.
    const Vector3 r = beams[0]->GetTransform().Position();
    // The nearer wall is centred at 3 and is 0.2 thick, so its near face lies at 3 - 0.1 = 2.9.
    // The beams are listed in the order they were spawned, right before left.
    EXPECT_NEAR(r.x, 2.9f, 1e-3);
    EXPECT_NEAR(r.y, 0, 1e-3);
    const Vector3 l = beams[1]->GetTransform().Position();
    EXPECT_NEAR(l.x, -6, 1e-3);
    EXPECT_NEAR(l.y, 0, 1e-3);
    EXPECT_NEAR(l.z, -0.04f, 1e-3);
}

TEST_F(LaserTests, LaterHitsSkipDestroyedBlocks) {
    SetUpField(false);
    Ball* ball = FarBall();
    for (int i = 0; i < 3; ++i) {
        Hit(laser, ball);
        // The pause of 0.15 seconds is longer than the contact window, so each round takes a point
        // from both neighbours, and three rounds use up their 3 points. It is also short enough
        // for the block objects still to exist when they are used below.
        runtime.RunSeconds(0.15f);
    }
    EXPECT_TRUE(left->IsDestroyed());
    const int damage = hub->HitsData()[0]->damage;
    Hit(laser, ball);  // the laser block itself is gone too
    EXPECT_EQ(hub->HitsData()[0]->damage, damage);
}

// A block just hit is inside its contact window: the beam passes over it as it would over a
// switched-off collider, so the ball's own hit is its only loss; once the window is over the beam
// reaches it again.
TEST_F(LaserTests, TheBeamSkipsABlockInsideItsContactWindow) {
    SetUpField(false);
    Ball* ball = FarBall();
    auto* rightContact = right->GetComponentInChildren<BlockCollisions>();
    ASSERT_NE(rightContact, nullptr);
    // This contact goes through the handler, unlike Hit, because only the handler opens the window
    // that the beam has to respect.
    rightContact->OnCollisionEnter(ContactWith(ball));  // the ball touches the right block
    EXPECT_EQ(HealthOf(right), 2);
    EXPECT_TRUE(rightContact->IsIgnoringContacts());
    Hit(laser, ball);  // and the laser in the same step
    EXPECT_EQ(HealthOf(right), 2) << "the beam hit a block inside its window";
    // The left block has no window open, so the same beam shot still costs it a point. This shows
    // that the laser did fire.
    EXPECT_EQ(HealthOf(left), 2);
    runtime.RunSeconds(0.15f);
    EXPECT_FALSE(rightContact->IsIgnoringContacts());
    Hit(laser, ball);
    EXPECT_EQ(HealthOf(right), 1);
}

// Real drops onto real blocks, the impact at many points between two fixed steps.
class BlockDropTests : public BlockTests {
protected:
    static constexpr float RESTITUTION = (0.6f + 0.5f) * 0.5f;  // the ball's and the blocks' shipped values
    void SetUp() override {
        BlockTests::SetUp();
        // With a single physics step in each frame, the velocities read before and after a frame
        // enclose exactly one step. The rate is global, so the teardown sets it back to 60 for the
        // tests that follow.
        Engine::Time::SetTargetFrameRate(50);  // one fixed step per frame
    }
    void TearDown() override {
        Engine::Time::SetTargetFrameRate(60);
        BlockTests::TearDown();
    }
    BlockMaster* Flat(std::shared_ptr<BlockData> data) {
        BlockMaster* block = MakeBlock(std::move(data), {0, 0, 0});
        // The block is still inactive here, so the search has to include inactive children. The
        // bounciness of 0.5 is the blocks' half of the average in RESTITUTION, and the two must
        // change together.
        block->GetComponentInChildren<Engine::BoxCollider>(true)->SetMaterial({0.5f, 0.1f});
        return block;
    }
    // Drops a ball from `height` above the block's top and runs frames until it moves up; the
    // velocity it came in with and the one it leaves with at the end of that frame.
    bool Drop(float height, Ball*& ball, Vector3& in, Vector3& out) {
        // The block is 0.25 high and centred at 0, so its top is at 0.125. The further 0.08 lifts
        // the ball's centre so that height is measured from the top.
        ball = MakeBall({0, 0.125f + 0.08f + height, -0.04f});
        // The incoming velocity is overwritten before every frame, so on success it holds the
        // value from just before the frame of the bounce. The 200 frames make 4 seconds; a ball
        // that never moves up in that time returns false.
        for (int i = 0; i < 200; ++i) {
            in = ball->Body()->Velocity();
            runtime.RunFrames(1);
            out = ball->Body()->Velocity();
            if (out.y > 0) return true;
        }
        return false;
    }
};

TEST_F(BlockDropTests, ABouncerAddsItsPowerOnTopOfTheReboundAtEveryPhase) {
    for (int k = 0; k < 30; ++k) {
        auto data = Data(BlockType::Bouncer, 99);
        data->bouncePower = 2.5f;
        BlockMaster* block = Flat(data);
        AddBehaviour<BlockBouncer>(block);
        Activate(block);
        Ball* ball = nullptr;
        Vector3 in, out;
        // Each drop starts 0.0137 higher than the last, from 0.6 up to about 0.997, which shifts
        // the moment of impact within the fixed step. A push applied too early or too late in the
        // step would show up at some of these heights.
        ASSERT_TRUE(Drop(0.6f + 0.0137f * static_cast<float>(k), ball, in, out)) << "drop " << k;
        // The power is added after the restitution and is not scaled by it. A ball coming in at -4
        // would leave at 0.55 x 4 + 2.5 = 4.7.
        EXPECT_NEAR(out.y, RESTITUTION * -in.y + 2.5f, 2e-3f) << "drop " << k;
        // One point lost, 99 to 98, means that the bounce was counted once.
        EXPECT_EQ(HealthOf(block), 98) << "drop " << k;
        Engine::Destroy(&block->GetSceneObject());
        Engine::Destroy(&ball->GetSceneObject());
        // A frame passes before the next block is built in the same place, so that the old one is
        // out of the way.
        runtime.RunFrames(1);
    }
}

TEST_F(BlockDropTests, ADuplicatorsCopyStartsFromTheSolvedVelocityAtEveryPhase) {
    for (int k = 0; k < 30; ++k) {
        BlockMaster* block = Flat(Data(BlockType::Duplicator, 99));
        AddBehaviour<BlockDuplicator>(block);
        Activate(block);
        // The count is taken anew for each drop, so the check does not depend on whether balls
        // from earlier drops are still listed.
        const std::size_t before = hub->Balls().size();
        Ball* ball = nullptr;
        Vector3 in, out;
        ASSERT_TRUE(Drop(0.6f + 0.0137f * static_cast<float>(k), ball, in, out)) << "drop " << k;
        EXPECT_NEAR(out.y, RESTITUTION * -in.y, 2e-3f) << "drop " << k;
        ASSERT_EQ(hub->Balls().size(), before + 2) << "drop " << k;  // the ball and its copy
        Ball* copy = hub->Balls().back().Get();
        ASSERT_NE(copy, nullptr);
        const Vector3 v = copy->Body()->Velocity();
        // The comparison is exact because the copy takes its velocity from the original ball. A
        // copy made before the bounce was solved would still be moving down.
        EXPECT_EQ(v.x, -out.x) << "drop " << k;
        EXPECT_EQ(v.y, out.y) << "drop " << k << ": the copy did not start from the solved velocity";
        // The copy has to go together with the ball, or it could fall onto the block of the next
        // drop.
        for (Ball* b : {ball, copy}) Engine::Destroy(&b->GetSceneObject());
        Engine::Destroy(&block->GetSceneObject());
        runtime.RunFrames(1);
    }
}

}  // namespace
}  // namespace Scorvale::Tests
