#pragma once
// Text through SDL2_ttf with the DejaVu Sans font; renders each distinct run of text once and
// keeps it while it is drawn every frame.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/math/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Scorvale::Window {

// The font installed with the content, else the system's (the Debian package fonts-dejavu-core).
[[nodiscard]] std::string DefaultFontPath();

class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer, std::string fontPath = DefaultFontPath());
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Without a usable font nothing is measured or drawn (the error is logged once).
    [[nodiscard]] bool HasFont() const { return !_failed; }
    // Size in pixels of one line at `pixelSize`; false without a font.
    bool Measure(const std::string& text, int pixelSize, int& width, int& height);
    // Draws one line with its top-left corner at (left, top) in target pixels (origin top-left),
    // scaled by `scale` about its centre.
    void Draw(const std::string& text, int pixelSize, Engine::Color color, float left, float top, float scale = 1);
    // Frees the runs not drawn since the previous call.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize);
    using Key = std::tuple<std::string, int, std::uint32_t>;  // text, size, RGB
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool used = true;
    };

    SDL_Renderer* _renderer;
    std::string _fontPath;
    bool _initialised = false;
    bool _failed = false;
    std::map<int, TTF_Font*> _fonts;
    std::map<Key, Run> _runs;
};

}  // namespace Scorvale::Window
