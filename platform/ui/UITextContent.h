#pragma once
// The text of a toolkit label or an engine-UI text: markup, the characters it yields, and the
// per-character colour, scale and offset that text effects animate.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/UIDrawItem.h"
#include "platform/math/Vector2.h"

namespace Engine {

// Markup understood in a text. Anything that looks like a tag but is not one stays text.
//   Toolkit  [RRGGBB] / [RRGGBBAA] colour the characters after it, [-] returns to the colour
//            before; [b] [/b] [i] [/i] [u] [/u] [s] [/s] are dropped.
//   Engine   <color=#RRGGBB(AA)> ... </color> (nesting), <sprite=N> an inline sprite (one
//            character), <b> </b> <i> </i> <u> </u> <size=..> </size> are dropped.
enum class UIMarkup { None, Toolkit, Engine };

class UITextContent {
public:
    struct Char {
        std::string text;    // one UTF-8 code point ("\n" included); empty for an inline sprite
        std::string sprite;  // inline sprite name
        bool hasColor = false;
        Color color;  // the markup's colour when hasColor
    };

    explicit UITextContent(UIMarkup markup = UIMarkup::None) : _markup(markup) {}

    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text);
    [[nodiscard]] UIMarkup Markup() const { return _markup; }
    void SetMarkup(UIMarkup markup);
    // Names of the inline sprites <sprite=N> refers to, by N. An index outside the list gives a
    // sprite with an empty name (drawn as nothing).
    void SetSpriteNames(std::vector<std::string> names);

    // Characters after the markup is applied; every code point counts, spaces and line breaks
    // included, and each inline sprite counts as one.
    [[nodiscard]] const std::vector<Char>& Characters() const;
    [[nodiscard]] int CharacterCount() const { return static_cast<int>(Characters().size()); }
    // The characters' text, without markup and without inline sprites.
    [[nodiscard]] std::string PlainText() const;

    // Per-character effects by character index; indexes outside the text are ignored. They stay
    // when the text changes (an animator owns them) until reset.
    void SetCharacterColor(int index, Color color);
    void SetCharacterScale(int index, float scale);
    void SetCharacterOffset(int index, Vector2 offset);  // text units, y up
    [[nodiscard]] Color CharacterColor(int index, Color base) const;
    [[nodiscard]] float CharacterScale(int index) const;
    [[nodiscard]] Vector2 CharacterOffset(int index) const;
    void ResetCharacterEffects() { _effects.clear(); }
    [[nodiscard]] bool HasCharacterEffects() const;

    // Size estimate in text units: the longest line's character count x 0.55 x fontSize wide,
    // the line count x fontSize high (0 x 0 for an empty text).
    [[nodiscard]] Vector2 PrintedSize(float fontSize) const;

    // Fills the text part of a draw item: plain text and one glyph per character with its final
    // colour (effect colour, else markup colour, else base; alpha x inheritedAlpha), scale and
    // offset converted to pixels.
    void FillDrawItem(UIDrawItem& item, Color base, float inheritedAlpha, float pixelsPerUnit) const;

private:
    struct Effect {
        bool hasColor = false;
        Color color;
        float scale = 1;
        Vector2 offset;
    };
    Effect& EffectAt(int index);
    void Parse() const;

    std::string _text;
    UIMarkup _markup;
    std::vector<std::string> _spriteNames;
    std::vector<Effect> _effects;
    mutable bool _parsed = false;
    mutable std::vector<Char> _chars;
};

}  // namespace Engine
