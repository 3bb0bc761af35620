#include "utilities/saving/SaverUtils.h"

#include "framework/prefs/HoxPrefs.h"

namespace Scorvale::Utilities {

// The saved assets keep their numbers in the framework's preferences texts, so one writer and one
// reader serve both stores.

float SaverUtils::ParseFloat(std::string_view text) { return Hoxmire::HoxPrefs::ParseFloat(text); }

std::string SaverUtils::FloatToString(float value) { return Hoxmire::HoxPrefs::FloatToStr(value); }

std::string SaverUtils::Vec2ToStr(Engine::Vector2 v) { return Hoxmire::HoxPrefs::Vec2ToStr(v); }

std::string SaverUtils::Vec3ToStr(Engine::Vector3 v) { return Hoxmire::HoxPrefs::Vec3ToStr(v); }

std::string SaverUtils::QuaternionToStr(Engine::Quaternion q) { return Hoxmire::HoxPrefs::QuatToStr(q); }

Engine::Vector2 SaverUtils::StrToVec2(std::string_view text) { return Hoxmire::HoxPrefs::StrToVec2(text); }

Engine::Vector3 SaverUtils::StrToVec3(std::string_view text) { return Hoxmire::HoxPrefs::StrToVec3(text); }

Engine::Quaternion SaverUtils::StrToQuaternion(std::string_view text) { return Hoxmire::HoxPrefs::StrToQuat(text); }

}  // namespace Scorvale::Utilities
