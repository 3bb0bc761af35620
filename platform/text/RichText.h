#pragma once
// The console markup our log messages carry: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>,
// <b>, <i>, <size=N> and their closers </color>, </b>, </i>, </size>. Anything else that looks
// like a tag ("a < b", "<foo>", "<color=#12>") is ordinary text and kept.
#include <string>
#include <string_view>

namespace Engine {

// The text without its markup tags.
std::string StripRichText(std::string_view text);

// Markup as ANSI escapes: colours as 24-bit foreground (alpha ignored), <b> bold, <i> italic,
// <size> dropped. Styles nest; a style left open at the end is reset there.
std::string RichTextToAnsi(std::string_view text);

}  // namespace Engine
