/*
 * Forwards the static preferences calls to whichever store is current, adding no locking or checks
 * of its own. That store is the one last installed, or a lazily built in-memory one when none is.
 * Separately from the stores, it works out the folder for the game's data from the environment,
 * with the password database as the last resort.
 */
#include "platform/content/Prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Engine {

namespace {

// Not owned. Null selects the default store, so resetting it brings back whatever that store still
// holds.
PrefsStore* g_current = nullptr;

PrefsStore& DefaultStore() {
    static PrefsStore store;
    return store;
}

// An absolute path from the environment, or empty.
std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value is refused by the same test, since its first character is the terminator.
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return std::filesystem::path(value);
}

}  // namespace

void Prefs::SetCurrent(PrefsStore* store) { g_current = store; }

PrefsStore& Prefs::Current() { return g_current != nullptr ? *g_current : DefaultStore(); }

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Current().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Current().GetFloat(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) { Current().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Current().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void Prefs::DeleteAll() { Current().DeleteAll(); }
bool Prefs::Save() { return Current().Save(); }

std::filesystem::path Prefs::DefaultDataDir() {
    if (auto dataHome = AbsoluteFromEnv("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome / "scorvale";
    }
    std::filesystem::path home = AbsoluteFromEnv("HOME");
    if (home.empty()) {
        // Asked only when HOME gave nothing usable, and held to the same rule that the path starts
        // with a slash.
        if (const passwd* entry = ::getpwuid(::getuid());
            entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
            home = entry->pw_dir;
        }
    }
    if (home.empty()) {
        throw std::runtime_error("no home folder: HOME is not an absolute path");
    }
    return home / ".local" / "share" / "scorvale";
}

}  // namespace Engine
