#pragma once
// The product-analytics SDK the game reports to, as a local stand-in: it never sends anything
// anywhere. The events it logs are kept in memory (the newest ones, for tests and inspection)
// and, when the journal is switched on, appended as one JSON line to
// "<state folder>/analytics.jsonl", the state folder being "$XDG_STATE_HOME/scorvale"
// ("$HOME/.local/state/scorvale" when that is unset, empty or relative).
//
// The key given to Initialize is a secret of whoever deploys the game: it is kept for the
// session but never logged, journalled or returned, the logging switch included. Main thread
// only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class AnalyticsSdk {
public:
    AnalyticsSdk() = delete;

    // One logged event, or one set-once user property (event "$identify").
    struct Record {
        std::string event;
        // Property names and values in the order given.
        std::vector<std::pair<std::string, std::string>> properties;
        std::int64_t sessionId = 0;
    };

    // The SDK's own log lines ("Analytics: logged LevelStart"), off by default.
    static void SetLogging(bool enabled);
    [[nodiscard]] static bool Logging();

    // Starts a session: a session id (the wall-clock milliseconds at this call) and, on the first
    // initialisation of the process, a device id. Initialising again starts a new session.
    static void Initialize(std::string_view apiKey);
    [[nodiscard]] static bool IsInitialized();
    // Whether a non-empty key was given (the key itself is never handed out).
    [[nodiscard]] static bool HasKey();
    // 0 before Initialize.
    [[nodiscard]] static std::int64_t SessionId();
    // Empty before Initialize.
    [[nodiscard]] static const std::string& DeviceId();

    // Ignored (with a warning) before Initialize. Properties keep their order; a repeated name
    // keeps its first value.
    static void LogEvent(std::string_view event);
    static void LogEvent(std::string_view event, const std::vector<std::pair<std::string, std::string>>& properties);
    // Sets a user property that later sets of the same key do not change.
    static void SetOnceUserProperty(std::string_view key, std::string_view value);
    [[nodiscard]] static const std::map<std::string, std::string, std::less<>>& UserProperties();

    // The newest MaxRecords records, oldest first: a game left running for days must not grow
    // without bound (the journal, when on, keeps them all).
    static constexpr std::size_t MaxRecords = 10000;
    [[nodiscard]] static const std::deque<Record>& Records();

    // The journal: off by default. When on, every record is appended to JournalPath() as it is
    // made; a journal that cannot be written logs one warning and the records stay in memory.
    static void SetJournalEnabled(bool enabled);
    [[nodiscard]] static bool JournalEnabled();
    // Replaces the state folder (tests); empty restores the default.
    static void SetStateDir(std::filesystem::path dir);
    [[nodiscard]] static std::filesystem::path JournalPath();
    // "$XDG_STATE_HOME/scorvale" as above.
    [[nodiscard]] static std::filesystem::path DefaultStateDir();

    // Back to the state of a fresh process (tests).
    static void Reset();
};

}  // namespace Engine
