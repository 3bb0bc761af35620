#pragma once
// The template's name and version, as the start-up banner shows them.
namespace Kestrune {

struct GameTemplate {
    static constexpr const char* Name = "Game Template";
    static constexpr const char* Version = "1.3.2";
};

}  // namespace Kestrune
