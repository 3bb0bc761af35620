/*
 * Supplies the behaviour that JSON nodes fall back on. Structural operations do nothing or return
 * null, so a plain value can be treated like a container without failing. A value is kept as text
 * only: typed getters parse what Value returns and typed setters format through SetValue, so a
 * subclass that overrides those two redirects the conversions as well. The text helpers at the end
 * serve the writers.
 */
#include "framework/json/HoxJSONItem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/extensions/ColorExtension.h"
#include "framework/extensions/StringExtension.h"
#include "framework/json/HoxJSONData.h"
#include "platform/text/TextFormat.h"

namespace Hoxmire {

namespace {

const std::string EmptyText;

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Parses with a comma accepted as the decimal separator, and gives 0 when the text is not a
// number. "1,5" reads as 1.5, and "1,234" as 1.234, not as a thousand. The text is copied only if
// it contains a comma.
template <class F, bool (*Parse)(std::string_view, F&)>
F ParseNumber(std::string_view text) {
    F value = 0;
    if (text.find(',') == std::string_view::npos) return Parse(text, value) ? value : F(0);
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), ',', '.');
    return Parse(copy, value) ? value : F(0);
}

// Split at every blank (empty pieces kept), components through ParseFloat.
template <std::size_t N>
bool ReadComponents(std::string_view text, float (&out)[N]) {
    // Two blanks in a row shift the components: "1  2" splits into "1", "" and "2", so the second
    // component comes from the empty piece. Pieces beyond N are ignored.
    const std::vector<std::string_view> pieces = StringExtension::Split(text, ' ');
    if (pieces.size() < N) return false;
    for (std::size_t i = 0; i < N; ++i) out[i] = HoxJSONItem::ParseFloat(pieces[i]);
    return true;
}

}  // namespace

// --- structure: the base offers nothing -------------------------------------------------------

void HoxJSONItem::Add(HoxJSONNode aItem) { Add("", std::move(aItem)); }
// Wraps the text in a value node and passes it to the overload that takes a node, so a container
// that overrides that one receives texts too.
void HoxJSONItem::Add(std::string_view aKey, std::string_view aValue) {
    Add(aKey, HoxJSONNode::Make<HoxJSONData>(aValue));
}
// The item is dropped without an error, so adding to a plain value leaves it as it was.
void HoxJSONItem::Add(std::string_view, HoxJSONNode) {}
HoxJSONNode HoxJSONItem::Remove(std::string_view) { return nullptr; }
HoxJSONNode HoxJSONItem::Remove(int) { return nullptr; }
HoxJSONNode HoxJSONItem::RemoveItem(const HoxJSONNode&) { return nullptr; }
// Null, not a placeholder: indexing into a plain value cannot create members.
HoxJSONNode HoxJSONItem::GetMember(std::string_view, const HoxJSONNode&) { return nullptr; }
HoxJSONNode HoxJSONItem::GetElement(int, const HoxJSONNode&) { return nullptr; }
void HoxJSONItem::SetMember(std::string_view, HoxJSONNode) {}
void HoxJSONItem::SetElement(int, HoxJSONNode) {}
HoxJSONNode HoxJSONItem::AsArray(const HoxJSONNode&) { return nullptr; }
HoxJSONNode HoxJSONItem::AsObject(const HoxJSONNode&) { return nullptr; }
std::vector<HoxJSONNode> HoxJSONItem::Children() const { return {}; }

// The virtual writer appends to a single string, so nested nodes need no intermediate texts.
std::string HoxJSONItem::ToString() const {
    std::string out;
    WriteCompact(out);
    return out;
}

std::string HoxJSONItem::Export(std::string_view aPrefix) const {
    std::string out;
    // A working copy, because the writers take the prefix by mutable reference.
    std::string prefix(aPrefix);
    WriteExport(out, prefix);
    return out;
}

void HoxJSONItem::WriteCompact(std::string& out) const { out += "HoxJSONItem"; }
void HoxJSONItem::WriteExport(std::string& out, std::string&) const { out += "HoxJSONItem"; }
void HoxJSONItem::Serialize(HoxBinaryWriter&) const {}

// --- value conversions ------------------------------------------------------------------------

const std::string& HoxJSONItem::Value() { return _value; }
void HoxJSONItem::SetValue(std::string aValue) { _value = std::move(aValue); }

// The text is parsed again on each call; no number is cached.
std::int32_t HoxJSONItem::AsInt() { return Engine::ParseIntInvariant(Value()); }
void HoxJSONItem::SetAsInt(std::int32_t aValue) { SetValue(Engine::ToText(aValue)); }
float HoxJSONItem::AsFloat() { return ParseFloat(Value()); }
void HoxJSONItem::SetAsFloat(float aValue) { SetValue(Engine::ToText(aValue)); }
double HoxJSONItem::AsDouble() { return ParseDouble(Value()); }
void HoxJSONItem::SetAsDouble(double aValue) { SetValue(Engine::ToText(aValue)); }

bool HoxJSONItem::AsBool() {
    const std::string_view text = TrimBlanks(Value());
    // Setting bit 0x20 lowers an ASCII capital ('T' 0x54 becomes 't' 0x74), so " TRUE " is true.
    // Anything else, including "1" and "yes", is false.
    return text.size() == 4 && (text[0] | 0x20) == 't' && (text[1] | 0x20) == 'r' && (text[2] | 0x20) == 'u' &&
           (text[3] | 0x20) == 'e';
}
// Spelled with a capital because the binary writer gives the boolean tag only to exactly "True" or
// "False".
void HoxJSONItem::SetAsBool(bool aValue) { SetValue(aValue ? "True" : "False"); }

Engine::Vector2 HoxJSONItem::AsVector2() {
    float c[2];
    // The array is uninitialized until ReadComponents succeeds, so it is used only in that branch.
    // Fewer than two pieces give the default vector.
    return ReadComponents(Value(), c) ? Engine::Vector2{c[0], c[1]} : Engine::Vector2{};
}
void HoxJSONItem::SetAsVector2(Engine::Vector2 aValue) {
    // A single space between components is what ReadComponents splits at.
    SetValue(Engine::ToText(aValue.x) + " " + Engine::ToText(aValue.y));
}

Engine::Vector3 HoxJSONItem::AsVector3() {
    float c[3];
    return ReadComponents(Value(), c) ? Engine::Vector3{c[0], c[1], c[2]} : Engine::Vector3{};
}
void HoxJSONItem::SetAsVector3(Engine::Vector3 aValue) {
    SetValue(Engine::ToText(aValue.x) + " " + Engine::ToText(aValue.y) + " " + Engine::ToText(aValue.z));
}

Engine::Quaternion HoxJSONItem::AsQuaternion() {
    float c[4];
    // Falls back to the identity, meaning no rotation, since an all-zero quaternion is not a
    // rotation.
    return ReadComponents(Value(), c) ? Engine::Quaternion{c[0], c[1], c[2], c[3]} : Engine::Quaternion::Identity();
}
void HoxJSONItem::SetAsQuaternion(Engine::Quaternion aValue) {
    SetValue(Engine::ToText(aValue.x) + " " + Engine::ToText(aValue.y) + " " + Engine::ToText(aValue.z) + " " +
             Engine::ToText(aValue.w));
}

Engine::Color HoxJSONItem::AsColor() {
    const std::string& text = Value();
    // A quick filter on shape only: "red" gives the default color at once, while any text of six
    // or eight characters goes on to ToColor.
    const bool hexForm = text.find('#') != std::string::npos || text.size() == 6 || text.size() == 8;
    if (!hexForm) return Engine::Color{};
    try {
        return ColorExtension::ToColor(text);
    } catch (const std::invalid_argument&) {
        // A text that passed the filter but is refused by ToColor also reads as the default color.
        return Engine::Color{};
    }
}
void HoxJSONItem::SetAsColor(Engine::Color aValue) { SetValue(ColorExtension::ToHex(aValue, true)); }

// --- texts ------------------------------------------------------------------------------------

void HoxJSONItem::AppendEscaped(std::string& out, std::string_view aText) {
    // Marks the first character not yet copied. Plain runs are appended whole: for a"b the loop
    // appends a, then the escaped quote, and moves start to 2, leaving b for the last append.
    std::size_t start = 0;
    for (std::size_t i = 0; i < aText.size(); ++i) {
        const char c = aText[i];
        const char* escape = nullptr;
        switch (c) {
            case '\b': escape = "\\b"; break;
            case '\t': escape = "\\t"; break;
            case '\n': escape = "\\n"; break;
            case '\f': escape = "\\f"; break;
            case '\r': escape = "\\r"; break;
            case '"': escape = "\\\""; break;
            case '\\': escape = "\\\\"; break;
            // Skips the copying below. Other control characters and the bytes of multi-byte UTF-8
            // text pass through unchanged.
            default: continue;
        }
        out.append(aText.data() + start, i - start);
        out += escape;
        start = i + 1;
    }
    // Copies the rest after the last escape, which is the whole text when nothing needed escaping.
    out.append(aText.data() + start, aText.size() - start);
}

std::string HoxJSONItem::Escape(std::string_view aText) {
    std::string out;
    out.reserve(aText.size());
    AppendEscaped(out, aText);
    return out;
}

float HoxJSONItem::ParseFloat(std::string_view aText) {
    return ParseNumber<float, &Engine::TryParseFloatInvariant>(aText);
}

double HoxJSONItem::ParseDouble(std::string_view aText) {
    return ParseNumber<double, &Engine::TryParseDoubleInvariant>(aText);
}

// True only for the exact text an int32 prints as, so converting to a number and back loses
// nothing. The writers rely on this to leave out quotes and to choose the integer tag.
bool HoxJSONItem::IsCanonicalInt(std::string_view aText) noexcept {
    std::size_t i = 0;
    const bool negative = !aText.empty() && aText[0] == '-';
    if (negative) i = 1;
    const std::size_t digits = aText.size() - i;
    // Refuses an empty text and a lone minus sign. The limit of ten digits also keeps the 64-bit
    // sum below from overflowing.
    if (digits == 0 || digits > 10) return false;
    // "0" passes, while "05" and "-0" are refused because they would come back as "5" and "0".
    if (aText[i] == '0') return digits == 1 && !negative;
    std::int64_t value = 0;
    for (; i < aText.size(); ++i) {
        const char c = aText[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // The negative range reaches one further: "-2147483648" passes and "2147483648" does not.
    return negative ? value <= 2147483648LL : value <= 2147483647LL;
}

}  // namespace Hoxmire
