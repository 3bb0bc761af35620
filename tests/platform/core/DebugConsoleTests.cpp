/*
 * Feeds the console one text line at a time and compares the whole returned string, so these tests
 * fix the wording of the answers as well as their effect. A probe command, registered afresh
 * before each test, copies the value it ran with into static members; they tell a test whether a
 * line really ran. The parsers are also called directly, for edge values at the ends of their
 * range.
 */
#include "platform/core/DebugConsole.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Engine::DebugConsole;

namespace {

struct Probe : Engine::ConsoleCommand {
    void DescribeVariables(Engine::ConsoleVariables& v) override { v.Int("count", &count).Float("scale", &scale).Bool("on", &on); }
    // Sets count alone. The other two show their member initialisers, so the bare command name
    // answers count=3 scale=1 on=false.
    void SetDefaultValues() override { count = 3; }
    void Execute() override {
        // Throws before the counter moves, so a failed run leaves runs at 0 and 13 can sit in the
        // table of refused lines.
        if (count == 13) throw std::runtime_error("unlucky");
        ++runs;
        last = count;
    }
    std::int32_t count = 0;
    float scale = 1;
    bool on = false;
    // Static because the tests hold no Probe instance. It outlives a test, so SetUp sets it back
    // to 0; last is not reset and means something only after a run in the same test.
    static inline int runs = 0;
    static inline int last = 0;
};

class DebugConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugConsole::Reset();
        Probe::runs = 0;
        DebugConsole::Register<Probe>("Test/Probe", "counts things");
    }
    void TearDown() override { DebugConsole::Reset(); }
};

TEST_F(DebugConsoleTest, ShowsStartingValuesRunsWithGivenOnesAndListsCommands) {
    EXPECT_EQ(DebugConsole::RunLine("Test/Probe"), "Test/Probe count=3 scale=1 on=false");
    EXPECT_EQ(Probe::runs, 0);  // showing runs nothing
    EXPECT_EQ(DebugConsole::RunLine("  Test/Probe 7 2.5 on\r\n"), "ok: Test/Probe count=7 scale=2.5 on=true");
    EXPECT_EQ(Probe::last, 7);
    // The 2.5 and on of the line before do not carry over: values left out fall back to their
    // starting ones.
    EXPECT_EQ(DebugConsole::RunLine("Test/Probe 8"), "ok: Test/Probe count=8 scale=1 on=false");
    const std::string help = DebugConsole::RunLine("help");
    EXPECT_NE(help.find("Test/Probe <count: whole number> <scale: number> <on: on/off>"), std::string::npos) << help;
    EXPECT_NE(help.find("counts things"), std::string::npos);
    EXPECT_EQ(DebugConsole::RunLine(""), "");
}

TEST_F(DebugConsoleTest, RefusedInputRunsNothingAndSaysWhy) {
    struct Case {
        const char* line;
        const char* answer;
    };
    // 2147483648 is one above the int32 maximum, so it is well formed but out of range. 1e99 is no
    // whole number for count, yet a number too large for scale. The last row parses and fails only
    // inside Execute.
    const Case cases[] = {
        {"Test/Probe abc", "error: count: 'abc' is not a whole number"},
        {"Test/Probe 1e99", "error: count: '1e99' is not a whole number"},
        {"Test/Probe 2147483648", "error: count: '2147483648' is out of range (-2147483648 to 2147483647)"},
        {"Test/Probe 12abc", "error: count: '12abc' is not a whole number"},
        {"Test/Probe 1 1e99", "error: scale: '1e99' is too large"},
        {"Test/Probe 1 nan", "error: scale: 'nan' is not a number"},
        {"Test/Probe 1 1 maybe", "error: on: 'maybe' is not on/off (true, false, on, off, 1, 0)"},
        {"Test/Probe 1 2 on extra", "error: Test/Probe takes 3 value(s)"},
        {"Nothing/Here", "error: unknown command 'Nothing/Here' (type help)"},
        {"Test/Probe 13", "error: Test/Probe failed: unlucky"},
    };
    for (const auto& c : cases) EXPECT_EQ(DebugConsole::RunLine(c.line), c.answer) << c.line;
    EXPECT_EQ(Probe::runs, 0);

    std::int32_t i = 0;
    std::string reason;
    EXPECT_FALSE(DebugConsole::ParseInt("", i, reason));
    EXPECT_EQ(reason, "a whole number is needed");
    EXPECT_TRUE(DebugConsole::ParseInt("-2147483648", i, reason));
    EXPECT_EQ(i, INT32_MIN);
    EXPECT_TRUE(DebugConsole::ParseInt("+7", i, reason));
    EXPECT_EQ(i, 7);
    float f = 0;
    EXPECT_FALSE(DebugConsole::ParseFloat("inf", f, reason));
    EXPECT_TRUE(DebugConsole::ParseFloat("-0.25", f, reason));
    // An exact comparison works here because -0.25 has an exact binary form.
    EXPECT_EQ(f, -0.25f);
}

}  // namespace
