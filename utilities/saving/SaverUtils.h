#pragma once
// Number and vector texts of the saved assets.
//
// The framework's preferences texts (Hoxmire::HoxPrefs), shared by both stores. Writing: each
// number in the current culture's decimal form (its decimal separator, so "1,5" under a
// decimal-comma culture), never with an exponent: the culture's default text when it reads back
// to the same float, else the shortest fixed-point text that does. Reading: every "," becomes "."
// and the text is parsed with the en-US number rules (no exponent); text that does not parse
// gives 0.
#include <string>
#include <string_view>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Scorvale::Utilities {

class SaverUtils {
public:
    SaverUtils() = delete;

    // 0 for text that does not parse.
    static float ParseFloat(std::string_view text);
    static std::string FloatToString(float value);

    // Components blank-separated.
    static std::string Vec2ToStr(Engine::Vector2 v);
    static std::string Vec3ToStr(Engine::Vector3 v);
    static std::string QuaternionToStr(Engine::Quaternion q);

    // Split at every blank (empty pieces kept); fewer pieces than components give zero (the
    // identity for the quaternion); further pieces are ignored.
    static Engine::Vector2 StrToVec2(std::string_view text);
    static Engine::Vector3 StrToVec3(std::string_view text);
    static Engine::Quaternion StrToQuaternion(std::string_view text);
};

}  // namespace Scorvale::Utilities
