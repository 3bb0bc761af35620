#pragma once
// The number conventions that every text written by the game follows. One process-wide "current"
// culture decides the decimal and group separators of written numbers; it never follows the C
// locale on its own, so a German desktop does not silently change saved texts. The app may apply
// FromProcessLocale() at start-up when it wants the player's convention.
#include <string>
#include <string_view>

namespace Engine {

struct Culture {
    std::string name;  // "" for the invariant culture, else a tag such as "de-DE"
    char decimalSeparator = '.';
    char groupSeparator = ',';

    // Not synchronised: set it at start-up or from tests, before other threads format numbers.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    static Culture Invariant();
    // Known names: "" / "invariant", "en-US", "de-DE". Throws std::invalid_argument for others.
    static Culture FromName(std::string_view name);
    // The separators of the process's C locale (LC_NUMERIC, as localeconv reports it).
    static Culture FromProcessLocale();
};

}  // namespace Engine
