/*
 * Pins how rich text becomes plain text or terminal text. StripRichText deletes the tags it knows
 * and keeps the rest, RichTextToAnsi turns the same tags into escape sequences, and TerminalSink
 * puts a level word in front of a message and uses one form or the other depending on a flag. The
 * functions get literals and the results are compared as whole strings, so the tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/RichText.h"
#include "platform/text/TerminalSink.h"

using namespace Engine;

namespace {

struct StripCase {
    const char* input;
    const char* stripped;
};

class RichTextStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(RichTextStrip, RemovesOnlyKnownTags) { EXPECT_EQ(StripRichText(GetParam().input), GetParam().stripped); }

// A bracket that starts no valid tag stays as text: "<color=#12>" has too few hex digits and
// "<size=>" has no value. A closing tag of a known name is dropped even when its opening tag was
// kept, so "<color=nocolour>x</color>" loses just its end. In "<<b>>" the inner tag goes and the
// outer brackets remain.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextStrip,
    ::testing::Values(StripCase{"plain", "plain"}, StripCase{"<b>bold</b>", "bold"}, StripCase{"<i>it</i>", "it"},
                      StripCase{"<color=#ff0000>red</color>", "red"}, StripCase{"<color=#FF000080>a</color>", "a"},
                      StripCase{"<color=red>x</color>", "x"}, StripCase{"<size=14>s</size>", "s"},
                      StripCase{"<b><color=#f4c560><size=14>\u2605 </size></color></b><b>msg</b>", "\u2605 msg"},
                      StripCase{"<color=#6b854a>[LevelManager]</color> \u25ba go", "[LevelManager] \u25ba go"},
                      StripCase{"a < b > c", "a < b > c"}, StripCase{"<color=#12>x", "<color=#12>x"},
                      StripCase{"<color=nocolour>x</color>", "<color=nocolour>x"},
                      StripCase{"<foo>x</foo>", "<foo>x</foo>"}, StripCase{"<size=>x", "<size=>x"},
                      StripCase{"<<b>>", "<>"}, StripCase{"<b", "<b"}));

// A style change writes a reset and then all styles still open, so closing one tag needs no code
// that undoes it alone. In "ff8000cc" the alpha byte has no terminal form and the rest becomes
// 255;128;0.
TEST(RichTextAnsi, ColoursBoldAndNesting) {
    EXPECT_EQ(RichTextToAnsi("plain"), "plain");
    EXPECT_EQ(RichTextToAnsi("<b>x</b>"), "\x1b[0m\x1b[1mx\x1b[0m");
    EXPECT_EQ(RichTextToAnsi("<color=#ff8000cc>x</color>"), "\x1b[0m\x1b[38;2;255;128;0mx\x1b[0m");
    // Closing the inner colour goes back to the outer one, bold kept.
    EXPECT_EQ(RichTextToAnsi("<b><color=red>a<color=blue>b</color>c</color></b>"),
              "\x1b[0m\x1b[1m"
              "\x1b[0m\x1b[1m\x1b[38;2;255;0;0ma"
              "\x1b[0m\x1b[1m\x1b[38;2;0;0;255mb"
              "\x1b[0m\x1b[1m\x1b[38;2;255;0;0mc"
              "\x1b[0m\x1b[1m"
              "\x1b[0m");
    // Size has no terminal form; an unclosed style is reset at the end.
    EXPECT_EQ(RichTextToAnsi("<size=20>x</size>"), "x");
    EXPECT_EQ(RichTextToAnsi("<i>x"), "\x1b[0m\x1b[3mx\x1b[0m");
    EXPECT_EQ(RichTextToAnsi("a < b"), "a < b");
}

TEST(TerminalSinkLine, LevelWordThenMessage) {
    EXPECT_EQ(TerminalSink::FormatLine(LogLevel::Warning, "<b>x</b> y", false), "warning: x y\n");
    EXPECT_EQ(TerminalSink::FormatLine(LogLevel::Info, "m", false), "info: m\n");
    EXPECT_EQ(TerminalSink::FormatLine(LogLevel::Error, "<b>x</b>", true), "error: \x1b[0m\x1b[1mx\x1b[0m\n");
}

TEST(TerminalSinkColour, OnlyOnATerminalWithoutNoColor) {
    EXPECT_TRUE(TerminalSink::WantsColour(true, nullptr));
    EXPECT_TRUE(TerminalSink::WantsColour(true, ""));  // an empty NO_COLOR does not count
    EXPECT_FALSE(TerminalSink::WantsColour(true, "1"));
    EXPECT_FALSE(TerminalSink::WantsColour(true, "0"));  // any value counts, even "0"
    EXPECT_FALSE(TerminalSink::WantsColour(false, nullptr));
}

}  // namespace
