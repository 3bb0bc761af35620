/*
 * Prefixes the given term with fixed English words; no table or language is consulted.
 */
#pragma once
// Placeholder text lookup.
#include <string>
#include <string_view>

namespace Scorvale {

class LocalizationHelper {
public:
    LocalizationHelper() = delete;
    static std::string GetLocalization(std::string_view term) { return "Localization for " + std::string(term); }
};

}  // namespace Scorvale
