#pragma once
// Assorted small functions offered to the game's components: linear mapping, truncation to a
// multiple, colour texts, angles, distances, children.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Scorvale::Utilities {

class StaticFunctions {
public:
    StaticFunctions() = delete;

    // The line through (x0, y0) and (x1, y1) at x; the middle of y0 and y1 when x0 == x1.
    static float Linear(float x, float x0, float x1, float y0, float y1);
    // value truncated toward zero to a multiple of roundValue (17, 5 -> 15; -17, 5 -> -15); 0 when
    // roundValue is 0.
    static std::int32_t RoundTo(std::int32_t value, std::int32_t roundValue);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (the "#" may be left out) or a colour name such as
    // "red"; (0, 0, 0, 0) when the text is none of these.
    static Engine::Color GetColorFromHex(std::string_view hexColor);
    // Degrees: clamps to [min, max], where a range around 0 may be given as -10..10 while the
    // angle comes as 350; the result is in [0, 360).
    static float ClampAngle(float angle, float min, float max);
    static float Distance(Engine::Vector3 a, Engine::Vector3 b, bool withoutY);
    // The direct children, in order.
    static std::vector<Engine::Transform*> GetAllChildObjects(const Engine::Transform& parent);
    // Whether a touch is down over an element of the engine UI.
    static bool IsPointerOverButton();
    // SHA-1 of the text's ASCII bytes (other characters read as "?"), upper-case hex pairs joined
    // by "-".
    static std::string Sha1Sum2(std::string_view str);
    // SHA-256 of the text's UTF-8 bytes, 64 lower-case hex digits.
    static std::string sha256(std::string_view str);
    // The saved values' MD5 text (upper-case pairs joined by "-").
    static std::string md5(std::string_view str);
    static void ClearLogConsole() {}
    static bool IsTouchType() { return true; }
};

// The editing tool's functions: nothing to do in the game, so every one answers as a dismissed
// dialog would.
class EditorUtils {
public:
    EditorUtils() = delete;
    static bool DisplayDialog(std::string_view, std::string_view, std::string_view) { return false; }
    static bool DisplayDialog(std::string_view, std::string_view, std::string_view, std::string_view) { return false; }
    static void DisplayProgressBar(std::string_view, std::string_view, float) {}
    static bool DisplayCancelableProgressBar(std::string_view, std::string_view, float) { return false; }
    static void ClearProgressBar() {}
    static void SaveAssets() {}
    template <class T>
    static void SetDirty(const T&) {}
    template <class T>
    static void SetDirty(const T&, bool) {}
};

}  // namespace Scorvale::Utilities
