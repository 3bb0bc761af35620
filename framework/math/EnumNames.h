#pragma once
// Names of enumeration values, written by hand because the language keeps none at run time. The
// names are what the game sends and saves, so a table must list every value under the exact name
// the saved data uses.
//
// A table is a specialisation of EnumNames<E> with a static `Entries` array of {value, "Name"}
// pairs, and optionally `static constexpr bool IsFlags = true` for bit-set enumerations:
//
//   template <> struct Hoxmire::EnumNames<Side> {
//       static constexpr std::array<Hoxmire::EnumEntry<Side>, 3> Entries{{
//           {Side::None, "None"}, {Side::Player, "Player"}, {Side::Enemy, "Enemy"}}};
//   };
//
// Text form (EnumToText): the value's name; a value without a name prints as its decimal number.
// A flags value that is no single name prints as the names of its parts joined by ", ", picked
// from the largest value down (zero's name only for zero itself); when the parts do not cover it
// the number is printed. Reading (TryEnumFromText) takes a name (case-sensitive), a decimal
// number (any value of the underlying type, named or not) or, for flags, names joined by ",";
// white space around each part is ignored.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Hoxmire {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Primary template: no table. Specialise it per enumeration.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::Entries.size() } -> std::convertible_to<std::size_t>;
    { EnumNames<E>::Entries[0].name } -> std::convertible_to<std::string_view>;
};

namespace Detail {

template <class E>
constexpr bool IsFlagsEnum() {
    if constexpr (requires { EnumNames<E>::IsFlags; })
        return EnumNames<E>::IsFlags;
    else
        return false;
}

template <class E>
using EnumBits = std::make_unsigned_t<std::underlying_type_t<E>>;

template <class E>
constexpr EnumBits<E> ToBits(E value) {
    return static_cast<EnumBits<E>>(static_cast<std::underlying_type_t<E>>(value));
}

inline std::string_view TrimBlank(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <class E>
bool TryOnePart(std::string_view part, E& out) {
    part = TrimBlank(part);
    if (part.empty()) return false;
    for (const auto& entry : EnumNames<E>::Entries)
        if (entry.name == part) {
            out = entry.value;
            return true;
        }
    const char first = part.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        using U = std::underlying_type_t<E>;
        if (first == '+') part.remove_prefix(1);
        U number{};
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (error == std::errc() && end == part.data() + part.size()) {
            out = static_cast<E>(number);
            return true;
        }
    }
    return false;
}

}  // namespace Detail

template <NamedEnum E>
std::string EnumToText(E value) {
    for (const auto& entry : EnumNames<E>::Entries)
        if (entry.value == value) return std::string(entry.name);
    if constexpr (Detail::IsFlagsEnum<E>()) {
        using Bits = Detail::EnumBits<E>;
        std::vector<EnumEntry<E>> parts(EnumNames<E>::Entries.begin(), EnumNames<E>::Entries.end());
        std::stable_sort(parts.begin(), parts.end(), [](const EnumEntry<E>& a, const EnumEntry<E>& b) {
            return Detail::ToBits(a.value) > Detail::ToBits(b.value);
        });
        Bits left = Detail::ToBits(value);
        std::vector<std::string_view> names;
        for (const auto& part : parts) {
            const Bits bits = Detail::ToBits(part.value);
            if (bits != 0 && (left & bits) == bits) {
                names.push_back(part.name);
                left = static_cast<Bits>(left & ~bits);
            }
        }
        if (left == 0 && !names.empty()) {
            std::string text;
            for (auto it = names.rbegin(); it != names.rend(); ++it) {
                if (!text.empty()) text += ", ";
                text += *it;
            }
            return text;
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
bool TryEnumFromText(std::string_view text, E& out) {
    if constexpr (Detail::IsFlagsEnum<E>()) {
        if (text.find(',') != std::string_view::npos) {
            using Bits = Detail::EnumBits<E>;
            Bits bits = 0;
            while (true) {
                const auto comma = text.find(',');
                E part{};
                if (!Detail::TryOnePart(text.substr(0, comma), part)) return false;
                bits = static_cast<Bits>(bits | Detail::ToBits(part));
                if (comma == std::string_view::npos) break;
                text.remove_prefix(comma + 1);
            }
            out = static_cast<E>(static_cast<std::underlying_type_t<E>>(bits));
            return true;
        }
    }
    return Detail::TryOnePart(text, out);
}

}  // namespace Hoxmire
