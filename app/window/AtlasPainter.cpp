#include "app/window/AtlasPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace Scorvale::Window {

using Engine::UIDrawItem;
using Engine::Vector2;

namespace {
// Atlas border pixels per screen pixel at the design height: sprites are drawn at about twice
// their atlas size on a phone of 1792 pixels.
constexpr float DESIGN_HEIGHT = 1792;
constexpr float BORDER_SCALE = 2;

SDL_Color ToSdl(Engine::Color c) {
    const Engine::Color32 b = c;
    return {b.r, b.g, b.b, b.a};
}

struct Placer {
    Vector2 centre;
    float cos, sin, height;
    SDL_FPoint operator()(Vector2 p) const {
        const Vector2 d = p - centre;
        return {centre.x + d.x * cos - d.y * sin, height - (centre.y + d.x * sin + d.y * cos)};
    }
};
}  // namespace

namespace {
// Whether the fill is the whole rectangle (four corners, nothing cut off).
bool CoversRect(const std::vector<Vector2>& fill, const Engine::Rect& r) {
    if (fill.size() != 4) return false;
    constexpr float Slack = 0.01f;
    int corners = 0;  // bit per corner seen
    for (Vector2 p : fill) {
        const bool left = std::fabs(p.x - r.XMin()) < Slack, right = std::fabs(p.x - r.XMax()) < Slack;
        const bool bottom = std::fabs(p.y - r.YMin()) < Slack, top = std::fabs(p.y - r.YMax()) < Slack;
        if ((!left && !right) || (!bottom && !top)) return false;
        corners |= 1 << ((right ? 1 : 0) + (top ? 2 : 0));
    }
    return corners == 0xF;
}
}  // namespace

AtlasPainter::AtlasPainter(SDL_Renderer* renderer) : _renderer(renderer) {}

AtlasPainter::~AtlasPainter() {
    if (_texture) SDL_DestroyTexture(_texture);
}

bool AtlasPainter::EnsureTexture() {
    if (_texture) return true;
    if (_failed) return false;
    const Engine::SpriteAtlas& atlas = Engine::SpriteAtlas::Default();
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlas.Width(),
                                 atlas.Height());
    if (!_texture) {
        _failed = true;
        SDL_Log("sprite atlas texture: %s", SDL_GetError());
        return false;
    }
    // Clear at first; each sprite is painted and uploaded when first drawn.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(atlas.Width()) * static_cast<std::size_t>(atlas.Height()) * 4, 0);
    SDL_UpdateTexture(_texture, nullptr, clear.data(), atlas.Width() * 4);
    _uploaded.assign(atlas.Sprites().size(), false);
    _solid.assign(atlas.Sprites().size(), false);
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
    return true;
}

namespace {
constexpr float MAX_CELL = 512;
}  // namespace

bool AtlasPainter::Draw(const UIDrawItem& item, const std::vector<Vector2>& fill, float height) {
    if (item.sprite.empty()) return false;
    const Engine::SpriteAtlas& atlas = Engine::SpriteAtlas::Default();
    const Engine::SpriteInfo* info = atlas.Find(item.sprite);
    if (!info || !EnsureTexture()) return false;
    const auto index = static_cast<std::size_t>(info - atlas.Sprites().data());
    if (index < _uploaded.size() && !_uploaded[index]) {
        atlas.Paint(*info);
        const SDL_Rect area{info->x, info->y, info->width, info->height};
        const std::size_t offset = (static_cast<std::size_t>(info->y) * static_cast<std::size_t>(atlas.Width()) + static_cast<std::size_t>(info->x)) * 4;
        SDL_UpdateTexture(_texture, &area, atlas.Data() + offset, atlas.Width() * 4);
        _uploaded[index] = true;
        // Plain opaque white (the tinted rectangles): drawn as filled rectangles where it may.
        bool solid = true;
        for (int row = 0; row < info->height && solid; ++row) {
            const std::uint8_t* p = atlas.Data() + offset + static_cast<std::size_t>(row) * static_cast<std::size_t>(atlas.Width()) * 4;
            solid = std::all_of(p, p + static_cast<std::size_t>(info->width) * 4, [](std::uint8_t b) { return b == 255; });
        }
        _solid[index] = solid;
    }
    if (fill.size() < 3) return true;

    const float aw = static_cast<float>(atlas.Width()), ah = static_cast<float>(atlas.Height());
    // Atlas texture coordinates: u to the right, v down from the image's top.
    const float u0 = (static_cast<float>(info->x) + 0.5f) / aw, u1 = (static_cast<float>(info->x + info->width) - 0.5f) / aw;
    const float v0 = (static_cast<float>(info->y) + 0.5f) / ah, v1 = (static_cast<float>(info->y + info->height) - 0.5f) / ah;
    const Engine::Rect& r = item.rect;
    const float a = item.rotation * Engine::Mathf::Deg2Rad;
    const Placer place{r.Center(), std::cos(a), std::sin(a), height};
    const SDL_Color colour = ToSdl(item.color);

    const bool sliced = item.spriteType == Engine::UISpriteType::Sliced &&
                        (info->borderLeft || info->borderRight || info->borderTop || info->borderBottom);
    if (!sliced && item.rotation == 0 && index < _solid.size() && _solid[index] && CoversRect(fill, r)) {
        // A whole, upright plain rectangle: much cheaper filled than drawn as textured triangles
        // for SDL's software renderer (full-screen covers are drawn this way).
        const SDL_FRect target{r.XMin(), height - r.YMax(), r.width, r.height};
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(_renderer, &target);
        return true;
    }

    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    if (!sliced) {
        // The filled part (the whole rectangle for plain sprites) with coordinates taken from
        // where each point lies in the rectangle.
        for (Vector2 p : fill) {
            const float s = r.width > 0 ? (p.x - r.XMin()) / r.width : 0;
            const float t = r.height > 0 ? (p.y - r.YMin()) / r.height : 0;
            v.push_back({place(p), colour, {u0 + (u1 - u0) * s, v1 + (v0 - v1) * t}});
        }
        for (std::size_t i = 1; i + 1 < v.size(); ++i)
            idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    } else {
        const float k = BORDER_SCALE * height / DESIGN_HEIGHT;
        float bl = static_cast<float>(info->borderLeft) * k, br = static_cast<float>(info->borderRight) * k;
        float bb = static_cast<float>(info->borderBottom) * k, bt = static_cast<float>(info->borderTop) * k;
        // Borders never overlap: a small rectangle shrinks them together.
        if (bl + br > r.width && bl + br > 0) {
            const float f = r.width / (bl + br);
            bl *= f;
            br *= f;
        }
        if (bb + bt > r.height && bb + bt > 0) {
            const float f = r.height / (bb + bt);
            bb *= f;
            bt *= f;
        }
        const float pw = static_cast<float>(info->width);
        const float us4[4] = {u0, u0 + static_cast<float>(info->borderLeft) / aw,
                              u0 + (pw - static_cast<float>(info->borderRight)) / aw, u1};
        // v grows downwards in the image, y upwards on the screen.
        const float vs4[4] = {v1, v1 - static_cast<float>(info->borderBottom) / ah,
                              v0 + static_cast<float>(info->borderTop) / ah, v0};
        const float xs4[4] = {r.XMin(), r.XMin() + bl, r.XMax() - br, r.XMax()};
        const float ys4[4] = {r.YMin(), r.YMin() + bb, r.YMax() - bt, r.YMax()};
        // The stretched middle is cut into pieces of at most MAX_CELL pixels: SDL's software
        // renderer draws garbage, or crashes, on textured triangles some two thousand pixels tall.
        auto lines = [](const float (&at)[4], const float (&tex)[4], std::vector<float>& pos, std::vector<float>& uv) {
            for (int i = 0; i < 4; ++i) {
                pos.push_back(at[i]);
                uv.push_back(tex[i]);
                if (i != 1) continue;
                const int pieces = static_cast<int>(std::ceil((at[2] - at[1]) / MAX_CELL));
                for (int k = 1; k < pieces; ++k) {
                    const float f = static_cast<float>(k) / static_cast<float>(pieces);
                    pos.push_back(at[1] + (at[2] - at[1]) * f);
                    uv.push_back(tex[1] + (tex[2] - tex[1]) * f);
                }
            }
        };
        std::vector<float> xs, us, ys, vs;
        lines(xs4, us4, xs, us);
        lines(ys4, vs4, ys, vs);
        const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) v.push_back({place({xs[i], ys[j]}), colour, {us[i], vs[j]}});
        for (int j = 0; j + 1 < ny; ++j)
            for (int i = 0; i + 1 < nx; ++i) {
                const int p = j * nx + i;
                idx.insert(idx.end(), {p, p + 1, p + nx + 1, p, p + nx + 1, p + nx});
            }
    }
    SDL_RenderGeometry(_renderer, _texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    return true;
}

}  // namespace Scorvale::Window
