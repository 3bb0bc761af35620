/*
 * Numbers the flags and lists their names once, then offers that list to both the Hoxmire and the
 * Engine name lookups.
 */
#pragma once
// Country flags shown beside a fighter's name on the health bars. The numbers are stored in
// content (names are read too).
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/math/EnumNames.h"
#include "platform/content/FieldTable.h"

namespace Scorvale {

// New flags should take new numbers at the end: changing an existing one would alter what stored
// content means.
enum class Flags : int {
    None = 0, Chn = 1, Deu = 2, Eng = 3, Esp = 4, Fra = 5, Gb = 6, Gre = 7, Ina = 8, Ita = 9, Jpn = 10,
    Kor = 11, Pol = 12, Pra = 13, Prt = 14, Rou = 15, Rus = 16, Swe = 17, Tha = 18, Tur = 19, Twn = 20,
    Ukr = 21,
};

}  // namespace Scorvale

template <>
struct Hoxmire::EnumNames<Scorvale::Flags> {
    using F = Scorvale::Flags;
    // The size must grow with the enum. Too small does not compile, but too large leaves blank
    // entries at the end.
    static constexpr std::array<Hoxmire::EnumEntry<F>, 22> Entries{{
        {F::None, "None"}, {F::Chn, "Chn"}, {F::Deu, "Deu"}, {F::Eng, "Eng"}, {F::Esp, "Esp"}, {F::Fra, "Fra"},
        {F::Gb, "Gb"},     {F::Gre, "Gre"}, {F::Ina, "Ina"}, {F::Ita, "Ita"}, {F::Jpn, "Jpn"}, {F::Kor, "Kor"},
        {F::Pol, "Pol"},   {F::Pra, "Pra"}, {F::Prt, "Prt"}, {F::Rou, "Rou"}, {F::Rus, "Rus"}, {F::Swe, "Swe"},
        {F::Tha, "Tha"},   {F::Tur, "Tur"}, {F::Twn, "Twn"}, {F::Ukr, "Ukr"},
    }};
};

template <>
struct Engine::EnumNames<Scorvale::Flags> {
    // Copied from the entries above, so the two lookups cannot drift apart when a flag is added.
    static std::vector<std::pair<Scorvale::Flags, std::string_view>> Table() {
        std::vector<std::pair<Scorvale::Flags, std::string_view>> table;
        for (const auto& e : Hoxmire::EnumNames<Scorvale::Flags>::Entries) table.emplace_back(e.value, e.name);
        return table;
    }
};
