/*
 * Drives a real camera through a CameraBrain that picks one live VirtualCamera and copies or
 * blends its shot. A virtual camera takes part while its object is active, and priority, then the
 * latest activation, decides between several. Most tests call Step with a chosen time, so
 * positions during a blend can be worked out exactly; the follow test runs whole frames instead.
 * The parameterised test covers the shortcut for a shot that stands still.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"

using namespace Engine;

namespace {

// Camera and brain share one object, and both virtual cameras start inactive, so nothing is live
// until a test activates one. A and B differ in height (0 and 20) and lens size (4 and 8), which
// lets either value show how far a blend has come.
class CameraRig : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* real = SceneObject::Create("Main Camera");
        camera = real->AddComponent<Camera>();
        camera->SetOrthographic(true);
        brain = real->AddComponent<CameraBrain>();
        // With a blend of 1 second, the seconds stepped are also the fraction of the blend.
        brain->defaultBlend = 1.0f;
        a = MakeVirtual("A", {0, 0, -10}, 4);
        b = MakeVirtual("B", {0, 20, -10}, 8);
    }
    VirtualCamera* MakeVirtual(const char* name, Vector3 position, float size) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        auto* v = o->AddComponent<VirtualCamera>();
        v->orthographicSize = size;
        // Switched off after the component is added, so that the order in which a test activates
        // the cameras decides which is live, not the order of creation.
        o->SetActive(false);
        return v;
    }
    Runtime runtime;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

// A camera on a rig that holds one shot is not written again; after any change it stands where
// writing the shot afresh puts it, to the bit.
struct ShotChange {
    const char* name;
    // Receives all three transforms, though each case alters just one of them.
    void (*change)(Transform& shot, Transform& rig, Transform& camera);
    friend void PrintTo(const ShotChange& c, std::ostream* os) { *os << c.name; }
};

class CameraOnARig : public CameraRig, public ::testing::WithParamInterface<ShotChange> {};

// The first Step writes the shot and the next two must leave the transform's version alone. Then
// one thing changes, and a single Step must bring the camera back to where the shot belongs.
TEST_P(CameraOnARig, StandsWhereTheShotPutsItAfterStandingStill) {
    SceneObject* rig = SceneObject::Create("Rig");
    rig->GetTransform().SetPosition({0.5f, -2, 1});
    rig->GetTransform().SetEulerAngles({0, 15, 0});
    // The parent matters: the shot is given in world space but stored relative to the rig, so a
    // moved rig alone makes the stored values out of date.
    camera->GetTransform().SetParent(&rig->GetTransform(), false);
    a->GetTransform().SetEulerAngles({5, -10, 0});
    a->GetSceneObject().SetActive(true);
    brain->Step(0.016f);
    const std::uint64_t still = camera->GetTransform().Version();
    brain->Step(0.016f);
    brain->Step(0.016f);
    EXPECT_EQ(camera->GetTransform().Version(), still) << "the same shot was written again";

    GetParam().change(a->GetTransform(), rig->GetTransform(), camera->GetTransform());
    brain->Step(0.016f);
    // A fresh child of the same rig gets the shot written once, after the change. Its local values
    // go through the same conversion as the camera's, so they are the reference to compare with.
    SceneObject* twin = SceneObject::Create("Twin", &rig->GetTransform());
    const CameraPose pose = a->Pose();
    twin->GetTransform().SetPosition(pose.position);
    twin->GetTransform().SetRotation(pose.rotation);
    const Vector3 p = camera->GetTransform().LocalPosition(), q = twin->GetTransform().LocalPosition();
    const Quaternion r = camera->GetTransform().LocalRotation(), u = twin->GetTransform().LocalRotation();
    // Compares bytes rather than values: rounding differences count, and so would 0.0 against
    // -0.0, which are equal as floats.
    EXPECT_EQ(0, std::memcmp(&p, &q, sizeof p));
    EXPECT_EQ(0, std::memcmp(&r, &u, sizeof r));
}

// In the two ByHand cases neither shot nor rig changes, so the brain cannot go by those alone; it
// must also notice that the camera has left its place.
INSTANTIATE_TEST_SUITE_P(
    Changes, CameraOnARig,
    ::testing::Values(
        ShotChange{"ShotMoves", [](Transform& shot, Transform&, Transform&) { shot.SetPosition({1, 0, -10}); }},
        ShotChange{"ShotTurns", [](Transform& shot, Transform&, Transform&) { shot.SetEulerAngles({5, -11, 0}); }},
        ShotChange{"RigMoves", [](Transform&, Transform& rig, Transform&) { rig.SetPosition({0.5f, -1, 1}); }},
        ShotChange{"RigTurns", [](Transform&, Transform& rig, Transform&) { rig.SetEulerAngles({0, 20, 0}); }},
        ShotChange{"CameraMovedByHand",
                   [](Transform&, Transform&, Transform& camera) { camera.SetLocalPosition({3, 3, 3}); }},
        ShotChange{"CameraTurnedByHand",
                   [](Transform&, Transform&, Transform& camera) { camera.SetLocalEulerAngles({0, 90, 0}); }}),
    [](const ::testing::TestParamInfo<ShotChange>& info) { return std::string(info.param.name); });

TEST_F(CameraRig, TakesTheFirstShotAtOnceAndBlendsToTheNext) {
    a->GetSceneObject().SetActive(true);
    brain->Step(0.016f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, 0);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4);

    b->GetSceneObject().SetActive(true);  // the latest activated of equal priority is live
    // A step of zero time starts the blend without moving it on, so the following 0.5 is exactly
    // its middle.
    brain->Step(0.0f);
    EXPECT_TRUE(brain->IsBlending());
    brain->Step(0.5f);
    // Halfway between y 0 and 20 is 10, and between sizes 4 and 8 it is 6. Easing that is
    // symmetric leaves the midpoint where it was.
    EXPECT_NEAR(camera->GetTransform().Position().y, 10, 1e-3f);  // half way, eased in and out
    EXPECT_NEAR(camera->OrthographicSize(), 6, 1e-3f);
    // The total is now 1.1 seconds, past the blend time, and the camera must stop at B's height,
    // not overshoot it.
    brain->Step(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, 20);
}

// Height is the target's 2 plus the offset's 1. The size is 7.6 and not A's own 4, because the
// followed object has a Camera, and the later change to 9 shows the lens is read again as frames
// run.
TEST_F(CameraRig, FollowsATargetAndBorrowsTheLensOfACameraTarget) {
    SceneObject* field = SceneObject::Create("FieldCamera");
    field->GetTransform().SetPosition({1, 2, -10});
    auto* fieldLens = field->AddComponent<Camera>();
    fieldLens->SetOrthographic(true);
    fieldLens->SetOrthographicSize(7.6f);
    a->SetFollow(&field->GetTransform());
    a->followOffset = {0, 1, 0};
    a->GetSceneObject().SetActive(true);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, 3);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.6f);
    fieldLens->SetOrthographicSize(9);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9);
}

// B is activated last and would win a tie, so A can be live only through its priority. With both
// off, the brain has no shot and must not write the position set by hand.
TEST_F(CameraRig, HigherPriorityWinsAndNoLiveCameraLeavesTheCameraAlone) {
    a->priority = 20;
    a->GetSceneObject().SetActive(true);
    b->GetSceneObject().SetActive(true);
    EXPECT_EQ(VirtualCamera::Live(), a);
    a->GetSceneObject().SetActive(false);
    b->GetSceneObject().SetActive(false);
    camera->GetTransform().SetPosition({5, 5, 5});
    brain->Step(0.1f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 5);
}

}  // namespace
