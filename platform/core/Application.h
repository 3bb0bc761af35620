#pragma once
// What the engine tells about the running application: its version string (shown on the
// settings screen's version line) and the system language. The app may set either at start-up;
// the version defaults to the one this build was made as, the language to the one the process
// environment names (LC_ALL, LC_MESSAGES, then LANG).
#include <string>
#include <utility>

namespace Engine {

class Application {
public:
    Application() = delete;
    static constexpr const char* DefaultVersion = "1.0.0";

    [[nodiscard]] static const std::string& Version() { return VersionText(); }
    static void SetVersion(std::string version) { VersionText() = std::move(version); }

    // The language as the engine's enumeration name: "English", "Russian", "Spanish", "German",
    // "French", "Turkish", "Portuguese", "ChineseSimplified", "ChineseTraditional", "Japanese",
    // "Korean", "Indonesian", "Arabic", ... and "Unknown" for a code it does not know.
    [[nodiscard]] static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string language);
    // The name for a locale text such as "de_DE.UTF-8" or "zh-TW" ("Unknown" when it names none).
    [[nodiscard]] static std::string LanguageFromLocale(const std::string& locale);

private:
    static std::string& VersionText() {
        static std::string version = DefaultVersion;
        return version;
    }
    static std::string& LanguageText();
};

}  // namespace Engine
