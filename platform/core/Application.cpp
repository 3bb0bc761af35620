/*
 * Turns a locale text into a language name and keeps one process-wide language string. The first
 * access to that string fills it from the environment; after that it changes only through
 * SetSystemLanguage.
 */
#include "platform/core/Application.h"

#include <cctype>
#include <cstdlib>

namespace Engine {

namespace {

struct LanguageCode {
    const char* code;
    const char* name;
};

constexpr LanguageCode Languages[] = {
    {"en", "English"},    {"ru", "Russian"}, {"es", "Spanish"},  {"de", "German"},     {"fr", "French"},
    {"tr", "Turkish"},    {"pt", "Portuguese"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"id", "Indonesian"},
    {"ar", "Arabic"},     {"it", "Italian"}, {"nl", "Dutch"},    {"pl", "Polish"},     {"uk", "Ukrainian"},
    {"sv", "Swedish"},    {"th", "Thai"},    {"el", "Greek"},    {"ro", "Romanian"},   {"vi", "Vietnamese"},
};

}  // namespace

// Only the leading letters count, lower-cased: "de_DE.UTF-8" gives "de" and so "German". An empty
// text leaves the code empty and ends at "Unknown".
std::string Application::LanguageFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "c" || code == "posix") return "English";
    // The one code with two names, so the rest of the text decides: "zh-TW" is ChineseTraditional,
    // plain "zh" is ChineseSimplified.
    if (code == "zh") {
        const bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                                 locale.find("Hant") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const LanguageCode& language : Languages)
        if (code == language.code) return language.name;
    return "Unknown";
}

std::string& Application::LanguageText() {
    static std::string language = [] {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            // The first non-empty variable decides, even when its text maps to "Unknown"; the
            // later ones are then not consulted.
            if (value && *value) return LanguageFromLocale(value);
        }
        return std::string("English");
    }();
    return language;
}

const std::string& Application::SystemLanguage() { return LanguageText(); }

void Application::SetSystemLanguage(std::string language) { LanguageText() = std::move(language); }

}  // namespace Engine
