/*
 * Loads before each access and routes Add through SetValue, which notifies listeners before
 * saving.
 */
#include "utilities/variables/IntVariable.h"

#include <limits>

namespace Scorvale::Utilities {

std::int32_t IntVariable::Value() const {
    EnsureLoaded();
    return _value;
}

void IntVariable::SetValue(std::int32_t value) {
    EnsureLoaded();
    _value = value;
    OnValueChanged.Invoke();
    Save();
}

void IntVariable::Add(std::int32_t delta) {
    EnsureLoaded();
    // Summed in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 clamps to
    // 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(_value) + delta;
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    SetValue(static_cast<std::int32_t>(sum < lo ? lo : (sum > hi ? hi : sum)));
}

void IntVariable::Awake() {
    // Skipped once loaded, so the default cannot replace a loaded value.
    if (!IsLoaded()) _value = initialValue;
    SaveableScriptable::Awake();
}

}  // namespace Scorvale::Utilities
