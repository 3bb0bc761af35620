#pragma once
// A key-value store of ints, floats and strings: the game's saved state. Values live in memory
// and reach disk only on Save(). A file-backed store saves atomically (write "<path>.tmp", fsync,
// rename over the old file, fsync the folder), so a crash mid-save leaves the previous file whole;
// a leftover "<path>.tmp" is never read. A file that cannot be read or parsed is renamed aside to
// "<path>.corrupt-<n>" (first unused n from 1, never overwriting), the store starts empty and the
// reason is logged as an error.
//
// File format: {"version":1,"entries":{"<key>":{"type":"int"|"float"|"string","value":...}}}.
// Floats are written as the exact double of the float (reads back bit-exact), non-finite ones as
// the strings "NaN", "Infinity", "-Infinity".
//
// Keys and string values are UTF-8; invalid bytes are replaced by U+FFFD when set (with a
// warning), so what is in memory is exactly what the file will hold.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PrefsValue = std::variant<std::int32_t, float, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

class PrefsStore {
public:
    // An in-memory store; Save() keeps nothing and succeeds.
    PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    ~PrefsStore();

    // Loads the file now (absent: empty store). Never fails: problems are logged as above.
    static std::unique_ptr<PrefsStore> OpenFile(std::filesystem::path path);

    // Empty for an in-memory store.
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

    // A getter on a key holding another type returns the default.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0F) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // A set replaces the key's value whatever type it held.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    // A copy of every entry, as the next Save would write them.
    [[nodiscard]] PrefsEntries Snapshot() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file. False (error logged, memory untouched, old file intact)
    // when it could not.
    bool Save();

    // The file text of a set of entries, and its inverse. ParseText never throws; on failure it
    // returns false with out empty and a reason in error.
    static std::string WriteText(const PrefsEntries& entries);
    static bool ParseText(std::string_view text, PrefsEntries& out, std::string& error);

private:
    explicit PrefsStore(std::filesystem::path path);
    void Load();
    void Set(std::string_view key, PrefsValue value);

    std::filesystem::path _path;
    PrefsEntries _entries;
    mutable std::mutex _mutex;
};

}  // namespace Engine
