#pragma once
// Shakes cameras with a damped oscillation of position and rotation.
//
// A shake runs numShakes full cycles of 2*pi / speed seconds of scaled game time each; after every
// cycle both amplitudes shrink by the share `decay` (clamped to at most 1; a negative decay keeps
// them). The first cycle moves the camera by up to `distance` x shakeAmount (world units per axis)
// and turns it by up to rotationAmount (degrees per axis); with multiplyByTimeScale every
// amplitude is multiplied by the time scale read when the shake starts. Several shakes may run on
// one camera at once: their offsets are blended every frame.
//
// CameraMatrix shakes offset the view matrix and leave the camera object alone; the default view
// comes back when the camera's last shake ends. LocalPosition shakes offset the camera object's
// local pose from where it stood when its first running shake began, and put it back there when
// its last shake ends (or is cancelled).
//
// Main thread only; shake routines belong to the component and stop with it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/camera/HoxCameraShakePreset.h"
#include "platform/render/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace Hoxmire {

class HoxCameraShake : public Engine::Component {
public:
    using ShakeType = Hoxmire::ShakeType;

    static constexpr float MIN_SHAKE_VALUE = 0.001f;
    static constexpr float MIN_ROTATION_VALUE = 0.001f;

    // One running shake on one camera.
    struct ShakeState {
        ShakeType _shakeType = ShakeType::CameraMatrix;
        // The camera object's world pose when the shake started.
        Engine::Vector3 _startPosition;
        Engine::Quaternion _startRotation;
        // This shake's current offset.
        Engine::Vector3 _shakePosition;
        Engine::Quaternion _shakeRotation;
    };

    // --- content fields ---
    std::vector<Engine::Handle<Engine::Camera>> cameras;
    std::vector<std::shared_ptr<HoxCameraShakePreset>> presets;
    ShakeType shakeType = ShakeType::CameraMatrix;
    int numShakes = 2;
    Engine::Vector3 shakeAmount{1, 1, 1};
    Engine::Vector3 rotationAmount{1, 1, 1};
    float distance = 0.1f;
    float speed = 50;
    float decay = 0.2f;
    bool multiplyByTimeScale = true;

    static void DescribeFields(Engine::FieldTable<HoxCameraShake>& t);

    Engine::Event<HoxCameraShake&> EventStartShaking;
    Engine::Event<HoxCameraShake&> EventEndShaking;
    Engine::Event<HoxCameraShake&> EventPreShake;
    Engine::Event<HoxCameraShake&> EventPostShake;
    // (motor id, force, duration in seconds)
    Engine::Event<int, float, float> EventRumble;
    // The blended offset of a camera, raised every frame of a shake before it is applied.
    Engine::Event<Engine::Vector3, Engine::Quaternion> EventShakeOffset;

    // The component enabled last (null once destroyed).
    static HoxCameraShake* Current() { return _current.Get(); }
    static std::vector<HoxCameraShake*> GetComponents() { return _components; }

    // With the first preset whose asset name equals the name; a warning and nothing else when
    // there is none.
    void Shake(const std::string& aPresetName);
    // Copies the preset into the fields (kept for later calls), raises the rumble when asked,
    // then shakes.
    void Shake(const HoxCameraShakePreset& aPreset);
    // With the current fields, one routine per camera, all with one random seed.
    void Shake();
    // With the given values; the fields stay as they are.
    void Shake(ShakeType aShakeType, int aNumShakes, Engine::Vector3 aShakeAmount, Engine::Vector3 aRotationAmount,
               float aDistance, float aSpeed, float aDecay, bool aMultiplyByTimeScale);

    // Stops at once and resets every camera; no end event.
    void CancelShake();
    // Stops the shakes and returns the cameras to rest over aTime seconds of scaled time.
    void CancelShake(float aTime);

    [[nodiscard]] bool IsShaking() const { return _shaking; }
    [[nodiscard]] bool IsCancelling() const { return _cancelling; }

    // Running shakes of a camera (0 when none).
    [[nodiscard]] int ShakeCount(const Engine::Camera* camera) const;

    static void ShakeAll();
    // aCallback runs once per component, when that component's shake ends; it does not stay
    // subscribed for later shakes.
    static void ShakeAll(std::function<void(HoxCameraShake&)> aCallback);
    static void ShakeAll(ShakeType aShakeType, int aNumShakes, Engine::Vector3 aShakeAmount,
                         Engine::Vector3 aRotationAmount, float aDistance, float aSpeed, float aDecay,
                         bool aMultiplyByTimeScale);
    static void ShakeAll(ShakeType aShakeType, int aNumShakes, Engine::Vector3 aShakeAmount,
                         Engine::Vector3 aRotationAmount, float aDistance, float aSpeed, float aDecay,
                         bool aMultiplyByTimeScale, std::function<void(HoxCameraShake&)> aCallback);
    static void CancelAllShakes();
    static void CancelAllShakes(float aTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Params {
        ShakeType type;
        int numShakes;
        Engine::Vector3 shakeAmount;
        Engine::Vector3 rotationAmount;
        float distance;
        float speed;
        float decay;
        bool multiplyByTimeScale;
    };
    struct CameraData {
        Engine::Handle<Engine::Camera> camera;
        std::vector<std::shared_ptr<ShakeState>> states;
        int shakeCount = 0;
        // The local pose LocalPosition shakes offset from and give back.
        Engine::Vector3 restPosition;
        Engine::Quaternion restRotation;
        bool localPoseTouched = false;
    };
    struct CancelCapture {
        Engine::Handle<Engine::Camera> camera;
        Engine::Vector3 matrixOffset;
        Engine::Quaternion matrixRotation;
        Engine::Vector3 offset;
        Engine::Quaternion rotation;
        bool ignoreMatrix = true;
        bool ignorePosition = true;
    };

    void StartShakes(const Params& params);
    Engine::Routine ShakeRoutine(Engine::Handle<Engine::Camera> camera, Engine::Vector3 seed, Params p);
    Engine::Routine CancelRoutine(float aTime);
    CameraData& DataOf(Engine::Camera* camera);
    void Apply(CameraData& data, ShakeType type, Engine::Vector3 position, Engine::Quaternion rotation);
    void ResetState(Engine::Camera* camera);
    static void SubscribeOnce(HoxCameraShake& shake, const std::function<void(HoxCameraShake&)>& callback);

    bool _shaking = false;
    bool _cancelling = false;
    std::map<const Engine::Camera*, CameraData> _states;
    std::vector<CancelCapture> _cancelCaptures;

    static inline Engine::Handle<HoxCameraShake> _current;
    static inline std::vector<HoxCameraShake*> _components;
};

}  // namespace Hoxmire
