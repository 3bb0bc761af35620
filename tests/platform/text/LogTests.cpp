/*
 * Checks the static Log, the sinks that receive its messages, and how a line is made fit for a
 * terminal. Sink and pause request are shared by the whole process, so the tests restore or clear
 * what they touch. CaptureSink does this by scope: it takes over when built and gives the former
 * sink back when destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "platform/text/TerminalSink.h"

using namespace Engine;

namespace {

// Captures nest: while the inner one lives it alone gets the messages, and the outer one misses
// "two" for good. Markup in a message is kept as plain text.
TEST(Log, CaptureRecordsLevelsAndRestoresThePreviousSink) {
    LogSink* const before = Log::Sink();
    {
        CaptureSink outer;
        Log::Info("one");
        {
            CaptureSink inner;
            Log::Warning("two");
            EXPECT_TRUE(inner.Contains(LogLevel::Warning, "two"));
            EXPECT_FALSE(outer.Contains(LogLevel::Warning, "two"));
        }
        EXPECT_EQ(Log::Sink(), &outer);
        Log::Error("three <b>x</b>");
        EXPECT_EQ(outer.Count(LogLevel::Info), 1U);
        EXPECT_EQ(outer.Count(LogLevel::Warning), 0U);
        EXPECT_TRUE(outer.Contains(LogLevel::Error, "<b>x</b>"));
        EXPECT_FALSE(outer.Contains(LogLevel::Info, "three"));
        outer.Clear();
        EXPECT_EQ(outer.Count(LogLevel::Error), 0U);
    }
    EXPECT_EQ(Log::Sink(), before);
    // Passing null does not leave Log without a sink: the one seen at the start is in place
    // afterwards.
    Log::SetSink(nullptr);
    EXPECT_EQ(Log::Sink(), before);
}

// The context goes in front of the exception's text with a colon. Without a context the text
// stands alone, with no stray separator.
TEST(Log, ExceptionIsAnErrorWithContextAndWhat) {
    CaptureSink capture;
    Log::Exception(std::runtime_error("boom"), "Update of Player");
    Log::Exception(std::logic_error("bare"));
    ASSERT_EQ(capture.Count(LogLevel::Error), 2U);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Update of Player: boom"));
    EXPECT_EQ(capture.Entries()[1].message, "bare");
}

// Asking does not use up the request, hence the repeated check. The flag is cleared first, as it
// may be left over from elsewhere in the process.
TEST(Log, PauseRequestStaysUntilCleared) {
    Log::ClearPause();
    EXPECT_FALSE(Log::PauseRequested());
    Log::RequestPause();
    EXPECT_TRUE(Log::PauseRequested());
    EXPECT_TRUE(Log::PauseRequested());
    Log::ClearPause();
    EXPECT_FALSE(Log::PauseRequested());
}

TEST(Log, LevelWords) {
    EXPECT_EQ(LevelWord(LogLevel::Info), "info");
    EXPECT_EQ(LevelWord(LogLevel::Warning), "warning");
    EXPECT_EQ(LevelWord(LogLevel::Error), "error");
}

struct EscapeCase {
    std::string message;
    std::string shown;
};

class LogLineEscapes : public ::testing::TestWithParam<EscapeCase> {};

// Outside data quoted in a message (a broken file's bytes) reaches the terminal only as text.
TEST_P(LogLineEscapes, BytesThatAreNotPrintableText) {
    EXPECT_EQ(TerminalSink::FormatLine(LogLevel::Error, GetParam().message, false), "error: " + GetParam().shown + "\n");
    const std::string coloured = TerminalSink::FormatLine(LogLevel::Error, GetParam().message, true);
    EXPECT_EQ(coloured.find('\0'), std::string::npos);
}

// The text with a zero byte needs its length of 3 spelled out, or the string would end after "a".
// Tab and newline pass through, while a carriage return is escaped because it could overwrite the
// line. A backslash already in the message is doubled, so a typed \x00 cannot be mistaken for an
// escaped zero byte.
INSTANTIATE_TEST_SUITE_P(
    Table, LogLineEscapes,
    ::testing::Values(EscapeCase{"plain text", "plain text"}, EscapeCase{"caf\xC3\xA9 \xE2\x96\xBA", "caf\xC3\xA9 \xE2\x96\xBA"},
                      EscapeCase{std::string("a\0b", 3), "a\\x00b"}, EscapeCase{"bad \xFF\xFE end", "bad \\xff\\xfe end"},
                      EscapeCase{"cut \xE2\x96", "cut \\xe2\\x96"}, EscapeCase{"\x1B[31mred", "\\x1b[31mred"},
                      EscapeCase{"over\rwrite\x7F", "over\\x0dwrite\\x7f"}, EscapeCase{"c1 \xC2\x9B", "c1 \\xc2\\x9b"},
                      EscapeCase{"tab\tand\nline", "tab\tand\nline"}, EscapeCase{"path\\x00", "path\\\\x00"},
                      EscapeCase{"surrogate \xED\xA0\x80", "surrogate \\xed\\xa0\\x80"}));

}  // namespace
