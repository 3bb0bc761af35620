#pragma once
// A key-value store of ints, floats and strings: the game's saved state. Values live in memory
// and reach disk only on Save().
//
// A file-backed store owns its data folder while it is open: it holds an advisory lock on
// "<path>.lock" (created with the folder when missing). A second store on the same folder, in this
// process or another, says so with a warning and runs without saving (its Save fails, logged once),
// so two game instances never write over each other.
//
// Saving is atomic: the text goes to a temporary file of its own in the same folder
// ("<path>.tmp-XXXXXX", never shared with another writer), is synced, renamed over the old file,
// and the folder is synced; a crash mid-save leaves the previous file whole. Leftover temporary
// files are never read, and are removed when the store opens.
//
// Write-behind (opted into with SetWriteBehind): Save() takes a copy of the entries as they are at
// the call and hands it to one writer thread owned by the store, which does the same atomic save,
// so a save costs its caller only that copy instead of two disk syncs. When several copies wait,
// only the newest is written (it holds every earlier change); an older one is never written after
// a newer one. Flush() waits for the writer; the destructor flushes too, so a clean exit (or a
// store simply destroyed) leaves the newest state on disk. The price is durability against a
// crash: if the process dies between a Save() and the writer's rename, that save is lost and the
// file holds the one before it (still whole). A write that fails is logged as an error at the time
// it is tried, is retried by the next Save(), and makes Flush() return false until one succeeds.
//
// Loading: a file that cannot be read or parsed as a whole (not JSON, another version, past a
// limit) is renamed aside to "<path>.corrupt-<n>" (n one above the highest present), the store
// starts empty and the reason is logged as an error. A readable file with bad entries keeps the
// good ones: each bad entry is dropped with one warning naming its key, and the original file is
// kept aside once (as a link, so the next save does not touch it). At most MAX_ASIDE_COPIES
// copies are kept, the newest.
//
// File format: {"version":1,"entries":{"<key>":{"type":"int"|"float"|"string","value":...}}}.
// Floats are written as the exact double of the float (reads back bit-exact), non-finite ones as
// the strings "NaN", "Infinity", "-Infinity".
//
// Keys and string values are UTF-8; invalid bytes are replaced by U+FFFD when set (with a
// warning), so what is in memory is exactly what the file will hold.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace Engine {

using PrefsValue = std::variant<std::int32_t, float, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

// What a preferences text may hold; past any of them the whole text is refused. Reading takes
// time linear in the text's length.
struct PrefsLimits {
    std::size_t maxBytes = std::size_t{128} << 20;
    std::size_t maxEntries = 1'000'000;
    // Our documents nest three levels deep.
    int maxDepth = 8;
};

class PrefsStore {
public:
    using Limits = PrefsLimits;
    static constexpr int MAX_ASIDE_COPIES = 3;

    // An in-memory store; Save() keeps nothing and succeeds.
    PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    ~PrefsStore();

    // Takes the folder's lock and loads the file now (absent: empty store). Never fails:
    // problems are logged as above.
    static std::unique_ptr<PrefsStore> OpenFile(std::filesystem::path path);

    // False when another store holds the data folder: this one does not save.
    [[nodiscard]] bool OwnsFolder() const { return !_lockedOut; }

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
    // when it could not. In write-behind mode it only hands a copy of the values to the writer and
    // returns true; how the write went is logged and told by Flush(). A store that does not own its
    // folder refuses at once in either mode.
    bool Save();

    // Off (the default): Save() writes before it returns. Turning it off waits for the writer.
    void SetWriteBehind(bool on);
    [[nodiscard]] bool WriteBehind() const;
    // Waits until no save is waiting or being written. True when the newest save reached the file
    // (or nothing was ever saved); false when it failed or was refused.
    bool Flush();

    // The file text of a set of entries, and its inverse. ParseText never throws. When the text
    // as a whole is refused it returns false with out empty and the reason in error. Otherwise it
    // returns true with the good entries in out; each bad entry is left out and, when `dropped` is
    // given, described there ("entry \"<key>\": <why>").
    static std::string WriteText(const PrefsEntries& entries);
    static bool ParseText(std::string_view text, PrefsEntries& out, std::string& error,
                          std::vector<std::string>* dropped = nullptr, const Limits& limits = Limits{});

private:
    explicit PrefsStore(std::filesystem::path path);
    void Lock();
    void Load();
    void Set(std::string_view key, PrefsValue value);
    void RunWriter();
    void StopWriter();
    void Finished(bool ok);

    std::filesystem::path _path;
    PrefsEntries _entries;
    mutable std::mutex _mutex;
    int _lockFd = -1;
    bool _lockedOut = false;  // another store holds the folder
    bool _lockedOutReported = false;
    bool _writeBehind = false;  // guarded by _mutex

    // The writer's side, guarded by _saveMutex (taken after _mutex, never before it).
    std::mutex _saveMutex;
    std::condition_variable _saveChanged;
    std::optional<PrefsEntries> _waiting;  // the newest copy not yet taken by the writer
    bool _writing = false;
    bool _stopWriter = false;
    bool _lastSaveOk = true;
    std::thread _writer;
};

}  // namespace Engine
