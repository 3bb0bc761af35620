// Arbitrary text as a stored preference value must never crash the text decoders the game's
// saved records go through: vectors, quaternions, floats, colours, arrays and enum names (the
// framework's forms and the saved assets' own).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/math/EnumNames.h"
#include "framework/prefs/HoxPrefs.h"
#include "utilities/extensions/ColorExtension.h"
#include "utilities/saving/SaverUtils.h"

namespace {

enum class Side { Left = 0, Right = 1, Up = 2 };
enum class Mask : std::uint8_t { None = 0, A = 1, B = 2, C = 4 };

}  // namespace

template <>
struct Hoxmire::EnumNames<Side> {
    static constexpr std::array<Hoxmire::EnumEntry<Side>, 3> Entries{
        {{Side::Left, "Left"}, {Side::Right, "Right"}, {Side::Up, "Up"}}};
};
template <>
struct Hoxmire::EnumNames<Mask> {
    static constexpr bool IsFlags = true;
    static constexpr std::array<Hoxmire::EnumEntry<Mask>, 4> Entries{
        {{Mask::None, "None"}, {Mask::A, "A"}, {Mask::B, "B"}, {Mask::C, "C"}}};
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Hoxmire::HoxPrefs;
    (void)HoxPrefs::StrToVec2(text);
    (void)HoxPrefs::StrToVec3(text);
    (void)HoxPrefs::StrToQuat(text);
    const float f = HoxPrefs::ParseFloat(text);
    // A float written by the framework reads back to itself (finite ones; the others read as 0).
    if (f == f && f - f == 0 && HoxPrefs::ParseFloat(HoxPrefs::FloatToStr(f)) != f) std::abort();
    const auto ints = HoxPrefs::StrToIntArray(text);
    if (HoxPrefs::StrToIntArray(HoxPrefs::IntArrayToStr(ints)) != ints) std::abort();
    (void)HoxPrefs::FloatArrayToStr(HoxPrefs::StrToFloatArray(text));
    (void)HoxPrefs::StringArrayToStr(HoxPrefs::StrToStringArray(text));
    (void)Scorvale::Utilities::SaverUtils::ParseFloat(text);
    (void)Scorvale::Utilities::SaverUtils::StrToVec2(text);
    (void)Scorvale::Utilities::SaverUtils::StrToVec3(text);
    (void)Scorvale::Utilities::SaverUtils::StrToQuaternion(text);
    try {
        (void)Scorvale::Utilities::ColorExtension::ToColor(text);
    } catch (const std::invalid_argument&) {
        // Its documented answer to hex text with a bad pair; the saved-asset reader checks first.
    }
    Side side = Side::Left;
    if (Hoxmire::TryEnumFromText(text, side)) (void)Hoxmire::EnumToText(side);
    Mask mask = Mask::None;
    if (Hoxmire::TryEnumFromText(text, mask)) (void)Hoxmire::EnumToText(mask);
    return 0;
}
