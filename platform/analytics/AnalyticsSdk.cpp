/*
 * Keeps analytics records in one process-wide state, which every call reaches through S().
 * Initialize opens a session; until then events and user properties are dropped. After that, both
 * kinds become a Record and go through Add, which writes the optional log line and journal line,
 * then stores the record in a capped queue. Nothing here locks, so the calls must stay on one
 * thread.
 */
#include "platform/analytics/AnalyticsSdk.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/text/Log.h"

namespace Engine {

namespace {
// The default values are the state of a fresh process: Reset assigns a new State, so a field added
// here needs a default that suits that.
struct State {
    bool logging = false;
    bool initialized = false;
    // Held for the session only; nothing reads it back out.
    std::string apiKey;
    std::int64_t sessionId = 0;
    std::string deviceId;
    std::deque<AnalyticsSdk::Record> records;
    std::map<std::string, std::string, std::less<>> userProperties;
    bool journal = false;
    // Set by the first failed write, so later records skip the file and the warning is not
    // repeated.
    bool journalFailed = false;
    std::filesystem::path stateDir;
};

State& S() {
    // Built on the first call, so it is ready however early in the program that call comes.
    static State state;
    return state;
}

std::int64_t WallClockMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A random version-4 UUID text. Its own generator: the game's seeded random stream must not
// depend on whether analytics ran.
std::string NewDeviceId() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uint64_t hi = generator(), lo = generator();
    // Clears and sets the version digit, the first of the third group, to 4. The next line forces
    // the top two bits of the lower word to 10, so the fourth group starts with 8, 9, a or b.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) {
        const std::uint64_t word = i < 16 ? hi : lo;
        // Highest digit first: i = 0 shifts by 60, i = 15 by 0, and i = 16 starts again at 60 in
        // the lower word. The dashes after digits 8, 12, 16 and 20 give the 8-4-4-4-12 grouping.
        out += HEX[(word >> (60 - 4 * (i % 16))) & 0xF];
        if (i == 7 || i == 11 || i == 15 || i == 19) out += '-';
    }
    return out;
}

void Journal(const AnalyticsSdk::Record& record) {
    State& s = S();
    if (!s.journal || s.journalFailed) return;
    // The ordered type writes the keys in the order they are set here.
    nlohmann::ordered_json line;
    line["time"] = WallClockMilliseconds();
    line["session_id"] = record.sessionId;
    line["device_id"] = s.deviceId;
    line["event"] = record.event;
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [name, value] : record.properties) properties[name] = value;
    line["properties"] = properties;
    const std::filesystem::path path = AnalyticsSdk::JournalPath();
    // The error is not looked at: this overload reports through it instead of throwing, and a
    // missing folder shows up as a failed open below.
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::app);
    // Invalid UTF-8 in a property is replaced rather than thrown on.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
        s.journalFailed = true;
        Log::Warning("Analytics: the journal " + path.string() + " cannot be written; events stay in memory only");
    }
}

void Add(AnalyticsSdk::Record record) {
    if (S().logging) Log::Info("Analytics: logged " + record.event);
    // Has to come before the move on the next line, which empties the record.
    Journal(record);
    S().records.push_back(std::move(record));
    // One record in, at most one out, is enough to hold the queue at its cap.
    if (S().records.size() > AnalyticsSdk::MaxRecords) S().records.pop_front();
}
}  // namespace

void AnalyticsSdk::SetLogging(bool enabled) { S().logging = enabled; }
bool AnalyticsSdk::Logging() { return S().logging; }

void AnalyticsSdk::Initialize(std::string_view apiKey) {
    State& s = S();
    s.apiKey = std::string(apiKey);
    s.sessionId = WallClockMilliseconds();
    // A second Initialize changes the session id but keeps the device id; only Reset drops it.
    if (s.deviceId.empty()) s.deviceId = NewDeviceId();
    s.initialized = true;
    if (s.logging) Log::Info(std::string("Analytics: session ") + std::to_string(s.sessionId) + " started" +
                             (s.apiKey.empty() ? " without a key" : ""));
}

bool AnalyticsSdk::IsInitialized() { return S().initialized; }
bool AnalyticsSdk::HasKey() { return !S().apiKey.empty(); }
std::int64_t AnalyticsSdk::SessionId() { return S().sessionId; }
const std::string& AnalyticsSdk::DeviceId() { return S().deviceId; }

void AnalyticsSdk::LogEvent(std::string_view event) { LogEvent(event, {}); }

void AnalyticsSdk::LogEvent(std::string_view event,
                            const std::vector<std::pair<std::string, std::string>>& properties) {
    if (!S().initialized) {
        Log::Warning("Analytics: " + std::string(event) + " logged before Initialize: dropped");
        return;
    }
    Record record{std::string(event), {}, S().sessionId};
    for (const auto& property : properties) {
        bool seen = false;
        // A linear search keeps the given order, which a map would lose: a=1, b=2, a=3 is recorded
        // as a=1, b=2.
        for (const auto& kept : record.properties) seen = seen || kept.first == property.first;
        if (!seen) record.properties.push_back(property);
    }
    Add(std::move(record));
}

void AnalyticsSdk::SetOnceUserProperty(std::string_view key, std::string_view value) {
    State& s = S();
    if (!s.initialized) {
        Log::Warning("Analytics: user property " + std::string(key) + " set before Initialize: dropped");
        return;
    }
    // Returning before Add means a repeated set leaves no record either.
    if (s.userProperties.find(key) != s.userProperties.end()) return;
    s.userProperties.emplace(std::string(key), std::string(value));
    // The key is folded into the property name: key "level" is recorded as "$setOnce.level".
    Add(Record{"$identify", {{"$setOnce." + std::string(key), std::string(value)}}, s.sessionId});
}

const std::map<std::string, std::string, std::less<>>& AnalyticsSdk::UserProperties() { return S().userProperties; }
const std::deque<AnalyticsSdk::Record>& AnalyticsSdk::Records() { return S().records; }

void AnalyticsSdk::SetJournalEnabled(bool enabled) {
    S().journal = enabled;
    // Switching the journal on again after a failed write gives it another try.
    S().journalFailed = false;
}
bool AnalyticsSdk::JournalEnabled() { return S().journal; }

void AnalyticsSdk::SetStateDir(std::filesystem::path dir) { S().stateDir = std::move(dir); }

std::filesystem::path AnalyticsSdk::JournalPath() {
    // Looked up afresh for each journalled record, so a new state folder takes effect from the
    // next one.
    const std::filesystem::path dir = S().stateDir.empty() ? DefaultStateDir() : S().stateDir;
    return dir / "analytics.jsonl";
}

std::filesystem::path AnalyticsSdk::DefaultStateDir() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state && std::filesystem::path(state).is_absolute())
        return std::filesystem::path(state) / "scorvale";
    const char* home = std::getenv("HOME");
    // When HOME is not usable either, the folder comes from the user's entry in the password
    // database, and as a last resort from the system's temporary folder.
    std::filesystem::path base;
    if (home && *home && std::filesystem::path(home).is_absolute()) {
        base = home;
    } else if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        base = entry->pw_dir;
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / ".local" / "state" / "scorvale";
}

void AnalyticsSdk::Reset() { S() = State{}; }

}  // namespace Engine
