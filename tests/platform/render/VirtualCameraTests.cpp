#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"

using namespace Engine;

namespace {

class CameraRig : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* real = SceneObject::Create("Main Camera");
        camera = real->AddComponent<Camera>();
        camera->SetOrthographic(true);
        brain = real->AddComponent<CameraBrain>();
        brain->defaultBlend = 1.0f;
        a = MakeVirtual("A", {0, 0, -10}, 4);
        b = MakeVirtual("B", {0, 20, -10}, 8);
    }
    VirtualCamera* MakeVirtual(const char* name, Vector3 position, float size) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        auto* v = o->AddComponent<VirtualCamera>();
        v->orthographicSize = size;
        o->SetActive(false);
        return v;
    }
    Runtime runtime;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

TEST_F(CameraRig, TakesTheFirstShotAtOnceAndBlendsToTheNext) {
    a->GetSceneObject().SetActive(true);
    brain->Step(0.016f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, 0);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4);

    b->GetSceneObject().SetActive(true);  // the latest activated of equal priority is live
    brain->Step(0.0f);
    EXPECT_TRUE(brain->IsBlending());
    brain->Step(0.5f);
    EXPECT_NEAR(camera->GetTransform().Position().y, 10, 1e-3f);  // half way, eased in and out
    EXPECT_NEAR(camera->OrthographicSize(), 6, 1e-3f);
    brain->Step(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, 20);
}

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
