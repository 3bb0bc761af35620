#include "platform/text/Culture.h"

#include <clocale>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

Culture& CurrentStorage() {
    static Culture current = Culture::Invariant();
    return current;
}

// Our separators are single bytes; a multi-byte locale symbol (a narrow no-break space, an Arabic
// decimal mark) is not representable and falls back to the defaults.
char SingleAsciiChar(const char* text) {
    if (text == nullptr || text[0] == '\0' || text[1] != '\0') {
        return '\0';
    }
    const auto c = static_cast<unsigned char>(text[0]);
    return c < 0x80 ? text[0] : '\0';
}

}  // namespace

const Culture& Culture::Current() { return CurrentStorage(); }

void Culture::SetCurrent(Culture culture) { CurrentStorage() = std::move(culture); }

Culture Culture::Invariant() { return Culture{"", '.', ','}; }

Culture Culture::FromName(std::string_view name) {
    if (name.empty() || name == "invariant") {
        return Invariant();
    }
    if (name == "en-US") {
        return Culture{"en-US", '.', ','};
    }
    if (name == "de-DE") {
        return Culture{"de-DE", ',', '.'};
    }
    throw std::invalid_argument("unknown culture name '" + std::string(name) + "'");
}

Culture Culture::FromProcessLocale() {
    Culture culture;
    if (const char* locale = std::setlocale(LC_NUMERIC, nullptr)) {
        // "de_DE.UTF-8" -> "de-DE"; "C" and "POSIX" are the invariant conventions.
        std::string tag = locale;
        tag = tag.substr(0, tag.find_first_of(".@"));
        if (tag == "C" || tag == "POSIX") {
            tag.clear();
        }
        for (char& c : tag) {
            if (c == '_') {
                c = '-';
            }
        }
        culture.name = tag;
    }
    const std::lconv* conv = std::localeconv();
    const char decimal = conv != nullptr ? SingleAsciiChar(conv->decimal_point) : '\0';
    if (decimal != '\0') {
        culture.decimalSeparator = decimal;
    }
    const char group = conv != nullptr ? SingleAsciiChar(conv->thousands_sep) : '\0';
    if (group != '\0' && group != culture.decimalSeparator) {
        culture.groupSeparator = group;
    } else {
        // Many locales leave the group separator empty; pick the one that cannot be misread as
        // the decimal point.
        culture.groupSeparator = culture.decimalSeparator == ',' ? '.' : ',';
    }
    return culture;
}

}  // namespace Engine
