/*
 * Holds number formatting, composite formatting and number parsing to .NET's text conventions.
 * ToText and Format write with the current culture's separators, FormatNumber takes its culture as
 * an argument, and the Invariant parsers read a point as the decimal mark. The current culture is
 * shared state, so a test that changes it must put it back, or the texts expected elsewhere turn
 * wrong. The C locale of the process is a separate setting that must not leak into these texts.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/Culture.h"
#include "platform/text/TextFormat.h"

// A value type outside Engine whose text form is found by argument-dependent lookup.
namespace demo {
struct Vec {
    float x, y;
};
// Calls Format from inside an outer Format, so the components follow the float rules before the
// finished text is inserted: Vec{1.5F, -2.0F} gives "(1.5, -2)".
std::string ToText(const Vec& v) { return Engine::Format("({0}, {1})", v.x, v.y); }
}  // namespace demo

using namespace Engine;

namespace {

// Restores the current culture after a test changes it.
class CultureScope {
public:
    // The initialiser saves the old culture before the body replaces it. The saved value is a
    // copy, so SetCurrent cannot change it.
    explicit CultureScope(Culture culture) : _saved(Culture::Current()) { Culture::SetCurrent(std::move(culture)); }
    ~CultureScope() { Culture::SetCurrent(_saved); }

private:
    Culture _saved;
};

struct FloatCase {
    float value;
    const char* text;
};

class FloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, MatchesDotNetSevenDigitText) { EXPECT_EQ(ToText(GetParam().value), GetParam().text); }

// Seven significant digits are kept and trailing zeros dropped. Plain notation covers decimal
// exponents from -4 to 6, so 0.0001 and 9999999 stay plain while 1e-05 and 1e7 switch to an
// exponent of at least two digits, however few digits the number needs. Negative zero loses its
// sign.
INSTANTIATE_TEST_SUITE_P(
    DotNetG7, FloatText,
    ::testing::Values(FloatCase{0.1F, "0.1"}, FloatCase{0.3F, "0.3"}, FloatCase{0.1F + 0.2F, "0.3"},
                      FloatCase{1.5F, "1.5"}, FloatCase{-2.5F, "-2.5"}, FloatCase{100.0F, "100"},
                      FloatCase{1.0F / 3.0F, "0.3333333"}, FloatCase{3.14159265F, "3.141593"},
                      FloatCase{123456.7F, "123456.7"}, FloatCase{1234567.0F, "1234567"},
                      FloatCase{12345678.0F, "1.234568E+07"}, FloatCase{1.0e7F, "1E+07"}, FloatCase{1.0e10F, "1E+10"},
                      FloatCase{0.0001F, "0.0001"}, FloatCase{1e-05F, "1E-05"},
                      FloatCase{0.00012345678F, "0.0001234568"}, FloatCase{-1.5e-07F, "-1.5E-07"},
                      // An exact tie at the seventh digit rounds away from zero.
                      FloatCase{1234566.5F, "1234567"}, FloatCase{9999999.0F, "9999999"}, FloatCase{0.0F, "0"},
                      FloatCase{-0.0F, "0"}, FloatCase{std::numeric_limits<float>::max(), "3.402823E+38"},
                      FloatCase{std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
                      FloatCase{std::numeric_limits<float>::infinity(), "Infinity"},
                      FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"},
                      FloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"}));

// The float rules with fifteen digits. 0.1 + 0.2 is really 0.30000000000000004, and the excess
// lies beyond the fifteenth digit, so it prints as 0.3. The plain range ends at exponent 14:
// sixteen integer digits go to exponent form and are rounded, ...3456 to ...346.
TEST(DoubleText, UsesFifteenSignificantDigits) {
    EXPECT_EQ(ToText(0.1), "0.1");
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(ToText(123456789012345.0), "123456789012345");
    EXPECT_EQ(ToText(1234567890123456.0), "1.23456789012346E+15");
    EXPECT_EQ(ToText(1e-05), "1E-05");
    EXPECT_EQ(ToText(-0.0), "0");
}

// The smallest int has no positive counterpart in its own type, so a writer that negates first
// would overflow on it. The long line needs a 64-bit long. A bool is written as a word, not as 1
// or 0.
TEST(IntegerText, IsPlainDecimal) {
    EXPECT_EQ(ToText(0), "0");
    EXPECT_EQ(ToText(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(ToText(std::numeric_limits<long>::max()), "9223372036854775807");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
}

// Has a ToString member and no free ToText, so Format must find its text through the member;
// demo::Vec covers the other way.
struct Named {
    [[nodiscard]] std::string ToString() const { return "named"; }
};

struct CompositeCase {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique there and made of letters, digits or underscores.
    const char* name;
    // Wraps the whole Format call because the argument types differ from row to row. The call also
    // happens inside the running test, not while the table is built, so an exception fails just
    // that row.
    std::function<std::string()> run;
    const char* expected;
};

class CompositeFormat : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeFormat, MatchesDotNet) { EXPECT_EQ(GetParam().run(), GetParam().expected); }

// Ties round away from zero (0.25 to "0.3"), and a negative value that rounds to zero loses its
// sign (-0.04 to "0.0"). Hex writes a negative integer in two's complement at the width of its own
// type: eight digits for int, sixteen for long. D pads the digits and leaves the sign out of the
// count, so -5 with D3 is "-005". An alignment is a minimum width: positive pads on the left,
// negative on the right, and longer text is not cut.
INSTANTIATE_TEST_SUITE_P(
    Table, CompositeFormat,
    ::testing::Values(
        CompositeCase{"Int", [] { return Format("{0}", 5); }, "5"},
        CompositeCase{"Mixed", [] { return Format("{0} {1} {2}", 1.5F, "x", true); }, "1.5 x True"},
        CompositeCase{"Reordered", [] { return Format("{1}{0}{1}", std::string("a"), std::string_view("b")); }, "bab"},
        CompositeCase{"FloatDefault", [] { return Format("{0}", 1e-05F); }, "1E-05"},
        CompositeCase{"DoubleDefault", [] { return Format("{0} ms", 12.5); }, "12.5 ms"},
        CompositeCase{"Hashes", [] { return Format("{0:0.###}", 1.23456); }, "1.235"},
        CompositeCase{"HashesDropPoint", [] { return Format("{0:0.###}", 2.0); }, "2"},
        CompositeCase{"OneDecimal", [] { return Format("{0:0.0}", 59.94F); }, "59.9"},
        CompositeCase{"CustomTieAway", [] { return Format("{0:0.0}", 0.25); }, "0.3"},
        CompositeCase{"CustomNegativeZero", [] { return Format("{0:0.0}", -0.04); }, "0.0"},
        CompositeCase{"TwoZeros", [] { return Format("{0:00}", 7); }, "07"},
        CompositeCase{"Grouping", [] { return Format("{0:#,##0}", 1234567.8); }, "1,234,568"},
        CompositeCase{"HashOfZero", [] { return Format("[{0:#}]", 0); }, "[]"},
        CompositeCase{"Percent", [] { return Format("{0:0%}", 0.5F); }, "50%"},
        CompositeCase{"N0", [] { return Format("{0:N0}", 1234567); }, "1,234,567"},
        CompositeCase{"N2Negative", [] { return Format("{0:N2}", -1234.567); }, "-1,234.57"},
        CompositeCase{"FDefault", [] { return Format("{0:F}", 1.0); }, "1.00"},
        CompositeCase{"F1TieAway", [] { return Format("{0:F1}", 2.25); }, "2.3"},
        CompositeCase{"F0", [] { return Format("{0:F0}", 2.5F); }, "3"},
        CompositeCase{"D4", [] { return Format("{0:D4}", 42); }, "0042"},
        CompositeCase{"D3Negative", [] { return Format("{0:D3}", -5L); }, "-005"},
        CompositeCase{"HexUpper", [] { return Format("{0:X}", 255); }, "FF"},
        CompositeCase{"HexNegativeInt", [] { return Format("{0:x8}", -1); }, "ffffffff"},
        CompositeCase{"HexNegativeLong", [] { return Format("{0:X}", -1L); }, "FFFFFFFFFFFFFFFF"},
        CompositeCase{"P1", [] { return Format("{0:P1}", 0.256); }, "25.6 %"},
        CompositeCase{"E2", [] { return Format("{0:E2}", 1234.5); }, "1.23E+003"},
        CompositeCase{"E", [] { return Format("{0:e}", 0.0); }, "0.000000e+000"},
        CompositeCase{"G3", [] { return Format("{0:G3}", 1234.0); }, "1.23E+03"},
        CompositeCase{"G2Int", [] { return Format("{0:G2}", 1234); }, "1.2E+03"},
        CompositeCase{"RightAlign", [] { return Format("[{0,5}]", 42); }, "[   42]"},
        CompositeCase{"LeftAlignFormat", [] { return Format("[{0,-5:F1}]", 2.25); }, "[2.3  ]"},
        CompositeCase{"NarrowAlign", [] { return Format("[{0,2}]", "long"); }, "[long]"},
        CompositeCase{"Braces", [] { return Format("{{{0}}}", 7); }, "{7}"},
        CompositeCase{"OnlyBraces", [] { return Format("{{}}"); }, "{}"},
        CompositeCase{"ToStringMember", [] { return Format("<{0}>", Named{}); }, "<named>"},
        CompositeCase{"FreeToText",
                      [] {
                          return Format("{0}", demo::Vec{1.5F, -2.0F});
                      },
                      "(1.5, -2)"},
        CompositeCase{"NullCString", [] { return Format("[{0}]", static_cast<const char*>(nullptr)); }, "[]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompositeFormat, MalformedTextsThrow) {
    // The argument 1 satisfies index 0, so these fail for their syntax: an unclosed or stray
    // brace, an index or width that is no number, or braces nested in a specifier.
    for (const char* bad : {"{0", "{0}}", "}", "{", "{a}", "{0:N2", "{0,}", "{0,x}", "{-1}", "{0:{1}}"}) {
        EXPECT_THROW(static_cast<void>(Format(bad, 1)), std::invalid_argument) << bad;
    }
    // An index past the last argument throws too, instead of leaving the item in the text or
    // writing nothing.
    EXPECT_THROW(static_cast<void>(Format("{1}", 1)), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(Format("{0}")), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(Format("{0:Z}", 1.0)), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(Format("{0:D}", 1.5)), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(Format("{0:0.0E+0}", 1.5)), std::invalid_argument);
    // D goes by the value and not by the type: 3.0 has no fraction and is accepted, while 1.5
    // above throws.
    EXPECT_EQ(Format("{0:D}", 3.0), "3");
}

TEST(CommaCulture, WritersUseTheCurrentSeparators) {
    // The scope needs a name. An unnamed temporary would restore the old culture at the end of
    // this statement, before the checks.
    const CultureScope scope(Culture::FromName("de-DE"));
    EXPECT_EQ(ToText(1.5F), "1,5");
    EXPECT_EQ(ToText(-0.125), "-0,125");
    EXPECT_EQ(ToText(12345678.0F), "1,234568E+07");
    EXPECT_EQ(ToText(42), "42");
    EXPECT_EQ(Format("{0} {1}", 1.5F, 2.25F), "1,5 2,25");
    EXPECT_EQ(Format("{0:N2}", 1234.5), "1.234,50");
    // The pattern itself keeps '.' as its decimal mark in any culture; just the output takes the
    // comma.
    EXPECT_EQ(Format("{0:0.0}", 59.94F), "59,9");
    // An explicit culture wins over the current one.
    EXPECT_EQ(FormatNumber(1234.5, "N1", Culture::Invariant()), "1,234.5");
}

TEST(CultureNames, KnownAndUnknown) {
    EXPECT_EQ(Culture::Current().decimalSeparator, '.');
    EXPECT_EQ(Culture::FromName("en-US").decimalSeparator, '.');
    EXPECT_EQ(Culture::FromName("de-DE").groupSeparator, '.');
    EXPECT_EQ(Culture::Invariant().name, "");
    // An unknown name throws, so a mistyped culture cannot pass silently for the invariant one.
    EXPECT_THROW(static_cast<void>(Culture::FromName("xx-YY")), std::invalid_argument);
}

struct ParseCase {
    const char* text;
    bool ok;
    // Compared only when ok is true; the failing rows put 0 here as a filler.
    float value;
};

class FloatParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FloatParse, FollowsEnUsRulesWithoutExponent) {
    const ParseCase& c = GetParam();
    // A marker that no row expects as a result. If a failed parse wrote to its output, the second
    // check below would see it.
    float value = 777.0F;
    EXPECT_EQ(TryParseFloatInvariant(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 777.0F) << c.text;
}

// A sign may lead or trail, but not both, and no space may stand between it and the digits.
// 16777217 is 2^24 + 1, which a float cannot hold, and the tie goes to the even neighbour
// 16777216. A value too small for a float succeeds as 0, while one above the largest float fails.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatParse,
    ::testing::Values(ParseCase{"1.5", true, 1.5F}, ParseCase{"  -2.25\t", true, -2.25F}, ParseCase{"+3", true, 3.0F},
                      ParseCase{"3-", true, -3.0F}, ParseCase{".5", true, 0.5F}, ParseCase{"5.", true, 5.0F},
                      ParseCase{"$1.5", true, 1.5F}, ParseCase{"-$2", true, -2.0F}, ParseCase{"0.1", true, 0.1F},
                      ParseCase{"16777217", true, 16777216.0F},
                      ParseCase{"0.00000000000000000000000000000000000000000000000001", true, 0.0F},
                      ParseCase{"1,5", false, 0}, ParseCase{"1,000.5", false, 0}, ParseCase{"1e5", false, 0},
                      ParseCase{"1E-05", false, 0}, ParseCase{"", false, 0}, ParseCase{"   ", false, 0},
                      ParseCase{".", false, 0}, ParseCase{"-", false, 0}, ParseCase{"1.2.3", false, 0},
                      ParseCase{"(1)", false, 0}, ParseCase{"+-1", false, 0}, ParseCase{"-1-", false, 0},
                      ParseCase{"0x10", false, 0}, ParseCase{"NaN", false, 0}, ParseCase{"Infinity", false, 0},
                      ParseCase{"1 000", false, 0}, ParseCase{"- 1", false, 0},
                      ParseCase{"1000000000000000000000000000000000000000", false, 0}));

// Zero and negative zero compare equal, so the sign needs signbit. The parser keeps it, although
// ToText drops it when writing.
TEST(FloatParse, NegativeZeroKeepsItsSign) {
    float value = 1.0F;
    ASSERT_TRUE(TryParseFloatInvariant("-0", value));
    EXPECT_TRUE(std::signbit(value));
}

TEST(IntParse, DecimalWithSignAndWhiteSpace) {
    std::int32_t i = 0;
    EXPECT_TRUE(TryParseIntInvariant(" 42 ", i));
    EXPECT_EQ(i, 42);
    EXPECT_TRUE(TryParseIntInvariant("-2147483648", i));
    EXPECT_EQ(i, std::numeric_limits<std::int32_t>::min());
    std::int64_t l = 0;
    EXPECT_TRUE(TryParseIntInvariant("+9223372036854775807", l));
    EXPECT_EQ(l, std::numeric_limits<std::int64_t>::max());
    for (const char* bad : {"2147483648", "1.0", "", "4 2", "- 1", "1,000", "0x1", "+"}) {
        EXPECT_FALSE(TryParseIntInvariant(bad, i)) << bad;
        // ParseIntInvariant answers 0 for bad text, which looks the same as a parsed "0"; a caller
        // that must tell them apart needs the Try form. 2147483648, one above the largest value,
        // fails rather than wrapping round.
        EXPECT_EQ(ParseIntInvariant(bad), 0) << bad;
    }
    EXPECT_EQ(ParseIntInvariant("-17"), -17);
}

TEST(ProcessLocale, DoesNotChangeNumberTexts) {
    // A null locale only queries. The result is copied because a later setlocale call may
    // overwrite the string it points to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    // C functions such as printf would write "1,5" under this locale. The writers and the parser
    // must go on using the point.
    EXPECT_EQ(ToText(1.5F), "1.5");
    EXPECT_EQ(ToText(0.25), "0.25");
    EXPECT_EQ(FormatNumber(1234.5, "N1", Culture::Invariant()), "1,234.5");
    float value = 0.0F;
    EXPECT_TRUE(TryParseFloatInvariant("1.5", value));
    EXPECT_EQ(value, 1.5F);
    // Only an explicit request takes the process's convention.
    EXPECT_EQ(Culture::FromProcessLocale().decimalSeparator, ',');
    EXPECT_EQ(Culture::FromProcessLocale().name, "de-DE");
    // The locale belongs to the whole process, so it must be put back for later tests. The checks
    // above are EXPECTs, which let the test run on to this line after a failure; an ASSERT would
    // return early.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
