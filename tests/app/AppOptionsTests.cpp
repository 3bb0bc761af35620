/*
 * Checks ParseOptions, which fills an AppOptions from a list of arguments and returns an error
 * only when it rejects them. One test reads back accepted values; a parameterised one feeds it
 * command lines that must be refused. Together they pin some limits from both sides.
 */
#include <gtest/gtest.h>

#include "app/game/AppOptions.h"

using Scorvale::App::AppOptions;
using Scorvale::App::ParseOptions;

TEST(AppOptions, ParsesEveryOption) {
    AppOptions o;
    const auto error = ParseOptions({"--headless", "--frames", "120", "--seconds", "2.5", "--seed", "42", "--data-dir",
                                     "/tmp/x", "--size", "600x1200", "--screenshot", "s.png"},
                                    o);
    // No error means success; the error is dereferenced for the message only when the assertion
    // fails.
    ASSERT_FALSE(error) << *error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_FLOAT_EQ(*o.seconds, 2.5f);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.width, 600);
    EXPECT_EQ(o.height, 1200);
    EXPECT_EQ(o.screenshot, "s.png");
    // Flags that were not passed stay false, which gives the second parse below something to
    // change.
    EXPECT_FALSE(o.digest);
    EXPECT_FALSE(o.autoplay);
    // Parses into the same object again. 86400 seconds is still accepted, while the table below
    // has 86401 refused, so the limit itself is allowed.
    ASSERT_FALSE(ParseOptions({"--digest", "--autoplay", "--seconds", "86400"}, o));
    EXPECT_TRUE(o.digest);
    EXPECT_TRUE(o.autoplay);
    EXPECT_FLOAT_EQ(*o.seconds, 86400.0f);
}

class BadOptions : public ::testing::TestWithParam<std::vector<std::string>> {};

// Each row gets fresh options, and only the presence of an error is checked, not its text or what
// the options hold afterwards.
TEST_P(BadOptions, AreUsageErrors) {
    AppOptions o;
    EXPECT_TRUE(ParseOptions(GetParam(), o).has_value());
}

// Each row is a whole command line and runs as its own test. The rows cover a missing value, a
// negative count, text left over after a number ("12x"), a size without a height, an empty
// directory and an unknown option. "10x10" has the right form, so it is refused for its values,
// unlike 600x1200 above.
INSTANTIATE_TEST_SUITE_P(Table, BadOptions,
                         ::testing::Values(std::vector<std::string>{"--frames"},
                                           std::vector<std::string>{"--frames", "-3"},
                                           std::vector<std::string>{"--frames", "12x"},
                                           std::vector<std::string>{"--seconds", "nan"},
                                           // A run must end: no endless or absurd time limits.
                                           std::vector<std::string>{"--seconds", "inf"},
                                           std::vector<std::string>{"--seconds", "infinity"},
                                           std::vector<std::string>{"--seconds", "1e30"},
                                           std::vector<std::string>{"--seconds", "86401"},
                                           std::vector<std::string>{"--frames", "999999999"},
                                           std::vector<std::string>{"--seed", "abc"},
                                           std::vector<std::string>{"--size", "100"},
                                           std::vector<std::string>{"--size", "10x10"},
                                           std::vector<std::string>{"--data-dir", ""},
                                           std::vector<std::string>{"--wat"}));
