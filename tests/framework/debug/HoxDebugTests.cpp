/*
 * Checks which log lines pass the verbosity filter, how a passing line is put together, and what
 * reaches the engine log. Most tests call CompileMessage directly, which returns a success flag
 * and the finished text, so they need no log output; the last two capture what is really written.
 * The logger's switches are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/debug/HoxDebug.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"

using namespace Hoxmire;
using Kind = HoxDebug::LogKind;

namespace {

// Restores the logger's global switches after each test.
class LoggerFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // Resetting here as well as in SetUp keeps a test's switches from reaching tests outside this
    // fixture. The pause request lives in the engine log, not in the logger, so it is cleared
    // separately.
    void TearDown() override {
        Reset();
        Engine::Log::ClearPause();
    }
    static void Reset() {
        HoxDebug::SetLogVerbosity(Verbosity::Normal);
        HoxDebug::SetEditorVerbosity(Verbosity::Normal);
        HoxDebug::SetEnabled(true);
        HoxDebug::SetStripHtmlTags(false);
    }
};

// What passes the filter: one row per verbosity and line kind.
struct FilterCase {
    const char* name;
    Verbosity level;
    Kind kind;
    bool verbose;
    bool force;
    bool passes;
};

// Adds parameters through the interface class because LoggerFixture already derives from Test;
// TestWithParam would bring in a second Test base.
class LoggerFilter : public LoggerFixture, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(LoggerFilter, PassesOrDrops) {
    const auto& c = GetParam();
    HoxDebug::SetLogVerbosity(c.level);
    EXPECT_EQ(HoxDebug::CompileMessage(-1, false, c.kind, {}, "m", c.verbose, {}, c.force).success, c.passes);
}

// Force lifts a line over None, Errors and ErrorsAndWarnings, but not over the verbose check at
// Normal. So a forced verbose line is dropped at Normal and yet passes at None, which looks
// stricter but is what the two rows pin down.
INSTANTIATE_TEST_SUITE_P(
    Verbosities, LoggerFilter,
    ::testing::Values(
        FilterCase{"NormalDropsVerbose", Verbosity::Normal, Kind::Normal, true, false, false},
        FilterCase{"NormalDropsForcedVerbose", Verbosity::Normal, Kind::Normal, true, true, false},
        FilterCase{"NormalPassesLog", Verbosity::Normal, Kind::Normal, false, false, true},
        FilterCase{"NormalPassesForce", Verbosity::Normal, Kind::Normal, false, true, true},
        FilterCase{"NoneDropsError", Verbosity::None, Kind::Error, false, false, false},
        FilterCase{"NonePassesForce", Verbosity::None, Kind::Normal, false, true, true},
        FilterCase{"NonePassesForcedVerbose", Verbosity::None, Kind::Normal, true, true, true},
        FilterCase{"WarningsDropLog", Verbosity::ErrorsAndWarnings, Kind::Normal, false, false, false},
        FilterCase{"WarningsPassWarning", Verbosity::ErrorsAndWarnings, Kind::Warning, false, false, true},
        FilterCase{"WarningsPassForcedLog", Verbosity::ErrorsAndWarnings, Kind::Normal, false, true, true},
        FilterCase{"ErrorsDropWarning", Verbosity::Errors, Kind::Warning, false, false, false},
        FilterCase{"ErrorsPassForcedWarning", Verbosity::Errors, Kind::Warning, false, true, true},
        FilterCase{"ErrorsPassError", Verbosity::Errors, Kind::Error, false, false, true},
        FilterCase{"VerbosePassesVerbose", Verbosity::Verbose, Kind::Normal, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The master switch is stronger than force: this forced error would pass at any verbosity in the
// table above.
TEST_F(LoggerFixture, DisabledSilencesForcedLinesToo) {
    HoxDebug::SetEnabled(false);
    EXPECT_FALSE(HoxDebug::CompileMessage(-1, false, Kind::Error, {}, "m", false, {}, true).success);
}

// The two verbosities are set to opposite extremes, so a filter that read the wrong one would fail
// in both halves. The verbose grey wraps the whole line including the editor mark, while the
// sender keeps its own colour inside it.
TEST_F(LoggerFixture, EditorLinesFollowTheEditorVerbosity) {
    HoxDebug::SetLogVerbosity(Verbosity::None);
    HoxDebug::SetEditorVerbosity(Verbosity::Verbose);
    const auto r = HoxDebug::CompileMessage(-1, true, Kind::Normal, "[S]", "m", true, {}, false);
    ASSERT_TRUE(r.success);
    EXPECT_EQ(r.message, "<color=#666666>[Editor] <color=#6b854a>[S]</color> \u25BA m</color>");
    HoxDebug::SetEditorVerbosity(Verbosity::None);
    EXPECT_FALSE(HoxDebug::CompileMessage(-1, true, Kind::Normal, {}, "m", false, {}, false).success);
}

// The composed line of each line shape.
struct ComposeCase {
    const char* name;
    // -1 is an ordinary line, 1 adds bold and a star, and 0 ranks above that with a larger text
    // size as well.
    int importance;
    Kind kind;
    const char* sender;
    bool verbose;
    // Hex digits with or without the leading hash; empty means no colour.
    const char* colour;
    bool strip;
    const char* expected;
};

class LoggerCompose : public LoggerFixture, public ::testing::WithParamInterface<ComposeCase> {};

TEST_P(LoggerCompose, ComposesTheLine) {
    const auto& c = GetParam();
    // Needed for the verbose rows, which would not compile to a line at Normal.
    HoxDebug::SetLogVerbosity(Verbosity::Verbose);
    HoxDebug::SetStripHtmlTags(c.strip);
    const auto r = HoxDebug::CompileMessage(c.importance, false, c.kind, c.sender, "msg", c.verbose, c.colour, false);
    ASSERT_TRUE(r.success);
    EXPECT_EQ(r.message, c.expected);
}

// The separator appears only together with a sender. A colour gets a hash if it lacks one, so
// "abc" becomes "#abc", and verbose grey wins over a given colour. Important lines use a different
// sender colour from ordinary ones. Stripping removes the tags but keeps the star and the
// separator, as ImportantStripped shows.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LoggerCompose,
    ::testing::Values(
        ComposeCase{"Plain", -1, Kind::Normal, "", false, "", false, "msg"},
        ComposeCase{"VerboseWithSender", -1, Kind::Normal, "[LevelManager]", true, "", false,
                    "<color=#666666><color=#6b854a>[LevelManager]</color> \u25BA msg</color>"},
        ComposeCase{"WarningWithSender", -1, Kind::Warning, "[LevelManager]", false, "", false,
                    "<color=#6b854a>[LevelManager]</color> \u25BA msg"},
        ComposeCase{"ColourWithHash", -1, Kind::Normal, "", false, "#ff0000", false, "<color=#ff0000>msg</color>"},
        ComposeCase{"ColourWithoutHash", -1, Kind::Normal, "", false, "ff0000", false, "<color=#ff0000>msg</color>"},
        ComposeCase{"VerboseIgnoresColour", -1, Kind::Normal, "", true, "ff0000", false, "<color=#666666>msg</color>"},
        ComposeCase{
            "Important", 1, Kind::Normal, "[S]", false, "", false,
            "<b><color=#f4c560><size=14>\u2605 </size></color></b><b><color=#785814>[S]</color> \u25BA msg</b>"},
        ComposeCase{
            "High", 0, Kind::Normal, "", false, "abc", false,
            "<b><color=#f4c560><size=14>\u2605 </size></color></b><size=14><b><color=#abc>msg</color></b></size>"},
        ComposeCase{"ImportantStripped", 1, Kind::Normal, "[S]", false, "", true, "\u2605 [S] \u25BA msg"},
        ComposeCase{"VerboseStripped", -1, Kind::Normal, "[S]", true, "", true, "[S] \u25BA msg"}),
    [](const auto& info) { return std::string(info.param.name); });

// The final count of three proves that the verbose line was dropped and not written at some other
// level.
TEST_F(LoggerFixture, LinesReachTheEngineLogAtTheirSeverity) {
    Engine::CaptureSink capture;
    HoxDebug::Log("info line", "[A]");
    HoxDebug::Warning("warn line");
    HoxDebug::Error("error line");
    HoxDebug::Verbose("verbose line");  // dropped at Normal
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "<color=#6b854a>[A]</color> \u25BA info line"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "warn line"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "error line"));
    EXPECT_EQ(capture.Entries().size(), 3u);
}

// The condition says when to fire, the reverse of a standard assert: false stays quiet and true
// writes the error. The last argument turns the pause request off, and leaving it out requests
// one. The pausing call comes last so that its request cannot spoil the earlier checks that none
// was made.
TEST_F(LoggerFixture, FiringAssertWritesAnErrorAndRequestsPause) {
    Engine::CaptureSink capture;
    HoxDebug::Assert(false, "quiet", "[S]");
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(Engine::Log::PauseRequested());

    HoxDebug::Assert(true, "preset is missing", "[S]", nullptr, false);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "<b>[S]</b> \u25BA preset is missing"));
    EXPECT_FALSE(Engine::Log::PauseRequested());

    HoxDebug::SetStripHtmlTags(true);
    HoxDebug::Assert(true, "again", "[S]");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "[S] \u25BA again"));
    EXPECT_TRUE(Engine::Log::PauseRequested());
}

}  // namespace
