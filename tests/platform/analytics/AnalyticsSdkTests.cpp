/*
 * Checks the analytics recorder through the two places it writes to: a bounded list in memory and
 * an optional journal with one JSON object per line. The SDK is static, so its state is shared by
 * the whole process and the fixture resets it around each test. Events count from initialisation
 * on, and they reach the journal from the moment it is switched on. The last test stands apart and
 * checks how the default state folder is derived from the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/text/CaptureSink.h"

using Engine::AnalyticsSdk;
namespace fs = std::filesystem;

namespace {

class AnalyticsSdkTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and afterwards
    // the pattern holds the name of the real folder. Each test gets its own folder, so runs side
    // by side do not mix their journals.
    void SetUp() override {
        AnalyticsSdk::Reset();
        std::string pattern = (fs::temp_directory_path() / "scorvale-analytics-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override {
        AnalyticsSdk::Reset();
        fs::remove_all(_dir);
    }
    // Parses the journal line by line. A missing file gives an empty list, while a line that is
    // not valid JSON throws and fails the test.
    std::vector<nlohmann::json> JournalLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(_dir / "state" / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    fs::path _dir;
};

}  // namespace

TEST_F(AnalyticsSdkTest, RecordsInMemoryAndJournalsOnlyWhenSwitchedOn) {
    AnalyticsSdk::SetStateDir(_dir / "state");
    AnalyticsSdk::Initialize("secret-key-123");
    AnalyticsSdk::LogEvent("GameStarted");
    // The folder itself is missing too: with the journal off, an event leaves no trace on disk.
    EXPECT_FALSE(fs::exists(_dir / "state"));  // the journal is off by default

    AnalyticsSdk::SetJournalEnabled(true);
    // "level" is given twice. The first value, 3, is kept and the 9 is dropped, which leaves two
    // properties.
    AnalyticsSdk::LogEvent("LevelCompleted", {{"level", "3"}, {"turns_count", "5"}, {"level", "9"}});
    AnalyticsSdk::SetOnceUserProperty("cohort", "b");
    // Memory holds all three entries, the journal just the last two: the event logged before the
    // switch is not written afterwards. Setting a user property counts as an entry of its own,
    // named $identify.
    ASSERT_EQ(AnalyticsSdk::Records().size(), 3u);
    EXPECT_EQ(AnalyticsSdk::Records()[1].properties.size(), 2u);  // a repeated name keeps its first value

    const auto lines = JournalLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "LevelCompleted");
    EXPECT_EQ(lines[0]["properties"]["level"], "3");
    EXPECT_EQ(lines[0]["properties"]["turns_count"], "5");
    EXPECT_EQ(lines[0]["session_id"], AnalyticsSdk::SessionId());
    EXPECT_EQ(lines[0]["device_id"], AnalyticsSdk::DeviceId());
    EXPECT_EQ(lines[1]["event"], "$identify");
    std::ifstream in(_dir / "state" / "analytics.jsonl");
    // Searches the raw text and not the parsed fields, so the key would be found anywhere in the
    // file.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("secret-key-123"), std::string::npos);
}

TEST_F(AnalyticsSdkTest, NothingIsRecordedBeforeInitialisationAndSessionsRenew) {
    Engine::CaptureSink log;
    AnalyticsSdk::LogEvent("Early");
    AnalyticsSdk::SetOnceUserProperty("k", "v");
    EXPECT_TRUE(AnalyticsSdk::Records().empty());
    // One warning for each of the two dropped calls.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_EQ(AnalyticsSdk::SessionId(), 0);
    AnalyticsSdk::Initialize("");
    EXPECT_FALSE(AnalyticsSdk::HasKey());
    const std::string device = AnalyticsSdk::DeviceId();
    AnalyticsSdk::Initialize("x");
    EXPECT_EQ(AnalyticsSdk::DeviceId(), device);  // one device per process
}

TEST_F(AnalyticsSdkTest, AJournalThatCannotBeWrittenWarnsOnceAndKeepsRecording) {
    const fs::path blocker = _dir / "file";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // SDK is pointed at a folder beneath it. A folder cannot be made inside a regular file, so
    // writing the journal fails whatever rights the user has.
    std::ofstream(blocker) << "not a folder";
    AnalyticsSdk::SetStateDir(blocker / "state");
    AnalyticsSdk::SetJournalEnabled(true);
    AnalyticsSdk::Initialize("");
    // Created after the set-up, so the count covers the two events. Both try the journal and fail,
    // but one warning is enough and both stay in memory.
    Engine::CaptureSink log;
    AnalyticsSdk::LogEvent("A");
    AnalyticsSdk::LogEvent("B");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(AnalyticsSdk::Records().size(), 2u);
}

TEST_F(AnalyticsSdkTest, MemoryKeepsOnlyTheNewestRecordsWhileTheJournalKeepsAll) {
    AnalyticsSdk::SetStateDir(_dir / "state");
    AnalyticsSdk::SetJournalEnabled(true);
    AnalyticsSdk::Initialize("");
    // Five more than memory can hold. E0 to E4 are pushed out, so E5 is the oldest one left, while
    // the journal keeps every line.
    const std::size_t logged = AnalyticsSdk::MaxRecords + 5;
    for (std::size_t i = 0; i < logged; ++i) AnalyticsSdk::LogEvent("E" + std::to_string(i));
    const auto& records = AnalyticsSdk::Records();
    ASSERT_EQ(records.size(), AnalyticsSdk::MaxRecords);
    EXPECT_EQ(records.front().event, "E5");
    EXPECT_EQ(records.back().event, "E" + std::to_string(logged - 1));
    EXPECT_EQ(JournalLines().size(), logged);
}

TEST(AnalyticsSdkPaths, TheStateFolderFollowsXdgStateHome) {
    const char* saved = std::getenv("XDG_STATE_HOME");
    // Copied at once, because the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_STATE_HOME", "/tmp/xdg-state", 1);
    EXPECT_EQ(AnalyticsSdk::DefaultStateDir(), fs::path("/tmp/xdg-state/scorvale"));
    ::setenv("XDG_STATE_HOME", "relative/path", 1);
    // A relative value is ignored, as the XDG rules demand, and the folder falls back to a default
    // ending in state/scorvale.
    EXPECT_EQ(AnalyticsSdk::DefaultStateDir().filename(), "scorvale");
    EXPECT_EQ(AnalyticsSdk::DefaultStateDir().parent_path().filename(), "state");
    // A variable that was not set before is removed again and not left empty, so later code in the
    // process sees the same environment.
    if (saved)
        ::setenv("XDG_STATE_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}
