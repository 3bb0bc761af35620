/*
 * Turns a raw string into a list of characters by applying one of the two markup dialects, then
 * combines that list with per-character effects to give sizes, colours and glyphs. The setters
 * only store their input and clear _parsed; the first read through Characters() runs Parse, and
 * later reads share its result. Effects sit in a separate list matched by index, so a new parse
 * leaves them alone. FillDrawItem is where both lists meet.
 */
#include "platform/ui/UITextContent.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace Engine {

namespace {

// Returns -1 for a character that is no hex digit, which ParseHexColor uses to turn the whole tag
// down.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so a six-digit colour is opaque. "FF8000" gives 255/255 = 1, 128/255 =
    // about 0.5 and 0, and the fourth channel is left as it is.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Reads the UTF-8 sequence length from the high bits of the first byte: 0xC3 >> 5 is 6, so two
// bytes; 0xE2 >> 4 is 0xE, so three. The following bytes are not checked.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone rather than swallowing its neighbours
}

bool IsOneOf(std::string_view tag, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), tag) != names.end();
}

// An empty string is refused as well, so that "sprite=" without a number never reaches std::stoul,
// which throws when it finds no digits.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// Setting an equal text again keeps the parsed characters, so a caller may repeat it every frame
// without a new parse.
void UITextContent::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _parsed = false;
}

void UITextContent::SetMarkup(UIMarkup markup) {
    _markup = markup;
    _parsed = false;
}

void UITextContent::SetSpriteNames(std::vector<std::string> names) {
    _spriteNames = std::move(names);
    _parsed = false;
}

// The reference points at the cached list, whose elements are replaced by the first read after a
// setter has cleared _parsed. Don't hold on to it across such a change.
const std::vector<UITextContent::Char>& UITextContent::Characters() const {
    if (!_parsed) Parse();
    return _chars;
}

// Runs from const readers, hence the mutable cache. Each pass of the loop either consumes a whole
// recognised tag and continues, or falls through to the end and takes one code point as text. An
// unclosed or unknown tag therefore loses nothing: its bracket becomes a character and scanning
// resumes just after it.
void UITextContent::Parse() const {
    _chars.clear();
    std::vector<Color> colors;  // the colour stack of the markup
    const std::string_view s = _text;
    std::size_t i = 0;
    auto push = [&](std::string text, std::string sprite) {
        Char c;
        c.text = std::move(text);
        c.sprite = std::move(sprite);
        // The innermost open colour is copied into the character, so popping the stack later does
        // not affect it. With an empty stack hasColor stays false and the base colour applies at
        // draw time.
        if (!colors.empty()) {
            c.hasColor = true;
            c.color = colors.back();
        }
        _chars.push_back(std::move(c));
    };
    while (i < s.size()) {
        if (_markup == UIMarkup::Toolkit && s[i] == '[') {
            const std::size_t close = s.find(']', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = s.substr(i + 1, close - i - 1);
                if (tag == "-") {
                    // A closing tag with no colour open is still dropped from the text, but there
                    // is nothing to pop.
                    if (!colors.empty()) colors.pop_back();
                    i = close + 1;
                    continue;
                }
                if (IsOneOf(tag, {"b", "/b", "i", "/i", "u", "/u", "s", "/s"})) {
                    i = close + 1;
                    continue;
                }
                if (auto color = ParseHexColor(tag)) {
                    colors.push_back(*color);
                    i = close + 1;
                    continue;
                }
            }
        } else if (_markup == UIMarkup::Engine && s[i] == '<') {
            const std::size_t close = s.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = s.substr(i + 1, close - i - 1);
                if (IsOneOf(tag, {"b", "/b", "i", "/i", "u", "/u", "/size"}) || tag.starts_with("size=")) {
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    if (!colors.empty()) colors.pop_back();
                    i = close + 1;
                    continue;
                }
                if (tag.starts_with("color=#")) {
                    // "color=#" is seven characters long, so the digits start at 7. If they don't
                    // parse, the tag is left as text.
                    if (auto color = ParseHexColor(tag.substr(7))) {
                        colors.push_back(*color);
                        i = close + 1;
                        continue;
                    }
                }
                if (tag.starts_with("sprite=") && AllDigits(tag.substr(7))) {
                    const auto index = static_cast<std::size_t>(std::stoul(std::string(tag.substr(7))));
                    // The sprite is pushed with empty text. PlainText thus skips it, while it
                    // still takes up one character index for effects and for PrintedSize.
                    push({}, index < _spriteNames.size() ? _spriteNames[index] : std::string());
                    i = close + 1;
                    continue;
                }
            }
        }
        // A sequence cut off by the end of the string yields just the bytes that are left, so i
        // never passes s.size().
        const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(s[i])), s.size() - i);
        push(std::string(s.substr(i, n)), {});
        i += n;
    }
    _parsed = true;
}

std::string UITextContent::PlainText() const {
    std::string out;
    for (const Char& c : Characters()) out += c.text;
    return out;
}

// Grows the list on demand with neutral entries (no colour, scale 1, no offset): setting index 5
// on an empty list creates 0 to 5. Callers must rule out negative indexes first, and the reference
// lasts only until the list next grows or is cleared.
UITextContent::Effect& UITextContent::EffectAt(int index) {
    if (static_cast<std::size_t>(index) >= _effects.size()) _effects.resize(static_cast<std::size_t>(index) + 1);
    return _effects[static_cast<std::size_t>(index)];
}

void UITextContent::SetCharacterColor(int index, Color color) {
    if (index < 0 || index >= CharacterCount()) return;
    Effect& e = EffectAt(index);
    e.hasColor = true;
    e.color = color;
}

void UITextContent::SetCharacterScale(int index, float scale) {
    if (index < 0 || index >= CharacterCount()) return;
    EffectAt(index).scale = scale;
}

void UITextContent::SetCharacterOffset(int index, Vector2 offset) {
    if (index < 0 || index >= CharacterCount()) return;
    EffectAt(index).offset = offset;
}

// An effect colour wins outright and ignores the base, alpha included. A markup colour keeps its
// own RGB but is faded by the base: markup alpha 0.5 with base alpha 0.4 gives 0.2.
Color UITextContent::CharacterColor(int index, Color base) const {
    const auto& chars = Characters();
    if (index < 0 || index >= static_cast<int>(chars.size())) return base;
    const auto i = static_cast<std::size_t>(index);
    if (i < _effects.size() && _effects[i].hasColor) return _effects[i].color;
    if (chars[i].hasColor) {
        Color c = chars[i].color;
        c.a *= base.a;
        return c;
    }
    return base;
}

float UITextContent::CharacterScale(int index) const {
    const auto i = static_cast<std::size_t>(index);
    // The effect list may be shorter than the text, as it reaches only to the highest index ever
    // set; characters past its end get the neutral value.
    return index >= 0 && i < _effects.size() ? _effects[i].scale : 1.0f;
}

Vector2 UITextContent::CharacterOffset(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < _effects.size() ? _effects[i].offset : Vector2{};
}

bool UITextContent::HasCharacterEffects() const {
    const int count = CharacterCount();
    // Effects outlive a change of text, so the loop also stops at the character count: an effect
    // left at index 7 does not count for a text of three characters.
    for (std::size_t i = 0; i < _effects.size() && static_cast<int>(i) < count; ++i) {
        const Effect& e = _effects[i];
        if (e.hasColor || e.scale != 1.0f || e.offset.x != 0.0f || e.offset.y != 0.0f) return true;
    }
    return false;
}

Vector2 UITextContent::PrintedSize(float fontSize) const {
    int lines = 0, longest = 0, current = 0;
    bool any = false;
    for (const Char& c : Characters()) {
        any = true;
        if (c.text == "\n") {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else {
            ++current;
        }
    }
    if (!any) return {0, 0};
    // The last line has no line break after it and is counted here. "ab\nabc" at size 20 has two
    // lines, the longest of three characters, giving 33 x 40; a trailing line break adds an empty
    // line.
    ++lines;
    longest = std::max(longest, current);
    return {static_cast<float>(longest) * 0.55f * fontSize, static_cast<float>(lines) * fontSize};
}

void UITextContent::FillDrawItem(UIDrawItem& item, Color base, float inheritedAlpha, float pixelsPerUnit) const {
    item.kind = UIDrawItem::Kind::Text;
    item.text = PlainText();
    item.glyphs.clear();
    const auto& chars = Characters();
    // Starts from the effect list alone; the loop below also raises it for markup colours and
    // inline sprites, which item.text cannot express.
    bool effects = HasCharacterEffects();
    item.glyphs.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const int index = static_cast<int>(i);
        UIGlyph g;
        g.text = chars[i].text;
        g.sprite = chars[i].sprite;
        g.color = CharacterColor(index, base);
        // Inherited alpha is applied last, so it fades effect colours too, although CharacterColor
        // keeps the base alpha out of those.
        g.color.a *= inheritedAlpha;
        g.scale = CharacterScale(index);
        const Vector2 offset = CharacterOffset(index);
        g.offset = {offset.x * pixelsPerUnit, offset.y * pixelsPerUnit};
        if (chars[i].hasColor || g.text.empty()) effects = true;
        item.glyphs.push_back(std::move(g));
    }
    item.glyphEffects = effects;
}

}  // namespace Engine
