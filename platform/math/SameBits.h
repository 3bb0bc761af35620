#pragma once
// Equality to the bit, for code that skips work when its inputs did not change: the skipped work
// would have given the same bits only if the inputs are the same bits (the approximate operator==
// of the quaternion, and the float == that takes -0 for +0 and never matches NaN, will not do).
#include <bit>
#include <cstdint>

#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace Engine {

[[nodiscard]] inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
[[nodiscard]] inline bool SameBits(Vector3 a, Vector3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
[[nodiscard]] inline bool SameBits(Quaternion a, Quaternion b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}
[[nodiscard]] inline bool SameBits(const Rect& a, const Rect& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.width, b.width) && SameBits(a.height, b.height);
}

}  // namespace Engine
