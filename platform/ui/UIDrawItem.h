#pragma once
// What the two UI systems (the widget toolkit under UIRoot, the engine UI under Canvas) draw, as
// plain records in screen pixels, so a front end can draw them without knowing their internals.
//
// Drawing contract
// - Coordinates are screen pixels, origin at the bottom-left, y up (as Engine::Input).
// - Items come in draw order: later items are drawn over earlier ones.
// - `rect` is the item's rectangle before `rotation`; rotate it about its centre by `rotation`
//   degrees counter-clockwise.
// - `color` is final: the component's colour with its alpha already multiplied by every alpha
//   it inherits (parent widgets and panels, or canvas groups). Items whose final alpha is 0 are
//   left out.
// - With `clipped` set, draw only inside `clip` (screen pixels, never rotated).
// - Sprites: look `sprite` up in SpriteAtlas::Default() (an unknown or empty name draws a plain
//   rectangle of `color` for images and nothing for toolkit sprites; see `drawWhenMissing`).
//   Tint the sprite's pixels by `color`. Sliced sprites keep their atlas borders unscaled and
//   stretch the centre; filled sprites show only `fillAmount` (0..1) of the rectangle along
//   `fillDirection` (Horizontal: from the left, or the right when `fillInvert`; Vertical: from
//   the bottom, or the top when inverted; radial fills sweep clockwise from the top, or
//   counter-clockwise when inverted).
// - Text: `text` is the plain text (markup removed), `fontSize` the glyph height in pixels,
//   aligned in `rect` by `alignment` horizontally and centred vertically; lines break only at
//   "\n". When `glyphEffects` is set, draw `glyphs` one by one instead (each with its own colour,
//   scale about its centre and pixel offset; a glyph with a `sprite` draws that sprite, one
//   fontSize square, in place of a character).
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Engine {

enum class UISpriteType { Simple = 0, Sliced = 1, Filled = 2 };
enum class UIFillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
enum class UITextAlignment { Left = 0, Center = 1, Right = 2 };

// One character (a UTF-8 code point) or one inline sprite of a text.
struct UIGlyph {
    std::string text;    // the code point, empty for an inline sprite
    std::string sprite;  // the inline sprite's atlas name, empty for a character
    Color color;         // final colour
    float scale = 1;     // about the glyph's centre
    Vector2 offset;      // screen pixels
};

struct UIDrawItem {
    enum class Kind { Sprite, Text } kind = Kind::Sprite;
    Rect rect;
    float rotation = 0;
    Color color = Color::White();
    bool clipped = false;
    Rect clip;

    // Sprites.
    std::string sprite;
    bool drawWhenMissing = false;
    UISpriteType spriteType = UISpriteType::Simple;
    UIFillDirection fillDirection = UIFillDirection::Horizontal;
    float fillAmount = 1;
    bool fillInvert = false;

    // Texts.
    std::string text;
    float fontSize = 0;
    UITextAlignment alignment = UITextAlignment::Center;
    bool glyphEffects = false;
    std::vector<UIGlyph> glyphs;

    // The component that produced the item (for tools and tests; never dereference it later).
    const void* source = nullptr;
};

// Every UI layer in the window's order: the engine-UI canvases (by sorting order), then the
// widget-toolkit roots. Appends to `out`.
void CollectCanvasDrawItems(std::vector<UIDrawItem>& out);
void CollectWidgetDrawItems(std::vector<UIDrawItem>& out);

}  // namespace Engine
