/*
 * Checks which virtual camera the controller turns on and where the real camera ends up.
 * SwitchCamera turns on the first camera of the named group and turns the others off; the real
 * camera moves only when a frame lets its brain take up the new shot. The virtual cameras stand at
 * different heights, so the real camera's y tells which one is in use.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "utilities/camera/CameraController.h"

namespace Scorvale::Utilities {
namespace {

// A rig as the start scene holds it: the real camera with its brain, then the groups Wait, Game
// and Battle (two candidates), each a virtual camera at its own height.
class CameraSwitching : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetSink(&log);
        root = Engine::SceneObject::Create("CameraController");
        // The root stays inactive until the rig is complete, so the controller finds its groups
        // when it starts.
        root->SetActive(false);
        controller = root->AddComponent<CameraController>();
        Engine::SceneObject* real = Engine::SceneObject::Create("Main Camera", &root->GetTransform());
        real->AddComponent<Engine::Camera>();
        // With no blend time the real camera jumps to the new shot, so one frame is enough; a
        // blend would leave y between two heights.
        real->AddComponent<Engine::CameraBrain>()->defaultBlend = 0;
        wait = Group(VirtualCameraName::Wait, {0});
        game = Group(VirtualCameraName::Game, {10});
        battle = Group(VirtualCameraName::Battle, {30, 40});
        root->SetActive(true);
    }
    // The log keeps a raw pointer to the sink member. Members are destroyed in reverse order, so
    // the sink goes before the runtime and must be detached by then.
    void TearDown() override { Engine::Log::SetSink(nullptr); }

    // Each camera goes both into the group, where the order decides which candidate is first, and
    // into the returned list, so battle[0] is the first candidate of its group.
    std::vector<Engine::VirtualCamera*> Group(VirtualCameraName name, std::vector<float> heights) {
        Engine::SceneObject* g = Engine::SceneObject::Create("Group", &root->GetTransform());
        auto* group = g->AddComponent<RemoteVirtualCamera>();
        group->cameraName = name;
        std::vector<Engine::VirtualCamera*> made;
        for (float y : heights) {
            Engine::SceneObject* v = Engine::SceneObject::Create("CM", &g->GetTransform());
            v->GetTransform().SetPosition({0, y, -10});
            made.push_back(v->AddComponent<Engine::VirtualCamera>());
            group->cameras.push_back({Engine::Handle<Engine::VirtualCamera>(made.back())});
        }
        return made;
    }
    [[nodiscard]] static bool On(Engine::VirtualCamera* v) { return v->GetSceneObject().ActiveSelf(); }

    Engine::Runtime runtime;
    Engine::CaptureSink log;
    Engine::SceneObject* root = nullptr;
    CameraController* controller = nullptr;
    std::vector<Engine::VirtualCamera*> wait, game, battle;
};

TEST_F(CameraSwitching, EveryCandidateStartsOffAndASwitchLeavesOnlyTheGroupsFirstOn) {
    // The objects were created active, so it is the controller's start that turned them off.
    EXPECT_FALSE(On(wait[0]) || On(game[0]) || On(battle[0]) || On(battle[1]));
    EXPECT_EQ(controller->ActiveCamera(), VirtualCameraName::None);
    ASSERT_NE(controller->MainCamera(), nullptr);

    controller->SwitchCamera(VirtualCameraName::Battle);
    EXPECT_TRUE(On(battle[0]));
    EXPECT_FALSE(On(battle[1]) || On(wait[0]) || On(game[0]));
    EXPECT_EQ(controller->ActiveCamera(), VirtualCameraName::Battle);
    runtime.RunFrames(1);
    // Battle's first candidate stands at 30 and its second at 40, so 30 also shows which of the
    // two was taken.
    EXPECT_FLOAT_EQ(controller->MainCamera()->GetTransform().Position().y, 30) << "the real camera takes the shot";

    controller->SwitchCamera(VirtualCameraName::Game);
    runtime.RunFrames(1);
    EXPECT_TRUE(On(game[0]));
    EXPECT_FALSE(On(battle[0]));
    EXPECT_FLOAT_EQ(controller->MainCamera()->GetTransform().Position().y, 10) << "and back";
}

TEST_F(CameraSwitching, ANameWithoutAGroupSwitchesEverythingOffAndKeepsTheActiveName) {
    controller->SwitchCamera(VirtualCameraName::Game);
    controller->SwitchCamera(VirtualCameraName::GameOver);
    EXPECT_FALSE(On(game[0]) || On(wait[0]) || On(battle[0]));
    // There is no GameOver group, so all cameras go off and no error is logged. ActiveCamera()
    // still answers Game, so it does not prove that a camera is on.
    EXPECT_EQ(controller->ActiveCamera(), VirtualCameraName::Game);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(CameraSwitching, FollowTargetsReachTheGroupsFirstCandidate) {
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    target->GetTransform().SetPosition({3, 50, -10});
    // A repeated name and None, which has no group, are both accepted in the list.
    controller->UpdateCameraFollow(std::vector<VirtualCameraName>{VirtualCameraName::Battle, VirtualCameraName::Battle,
                                                                   VirtualCameraName::None},
                                   &target->GetTransform());
    EXPECT_EQ(battle[0]->follow.Get(), target);
    EXPECT_EQ(battle[1]->follow.Get(), nullptr);
    controller->SwitchCamera(VirtualCameraName::Battle);
    runtime.RunFrames(1);
    // The camera itself was placed at 30 and the target stands at 50, so 50 shows that the shot
    // follows the target.
    EXPECT_FLOAT_EQ(controller->MainCamera()->GetTransform().Position().y, 50);
}

}  // namespace
}  // namespace Scorvale::Utilities
