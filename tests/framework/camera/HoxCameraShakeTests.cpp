/*
 * Drives a camera shake frame by frame and checks its effect on the view matrix, the camera's
 * local pose and the events it raises. A test starts a shake on the fixture's component, steps the
 * runtime, then looks at the camera or at the offsets and frame times the listeners recorded.
 * Random numbers come from a seeded source, so the expected path can be worked out apart from the
 * component. That source and the time scale are global, so the fixture resets both after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "framework/camera/HoxCameraShake.h"
#include "framework/camera/HoxCameraShakePreset.h"
#include "framework/math/HoxRandom.h"
#include "platform/render/Camera.h"
#include "platform/text/CaptureSink.h"
#include "platform/math/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

using namespace Hoxmire;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

constexpr std::uint64_t SEED = 42;

// A main camera carrying the shake component, with a seeded random source.
class CameraShake : public ::testing::Test {
protected:
    // The source goes in before the component exists, so the seed governs the shake's draws from
    // the start. The rest pose lies away from the origin, so a shake applied around zero would
    // show up as a large jump.
    void SetUp() override {
        HoxRandom::SetSource(&source);
        cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetLocalPosition({1, 2, -10});
        cameraObject->GetTransform().SetLocalRotation(Quaternion::Euler(10, 20, 0));
        camera = cameraObject->AddComponent<Engine::Camera>();
        shake = cameraObject->AddComponent<HoxCameraShake>();
        shake->EventShakeOffset.Subscribe([this](Vector3 p, Quaternion q) {
            offsets.push_back(p);
            rotations.push_back(q);
            times.push_back(Engine::Time::TimeAsDouble());
        });
        shake->EventEndShaking.Subscribe([this](HoxCameraShake&) { ++ends; });
    }
    // The source is a member of the fixture: left installed, the global would point at a destroyed
    // object.
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        HoxRandom::SetSource(nullptr);
    }
    // Stops on the frame the shake ends; the cap turns an endless shake into a failure. A fatal
    // assertion leaves only this helper, so the calling test carries on after it.
    void RunUntilStill(int maxFrames = 200) {
        for (int i = 0; i < maxFrames && shake->IsShaking(); ++i) runtime.RunFrames(1);
        ASSERT_FALSE(shake->IsShaking());
    }

    Engine::CaptureSink log;
    Engine::Runtime runtime;
    Engine::Random source{SEED};
    Engine::SceneObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
    HoxCameraShake* shake = nullptr;
    std::vector<Vector3> offsets;
    std::vector<Quaternion> rotations;
    std::vector<double> times;
    int ends = 0;
};

TEST_F(CameraShake, OffsetsFollowTheDampedCyclesUnderTimeScaleThree) {
    Engine::Time::SetTimeScale(3);
    runtime.RunFrames(1);
    shake->Shake();
    EXPECT_TRUE(shake->IsShaking());
    RunUntilStill();
    EXPECT_EQ(ends, 1);

    // An independent walk of the same cycles over the recorded frame times.
    const Vector3 seed = Engine::Random(SEED).InsideUnitSphere();
    // Repeats the sign choice from the same seed, which works only while this draw is the first
    // one the shake makes. A coordinate above 0.5 gives 1, anything else -1, so 0.3 gives -1.
    const float m1 = seed.x > 0.5f ? 1.0f : -1.0f;
    const float m2 = seed.y > 0.5f ? 1.0f : -1.0f;
    const float m3 = seed.z > 0.5f ? 1.0f : -1.0f;
    int n = 2;
    float d = 0.1f;
    double c = times.front();
    std::size_t frame = 0;
    int cyclesSeen = 0;
    float firstCyclePeak = 0;
    float secondCyclePeak = 0;
    for (; frame < times.size() && n >= 1; ++frame) {
        // At 0.05 s a frame the phase grows by 2.5, so the first cycle samples 0, 2.5, 5 and 7.5.
        const float t = static_cast<float>(times[frame] - c) * 50.0f;
        const Vector3 expected = Vector3{std::sin(t) * m1, std::cos(t) * m2, std::sin(t) * m3} * (d * 3.0f) * -1.0f;
        EXPECT_NEAR(offsets[frame].x, expected.x, 1e-5f) << frame;
        EXPECT_NEAR(offsets[frame].y, expected.y, 1e-5f) << frame;
        EXPECT_NEAR(offsets[frame].z, expected.z, 1e-5f) << frame;
        const float peak = std::fabs(offsets[frame].y);
        (cyclesSeen == 0 ? firstCyclePeak : secondCyclePeak) =
            std::max(cyclesSeen == 0 ? firstCyclePeak : secondCyclePeak, peak);
        // The frame that passes 2 pi still belongs to the cycle it ends, so the offset is compared
        // before this step. The next cycle counts from that frame and samples 2.5, 5 and 7.5, with
        // d down from 0.1 to 0.08.
        if (t > 6.2831855f) {
            c = times[frame];
            d *= 0.8f;
            --n;
            ++cyclesSeen;
        }
    }
    // The loop stops when either cycles or frames run out, so both checks are needed: this one
    // catches a shake that ran on, the next one a shake that stopped short.
    EXPECT_EQ(frame, times.size()) << "the shake ran frames past its cycles";
    EXPECT_EQ(cyclesSeen, 2);
    // Three times the amplitude: the first offset is the cosine peak of 0.1 x 3 on y.
    EXPECT_NEAR(std::fabs(offsets.front().y), 0.3f, 1e-5f);
    // A bound and not an equality, because the second cycle has no sample at phase 0: its peak is
    // about 0.24 * 0.80 = 0.19, under the limit of 0.24.
    EXPECT_LE(secondCyclePeak, firstCyclePeak * 0.8f + 1e-5f);
    // Each cycle spans 2 pi / 50 = 0.126 s of scaled time: 0.05 s per frame at scale 3.
    const double scaled = times.back() - times.front();
    // A cycle ends on the first frame past its span and so overruns by up to one frame. Here seven
    // frames make six steps, 0.3 s, between 0.251 and 0.351.
    EXPECT_GT(scaled, 2 * 0.1256);
    EXPECT_LT(scaled, 2 * 0.1256 + 2 * 0.05 + 1e-6);
}

TEST_F(CameraShake, MatrixShakeMovesTheViewAndNotTheCamera) {
    const Vector3 position = cameraObject->GetTransform().Position();
    shake->Shake();
    runtime.RunFrames(2);
    EXPECT_TRUE(camera->HasWorldToCameraOverride());
    EXPECT_EQ(cameraObject->GetTransform().Position().x, position.x);
    RunUntilStill();
    EXPECT_FALSE(camera->HasWorldToCameraOverride());
}

TEST_F(CameraShake, LocalPoseShakeShakesAroundAndReturnsToTheRestPose) {
    shake->shakeType = ShakeType::LocalPosition;
    const Vector3 rest = cameraObject->GetTransform().LocalPosition();
    const Quaternion restRotation = cameraObject->GetTransform().LocalRotation();
    shake->Shake();
    runtime.RunFrames(2);
    const Vector3 during = cameraObject->GetTransform().LocalPosition();
    // At distance 0.1 the offset is at most 0.1 * sqrt(2), about 0.141, so 0.2 leaves room, while
    // a pose shaken around the origin would be some 10 units off.
    EXPECT_LT((during - rest).Magnitude(), 0.2f) << "the offset is applied around the camera's own pose";
    EXPECT_GT((during - rest).Magnitude(), 0.0f);
    RunUntilStill();
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition().x, rest.x);
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition().y, rest.y);
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition().z, rest.z);
    EXPECT_TRUE(cameraObject->GetTransform().LocalRotation() == restRotation);
    EXPECT_FALSE(camera->HasWorldToCameraOverride());
}

TEST_F(CameraShake, TwoShakesEndOnceWhenTheLongerEnds) {
    shake->shakeType = ShakeType::LocalPosition;
    const Vector3 rest = cameraObject->GetTransform().LocalPosition();
    // One cycle against three makes the shakes end on different frames, so the count passes
    // through 1. The end event belongs to the component, not to a single shake, and waits until
    // none is left.
    shake->Shake(ShakeType::LocalPosition, 1, {1, 1, 1}, {1, 1, 1}, 0.1f, 50, 0.2f, true);
    shake->Shake(ShakeType::LocalPosition, 3, {1, 1, 1}, {1, 1, 1}, 0.1f, 50, 0.2f, true);
    EXPECT_EQ(shake->ShakeCount(camera), 2);
    for (int i = 0; i < 200 && shake->ShakeCount(camera) == 2; ++i) runtime.RunFrames(1);
    EXPECT_EQ(shake->ShakeCount(camera), 1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(shake->IsShaking());
    RunUntilStill();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ((cameraObject->GetTransform().LocalPosition() - rest).SqrMagnitude(), 0.0f);
}

TEST_F(CameraShake, ShakeAllCallbacksRunOnceAndDoNotPileUp) {
    int calls = 0;
    HoxCameraShake::ShakeAll([&](HoxCameraShake&) { ++calls; });
    RunUntilStill();
    EXPECT_EQ(calls, 1);
    // Adding 10 tells the callbacks apart: a first callback still subscribed would run again and
    // give 12.
    HoxCameraShake::ShakeAll([&](HoxCameraShake&) { calls += 10; });
    RunUntilStill();
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(shake->EventEndShaking.Count(), 1u);  // only the fixture's own listener
}

TEST_F(CameraShake, PresetsByNameOverwriteTheFieldsAndAMissingOneWarns) {
    auto preset = std::make_shared<HoxCameraShakePreset>();
    preset->SetName("MiddleShakePreset");
    preset->numShakes = 1;
    preset->distance = 0.5f;
    preset->ignoreTimeScale = true;
    preset->rumble = true;
    preset->motorId = 2;
    shake->presets.push_back(preset);
    int rumbleMotor = -1;
    shake->EventRumble.Subscribe([&](int motor, float, float) { rumbleMotor = motor; });

    // A failed lookup must leave the component's own fields alone, so numShakes keeps its default
    // of 2.
    shake->Shake("NoSuchPreset");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Can't find `NoSuchPreset` preset!"));
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->numShakes, 2);

    shake->Shake("MiddleShakePreset");
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_EQ(shake->numShakes, 1);
    EXPECT_EQ(shake->distance, 0.5f);
    // The preset holds the opposite flag, so ignoreTimeScale true arrives as multiplyByTimeScale
    // false. No frame has run yet, so the rumble event comes from the Shake call itself.
    EXPECT_FALSE(shake->multiplyByTimeScale);
    EXPECT_EQ(rumbleMotor, 2);
}

// With zero cycles the shake ends inside the call, before a frame runs. The end event still fires,
// so a listener waiting for it is not left hanging.
TEST_F(CameraShake, NoCyclesEndsAtOnceWithoutOffset) {
    shake->Shake(ShakeType::CameraMatrix, 0, {1, 1, 1}, {1, 1, 1}, 0.1f, 50, 0.2f, true);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(offsets.empty());
}

TEST_F(CameraShake, CancelPutsTheCameraBack) {
    shake->shakeType = ShakeType::LocalPosition;
    const Vector3 rest = cameraObject->GetTransform().LocalPosition();
    shake->Shake();
    runtime.RunFrames(2);
    shake->CancelShake();
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ((cameraObject->GetTransform().LocalPosition() - rest).SqrMagnitude(), 0.0f);

    shake->Shake();
    runtime.RunFrames(2);
    // A duration makes the return gradual, unlike the immediate cancel above. Twenty frames of
    // 1/60 s last about 0.33 s, well past the 0.1 s asked for, and the final pose may differ by
    // 1e-5 units, the root of 1e-10.
    shake->CancelShake(0.1f);
    EXPECT_TRUE(shake->IsCancelling());
    runtime.RunFrames(20);
    EXPECT_FALSE(shake->IsCancelling());
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_LT((cameraObject->GetTransform().LocalPosition() - rest).SqrMagnitude(), 1e-10f);
}

TEST_F(CameraShake, CurrentIsTheComponentEnabledLast) {
    EXPECT_EQ(HoxCameraShake::Current(), shake);
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    auto* second = other->AddComponent<HoxCameraShake>();
    EXPECT_EQ(HoxCameraShake::Current(), second);
    // Without a camera of its own it takes the main one.
    ASSERT_EQ(second->cameras.size(), 1u);
    EXPECT_EQ(second->cameras.front().Get(), camera);
    EXPECT_EQ(HoxCameraShake::GetComponents().size(), 2u);
    other->SetActive(false);
    EXPECT_EQ(HoxCameraShake::GetComponents().size(), 1u);
}

}  // namespace
