/*
 * Formats numbers by one-letter standard formats or placeholder patterns, fills composite strings
 * such as "{0,6:F1}", and parses numbers from text. A finite floating value becomes a Decimal, a
 * digit string with a point position, so rounding, scaling and grouping work on decimal digits.
 * FormatInteger and FormatFloating settle the D, X and non-finite cases first and hand the rest to
 * FormatDecimal, which picks a standard layout or CustomFormat. The sign travels apart from the
 * magnitude, and Signed restores it once the rounded text is known. Bad formats throw
 * std::invalid_argument, while failed parses give false or, from ParseIntInvariant, zero.
 */
#include "platform/text/TextFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace {

// A non-negative decimal number as digits and a point position: value = 0.digits * 10^point.
// digits has no leading or trailing zeros; zero is the empty digit string.
struct Decimal {
    // 1200 is "12" with point 4, 1.5 is "15" with point 1, and 0.05 is "5" with point -1.
    std::string digits;
    int point = 0;

    [[nodiscard]] bool IsZero() const { return digits.empty(); }
    // The digit at index i of the digit string, '0' outside it.
    [[nodiscard]] char At(int i) const {
        // Positions outside the string are genuine zeros of the number, so callers may read past
        // either end: for "12" with point 4, indexes 2 and 3 supply the last two digits of 1200.
        return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    }
};

// Restores the Decimal invariant after digits were set or rounded. Dropping a leading zero lowers
// point by one, while dropping a trailing zero leaves it alone: "00120" with point 5 becomes "12"
// with point 3, still 120. All zeros become the empty string with point 0.
void Normalise(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// The exact decimal expansion of a finite double's magnitude (a double has at most 767
// significant decimal digits, so this precision never rounds).
Decimal ExactDecimal(double value) {
    // One digit, the point, 767 digits and an exponent of at most five characters come to 774, so
    // the conversion fits and its error code needs no check.
    char buffer[800];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 767);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    Decimal d;
    d.digits.reserve(e);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            d.digits.push_back(text[i]);
        }
    }
    int exponent = 0;
    const char* expBegin = text.data() + e + 1;
    // from_chars takes a minus sign but not a plus sign, so the plus of "e+05" has to be skipped.
    if (*expBegin == '+') {
        ++expBegin;
    }
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    // Scientific text has one digit before the point and Decimal has none, hence the extra one:
    // "1.5e+00" gives "15" with point 1.
    d.point = exponent + 1;
    Normalise(d);
    return d;
}

Decimal DecimalFromInteger(std::uint64_t magnitude) {
    Decimal d;
    d.digits = std::to_string(magnitude);
    // The point is taken from the full length, before Normalise strips trailing zeros; the other
    // way round 1200 would turn into 12.
    d.point = static_cast<int>(d.digits.size());
    Normalise(d);
    return d;
}

// Keeps the first `keep` digits of the digit string, rounding half away from zero. Because the
// digits are exact, "next digit >= 5" is exactly "half or more".
void RoundAtIndex(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    // The cut lies at least one place left of the first digit, so the value is below a tenth of
    // the last kept unit and becomes zero: 0.004 to one fraction digit has keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    // keep may be 0, when the first digit alone decides: 0.6 to no fraction digits has "6" with
    // point 0, rounds up with nothing left to increment, and the carry branch makes it "1" with
    // point 1.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carries through nines. 9.96 to one fraction digit keeps "99", which turns to "00"; the
        // inserted 1 and raised point make "100" with point 2, or 10.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    Normalise(d);
}

void RoundSignificant(Decimal& d, int count) { RoundAtIndex(d, count); }
void RoundFraction(Decimal& d, int fractionDigits) {
    if (!d.IsZero()) {
        // The digits before the point plus the wanted fraction digits; a negative point lowers the
        // count, since those leading fraction zeros aren't stored.
        RoundAtIndex(d, d.point + fractionDigits);
    }
}

// The magnitude rounded (half away from zero) to `precision` significant digits, as
// RoundSignificant(ExactDecimal(value), precision) gives it, without the full expansion: ten more
// correctly rounded digits decide the rounding unless they sit right at a half, where only the
// exact digits can tell.
Decimal RoundedDecimal(double value, int precision) {
    // With precision 15 this asks for 25 digits, so the buffer has ample room for them, the point
    // and the exponent.
    constexpr int Guard = 10;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      precision + Guard - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    std::string digits;
    digits.reserve(e);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            digits.push_back(text[i]);
        }
    }
    const std::string_view tail = std::string_view(digits).substr(static_cast<std::size_t>(precision));
    // A tail of 5000000000 may itself have been rounded up from just under a half, in which case
    // rounding it again would go up wrongly. 4999999999 is sent the same way, and any other tail
    // lies clearly on one side.
    if (tail == "5000000000" || tail == "4999999999") {
        Decimal exact = ExactDecimal(value);
        RoundSignificant(exact, precision);
        return exact;
    }
    int exponent = 0;
    const char* expBegin = text.data() + e + 1;
    if (*expBegin == '+') {
        ++expBegin;
    }
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    Decimal d;
    d.digits = std::move(digits);
    d.point = exponent + 1;
    Normalise(d);
    RoundSignificant(d, precision);
    return d;
}

// Pads with zeros up to the point, so "12" with point 4 gives "1200". The result is empty when
// point is 0 or less; callers choose whether to show "0" instead.
std::string IntegerDigits(const Decimal& d) {
    std::string out;
    for (int i = 0; i < d.point; ++i) {
        out.push_back(d.At(i));
    }
    return out;
}

std::string FractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) {
        // A negative point starts the reading before the digit string, which yields the leading
        // zeros: "5" with point -1 and count 2 gives "05".
        out.push_back(d.At(d.point + k));
    }
    return out;
}

std::string Grouped(const std::string& integer, char separator) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(integer[i]);
        const std::size_t left = n - 1 - i;
        // A separator follows a digit when the number of digits still to come is a non-zero
        // multiple of three: in 1234567 that is after the 1 (six left) and the 4 (three left).
        if (left > 0 && left % 3 == 0) {
            out.push_back(separator);
        }
    }
    return out;
}

// minDigits counts digits without the sign: 5 with minimum 2 gives "E+05", and with minimum 3
// "E+005".
std::string ExponentText(int exponent, char letter, int minDigits, bool alwaysSign) {
    std::string out(1, letter);
    if (exponent < 0) {
        out.push_back('-');
    } else if (alwaysSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    return out + digits;
}

// Fixed text (integer part or "0", then all remaining digits) of an already rounded decimal.
std::string FixedAll(const Decimal& d, const Culture& culture) {
    std::string out = d.point > 0 ? IntegerDigits(d) : "0";
    // Stored digits beyond the point. It is negative for "12" with point 4, and then no separator
    // is written.
    const int fraction = static_cast<int>(d.digits.size()) - d.point;
    if (fraction > 0) {
        out.push_back(culture.decimalSeparator);
        out += FractionDigits(d, fraction);
    }
    return out;
}

// Shows up to `precision` significant digits without trailing zeros, in fixed or exponent form.
// Rounding comes first because a carry can change the form: 999.6 with precision 3 becomes 1000,
// whose exponent 3 is no longer below the precision, so the result is "1E+03".
std::string General(Decimal d, int precision, char exponentLetter, const Culture& culture) {
    RoundSignificant(d, precision);
    if (d.IsZero()) {
        return "0";
    }
    const int exponent = d.point - 1;
    // 0.0001 (exponent -4) stays fixed and 0.00001 becomes "1E-05". On the upper side, a number
    // with more integer digits than the precision takes the exponent form.
    if (exponent > -5 && exponent < precision) {
        return FixedAll(d, culture);
    }
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) {
        out.push_back(culture.decimalSeparator);
        out.append(d.digits, 1);
    }
    return out + ExponentText(exponent, exponentLetter, 2, true);
}

std::string Fixed(Decimal d, int fractionDigits, bool group, const Culture& culture) {
    // Rounding must precede the split into integer and fraction, as a carry can cross the point:
    // 9.96 with one fraction digit is "10.0".
    RoundFraction(d, fractionDigits);
    std::string integer = d.point > 0 ? IntegerDigits(d) : "0";
    std::string out = group ? Grouped(integer, culture.groupSeparator) : integer;
    if (fractionDigits > 0) {
        out.push_back(culture.decimalSeparator);
        out += FractionDigits(d, fractionDigits);
    }
    return out;
}

std::string Scientific(Decimal d, int fractionDigits, char letter, const Culture& culture) {
    // One digit stands before the point, so 12345 with two fraction digits keeps three digits and
    // gives "1.23E+004".
    RoundSignificant(d, fractionDigits + 1);
    // Zero has point 0, which would otherwise come out as exponent -1.
    const int exponent = d.IsZero() ? 0 : d.point - 1;
    std::string out(1, d.At(0));
    if (fractionDigits > 0) {
        out.push_back(culture.decimalSeparator);
        for (int i = 1; i <= fractionDigits; ++i) {
            out.push_back(d.At(i));
        }
    }
    return out + ExponentText(exponent, letter, 3, true);
}

// Looks at the finished text because only that shows what rounding left: -0.001 under F2 is
// "0.00", and negative zero is "0" as well.
std::string Signed(bool negative, const std::string& text) {
    // A value that rounded to zero is written without a sign.
    if (negative && text.find_first_of("123456789") != std::string::npos) {
        return "-" + text;
    }
    return text;
}

// ---- custom patterns ----

struct Pattern {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;  // placeholders from the first '0' to the point
    int fractionPlaceholders = 0;
    int minFractionDigits = 0;  // up to the last '0' after the point
    // Set by a comma between two integer placeholders, as in "#,##0"; groups are of three digits
    // wherever the comma stands.
    bool grouping = false;
    // Commas directly closing the integer part, each dividing by 1000: "0,," shows 1234567 as "1".
    int scaleThousands = 0;
    // Each percent sign multiplies by 100 and is also printed.
    int percents = 0;
};

// Splits at unquoted, unescaped ';' into at most three sections.
std::array<std::string_view, 3> Sections(std::string_view format, int& count) {
    std::array<std::string_view, 3> sections{};
    count = 0;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i <= format.size(); ++i) {
        // A pretended ';' past the end closes the last section with the same code as the others.
        const char c = i < format.size() ? format[i] : ';';
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (i < format.size() && c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        // Once three sections are filled, further separators and the text behind them are ignored.
        if (c == ';' && count < 3) {
            sections[static_cast<std::size_t>(count++)] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    return sections;
}

// First pass over a section: counts placeholders and finds scaling and grouping before any digit
// is written. It must treat quotes and backslashes as Custom does, because Custom hands out digits
// by these counts, and a quoted '0' counted here would shift them.
Pattern Analyse(std::string_view section) {
    Pattern p;
    bool afterPoint = false;
    bool seenZero = false;
    int pendingCommas = 0;  // commas after the last integer placeholder (scaling, if nothing follows)
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
            continue;
        }
        switch (c) {
            case '\'':
            case '"':
                quote = c;
                break;
            case '\\':
                ++i;
                break;
            case '0':
            case '#':
                if (afterPoint) {
                    ++p.fractionPlaceholders;
                    if (c == '0') {
                        p.minFractionDigits = p.fractionPlaceholders;
                    }
                } else {
                    // Only a later integer placeholder reveals that pending commas meant grouping;
                    // they are then cleared so that they don't scale too.
                    if (pendingCommas > 0 && p.integerPlaceholders > 0) {
                        p.grouping = true;
                    }
                    pendingCommas = 0;
                    ++p.integerPlaceholders;
                    if (c == '0') {
                        seenZero = true;
                    }
                    if (seenZero) {
                        ++p.minIntegerDigits;
                    }
                }
                break;
            case ',':
                // Commas before the first integer placeholder or after the point have no effect.
                if (!afterPoint && p.integerPlaceholders > 0) {
                    ++pendingCommas;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // The point ends the integer part, so commas still pending are scaling ones:
                    // "0,.0" shows 1500 as "1.5".
                    p.scaleThousands = pendingCommas;
                    pendingCommas = 0;
                }
                break;
            case '%':
                ++p.percents;
                break;
            case 'E':
            case 'e': {
                // Exponent patterns ("0.###E+0") are not used by the game; refuse them rather
                // than print the letter as a literal.
                std::size_t k = i + 1;
                if (k < section.size() && (section[k] == '+' || section[k] == '-')) {
                    ++k;
                }
                // An E without a zero behind it stays a literal, as in "0 EUR".
                if (k < section.size() && section[k] == '0') {
                    throw std::invalid_argument("format '" + std::string(section) +
                                                "': exponent patterns are not supported");
                }
                break;
            }
            default:
                break;
        }
    }
    // With no point in the section, the end of the section closes the integer part instead.
    if (!afterPoint) {
        p.scaleThousands = pendingCommas;
    }
    return p;
}

// Formats a magnitude by one section in two steps: it scales, rounds and pads the digits by what
// Analyse counted, then walks the section again, copying literals and dealing digits to the
// placeholders. The caller adds any sign.
std::string Custom(const Decimal& magnitude, std::string_view section, const Culture& culture) {
    const Pattern p = Analyse(section);
    Decimal d = magnitude;
    // Zero must keep point 0. Shifted by a percent sign to point 2, it would read as two integer
    // digits and "0%" would print "00%".
    if (!d.IsZero()) {
        d.point += 2 * p.percents - 3 * p.scaleThousands;
    }
    RoundFraction(d, p.fractionPlaceholders);

    // Unlike Fixed, this leaves the integer part empty below 1, and only '0' placeholders fill it:
    // 0.5 is ".5" under "#.##" and "0.5" under "0.##".
    std::string integer = d.point > 0 ? IntegerDigits(d) : "";
    if (static_cast<int>(integer.size()) < p.minIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integer.size(), '0');
    }
    std::string fraction = FractionDigits(d, p.fractionPlaceholders);
    // Trailing zeros go only down to the last '0' placeholder: 1.5 under "0.0##" starts as "500"
    // and ends as "5".
    while (static_cast<int>(fraction.size()) > p.minFractionDigits && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out;
    const int integerCount = static_cast<int>(integer.size());
    int integerPlaceholdersLeft = p.integerPlaceholders;
    int nextIntegerDigit = 0;
    std::size_t nextFractionDigit = 0;
    bool afterPoint = false;
    // Continues from where the last call stopped, so literals can stand between digits. An upTo at
    // or below the current position emits nothing, which is how unused leading '#' placeholders
    // stay blank.
    auto emitIntegerDigits = [&](int upTo) {
        // Emits integer digits up to index upTo (exclusive), with group separators.
        for (; nextIntegerDigit < upTo; ++nextIntegerDigit) {
            out.push_back(integer[static_cast<std::size_t>(nextIntegerDigit)]);
            const int left = integerCount - 1 - nextIntegerDigit;
            if (p.grouping && left > 0 && left % 3 == 0) {
                out.push_back(culture.groupSeparator);
            }
        }
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '\'':
            case '"': {
                const auto end = section.find(c, i + 1);
                const auto stop = end == std::string_view::npos ? section.size() : end;
                // Quoted text is copied whole, so '#' or '%' within it prints as itself; i is left
                // on the closing quote for the loop to step over.
                out.append(section.substr(i + 1, stop - i - 1));
                i = stop;
                break;
            }
            case '\\':
                if (i + 1 < section.size()) {
                    out.push_back(section[++i]);
                }
                break;
            case '0':
            case '#':
                if (afterPoint) {
                    // Placeholders beyond the trimmed fraction print nothing.
                    if (nextFractionDigit < fraction.size()) {
                        out.push_back(fraction[nextFractionDigit++]);
                    }
                } else {
                    // The first placeholder takes every surplus digit; each later one takes one.
                    --integerPlaceholdersLeft;
                    // Holds back one digit for each placeholder still to come: 12345 under "00-00"
                    // emits three digits at the first placeholder, then one each, giving "123-45".
                    emitIntegerDigits(integerCount - integerPlaceholdersLeft);
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // Writes the whole integer part even if no placeholder stood before the point:
                    // 12.5 under ".00" is "12.50".
                    emitIntegerDigits(integerCount);
                    // With every fraction digit trimmed, the separator goes too, so 3 under "0.##"
                    // is "3" and not "3.".
                    if (!fraction.empty()) {
                        out.push_back(culture.decimalSeparator);
                    }
                } else {
                    out.push_back(c);
                }
                break;
            case ',':
                break;
            case '%':
                out.push_back('%');
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    emitIntegerDigits(integerCount);
    return out;
}

// The second section is for negative values and replaces the minus sign: -5 under "0;(0)" is
// "(5)". If it is empty, the first section is used with the sign restored. A non-empty third
// section takes zero.
std::string CustomFormat(const Decimal& magnitude, bool negative, std::string_view format, const Culture& culture) {
    int count = 0;
    const auto sections = Sections(format, count);
    if (count >= 2 && negative) {
        const std::string_view section = sections[1].empty() ? sections[0] : sections[1];
        const std::string text = Custom(magnitude, section, culture);
        return sections[1].empty() ? Signed(true, text) : text;
    }
    if (count >= 3 && magnitude.IsZero() && !sections[2].empty()) {
        return Custom(magnitude, sections[2], culture);
    }
    return Signed(negative, Custom(magnitude, sections[0], culture));
}

struct Standard {
    char letter = 0;
    int precision = -1;  // -1: none given
};

// "X" or "X" + one or two digits; anything else is a custom pattern.
bool ParseStandard(std::string_view format, Standard& out) {
    if (format.empty()) {
        // An empty format means G without a precision.
        out = Standard{'G', -1};
        return true;
    }
    const char c = format[0];
    // Two digits at most keep the precision within 99. A lone letter is taken as a standard format
    // even if unknown, so FormatDecimal rejects it instead of printing it as a literal.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || format.size() > 3) {
        return false;
    }
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char digit : format.substr(1)) {
            if (digit < '0' || digit > '9') {
                return false;
            }
            precision = precision * 10 + (digit - '0');
        }
    }
    out = Standard{c, precision};
    return true;
}

// Must not return: FormatDecimal ends in calls to it and has no return statement after them.
[[noreturn]] void BadFormat(std::string_view format, const char* why) {
    throw std::invalid_argument("format '" + std::string(format) + "': " + why);
}

// minDigits may be -1 for "no precision", which simply adds no padding.
std::string Hex(std::uint64_t bits, bool upper, int minDigits) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string out(buffer, result.ptr);
    if (upper) {
        for (char& c : out) {
            if (c >= 'a' && c <= 'f') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
    }
    if (static_cast<int>(out.size()) < minDigits) {
        out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
    }
    return out;
}

// The formats shared by integers and floating values, on the exact magnitude.
std::string FormatDecimal(const Decimal& magnitude, bool negative, std::string_view format, const Culture& culture,
                          int defaultGeneralDigits) {
    Standard standard;
    if (!ParseStandard(format, standard)) {
        return CustomFormat(magnitude, negative, format, culture);
    }
    const int n = standard.precision;
    switch (standard.letter) {
        case 'G':
        case 'g': {
            // G0 means the same as plain G: the caller's default digit count applies.
            const int digits = n > 0 ? n : defaultGeneralDigits;
            return Signed(negative, General(magnitude, digits, standard.letter == 'G' ? 'E' : 'e', culture));
        }
        case 'F':
        case 'f':
            return Signed(negative, Fixed(magnitude, n < 0 ? 2 : n, false, culture));
        case 'N':
        case 'n':
            return Signed(negative, Fixed(magnitude, n < 0 ? 2 : n, true, culture));
        case 'P':
        case 'p': {
            Decimal scaled = magnitude;
            // Zero keeps point 0 here for the same reason as in Custom; otherwise it would print
            // as "00.00 %".
            if (!scaled.IsZero()) {
                scaled.point += 2;
            }
            return Signed(negative, Fixed(scaled, n < 0 ? 2 : n, true, culture)) + " %";
        }
        case 'E':
        case 'e':
            return Signed(negative, Scientific(magnitude, n < 0 ? 6 : n, standard.letter, culture));
        case 'D':
        case 'd':
        case 'X':
        case 'x':
            BadFormat(format, "needs an integral value");
        default:
            BadFormat(format, "unknown standard format");
    }
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

template <class Int>
std::string IntegerText(Int value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A fixed ASCII set, so trimming doesn't depend on the C locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Accepts surrounding white space, one leading sign and decimal digits, nothing else. Int must be
// signed, as the sum is built below zero. value is written only on success.
template <class Int>
bool ParseInteger(std::string_view text, Int& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    // Accumulate as a negative number so the type's minimum parses too.
    Int result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        const Int digit = static_cast<Int>(c - '0');
        // Checks before multiplying, since signed overflow is undefined. For 32 bits with
        // -214748364 so far, a digit 8 gives the limit -214748364 and passes, reaching the
        // minimum; a digit 9 gives -214748363 and is refused.
        if (result < (std::numeric_limits<Int>::min() + digit) / 10) {
            return false;
        }
        result = static_cast<Int>(result * 10 - digit);
    }
    if (!negative) {
        // The minimum has no positive counterpart, so "2147483648" fails for 32 bits where
        // "-2147483648" parses.
        if (result == std::numeric_limits<Int>::min()) {
            return false;
        }
        result = static_cast<Int>(-result);
    }
    value = result;
    return true;
}

}  // namespace

std::string ToText(float value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    // Widening a float to double is exact, so the seven digits come from the float's true value:
    // 0.1f is slightly above 0.1 and still prints "0.1".
    return Signed(std::signbit(value), General(RoundedDecimal(value, 7), 7, 'E', Culture::Current()));
}

std::string ToText(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return Signed(std::signbit(value), General(RoundedDecimal(value, 15), 15, 'E', Culture::Current()));
}

std::string ToText(int value) { return IntegerText(value); }
std::string ToText(unsigned int value) { return IntegerText(value); }
std::string ToText(long value) { return IntegerText(value); }
std::string ToText(unsigned long value) { return IntegerText(value); }
std::string ToText(long long value) { return IntegerText(value); }
std::string ToText(unsigned long long value) { return IntegerText(value); }
std::string ToText(bool value) { return value ? "True" : "False"; }

namespace detail {

// Non-finite values leave at once whatever the format, because the digit code below requires a
// finite number.
std::string FormatFloating(double value, std::string_view format, const Culture& culture, int defaultGeneralDigits) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    Standard standard;
    if (ParseStandard(format, standard) &&
        (standard.letter == 'D' || standard.letter == 'd' || standard.letter == 'X' || standard.letter == 'x')) {
        // The bound is 2^63, from which the cast to std::int64_t would be undefined. It is tested
        // on the magnitude, so -2^63 is refused as well.
        if (value != std::trunc(value) || std::fabs(value) >= 9.2233720368547758e18) {
            BadFormat(format, "needs an integral value");
        }
        // 42.0 under D5 gives "00042". Hexadecimal output is that of the 64-bit integer, so -1.0
        // under X gives sixteen F digits.
        return FormatInteger(static_cast<std::int64_t>(value), format, culture, 64);
    }
    return FormatDecimal(ExactDecimal(value), std::signbit(value), format, culture, defaultGeneralDigits);
}

}  // namespace detail

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return detail::FormatFloating(value, format, culture, 15);
}

std::string FormatInteger(std::int64_t value, std::string_view format, const Culture& culture, int bits) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest std::int64_t, whose magnitude
    // 2^63 has no signed form.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    Standard standard;
    if (ParseStandard(format, standard)) {
        const int n = standard.precision;
        switch (standard.letter) {
            case 'D':
            case 'd': {
                std::string digits = std::to_string(magnitude);
                // The width leaves out the sign: -5 under D3 is "-005".
                if (static_cast<int>(digits.size()) < n) {
                    digits.insert(0, static_cast<std::size_t>(n) - digits.size(), '0');
                }
                return negative ? "-" + digits : digits;
            }
            case 'X':
            case 'x': {
                std::uint64_t pattern = static_cast<std::uint64_t>(value);
                // Hexadecimal shows the two's complement bits cut to the given width, so -1 with
                // bits 8 under X is "FF". A width of 64 needs no mask and must not reach the
                // shift, which is undefined for a full-width count.
                if (bits > 0 && bits < 64) {
                    pattern &= (std::uint64_t{1} << bits) - 1;
                }
                return Hex(pattern, standard.letter == 'X', n);
            }
            case 'G':
            case 'g':
                // Plain G prints every digit of an integer. That is also why the final call can
                // pass 0 as the default digit count: no G without a positive precision gets there.
                if (n <= 0) {
                    return IntegerText(value);
                }
                break;
            default:
                break;
        }
    }
    return FormatDecimal(DecimalFromInteger(magnitude), negative, format, culture, 0);
}

namespace {

// Strips white space, sign and '$', checks the rest character by character, then lets from_chars
// do the conversion. The decimal point is '.' whatever the current culture, and value is written
// only on success.
template <class F>
bool TryParseFloatingInvariant(std::string_view text, F& value) {
    text = Trim(text);
    bool negative = false;
    bool haveSign = false;
    auto takeSign = [&](std::string_view& rest, bool front) {
        // One sign is taken in all, so the second one of "-5-" stays in the text and fails the
        // digit check.
        if (haveSign || rest.empty()) {
            return;
        }
        const char c = front ? rest.front() : rest.back();
        if (c == '+' || c == '-') {
            haveSign = true;
            negative = c == '-';
            front ? rest.remove_prefix(1) : rest.remove_suffix(1);
        }
    };
    auto takeCurrency = [](std::string_view& rest, bool front) {
        if (!rest.empty() && (front ? rest.front() : rest.back()) == '$') {
            front ? rest.remove_prefix(1) : rest.remove_suffix(1);
        }
    };
    // Sign and currency symbol may come in either order, before or after the digits.
    takeSign(text, true);
    takeCurrency(text, true);
    takeSign(text, true);
    takeSign(text, false);
    takeCurrency(text, false);
    takeSign(text, false);

    bool seenPoint = false;
    bool seenDigit = false;
    bool nonZeroInteger = false;
    // Lets only digits and one point through, which shuts out exponents, inner spaces, group
    // separators and the "inf" and "nan" that from_chars would accept.
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (!seenPoint && c != '0') {
                nonZeroInteger = true;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return false;
        }
    }
    if (!seenDigit) {
        return false;
    }
    F parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars gives the same error for too large and too small. A non-zero integer part
        // means at least 1, so it can only be too large and fails; otherwise the value is below 1
        // and counts as zero.
        if (nonZeroInteger) {
            return false;
        }
        parsed = 0;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

}  // namespace

bool TryParseFloatInvariant(std::string_view text, float& value) { return TryParseFloatingInvariant(text, value); }

bool TryParseDoubleInvariant(std::string_view text, double& value) { return TryParseFloatingInvariant(text, value); }

bool TryParseIntInvariant(std::string_view text, std::int32_t& value) { return ParseInteger(text, value); }

bool TryParseIntInvariant(std::string_view text, std::int64_t& value) { return ParseInteger(text, value); }

// Bad or out-of-range text gives 0, the same as a real "0"; callers that must tell them apart need
// TryParseIntInvariant.
std::int32_t ParseIntInvariant(std::string_view text) {
    std::int32_t value = 0;
    return ParseInteger(text, value) ? value : 0;
}

namespace detail {

// Copies literal text and replaces items of the form {index,width:format}, where width and format
// are optional. Doubled braces stand for one brace: "{{0}}" gives "{0}".
std::string FormatComposite(std::string_view composite, const FormatArg* args, std::size_t count) {
    std::string out;
    const std::size_t n = composite.size();
    auto fail = [&](const char* why) -> void {
        // Throws on every call, so the code after a fail() relies on the tested condition being
        // false.
        throw std::invalid_argument("composite format '" + std::string(composite) + "': " + why);
    };
    std::size_t i = 0;
    while (i < n) {
        const char c = composite[i];
        if (c == '}') {
            if (i + 1 < n && composite[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            fail("unmatched '}'");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && composite[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        std::size_t index = 0;
        const std::size_t indexStart = i;
        while (i < n && composite[i] >= '0' && composite[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(composite[i] - '0');
            // Tested after each digit, so a long run of digits can't overflow the sum; the width
            // loop does the same.
            if (index > 1000000) {
                fail("index too large");
            }
            ++i;
        }
        if (i == indexStart) {
            fail("missing argument index");
        }
        while (i < n && composite[i] == ' ') {
            ++i;
        }
        long width = 0;
        bool left = false;
        if (i < n && composite[i] == ',') {
            ++i;
            while (i < n && composite[i] == ' ') {
                ++i;
            }
            if (i < n && composite[i] == '-') {
                left = true;
                ++i;
            }
            const std::size_t widthStart = i;
            while (i < n && composite[i] >= '0' && composite[i] <= '9') {
                width = width * 10 + (composite[i] - '0');
                if (width > 1000000) {
                    fail("alignment too large");
                }
                ++i;
            }
            if (i == widthStart) {
                fail("missing alignment");
            }
            while (i < n && composite[i] == ' ') {
                ++i;
            }
        }
        std::string_view format;
        if (i < n && composite[i] == ':') {
            const std::size_t formatStart = ++i;
            // The format runs to the first '}', so a pattern inside an item can't contain braces,
            // quoted or not.
            while (i < n && composite[i] != '}') {
                if (composite[i] == '{') {
                    fail("'{' inside a format item");
                }
                ++i;
            }
            format = composite.substr(formatStart, i - formatStart);
        }
        if (i >= n || composite[i] != '}') {
            fail("unterminated format item");
        }
        ++i;
        if (index >= count) {
            fail("argument index out of range");
        }
        std::string text = args[index].write(args[index].object, format);
        // The comparison comes first because the sizes are unsigned and a longer text would wrap
        // around. Long text is kept whole, and width counts bytes: 2.5 under "{0,6:F1}" gets three
        // spaces in front.
        const auto pad =
            static_cast<std::size_t>(width) > text.size() ? static_cast<std::size_t>(width) - text.size() : 0;
        if (!left) {
            out.append(pad, ' ');
        }
        out += text;
        if (left) {
            out.append(pad, ' ');
        }
    }
    return out;
}

}  // namespace detail

}  // namespace Engine
