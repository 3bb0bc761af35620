#pragma once
// The game's preferences API over one process-wide current store. Until the app installs a
// file-backed store, a default in-memory store answers (nothing is kept across runs then).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/PrefsStore.h"

namespace Engine {

class Prefs {
public:
    // nullptr restores the default in-memory store. The store must outlive its installation;
    // not synchronised with concurrent Prefs calls.
    static void SetCurrent(PrefsStore* store);
    static PrefsStore& Current();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0F);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    // "$XDG_DATA_HOME/scorvale"; an unset, empty or relative XDG_DATA_HOME means
    // "$HOME/.local/share/scorvale" (the password database's home when HOME is unset, empty or
    // relative). Throws std::runtime_error when no home folder can be found.
    static std::filesystem::path DefaultDataDir();
};

}  // namespace Engine
