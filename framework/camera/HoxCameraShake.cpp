/*
 * Runs camera shakes as one coroutine per camera and call. The Shake overloads lead to
 * StartShakes; each ShakeRoutine keeps its offset in a ShakeState listed in the camera's entry of
 * _states, and every frame blends the offsets listed there and writes the result through Apply.
 * The entry also counts running shakes and holds the rest pose, so the last shake to finish can
 * restore the camera through ResetState. A cancel stops the routines, then either resets at once
 * or captures the present offsets for CancelRoutine to fade out.
 */
#include "framework/camera/HoxCameraShake.h"

#include <algorithm>
#include <cmath>

#include "framework/debug/HoxDebug.h"
#include "framework/math/HoxRandom.h"
#include "platform/math/Matrix4x4.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Hoxmire {

namespace {
// The phase of a shake is in radians, so a cycle is over once the phase passes this value.
constexpr float FULL_CYCLE = 6.2831855f;
// View space looks down negative z while the camera object looks along positive z, so a view
// matrix built from a pose needs its z axis flipped.
const Engine::Vector3 VIEW_SCALE{1, 1, -1};

// Scaled and Added treat a quaternion as four plain numbers. A sum made with them is in general no
// unit rotation and has to be normalized before use.
Engine::Quaternion Scaled(Engine::Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Engine::Quaternion Added(Engine::Quaternion a, Engine::Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
float Length(Engine::Quaternion q) { return std::sqrt(Engine::Quaternion::Dot(q, q)); }
}  // namespace

// A setting added to the preset has to be listed here, and also copied in Shake(const
// HoxCameraShakePreset&) to reach a shake.
void HoxCameraShakePreset::DescribeFields(Engine::FieldTable<HoxCameraShakePreset>& t) {
    t.Field("shakeType", &HoxCameraShakePreset::shakeType)
        .Field("numShakes", &HoxCameraShakePreset::numShakes)
        .Field("shakeAmount", &HoxCameraShakePreset::shakeAmount)
        .Field("rotationAmount", &HoxCameraShakePreset::rotationAmount)
        .Field("distance", &HoxCameraShakePreset::distance)
        .Field("speed", &HoxCameraShakePreset::speed)
        .Field("decay", &HoxCameraShakePreset::decay)
        .Field("ignoreTimeScale", &HoxCameraShakePreset::ignoreTimeScale)
        .Field("rumble", &HoxCameraShakePreset::rumble)
        .Field("motorId", &HoxCameraShakePreset::motorId)
        .Field("motorForce", &HoxCameraShakePreset::motorForce)
        .Field("motorDuration", &HoxCameraShakePreset::motorDuration);
}

// Only the content fields are listed; events and the state of running shakes stay out.
void HoxCameraShake::DescribeFields(Engine::FieldTable<HoxCameraShake>& t) {
    t.Field("cameras", &HoxCameraShake::cameras)
        .Field("presets", &HoxCameraShake::presets)
        .Field("shakeType", &HoxCameraShake::shakeType)
        .Field("numShakes", &HoxCameraShake::numShakes)
        .Field("shakeAmount", &HoxCameraShake::shakeAmount)
        .Field("rotationAmount", &HoxCameraShake::rotationAmount)
        .Field("distance", &HoxCameraShake::distance)
        .Field("speed", &HoxCameraShake::speed)
        .Field("decay", &HoxCameraShake::decay)
        .Field("multiplyByTimeScale", &HoxCameraShake::multiplyByTimeScale);
}

// ------------------------------------------------------------ life

void HoxCameraShake::OnEnable() {
    _current = Engine::Handle<HoxCameraShake>(this);
    // The cameras already in the list win, then a Camera on the same object, then the main camera.
    // What is found stays in the field, so a later enable does not search again.
    if (cameras.empty()) {
        if (auto* own = GetComponent<Engine::Camera>()) cameras.emplace_back(own);
    }
    if (cameras.empty()) {
        if (auto* main = Engine::Camera::Main()) cameras.emplace_back(main);
    }
    if (cameras.empty()) HoxDebug::Editor::Warning("Can't find the Cameras!", GetSceneObject().Name(), this);
    // Listed even when no camera was found; Shake then simply starts no routine.
    _components.push_back(this);
}

void HoxCameraShake::OnDisable() {
    _components.erase(std::remove(_components.begin(), _components.end(), this), _components.end());
    // The routines stop with the component: give the cameras back rather than leave them
    // displaced by a shake that will never end.
    for (auto& [key, data] : _states) {
        (void)key;
        // ResetState empties the entry but leaves it in the map, so the iteration stays valid; the
        // map is cleared after the loop.
        if (data.camera) ResetState(data.camera.Get());
    }
    _states.clear();
    _shaking = false;
    _cancelling = false;
}

int HoxCameraShake::ShakeCount(const Engine::Camera* camera) const {
    // Uses find and not DataOf, because asking for a count must not create an entry.
    const auto it = _states.find(camera);
    return it == _states.end() ? 0 : it->second.shakeCount;
}

// ------------------------------------------------------------ shaking

void HoxCameraShake::Shake(const std::string& aPresetName) {
    for (const auto& preset : presets) {
        // Empty entries in the preset list are skipped.
        if (preset && preset->Name() == aPresetName) {
            Shake(*preset);
            return;
        }
    }
    HoxDebug::Warning("Can't find `" + aPresetName + "` preset!", GetSceneObject().Name(), this);
}

void HoxCameraShake::Shake(const HoxCameraShakePreset& aPreset) {
    shakeType = aPreset.shakeType;
    numShakes = aPreset.numShakes;
    shakeAmount = aPreset.shakeAmount;
    rotationAmount = aPreset.rotationAmount;
    distance = aPreset.distance;
    speed = aPreset.speed;
    decay = aPreset.decay;
    // The preset stores the opposite sense: ignoreTimeScale = true gives multiplyByTimeScale =
    // false, and the amplitudes are then used unscaled.
    multiplyByTimeScale = !aPreset.ignoreTimeScale;
    // Raised once per call, however many cameras are about to shake.
    if (aPreset.rumble) EventRumble.Invoke(aPreset.motorId, aPreset.motorForce, aPreset.motorDuration);
    Shake();
}

void HoxCameraShake::Shake() {
    StartShakes({shakeType, numShakes, shakeAmount, rotationAmount, distance, speed, decay, multiplyByTimeScale});
}

void HoxCameraShake::Shake(ShakeType aShakeType, int aNumShakes, Engine::Vector3 aShakeAmount,
                           Engine::Vector3 aRotationAmount, float aDistance, float aSpeed, float aDecay,
                           bool aMultiplyByTimeScale) {
    StartShakes({aShakeType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay,
                 aMultiplyByTimeScale});
}

void HoxCameraShake::StartShakes(const Params& params) {
    // Drawn once per call and shared by its cameras, so they all swing in the same directions.
    const Engine::Vector3 seed = HoxRandom::Source().InsideUnitSphere();
    // Copied first: a routine runs up to its first wait inside StartRoutine.
    const std::vector<Engine::Handle<Engine::Camera>> targets = cameras;
    for (const auto& camera : targets)
        if (camera) StartRoutine(ShakeRoutine(camera, seed, params));
}

// Finds or creates the camera's entry. The map is keyed by raw address, which a later camera may
// reuse, so the handle inside the entry decides whether the entry really belongs to this camera. A
// freshly created entry has an empty handle and takes the same path.
HoxCameraShake::CameraData& HoxCameraShake::DataOf(Engine::Camera* camera) {
    CameraData& data = _states[camera];
    if (data.camera != camera) {
        // A new camera (or a new one at the address of a destroyed one).
        data = CameraData{};
        data.camera = Engine::Handle<Engine::Camera>(camera);
    }
    return data;
}

// All parameters are taken by value: the coroutine outlives the call in StartShakes, and a
// reference to its locals would dangle after the first wait.
Engine::Routine HoxCameraShake::ShakeRoutine(Engine::Handle<Engine::Camera> camera, Engine::Vector3 seed, Params p) {
    if (_cancelling) co_await Engine::NextFrame{};
    if (!camera) co_return;
    // Saved while the handle is still valid, because the entry has to be found by this address
    // even after the camera is destroyed.
    const Engine::Camera* key = camera.Get();
    // The seed only picks a direction per axis: a component of 0.7 gives +1, one of 0.2 gives -1.
    const float m1 = seed.x > 0.5f ? 1.0f : -1.0f;
    const float m2 = seed.y > 0.5f ? 1.0f : -1.0f;
    const float m3 = seed.z > 0.5f ? 1.0f : -1.0f;

    if (!_shaking) {
        _shaking = true;
        EventStartShaking.Invoke(*this);
    }
    {
        CameraData& data = DataOf(camera.Get());
        // Only the first of several overlapping shakes records the rest pose. A later one would
        // find the camera already displaced and make that displacement permanent.
        if (data.shakeCount == 0) {
            Engine::Transform& t = camera->GetTransform();
            data.restPosition = t.LocalPosition();
            data.restRotation = t.LocalRotation();
            data.localPoseTouched = false;
        }
        ++data.shakeCount;
    }
    EventPreShake.Invoke(*this);

    int n = p.numShakes;
    float d = p.distance;
    float s = 1;
    // Kept as a double and narrowed only after the subtraction, so the phase stays precise when
    // the game has been running for a long time.
    double c = Engine::Time::TimeAsDouble();
    const float k = p.multiplyByTimeScale ? Engine::Time::TimeScale() : 1.0f;

    auto state = std::make_shared<ShakeState>();
    {
        Engine::Transform& t = camera->GetTransform();
        state->_shakeType = p.type;
        state->_startPosition = t.Position();
        state->_startRotation = t.Rotation();
        state->_shakePosition = state->_startPosition;
        state->_shakeRotation = state->_startRotation;
        DataOf(camera.Get()).states.push_back(state);
    }

    while (camera) {
        if (n < 1) break;
        // Once decay has used up the rotation there is no point in further cycles: with decay = 1,
        // s is 0 after the first cycle and the shake ends whatever numShakes says.
        if (p.rotationAmount.SqrMagnitude() > 0.00001f && s <= MIN_ROTATION_VALUE) break;
        if (p.shakeAmount.SqrMagnitude() > 0.00001f && p.distance <= MIN_SHAKE_VALUE &&
            std::fabs(p.distance) > 0.00001f)
            break;

        const float t = static_cast<float>(Engine::Time::TimeAsDouble() - c) * p.speed;
        const float sinT = std::sin(t);
        const float cosT = std::cos(t);
        // x and z follow the sine and y the cosine, so y starts at full swing while the others
        // start at zero. With d = 0.1, shakeAmount 1 and k = 1, a quarter cycle gives 0.1 on x,
        // with the sign of m1, and 0 on y.
        state->_shakePosition = Engine::Vector3{sinT * m1 * p.shakeAmount.x, cosT * m2 * p.shakeAmount.y,
                                                sinT * m3 * p.shakeAmount.z} *
                                d * k;
        // The angles shrink with s, which starts at 1, and not with d, so `distance` has no
        // influence on the degrees of rotation.
        state->_shakeRotation = Engine::Quaternion::Euler(Engine::Vector3{cosT * m1 * p.rotationAmount.x,
                                                                          sinT * m2 * p.rotationAmount.y,
                                                                          cosT * m3 * p.rotationAmount.z} *
                                                          s * k);

        // Looked up again every frame rather than held across the wait, since the entry may be
        // replaced or erased while the routine is suspended.
        CameraData& data = DataOf(camera.Get());
        Engine::Vector3 position{};
        Engine::Quaternion sum{0, 0, 0, 0};
        for (const auto& st : data.states) {
            position += st->_shakePosition;
            const Engine::Quaternion q = st->_shakeRotation;
            // q and -q are the same rotation, but opposite signs would cancel in the sum, so each
            // q is flipped to the side the sum is on. The first one meets a zero sum and is
            // negated, which changes nothing about the rotation.
            sum = Added(sum, Engine::Quaternion::Dot(q, sum) > 0 ? q : Scaled(q, -1));
        }
        // The negated average, so overlapping shakes do not add up: offsets of 0.1 and 0.3 on x
        // give -0.2.
        position = position * (-1.0f / static_cast<float>(data.states.size()));
        const float length = Length(sum);
        // A sum close to zero has no usable direction and dividing by its length would blow up, so
        // the first shake's rotation stands in.
        Engine::Quaternion rotation =
            length > 0.0001f ? Scaled(sum, 1.0f / length) : data.states.front()->_shakeRotation;
        rotation = Engine::Quaternion::Normalize(rotation);

        EventShakeOffset.Invoke(position, rotation);
        Apply(data, p.type, position, rotation);

        // At speed 50 a cycle takes about 0.126 seconds. With decay 0.2, d then goes from 0.1 to
        // 0.08 and s from 1 to 0.8. The clock restarts from now, so any phase beyond the full
        // cycle is dropped, not carried over.
        if (t > FULL_CYCLE) {
            c = Engine::Time::TimeAsDouble();
            const float q = std::min(p.decay, 1.0f);
            if (p.decay >= 0) {
                d *= 1 - q;
                s *= 1 - q;
            }
            --n;
        }
        co_await Engine::NextFrame{};
    }

    auto it = _states.find(key);
    if (!camera || it == _states.end()) {
        // The camera went away mid-shake: only the books are left to settle.
        if (it != _states.end()) _states.erase(it);
        EventPostShake.Invoke(*this);
        co_return;
    }
    CameraData& data = it->second;
    --data.shakeCount;
    EventPostShake.Invoke(*this);
    if (data.shakeCount <= 0) {
        _shaking = false;
        // The reset comes before the end event, so a listener that starts the next shake right
        // away records the true rest pose.
        ResetState(camera.Get());
        EventEndShaking.Invoke(*this);
    } else {
        auto& list = data.states;
        // Without this the finished shake's last offset would stay in the average of those still
        // running.
        list.erase(std::remove(list.begin(), list.end(), state), list.end());
    }
}

void HoxCameraShake::Apply(CameraData& data, ShakeType type, Engine::Vector3 position, Engine::Quaternion rotation) {
    Engine::Camera* camera = data.camera.Get();
    if (!camera) return;
    Engine::Transform& t = camera->GetTransform();
    if (type == ShakeType::LocalPosition) {
        // Built from the rest pose and not from the current one; otherwise the offsets would pile
        // up frame after frame.
        t.SetLocalPosition(data.restPosition + position);
        t.SetLocalRotation(data.restRotation * rotation);
        data.localPoseTouched = true;
    } else {
        // The offset is put on top of the object's present world-to-local matrix, so the view
        // keeps following a camera object that moves during the shake.
        camera->SetWorldToCameraMatrix(Engine::Matrix4x4::TRS(position, rotation, VIEW_SCALE) * t.WorldToLocalMatrix());
    }
}

// Brings a live camera back to its default view and clears the entry's books. The rest pose is
// written only if a shake changed the local pose, so after a pure CameraMatrix shake any movement
// the object made meanwhile is kept. The entry itself remains, and a camera without one only gets
// its view reset.
void HoxCameraShake::ResetState(Engine::Camera* camera) {
    auto it = _states.find(camera);
    if (camera && camera->IsAlive()) {
        camera->ResetWorldToCameraMatrix();
        if (it != _states.end() && it->second.localPoseTouched) {
            camera->GetTransform().SetLocalPosition(it->second.restPosition);
            camera->GetTransform().SetLocalRotation(it->second.restRotation);
        }
    }
    if (it != _states.end()) {
        it->second.states.clear();
        it->second.shakeCount = 0;
        it->second.localPoseTouched = false;
    }
}

// ------------------------------------------------------------ cancelling

void HoxCameraShake::CancelShake() {
    // A fade that is already running is not cut short by either form of cancel.
    if (!_shaking || _cancelling) return;
    _shaking = false;
    // Stopped before the reset, since a routine still alive would displace the camera again on the
    // next frame.
    StopAllRoutines();
    for (const auto& camera : cameras)
        if (camera) ResetState(camera.Get());
}

void HoxCameraShake::CancelShake(float aTime) {
    if (!_shaking || _cancelling) return;
    StopAllRoutines();
    _cancelCaptures.clear();
    for (const auto& camera : cameras) {
        if (!camera) continue;
        CancelCapture cap;
        cap.camera = camera;
        Engine::Transform& t = camera->GetTransform();
        // The matrix offset is the part of the view left once the camera object's own pose is
        // taken out; the scale (1, 1, -1) is undone on the forward column.
        const Engine::Matrix4x4 relative = camera->WorldToCameraMatrix() * t.LocalToWorldMatrix();
        cap.matrixOffset = relative.GetPosition();
        // Apply made the view as TRS(position, rotation, scale) times world-to-local, so
        // multiplying by local-to-world leaves just the TRS. Its column 2 is the rotated forward
        // axis times -1, hence the negation below; column 1 needs none.
        const Engine::Vector4 fwd = relative.GetColumn(2);
        const Engine::Vector4 up = relative.GetColumn(1);
        cap.matrixRotation =
            Engine::Quaternion::LookRotation(Engine::Vector3{-fwd.x, -fwd.y, -fwd.z}, Engine::Vector3{up.x, up.y, up.z});
        auto it = _states.find(camera.Get());
        if (it != _states.end()) {
            CameraData& data = it->second;
            // The pose is stored relative to rest, so the fade only has to bring the difference to
            // zero.
            cap.offset = t.LocalPosition() - data.restPosition;
            cap.rotation = Engine::Quaternion::Inverse(data.restRotation) * t.LocalRotation();
            for (const auto& st : data.states) {
                // Each kind of running shake switches on its own half of the fade; a camera with
                // both kinds gets both.
                if (st->_shakeType != ShakeType::LocalPosition) cap.ignoreMatrix = false;
                if (st->_shakeType != ShakeType::CameraMatrix) cap.ignorePosition = false;
            }
            if (!data.localPoseTouched) cap.ignorePosition = true;
            // The stopped routines can no longer settle these, so it is done here. The rest pose
            // stays in the entry, because CancelRoutine reads it every frame.
            data.shakeCount = 0;
            data.states.clear();
        } else {
            cap.offset = {};
            cap.rotation = Engine::Quaternion::Identity();
        }
        _cancelCaptures.push_back(cap);
    }
    // Set before the start: StartRoutine runs the routine up to its first wait, and with aTime = 0
    // it finishes there and clears the flag, which would stay set if it were written afterwards.
    _cancelling = true;
    StartRoutine(CancelRoutine(aTime));
}

Engine::Routine HoxCameraShake::CancelRoutine(float aTime) {
    float e = 0;
    // With aTime at or below 0 the loop is skipped, so there is no division by zero and the
    // cameras go straight to rest.
    while (e < aTime) {
        // The share of the fade that is done: with aTime = 0.5 and e = 0.25, r is 0.5 and an
        // offset of 0.2 is down to 0.1.
        const float r = std::max(0.0f, e / aTime);
        for (const auto& cap : _cancelCaptures) {
            Engine::Camera* camera = cap.camera.Get();
            if (!camera) continue;
            Engine::Transform& t = camera->GetTransform();
            if (!cap.ignoreMatrix) {
                const Engine::Vector3 pos = Engine::Vector3::Lerp(cap.matrixOffset, Engine::Vector3::Zero(), r);
                const Engine::Quaternion rot =
                    Engine::Quaternion::Slerp(cap.matrixRotation, Engine::Quaternion::Identity(), r);
                camera->SetWorldToCameraMatrix(Engine::Matrix4x4::TRS(pos, rot, VIEW_SCALE) * t.WorldToLocalMatrix());
            }
            if (!cap.ignorePosition) {
                auto it = _states.find(camera);
                if (it != _states.end()) {
                    t.SetLocalPosition(it->second.restPosition +
                                       Engine::Vector3::Lerp(cap.offset, Engine::Vector3::Zero(), r));
                    t.SetLocalRotation(it->second.restRotation *
                                       Engine::Quaternion::Slerp(cap.rotation, Engine::Quaternion::Identity(), r));
                }
            }
        }
        e += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    // The loop ends before a step with r = 1 is written, so the exact rest values are set here.
    for (const auto& cap : _cancelCaptures) {
        Engine::Camera* camera = cap.camera.Get();
        if (!camera) continue;
        if (!cap.ignoreMatrix) camera->ResetWorldToCameraMatrix();
        if (!cap.ignorePosition) {
            auto it = _states.find(camera);
            if (it != _states.end()) {
                camera->GetTransform().SetLocalPosition(it->second.restPosition);
                camera->GetTransform().SetLocalRotation(it->second.restRotation);
                it->second.localPoseTouched = false;
            }
        }
    }
    _shaking = false;
    _cancelling = false;
}

// ------------------------------------------------------------ all components

void HoxCameraShake::SubscribeOnce(HoxCameraShake& shake, const std::function<void(HoxCameraShake&)>& callback) {
    // An empty callback subscribes nothing. The id lives in shared storage because Subscribe
    // returns it only after the lambda that needs it has been built.
    if (!callback) return;
    auto id = std::make_shared<Engine::SubscriptionId>(0);
    Engine::Event<HoxCameraShake&>* event = &shake.EventEndShaking;
    *id = event->Subscribe([event, id, callback](HoxCameraShake& s) {
        event->Unsubscribe(*id);
        callback(s);
    });
}

void HoxCameraShake::ShakeAll() {
    // GetComponents returns a copy of the list, so a listener that enables or disables a component
    // does not disturb this loop.
    for (HoxCameraShake* c : GetComponents()) c->Shake();
}

void HoxCameraShake::ShakeAll(std::function<void(HoxCameraShake&)> aCallback) {
    for (HoxCameraShake* c : GetComponents()) {
        // Subscribed before shaking, because a shake with numShakes below 1 can end inside the
        // Shake call and its end event would be missed.
        SubscribeOnce(*c, aCallback);
        c->Shake();
    }
}

void HoxCameraShake::ShakeAll(ShakeType aShakeType, int aNumShakes, Engine::Vector3 aShakeAmount,
                              Engine::Vector3 aRotationAmount, float aDistance, float aSpeed, float aDecay,
                              bool aMultiplyByTimeScale) {
    for (HoxCameraShake* c : GetComponents())
        c->Shake(aShakeType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay,
                 aMultiplyByTimeScale);
}

void HoxCameraShake::ShakeAll(ShakeType aShakeType, int aNumShakes, Engine::Vector3 aShakeAmount,
                              Engine::Vector3 aRotationAmount, float aDistance, float aSpeed, float aDecay,
                              bool aMultiplyByTimeScale, std::function<void(HoxCameraShake&)> aCallback) {
    for (HoxCameraShake* c : GetComponents()) {
        SubscribeOnce(*c, aCallback);
        c->Shake(aShakeType, aNumShakes, aShakeAmount, aRotationAmount, aDistance, aSpeed, aDecay,
                 aMultiplyByTimeScale);
    }
}

// A component that is not shaking, or is already fading out, ignores the call.
void HoxCameraShake::CancelAllShakes() {
    for (HoxCameraShake* c : GetComponents()) c->CancelShake();
}

void HoxCameraShake::CancelAllShakes(float aTime) {
    for (HoxCameraShake* c : GetComponents()) c->CancelShake(aTime);
}

}  // namespace Hoxmire
