#include "app/window/AtlasPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/window/DrawnTextures.h"
#include "app/window/SurfaceBlend.h"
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
// The fill as an upright box, when it is one (four corners, as FillShape and the cut to the
// frame make them).
std::optional<Engine::Rect> FillBox(const std::vector<Vector2>& fill) {
    if (fill.size() != 4) return std::nullopt;
    float x0 = fill[0].x, x1 = x0, y0 = fill[0].y, y1 = y0;
    for (Vector2 p : fill) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    constexpr float Slack = 0.01f;
    for (Vector2 p : fill) {
        const bool onX = std::fabs(p.x - x0) < Slack || std::fabs(p.x - x1) < Slack;
        const bool onY = std::fabs(p.y - y0) < Slack || std::fabs(p.y - y1) < Slack;
        if (!onX || !onY) return std::nullopt;
    }
    // Two corners on one spot leave a triangle, not a box.
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            if (std::fabs(fill[i].x - fill[j].x) < Slack && std::fabs(fill[i].y - fill[j].y) < Slack) return std::nullopt;
    return Engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The pixels SDL's software renderer covers with a rectangle over [from, to) (it cuts the
// start and the length to whole pixels), clamped to [0, size): bands meet the textured borders
// of the same sprite without a seam.
void PixelSpan(float from, float to, int size, int& first, int& end) {
    const int start = static_cast<int>(from);
    end = std::min(size, start + static_cast<int>(to - from));
    first = std::max(0, start);
}

std::uint32_t Pack(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
std::uint8_t Channel(std::uint32_t c, int k) { return static_cast<std::uint8_t>(c >> (8 * k)); }
}  // namespace

AtlasPainter::AtlasPainter(SDL_Renderer* renderer) : _renderer(renderer) {}

AtlasPainter::~AtlasPainter() {
    for (Picture& p : _pictures) SDL_DestroyTexture(p.texture);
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
    _rows.assign(atlas.Sprites().size(), {});
    _middle.assign(atlas.Sprites().size(), std::nullopt);
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
    return true;
}

namespace {
constexpr float MAX_CELL = 512;
// Sprites larger than this on a side are stretched every frame rather than kept as pictures.
constexpr int MaxPicture = 1024;
}  // namespace

int AtlasPainter::Prepare(const Engine::SpriteInfo& info) {
    if (!EnsureTexture()) return -1;
    const Engine::SpriteAtlas& atlas = Engine::SpriteAtlas::Default();
    const auto index = static_cast<std::size_t>(&info - atlas.Sprites().data());
    if (index >= _uploaded.size()) return -1;
    if (_uploaded[index]) return static_cast<int>(index);
    atlas.Paint(info);
    const SDL_Rect area{info.x, info.y, info.width, info.height};
    const std::size_t stride = static_cast<std::size_t>(atlas.Width()) * 4;
    const std::uint8_t* origin = atlas.Data() + static_cast<std::size_t>(info.y) * stride + static_cast<std::size_t>(info.x) * 4;
    SDL_UpdateTexture(_texture, &area, origin, atlas.Width() * 4);
    _uploaded[index] = true;
    const int middleW = info.width - info.borderLeft - info.borderRight;
    const int middleH = info.height - info.borderTop - info.borderBottom;
    if ((info.borderLeft || info.borderRight || info.borderTop || info.borderBottom) && middleW > 0 && middleH > 0) {
        const std::uint32_t first = Pack(origin + static_cast<std::size_t>(info.borderTop) * stride +
                                         static_cast<std::size_t>(info.borderLeft) * 4);
        bool uniform = true;
        for (int row = info.borderTop; row < info.borderTop + middleH && uniform; ++row)
            for (int col = info.borderLeft; col < info.borderLeft + middleW && uniform; ++col)
                uniform = Pack(origin + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(col) * 4) == first;
        if (uniform) _middle[index] = first;
    }
    std::vector<std::uint32_t> rows;
    for (int row = 0; row < info.height; ++row) {
        const std::uint8_t* p = origin + static_cast<std::size_t>(row) * stride;
        const std::uint32_t first = Pack(p);
        for (int col = 1; col < info.width; ++col)
            if (Pack(p + static_cast<std::size_t>(col) * 4) != first) return static_cast<int>(index);
        rows.push_back(first);
    }
    _rows[index] = std::move(rows);
    return static_cast<int>(index);
}

bool AtlasPainter::Opaque(const UIDrawItem& item) {
    if (item.sprite.empty() || Engine::Color32(item.color).a != 255) return false;
    const Engine::SpriteInfo* info = Engine::SpriteAtlas::Default().Find(item.sprite);
    const int index = info ? Prepare(*info) : -1;
    if (index < 0) return false;
    const std::vector<std::uint32_t>& rows = _rows[static_cast<std::size_t>(index)];
    return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](std::uint32_t c) { return Channel(c, 3) == 255; });
}

void AtlasPainter::DrawBands(const UIDrawItem& item, const Engine::Rect& box, const std::vector<std::uint32_t>& rows,
                             float height) {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    PixelSpan(box.XMin(), box.XMax(), viewport.w, x0, x1);
    PixelSpan(height - box.YMax(), height - box.YMin(), static_cast<int>(height), y0, y1);
    if (x1 <= x0 || y1 <= y0) return;
    const Engine::Color32 tint = item.color;
    const std::uint8_t mod[4] = {tint.r, tint.g, tint.b, tint.a};
    // Where each pixel row samples the sprite, as the stretched texture with linear filtering
    // would: the rectangle's top edge at the first row's centre, its bottom at the last's.
    const float top = height - item.rect.YMax(), span = item.rect.height;
    const float last = static_cast<float>(rows.size() - 1);
    auto colourOf = [&](int y) {
        const float t = span > 0 ? std::clamp((static_cast<float>(y) + 0.5f - top) / span, 0.0f, 1.0f) : 0.0f;
        const float at = t * last;
        const auto i = static_cast<std::size_t>(at);
        const std::size_t j = std::min(i + 1, rows.size() - 1);
        const float f = at - static_cast<float>(i);
        std::uint32_t c = 0;
        for (int k = 0; k < 4; ++k) {
            const float texel = static_cast<float>(Channel(rows[i], k)) * (1 - f) + static_cast<float>(Channel(rows[j], k)) * f;
            c |= static_cast<std::uint32_t>(std::lround(texel * mod[k] / 255.0f)) << (8 * k);
        }
        return c;
    };
    std::uint32_t colour = colourOf(y0);
    int from = y0;
    for (int y = y0 + 1; y <= y1; ++y) {
        const std::uint32_t next = y < y1 ? colourOf(y) : ~colour;
        if (next == colour) continue;
        const SDL_Rect band{x0, from, x1 - x0, y - from};
        const std::uint32_t c = std::exchange(colour, next);
        from = y;
        if (Channel(c, 3) == 0) continue;
        // SDL's software renderer blends a filled rectangle a pixel at a time: a full-screen
        // dimmer cost over a millisecond.
        if (Channel(c, 3) != 255 && BlendStraight(band, c)) continue;
        // Fully opaque bands are copied rather than blended: the same pixels for less work.
        SDL_SetRenderDrawBlendMode(_renderer, Channel(c, 3) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, Channel(c, 0), Channel(c, 1), Channel(c, 2), Channel(c, 3));
        SDL_RenderFillRect(_renderer, &band);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

bool AtlasPainter::BlendStraight(const SDL_Rect& band, std::uint32_t colour) {
    if (!_surface || SDL_GetRenderTarget(_renderer)) return false;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != _surface->w || viewport.h != _surface->h) return false;
    SDL_Rect area = band;
    if (SDL_RenderIsClipEnabled(_renderer)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(_renderer, &clip);
        if (!SDL_IntersectRect(&band, &clip, &area)) return true;
    }
    // A renderer SDL chose by itself batches its draws until present: what it was asked to draw
    // before this band must reach the pixels first, or the band goes under it.
    SDL_RenderFlush(_renderer);
    return BlendFill(_surface, area, Channel(colour, 0), Channel(colour, 1), Channel(colour, 2), Channel(colour, 3));
}

bool AtlasPainter::Draw(const UIDrawItem& item, const std::vector<Vector2>& fill, float height) {
    if (item.sprite.empty()) return false;
    const Engine::SpriteAtlas& atlas = Engine::SpriteAtlas::Default();
    const Engine::SpriteInfo* info = atlas.Find(item.sprite);
    if (!info) return false;
    const int prepared = Prepare(*info);
    if (prepared < 0) return false;
    const auto index = static_cast<std::size_t>(prepared);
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
    if (!sliced && item.rotation == 0 && !_rows[index].empty()) {
        // Rows of one colour each (plain rectangles, vertical gradients such as the full-screen
        // covers): an upright box of them is drawn as bands of filled rectangles.
        if (const std::optional<Engine::Rect> box = FillBox(fill)) {
            DrawBands(item, *box, _rows[index], height);
            return true;
        }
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
        // A middle of one colour (the body of a panel or a button) is filled rather than
        // stretched from the atlas; only the borders are textured.
        const bool filledMiddle = item.rotation == 0 && _middle[index] && nx > 3 && ny > 3;
        const auto inMiddle = [&](int i, int j) { return i >= 1 && i + 2 < nx && j >= 1 && j + 2 < ny; };
        for (int j = 0; j + 1 < ny; ++j)
            for (int i = 0; i + 1 < nx; ++i) {
                if (filledMiddle && inMiddle(i, j)) continue;
                const int p = j * nx + i;
                idx.insert(idx.end(), {p, p + 1, p + nx + 1, p, p + nx + 1, p + nx});
            }
        if (filledMiddle) {
            const Engine::Rect middle{xs[1], ys[1], xs[static_cast<std::size_t>(nx - 2)] - xs[1],
                                      ys[static_cast<std::size_t>(ny - 2)] - ys[1]};
            UIDrawItem body = item;
            body.rect = middle;
            DrawBands(body, middle, {*_middle[index]}, height);
        }
    }
    // An upright, whole sprite is drawn into a picture of its size once, then copied while it
    // keeps its size: one blend of its pixels instead of stretching the atlas every frame.
    const bool whole = sliced || (fill.size() == 4 && FillBox(fill) &&
                                  std::fabs(FillBox(fill)->width - r.width) < 0.01f &&
                                  std::fabs(FillBox(fill)->height - r.height) < 0.01f);
    if (item.rotation == 0 && !item.clipped && whole && DrawPicture(item, index, v, idx, height)) return true;
    SDL_RenderGeometry(_renderer, _texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    return true;
}

bool AtlasPainter::DrawPicture(const UIDrawItem& item, std::size_t sprite, std::vector<SDL_Vertex>& v,
                               const std::vector<int>& idx, float height) {
    const float left = item.rect.XMin(), top = height - item.rect.YMax();
    const float x0 = std::floor(left), y0 = std::floor(top);
    const int w = static_cast<int>(std::ceil(left + item.rect.width) - x0);
    const int h = static_cast<int>(std::ceil(top + item.rect.height) - y0);
    if (w <= 0 || h <= 0 || w > MaxPicture || h > MaxPicture) return false;
    const Picture key{sprite, item.spriteType, item.rect.width, item.rect.height, left - x0, top - y0, height};
    Picture* picture = nullptr;
    for (Picture& p : _pictures)
        if (!p.used && p.SameAs(key)) {
            picture = &p;
            break;
        }
    if (!picture) {
        // Only a sprite drawn alike two frames running is kept: one that moves or grows every
        // frame (a popup on its way in) would be drawn twice each time.
        _wanted.push_back(key);
        if (std::none_of(_wantedBefore.begin(), _wantedBefore.end(), [&](const Picture& p) { return p.SameAs(key); }))
            return false;
        SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture) return false;
        SDL_Texture* target = SDL_GetRenderTarget(_renderer);
        if (SDL_SetRenderTarget(_renderer, texture) != 0) {
            SDL_DestroyTexture(texture);
            return false;
        }
        // The sprite's own pixels, untinted, over nothing; the tint is applied when copying.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        for (SDL_Vertex& p : v) {
            p.position.x -= x0;
            p.position.y -= y0;
            p.color = SDL_Color{255, 255, 255, 255};
        }
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(_renderer, _texture, v.data(), static_cast<int>(v.size()), idx.data(),
                           static_cast<int>(idx.size()));
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(_renderer, target);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        _pictures.push_back(key);
        picture = &_pictures.back();
        picture->texture = texture;
    }
    picture->used = true;
    const SDL_Color tint = ToSdl(item.color);
    SDL_SetTextureColorMod(picture->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture->texture, tint.a);
    const SDL_Rect at{static_cast<int>(x0), static_cast<int>(y0), w, h};
    SDL_RenderCopy(_renderer, picture->texture, nullptr, &at);
    return true;
}

void AtlasPainter::EndFrame() {
    _wantedBefore.swap(_wanted);
    _wanted.clear();
    ReleaseUndrawn(_pictures);
}

}  // namespace Scorvale::Window
