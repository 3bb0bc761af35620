#pragma once
// Enumeration helpers over the hand-written name tables of EnumNames.h.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/math/EnumNames.h"
#include "framework/math/HoxRandom.h"

namespace Hoxmire {

class HoxEnum {
public:
    HoxEnum() = delete;

    // The value named by the text (case-sensitive) or given as a decimal number. Throws
    // std::invalid_argument when the text is neither.
    template <NamedEnum T>
    static T Parse(std::string_view value) {
        T result{};
        if (!TryEnumFromText(value, result))
            throw std::invalid_argument("HoxEnum.Parse: \"" + std::string(value) + "\" names no value");
        return result;
    }
    template <NamedEnum T>
    static T Parse(std::string_view value, T defaultValue) {
        T result{};
        return TryEnumFromText(value, result) ? result : defaultValue;
    }
    // Every listed value, ascending by its unsigned value (ties in table order).
    template <NamedEnum T>
    static std::vector<T> GetValues() {
        std::vector<T> values;
        for (const auto& entry : EnumNames<T>::Entries) values.push_back(entry.value);
        std::stable_sort(values.begin(), values.end(),
                         [](T a, T b) { return Detail::ToBits(a) < Detail::ToBits(b); });
        return values;
    }
    template <NamedEnum T>
    static std::vector<std::string> GetStringValues() {
        std::vector<std::string> names;
        for (T value : GetValues<T>()) names.push_back(EnumToText(value));
        return names;
    }
    template <NamedEnum T>
    static T GetRandomValue() {
        const std::vector<T> values = GetValues<T>();
        return values[static_cast<std::size_t>(HoxRandom::Range(0, static_cast<int>(values.size()) - 1))];
    }
};

}  // namespace Hoxmire
