/*
 * Gives each flag language a fixed number and a name spelled like its enumerator, so a value can
 * be matched by either.
 */
#pragma once
// The languages the leaderboard has a flag for; content stores them by name or number.
#include <array>

#include "framework/math/EnumNames.h"

namespace Scorvale::Screens {

// Stored content may hold these numbers, so a new language takes a new number and the existing
// ones stay as they are.
enum class LanguageFlag : int {
    English = 0, Russian = 1, Spanish = 2, German = 3, French = 4, Turkish = 5, Portuguese = 6, ChineseSimp = 7,
    Japanese = 8, Korean = 9, Indonesian = 10, Arabic = 11,
};

}  // namespace Scorvale::Screens

template <>
struct Hoxmire::EnumNames<Scorvale::Screens::LanguageFlag> {
    using L = Scorvale::Screens::LanguageFlag;
    // A thirteenth entry does not compile until the array size is raised with it.
    static constexpr std::array<Hoxmire::EnumEntry<L>, 12> Entries{{
        {L::English, "English"},       {L::Russian, "Russian"},   {L::Spanish, "Spanish"},
        {L::German, "German"},         {L::French, "French"},     {L::Turkish, "Turkish"},
        {L::Portuguese, "Portuguese"}, {L::ChineseSimp, "ChineseSimp"}, {L::Japanese, "Japanese"},
        {L::Korean, "Korean"},         {L::Indonesian, "Indonesian"}, {L::Arabic, "Arabic"},
    }};
};
