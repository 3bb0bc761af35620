/*
 * Draws text by turning each run into a texture once and reusing it in later frames. Fonts are
 * opened on demand per pixel size, and textures are kept by text, size and colour. Draw marks the
 * runs it uses and EndFrame drops the unmarked ones, so it must follow the frame's draws. Any font
 * failure sets _failed, after which the painter does nothing.
 */
#include "app/window/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/game/InstallPaths.h"
#include "platform/content/Resources.h"
#include "platform/text/Log.h"

namespace Scorvale::Window {

std::string DefaultFontPath() { return App::FindFontPath(Engine::Resources::Root()).string(); }

TextPainter::TextPainter(SDL_Renderer* renderer, std::string fontPath)
    : _renderer(renderer), _fontPath(std::move(fontPath)) {
    std::error_code ec;
    // The error_code overload reports a bad path as "not a file" instead of throwing.
    if (!std::filesystem::is_regular_file(_fontPath, ec)) {
        Engine::Log::Error("Font '" + _fontPath + "' not found (install fonts-dejavu-core): text is not drawn.");
        _failed = true;
        return;
    }
    if (TTF_Init() != 0) {
        Engine::Log::Error(std::string("SDL_ttf failed to start: ") + TTF_GetError() + "; text is not drawn.");
        _failed = true;
        return;
    }
    _initialised = true;
}

TextPainter::~TextPainter() {
    // Textures belong to the renderer, so the painter has to be destroyed before it. Fonts must be
    // closed before TTF_Quit, which runs only if TTF_Init succeeded here.
    for (auto& [key, run] : _runs) SDL_DestroyTexture(run.texture);
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    if (_initialised) TTF_Quit();
}

TTF_Font* TextPainter::Font(int pixelSize) {
    if (_failed) return nullptr;
    if (auto it = _fonts.find(pixelSize); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), pixelSize);
    if (!font) {
        Engine::Log::Error("Font '" + _fontPath + "' cannot be opened: " + TTF_GetError() + "; text is not drawn.");
        // One size that fails to open turns off text of every size, which also keeps the error
        // from being logged each frame.
        _failed = true;
        return nullptr;
    }
    _fonts.emplace(pixelSize, font);
    return font;
}

bool TextPainter::Measure(const std::string& text, int pixelSize, int& width, int& height) {
    width = height = 0;
    TTF_Font* font = Font(pixelSize);
    if (!font) return false;
    // An empty line still has the font's height, so blank lines take up space in a layout.
    if (text.empty()) {
        height = TTF_FontHeight(font);
        return true;
    }
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0;
}

void TextPainter::Draw(const std::string& text, int pixelSize, Engine::Color color, float left, float top,
                       float scale) {
    if (text.empty() || _failed || color.a <= 0) return;
    const Engine::Color32 c = color;
    // Alpha is left out of the key: the texture is rendered opaque and faded when copied, so a
    // fading text reuses one texture instead of making one per step.
    const Key key{text, pixelSize, (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b};
    auto it = _runs.find(key);
    if (it == _runs.end()) {
        TTF_Font* font = Font(pixelSize);
        if (!font) return;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
        if (!surface) return;
        Run run;
        run.texture = SDL_CreateTextureFromSurface(_renderer, surface);
        run.width = surface->w;
        run.height = surface->h;
        SDL_FreeSurface(surface);
        if (!run.texture) return;
        SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
        it = _runs.emplace(key, run).first;
    }
    Run& run = it->second;
    run.used = true;
    SDL_SetTextureAlphaMod(run.texture, c.a);
    const float w = static_cast<float>(run.width), h = static_cast<float>(run.height);
    // Half of the size lost goes to each side: a run 100 wide at scale 0.5 starts 25 to the right
    // of `left`.
    const SDL_FRect dst{left + w * (1 - scale) / 2, top + h * (1 - scale) / 2, w * scale, h * scale};
    SDL_RenderCopyF(_renderer, run.texture, nullptr, &dst);
}

void TextPainter::EndFrame() {
    for (auto it = _runs.begin(); it != _runs.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = _runs.erase(it);
        } else {
            // Clears the mark for the next frame; a run that is not drawn again by then is freed.
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace Scorvale::Window
