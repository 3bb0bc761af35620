#pragma once
// Number texts with the .NET rules the game's saved data and messages were written with. All of
// this is independent of the C/C++ process locale; only Culture decides separators.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/Culture.h"

namespace Engine {

// Default texts in the current culture. float: 7 significant digits, double: 15, fixed notation
// for decimal exponents -5 < x < digits, else "d.ddddddE+XX" ("1E-05", "1.234568E+07"); trailing
// zeros dropped; negative zero prints "0"; "NaN", "Infinity", "-Infinity".
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(unsigned int value);
std::string ToText(long value);
std::string ToText(unsigned long value);
std::string ToText(long long value);
std::string ToText(unsigned long long value);
std::string ToText(bool value);  // "True" / "False"

// .NET numeric format strings. Standard: N, F, D, G, P, X, E with an optional precision of one or
// two digits ("N0", "F1", "X8"); anything else is a custom pattern ("0.###", "#,##0", "00", "0%",
// quoted literals, "\" escapes, ';' sections; exponent patterns such as "0.0E+0" are refused).
// Rounding is half away from zero on the exact decimal value of the argument. A result that
// rounds to zero carries no minus sign. D and X need an integral value. Throws
// std::invalid_argument for an unknown standard format, an exponent pattern or a non-integral
// value under D/X.
std::string FormatNumber(double value, std::string_view format, const Culture& culture);
// The same for integers, without a detour through double. bits is the width of the source type;
// it only matters for X of a negative value (two's complement of that width).
std::string FormatInteger(std::int64_t value, std::string_view format, const Culture& culture, int bits = 64);

// en-US number rules without exponent: white space around, one sign before or after the digits,
// an optional "$", digits with at most one "."; no "," (readers turn "," into "." first), no
// exponent, no parentheses. Returns false (and leaves value alone) when the text does not parse
// or the magnitude overflows a float; a magnitude below the float range reads as (signed) zero.
bool TryParseFloatInvariant(std::string_view text, float& value);
// The same for a double.
bool TryParseDoubleInvariant(std::string_view text, double& value);
// Decimal integer: white space around, one leading sign, digits only.
bool TryParseIntInvariant(std::string_view text, std::int32_t& value);
bool TryParseIntInvariant(std::string_view text, std::int64_t& value);
// 0 when the text does not parse.
std::int32_t ParseIntInvariant(std::string_view text);

namespace detail {

// G's default precision differs between float (7) and double (15).
std::string FormatFloating(double value, std::string_view format, const Culture& culture, int defaultGeneralDigits);

struct FormatArg {
    const void* object;
    std::string (*write)(const void* object, std::string_view format);
};

std::string FormatComposite(std::string_view composite, const FormatArg* args, std::size_t count);

template <class T>
inline constexpr bool AlwaysFalse = false;

template <class T>
std::string WriteArg(const void* object, std::string_view format) {
    const T& value = *static_cast<const T*>(object);
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return FormatInteger(static_cast<std::int64_t>(value), format, Culture::Current(),
                             static_cast<int>(sizeof(T) * 8));
    } else if constexpr (std::is_same_v<T, float>) {
        return format.empty() ? ToText(value) : FormatFloating(value, format, Culture::Current(), 7);
    } else if constexpr (std::is_floating_point_v<T>) {
        return format.empty() ? ToText(static_cast<double>(value))
                              : FormatNumber(static_cast<double>(value), format, Culture::Current());
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
        return value == nullptr ? std::string() : std::string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (requires { ToText(value); }) {
        return std::string(ToText(value));
    } else {
        static_assert(AlwaysFalse<T>, "Format: argument type has no text form (ToString or ToText)");
    }
}

}  // namespace detail

// .NET composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces.
// Numbers use Culture::Current(); strings and booleans ignore the format part; other types are
// written by their ToString() member or a ToText(x) overload. Throws std::invalid_argument for a
// malformed composite or an index past the arguments.
template <class... A>
std::string Format(std::string_view composite, const A&... args) {
    const std::array<detail::FormatArg, sizeof...(A)> table{
        detail::FormatArg{static_cast<const void*>(&args), &detail::WriteArg<A>}...};
    return detail::FormatComposite(composite, table.data(), table.size());
}

}  // namespace Engine
