/*
 * Builds small scenes in a live Runtime and checks what RenderScene::CollectMain hands to the
 * drawing side: order, depth, placement and what is left out. The later tests drive LineRenderer
 * and ParticleSystem directly, then show that collecting picks up their points and particles.
 * Objects are created through static calls that take no runtime, so every test holds a Runtime for
 * its whole length. A RenderList is a result of one call, so a test that changes the scene
 * collects again to see the change.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/core/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

using namespace Engine;

namespace {

// The camera stands at z -10 and is never turned, so in these tests an object's depth is its z
// plus 10. Members are constructed before SetUp runs, which gives the first SceneObject::Create a
// runtime to work with.
class RenderSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(400, 800);
        SceneObject* o = SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->GetTransform().SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Gray());
    }
    MeshRenderer* AddMesh(const char* name, Vector3 at, PrimitiveMesh mesh, Color color) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        return o->AddComponent<MeshRenderer>(mesh, color);
    }
    Runtime runtime;
    Camera* camera = nullptr;
};

// Depths are 5 for near (-5 + 10), 30 for far and 10 for middle, so the list runs far, middle,
// near. Far also sits 1 to the side, and its depth is still exactly 30: depth is measured along
// the view, not as the distance to the camera.
TEST_F(RenderSceneTest, MeshesComeFarthestFirstWithTheirPlacementAndColour) {
    AddMesh("near", {0, 0, -5}, PrimitiveMesh::Box, Color::Red());
    AddMesh("far", {1, 0, 20}, PrimitiveMesh::Sphere, Color::Blue());
    AddMesh("middle", {0, 2, 0}, PrimitiveMesh::Capsule, Color::Green());
    const RenderList list = RenderScene::CollectMain();
    ASSERT_TRUE(list.hasCamera);
    EXPECT_EQ(list.background, Color::Gray());
    ASSERT_EQ(list.meshes.size(), 3u);
    EXPECT_EQ(list.meshes[0].mesh, PrimitiveMesh::Sphere);
    EXPECT_FLOAT_EQ(list.meshes[0].depth, 30);
    EXPECT_EQ(list.meshes[0].localToWorld.GetPosition(), (Vector3{1, 0, 20}));
    EXPECT_EQ(list.meshes[1].color, Color::Green());
    EXPECT_FLOAT_EQ(list.meshes[2].depth, 5);
}

// All four meshes share one position, so only their state can keep them out. The survivor is the
// one Quad, which makes its mesh kind enough to identify it.
TEST_F(RenderSceneTest, SkipsDisabledAndInactiveRenderers) {
    AddMesh("disabled", {0, 0, 0}, PrimitiveMesh::Box, Color::Red())->SetEnabled(false);
    AddMesh("inactive", {0, 0, 0}, PrimitiveMesh::Box, Color::Red())->GetSceneObject().SetActive(false);
    MeshRenderer* destroyed = AddMesh("destroyed", {0, 0, 0}, PrimitiveMesh::Box, Color::Red());
    // No frame runs between this call and the collection, so a destroyed object has to drop out of
    // the list at once.
    Destroy(&destroyed->GetSceneObject());
    AddMesh("shown", {0, 0, 0}, PrimitiveMesh::Quad, Color::White());
    const RenderList list = RenderScene::CollectMain();
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(list.meshes[0].mesh, PrimitiveMesh::Quad);
}

// The box itself could be drawn. With the only camera disabled the list comes back empty rather
// than holding meshes that have no view.
TEST_F(RenderSceneTest, NoCameraMeansNothingToDraw) {
    AddMesh("box", {0, 0, 0}, PrimitiveMesh::Box, Color::Red());
    camera->SetEnabled(false);
    const RenderList list = RenderScene::CollectMain();
    EXPECT_FALSE(list.hasCamera);
    EXPECT_TRUE(list.meshes.empty());
}

// The object stands at x 5, so the local point (0, 1, 0) is listed as (5, 1, 0). Depth is 10
// because the line lies at z 0.
TEST_F(RenderSceneTest, LocalSpaceLinesAreMovedIntoTheWorld) {
    SceneObject* o = SceneObject::Create("line");
    o->GetTransform().SetPosition({5, 0, 0});
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, 1, 0}});
    line->SetUseWorldSpace(false);
    auto* single = SceneObject::Create("dot")->AddComponent<LineRenderer>();
    single->SetPositionCount(1);  // one point draws nothing
    const RenderList list = RenderScene::CollectMain();
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_EQ(list.lines[0].points[1], (Vector3{5, 1, 0}));
    EXPECT_FLOAT_EQ(list.lines[0].depth, 10);
    // The stored points are not rewritten by the switch: the same (0, 1, 0) is now taken as a
    // world position and the object's offset drops out.
    line->SetUseWorldSpace(true);
    EXPECT_EQ(RenderScene::CollectMain().lines[0].points[1], (Vector3{0, 1, 0}));
}

// With two points, index 5 is written nowhere and index -1 reads as zero, while index 1 works as
// usual. A negative count is taken as zero.
TEST(LineRendererPositions, OutOfRangeIndicesAreIgnored) {
    Runtime runtime;
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(5, {1, 1, 1});
    line->SetPosition(1, {2, 2, 2});
    EXPECT_EQ(line->GetPosition(-1), Vector3::Zero());
    EXPECT_EQ(line->GetPosition(1), (Vector3{2, 2, 2}));
    line->SetPositionCount(-3);
    EXPECT_EQ(line->PositionCount(), 0);
}

// Each way of reading the points runs a pending fill once, before it answers.
struct PendingRead {
    const char* name;
    // Readers take the line as const, so a pending fill has to run even through a const reference.
    // Being a plain function pointer, it accepts only lambdas without captures.
    int (*read)(const LineRenderer&);
};

class LinePendingFillTest : public ::testing::TestWithParam<PendingRead> {
protected:
    Runtime runtime;
};

// The fills add different amounts, so the total tells what ran: 10 means the second ran once and
// the first never, 11 would mean both, 20 the second twice. The second fill also calls
// SetPosition, which runs a pending fill itself, so the fill must no longer be pending by then.
TEST_P(LinePendingFillTest, FirstReadRunsTheLatestFillOnce) {
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    int fills = 0;
    line->SetPendingFill([&](LineRenderer& l) {
        ++fills;
        l.SetPositions({{9, 9, 9}});
    });
    line->SetPendingFill([&](LineRenderer& l) {  // replaces the first
        fills += 10;
        l.SetPositionCount(2);
        l.SetPosition(1, {0, 3, 0});
    });
    EXPECT_EQ(fills, 0);
    EXPECT_EQ(GetParam().read(*line), 3);
    EXPECT_EQ(GetParam().read(*line), 3);
    EXPECT_EQ(fills, 10);
    EXPECT_FALSE(line->HasPendingFill());
}

// Each reader is shaped to answer 3 from the same filled line: the y of point 1 is 3, and the
// count of 2 has 1 added. The last argument names each case after its reader.
INSTANTIATE_TEST_SUITE_P(
    Reads, LinePendingFillTest,
    ::testing::Values(PendingRead{"Positions", [](const LineRenderer& l) { return static_cast<int>(l.Positions()[1].y); }},
                      PendingRead{"PositionCount", [](const LineRenderer& l) { return l.PositionCount() + 1; }},
                      PendingRead{"GetPosition", [](const LineRenderer& l) { return static_cast<int>(l.GetPosition(1).y); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Replacing all the points or setting the count makes a waiting fill pointless, so it is thrown
// away unrun. Setting one point is different, as it needs the other points to exist first.
TEST(LineRendererPositions, WritingOrDroppingTheLineDiscardsAPendingFill) {
    Runtime runtime;
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    int fills = 0;
    // The counter is captured by reference, so the same fill can be handed over several times and
    // still be counted in one place. Had it run, the count would be 5, which none of the first
    // three checks expect.
    auto fill = [&](LineRenderer& l) {
        ++fills;
        l.SetPositionCount(5);
    };
    line->SetPendingFill(fill);
    line->SetPositions({{1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(line->PositionCount(), 2);
    line->SetPendingFill(fill);
    line->SetPositionCount(0);
    EXPECT_EQ(line->PositionCount(), 0);
    line->SetPendingFill(fill);
    line->DropPendingFill();
    EXPECT_EQ(line->PositionCount(), 0);
    EXPECT_EQ(fills, 0);
    line->SetPendingFill(fill);
    // Index 4 exists only once the fill has made five points. Before that the count is 0 and the
    // write would be ignored as out of range.
    line->SetPosition(4, {7, 0, 0});  // a single point is written into the filled line
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(line->GetPosition(4), (Vector3{7, 0, 0}));
}

// Nothing reads the line before the collection. Without the fill it would have too few points to
// be drawn, so collecting must run the fill before it judges the count.
TEST_F(RenderSceneTest, DrawingFillsAPendingLine) {
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPendingFill([](LineRenderer& l) { l.SetPositions({{0, 0, 0}, {0, 2, 0}}); });
    const RenderList list = RenderScene::CollectMain();
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_EQ(list.lines[0].points[1], (Vector3{0, 2, 0}));
}

class ParticleSystemTest : public ::testing::Test {
protected:
    // The position is set before the component is added because the system bursts as soon as it is
    // added, and particles start where the object stands at that moment.
    ParticleSystem* Make() {
        SceneObject* o = SceneObject::Create("fx");
        o->GetTransform().SetPosition({1, 2, 3});
        auto* p = o->AddComponent<ParticleSystem>();
        return p;
    }
    Runtime runtime;
};

// Both systems burst from the same seed, so their velocities must match exactly, particle by
// particle. After 0.5 seconds a particle is half its start speed away from the origin of the
// burst, which means it flies straight and is not slowed.
TEST_F(ParticleSystemTest, PlayOnAwakeBurstsAndTheSameSeedRepeatsTheEffect) {
    ParticleSystem* a = Make();
    ASSERT_TRUE(a->IsPlaying());
    ASSERT_EQ(static_cast<int>(a->Particles().size()), a->EmitCount());
    EXPECT_EQ(a->Particles()[0].position, (Vector3{1, 2, 3}));
    ParticleSystem* b = Make();
    for (std::size_t i = 0; i < a->Particles().size(); ++i)
        EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
    a->Simulate(0.5f);
    const ParticleSystem::Particle& p = a->Particles()[0];
    EXPECT_NEAR(Vector3::Distance(p.position, {1, 2, 3}), a->StartSpeed() * 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, OneShotStopsAfterItsDurationAndParticlesDie) {
    ParticleSystem* p = Make();
    p->SetDuration(0.5f);
    p->SetStartLifetime(1.0f);
    p->Play();
    // Removes the particles of earlier bursts, which may carry the lifetime from before the
    // setters. The next Play then emits particles that live 1 second.
    p->Clear();
    p->Play();
    // At 0.6 the 0.5 second cycle is over but the particles have 0.4 seconds left, so the system
    // is alive without playing. The next 0.5 brings their age to 1.1, past their lifetime.
    p->Simulate(0.6f);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive());
    EXPECT_LT(p->Particles()[0].color.a, 1.0f);  // fading in the second half of its life
    p->Simulate(0.5f);
    EXPECT_TRUE(p->Particles().empty());
    EXPECT_FALSE(p->IsAlive());
}

// One burst of 3 comes at the start and one at 0.25, so 0.3 seconds give 6. The burst from Make is
// cleared first or it would be counted too. The lifetime of 10 outlasts the 1.3 seconds simulated,
// so an unchanged 6 after Stop means that no burst was added and no particle died.
TEST_F(ParticleSystemTest, LoopBurstsEveryCycleUntilStopped) {
    ParticleSystem* p = Make();
    p->Clear();
    p->SetLoop(true);
    p->SetDuration(0.25f);
    p->SetStartLifetime(10);
    p->SetEmitCount(3);
    p->Play();
    p->Simulate(0.3f);
    EXPECT_EQ(p->Particles().size(), 6u);
    p->Stop();
    p->Simulate(1.0f);
    EXPECT_EQ(p->Particles().size(), 6u);
    EXPECT_FALSE(p->IsPlaying());
}

// This fixture has no camera of its own, so the test adds one. The system is at z 3 and the camera
// at z -10, hence depth 13.
TEST_F(ParticleSystemTest, ParticlesAreCollectedForDrawing) {
    SceneObject* cam = SceneObject::Create("cam");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    ParticleSystem* p = Make();
    const RenderList list = RenderScene::CollectMain();
    ASSERT_EQ(list.particles.size(), p->Particles().size());
    EXPECT_FLOAT_EQ(list.particles[0].depth, 13);
    EXPECT_FLOAT_EQ(list.particles[0].size, p->StartSize());
}

}  // namespace
