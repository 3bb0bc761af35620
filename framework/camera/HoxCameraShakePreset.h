#pragma once
// Named settings of one camera shake; the asset's name is the key HoxCameraShake::Shake looks up.
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"
#include "platform/math/Vector3.h"

namespace Hoxmire {

enum class ShakeType {
    CameraMatrix = 0,   // offsets the camera's view matrix; the camera object stays put
    LocalPosition = 1,  // offsets the camera object's local position and rotation
};

class HoxCameraShakePreset : public Engine::DataAsset {
public:
    ShakeType shakeType = ShakeType::CameraMatrix;
    int numShakes = 2;
    Engine::Vector3 shakeAmount{1, 1, 1};
    // Degrees per axis.
    Engine::Vector3 rotationAmount{1, 1, 1};
    float distance = 0.1f;
    // Radians per second of scaled game time.
    float speed = 50;
    float decay = 0.2f;
    bool ignoreTimeScale = false;
    bool rumble = false;
    int motorId = 0;
    float motorForce = 0;
    float motorDuration = 0;

    static void DescribeFields(Engine::FieldTable<HoxCameraShakePreset>& t);
};

}  // namespace Hoxmire

template <>
struct Engine::EnumNames<Hoxmire::ShakeType> {
    static std::vector<std::pair<Hoxmire::ShakeType, std::string_view>> Table() {
        return {{Hoxmire::ShakeType::CameraMatrix, "CameraMatrix"}, {Hoxmire::ShakeType::LocalPosition, "LocalPosition"}};
    }
};
