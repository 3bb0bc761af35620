#include "app/window/FramePainter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "app/window/DrawnTextures.h"
#include "app/window/PrimitiveMeshes.h"
#include "platform/render/LineDots.h"
#include "app/window/UIPainter.h"
#include "platform/render/Camera.h"

namespace Scorvale::Window {

using Engine::Color;
using Engine::Matrix4x4;
using Engine::Vector3;
using Engine::Vector4;

struct FramePainter::Tri {
    float depth;
    std::array<SDL_Vertex, 3> v;
    int mesh = -1;  // the scene's mesh it belongs to; -1 for lines and particles
};

// A translucent mesh drawn once into a texture of its own, then blended as one picture while it
// stays where it is.
struct FramePainter::Layer {
    std::vector<SDL_Vertex> vertices;  // as drawn on the target
    SDL_Rect box{};
    SDL_Texture* texture = nullptr;
    bool used = true;
};

namespace {
// Towards the light: from above, a little left and in front of a camera looking along +z.
const Vector3 LightDirection = Vector3{-0.3f, 0.8f, -0.5f}.Normalized();
constexpr float Ambient = 0.45f;
constexpr float Diffuse = 0.55f;
// Triangles whose depth span exceeds this share of their nearest depth are split, up to
// MaxSplits times (at most 4^MaxSplits parts).
constexpr float DepthSpanToSplit = 0.15f;
constexpr int MaxSplits = 3;

SDL_Color ToSdl(Color c) {
    const Engine::Color32 b = c;
    return {b.r, b.g, b.b, b.a};
}

}  // namespace

// Camera space to target pixels (origin top-left, as SDL draws).
struct FramePainter::Projector {
    const Engine::RenderList& scene;
    float width, height;

    SDL_FPoint ToPixels(Vector3 view) const {
        const Vector4 clip = scene.projection * Vector4::FromVector3(view, 1.0f);
        const float w = clip.w != 0.0f ? clip.w : 1e-6f;
        return {(clip.x / w * 0.5f + 0.5f) * width, (0.5f - clip.y / w * 0.5f) * height};
    }
    // Pixels one world unit covers at `depth` in front of the camera.
    float PixelsPerUnit(float depth) const {
        const float s = scene.projection.values[5] * height * 0.5f;
        return scene.orthographic ? s : s / std::max(depth, scene.nearClip);
    }
};

namespace {
// Keeps the part of a camera-space polygon in front of the near plane (z <= -near).
int ClipNear(const Vector3* in, int count, float nearClip, Vector3* out) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3 a = in[i], b = in[(i + 1) % count];
        const float da = -a.z - nearClip, db = -b.z - nearClip;
        if (da >= 0) out[n++] = a;
        if ((da >= 0) != (db >= 0)) out[n++] = Vector3::LerpUnclamped(a, b, da / (da - db));
    }
    return n;
}

bool OffTarget(const SDL_FPoint* p, int n, float w, float h) {
    bool left = true, right = true, top = true, bottom = true;
    for (int i = 0; i < n; ++i) {
        left &= p[i].x < 0;
        right &= p[i].x > w;
        top &= p[i].y < 0;
        bottom &= p[i].y > h;
    }
    return left || right || top || bottom;
}

SDL_Vertex Vertex(SDL_FPoint p, SDL_Color c) { return SDL_Vertex{p, c, SDL_FPoint{0, 0}}; }

// Corners of a round mark; twelve read as a circle at the sizes marks are drawn.
constexpr int DiscCorners = 12;
SDL_FPoint Corner(SDL_FPoint centre, float radius, int k) {
    const float a = 6.2831853f * static_cast<float>(k) / DiscCorners;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}
}  // namespace

FramePainter::FramePainter(SDL_Renderer* renderer) : _renderer(renderer), _ui(std::make_unique<UIPainter>(renderer)) {
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

FramePainter::~FramePainter() {
    for (Layer& layer : _layers) SDL_DestroyTexture(layer.texture);
    SDL_DestroyTexture(_kept.texture);
}

bool FramePainter::HasFont() const { return _ui->HasFont(); }

void FramePainter::SetSurface(SDL_Surface* surface) { _ui->SetSurface(_software ? surface : nullptr); }

void FramePainter::Paint(const Engine::RenderList& scene, const std::vector<Engine::UIDrawItem>& ui, int width,
                         int height) {
    // Under a full-screen opaque cover (the transition between screens) nothing else shows.
    const std::optional<std::size_t> cover = _ui->LastCover(ui, width, height);
    if (cover) {
        _ui->Paint(ui, *cover, width, height);
        return;
    }
    SDL_Color clear = ToSdl(scene.hasCamera ? scene.background : Engine::Camera::DefaultBackground());
    clear.a = 255;
    _tris.clear();
    std::size_t meshes = 0;
    if (scene.hasCamera) {
        AddMeshes(scene, width, height);
        // Painter's order: the farthest triangle first.
        std::stable_sort(_tris.begin(), _tris.end(), [](const Tri& a, const Tri& b) { return a.depth > b.depth; });
        meshes = _tris.size();
        AddLines(scene, width, height);
        AddParticles(scene, width, height);
    }
    _vertices.clear();
    _vertices.reserve(_tris.size() * 3);
    for (const Tri& t : _tris) _vertices.insert(_vertices.end(), t.v.begin(), t.v.end());
    DrawScene(clear, width, height, meshes);
    _ui->Paint(ui, 0, width, height);
}

namespace {
// Below this radius on the screen, in pixels, round meshes are drawn with fewer sides.
constexpr float LowDetailRadius = 8;

float LargestScale(const Matrix4x4& m) {
    float largest = 0;
    for (int col = 0; col < 3; ++col) {
        const Vector4 c = m.GetColumn(col);
        largest = std::max(largest, Vector3{c.x, c.y, c.z}.Magnitude());
    }
    return largest;
}
}  // namespace

// Where a ball of `radius` about a camera-space centre lands on the target: the box round the
// eight projected corners of the cube about it; nothing when any part reaches behind the near
// plane, where projecting corners says nothing.
std::optional<Engine::Rect> FramePainter::ScreenBounds(const Projector& proj, Vector3 centre, float radius) {
    if (-centre.z - radius <= proj.scene.nearClip) return std::nullopt;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int k = 0; k < 8; ++k) {
        const Vector3 corner{centre.x + ((k & 1) ? radius : -radius), centre.y + ((k & 2) ? radius : -radius),
                             centre.z + ((k & 4) ? radius : -radius)};
        const SDL_FPoint p = proj.ToPixels(corner);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

void FramePainter::AddMeshes(const Engine::RenderList& scene, int width, int height) {
    const Projector proj{scene, static_cast<float>(width), static_cast<float>(height)};
    const Matrix4x4& view = scene.worldToCamera;
    for (const Engine::MeshDraw& mesh : scene.meshes) {
        _mesh = static_cast<int>(&mesh - scene.meshes.data());
        if (mesh.color.a <= 0) continue;
        const Matrix4x4& world = mesh.localToWorld;
        const Vector3 centre = world.GetPosition();
        const bool twoSided = mesh.mesh == Engine::PrimitiveMesh::Quad;
        // A mesh wholly off the target is left out before any of its triangles is looked at;
        // a round one only a few pixels across is drawn with fewer sides.
        MeshDetail detail = MeshDetail::Full;
        const float radius = PrimitiveShapeOf(mesh.mesh).reach * LargestScale(world);
        const Vector3 viewCentre = view.MultiplyPoint3x4(centre);
        if (-viewCentre.z + radius < scene.nearClip || -viewCentre.z - radius > scene.farClip) continue;
        if (const std::optional<Engine::Rect> bounds = ScreenBounds(proj, viewCentre, radius)) {
            if (bounds->XMax() < 0 || bounds->YMax() < 0 || bounds->XMin() > proj.width || bounds->YMin() > proj.height)
                continue;
            if (std::max(bounds->width, bounds->height) < 2 * LowDetailRadius) detail = MeshDetail::Low;
        }
        const PrimitiveShape& shape = PrimitiveShapeOf(mesh.mesh, detail);
        _world.resize(shape.corners.size());
        _view.resize(shape.corners.size());
        _pixels.resize(shape.corners.size());
        for (std::size_t i = 0; i < shape.corners.size(); ++i) {
            _world[i] = world.MultiplyPoint3x4(shape.corners[i]);
            _view[i] = view.MultiplyPoint3x4(_world[i]);
            _pixels[i] = proj.ToPixels(_view[i]);
        }
        for (const std::array<int, 3>& t : shape.triangles) {
            const auto a = static_cast<std::size_t>(t[0]), b = static_cast<std::size_t>(t[1]),
                       c = static_cast<std::size_t>(t[2]);
            const Vector3 w[3] = {_world[a], _world[b], _world[c]};
            const Vector3 v[3] = {_view[a], _view[b], _view[c]};
            Vector3 normal = Vector3::Cross(w[1] - w[0], w[2] - w[0]).Normalized();
            if (normal == Vector3::Zero()) continue;
            const Vector3 centroid = (w[0] + w[1] + w[2]) / 3.0f;
            // Every primitive is convex: the outward side faces away from the object's centre.
            if (!twoSided && Vector3::Dot(normal, centroid - centre) < 0) normal = -normal;
            const Vector3 viewNormal = view.MultiplyVector(normal);
            const Vector3 viewCentroid = (v[0] + v[1] + v[2]) / 3.0f;
            const bool facesAway = scene.orthographic ? viewNormal.z <= 0 : Vector3::Dot(viewNormal, viewCentroid) >= 0;
            if (facesAway) {
                if (!twoSided) continue;
                normal = -normal;
            }
            const float light = Ambient + Diffuse * std::max(0.0f, Vector3::Dot(normal, LightDirection));
            Color shaded = mesh.color * light;
            shaded.a = mesh.color.a;
            const SDL_FPoint p[3] = {_pixels[a], _pixels[b], _pixels[c]};
            AddTriangle(proj, v, ToSdl(shaded), 0, p);
        }
    }
}

void FramePainter::AddTriangle(const Projector& proj, const Vector3* v, SDL_Color color, int level,
                               const SDL_FPoint* pixels) {
    const float d0 = -v[0].z, d1 = -v[1].z, d2 = -v[2].z;
    const float nearest = std::min({d0, d1, d2}), farthest = std::max({d0, d1, d2});
    if (farthest < proj.scene.nearClip || nearest > proj.scene.farClip) return;
    // A triangle deep across the view (a floor, a wall) is split, so its parts sort against the
    // objects standing on it rather than all at its middle.
    if (level < MaxSplits && farthest - nearest > DepthSpanToSplit * std::max(nearest, proj.scene.nearClip)) {
        const Vector3 a = (v[0] + v[1]) * 0.5f, b = (v[1] + v[2]) * 0.5f, c = (v[2] + v[0]) * 0.5f;
        const Vector3 parts[4][3] = {{v[0], a, c}, {a, v[1], b}, {c, b, v[2]}, {a, b, c}};
        for (const auto& part : parts) AddTriangle(proj, part, color, level + 1);
        return;
    }
    Vector3 clipped[4];
    SDL_FPoint p[4];
    int n = 3;
    float depth = 0;
    if (pixels && nearest >= proj.scene.nearClip) {
        // Wholly in front: the corners' projections, made once for the whole mesh.
        for (int i = 0; i < 3; ++i) p[i] = pixels[i];
        depth = d0 + d1 + d2;
    } else {
        n = ClipNear(v, 3, proj.scene.nearClip, clipped);
        if (n < 3) return;
        for (int i = 0; i < n; ++i) {
            p[i] = proj.ToPixels(clipped[i]);
            depth += -clipped[i].z;
        }
    }
    depth /= static_cast<float>(n);
    if (depth > proj.scene.farClip || OffTarget(p, n, proj.width, proj.height)) return;
    for (int i = 1; i + 1 < n; ++i)
        _tris.push_back({depth, {Vertex(p[0], color), Vertex(p[i], color), Vertex(p[i + 1], color)}, _mesh});
}

void FramePainter::AddLines(const Engine::RenderList& scene, int width, int height) {
    const Projector proj{scene, static_cast<float>(width), static_cast<float>(height)};
    for (const Engine::LineDraw& line : scene.lines) {
        if (line.color.a <= 0) continue;
        if (line.dotSpacing > 0) {
            AddDottedLine(proj, line);
            continue;
        }
        const SDL_Color c = ToSdl(line.color);
        const auto band = [&](Vector3 from, Vector3 to) {
            Vector3 seg[2] = {scene.worldToCamera.MultiplyPoint3x4(from), scene.worldToCamera.MultiplyPoint3x4(to)};
            const float da = -seg[0].z - scene.nearClip, db = -seg[1].z - scene.nearClip;
            if (da < 0 && db < 0) return;
            if (da < 0) seg[0] = Vector3::LerpUnclamped(seg[0], seg[1], da / (da - db));
            if (db < 0) seg[1] = Vector3::LerpUnclamped(seg[0], seg[1], da / (da - db));
            const SDL_FPoint a = proj.ToPixels(seg[0]), b = proj.ToPixels(seg[1]);
            const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
            if (len < 1e-3f) return;
            // Half the band across, at least half a pixel so a thin line stays visible.
            const float ha = std::max(0.5f, line.width * proj.PixelsPerUnit(-seg[0].z) * 0.5f);
            const float hb = std::max(0.5f, line.width * proj.PixelsPerUnit(-seg[1].z) * 0.5f);
            const float nx = -dy / len, ny = dx / len;
            const SDL_FPoint a0{a.x + nx * ha, a.y + ny * ha}, a1{a.x - nx * ha, a.y - ny * ha};
            const SDL_FPoint b0{b.x + nx * hb, b.y + ny * hb}, b1{b.x - nx * hb, b.y - ny * hb};
            _tris.push_back({0, {Vertex(a0, c), Vertex(b0, c), Vertex(b1, c)}});
            _tris.push_back({0, {Vertex(a0, c), Vertex(b1, c), Vertex(a1, c)}});
        };
        // The pattern runs on along the whole line, so dashes keep their spacing across corners.
        float walked = 0;
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
            const Vector3 from = line.points[i], to = line.points[i + 1];
            const float length = Vector3::Distance(from, to);
            const float u0 = walked * line.repeatsPerUnit, u1 = (walked + length) * line.repeatsPerUnit;
            walked += length;
            // Solid, or so many repeats on one segment that they would blur into one anyway.
            if (line.dashFill >= 1 || line.repeatsPerUnit <= 0 || u1 - u0 > 4096 || u1 <= u0) {
                band(from, to);
                continue;
            }
            for (float k = std::floor(u0); k < u1; k += 1) {
                const float lo = std::max(u0, k), hi = std::min(u1, k + line.dashFill);
                if (hi > lo)
                    band(Vector3::LerpUnclamped(from, to, (lo - u0) / (u1 - u0)),
                         Vector3::LerpUnclamped(from, to, (hi - u0) / (u1 - u0)));
            }
        }
    }
}

void FramePainter::AddDisc(SDL_FPoint centre, float radius, SDL_Color color) {
    for (int k = 0; k < DiscCorners; ++k)
        _tris.push_back({0, {Vertex(centre, color), Vertex(Corner(centre, radius, k), color),
                             Vertex(Corner(centre, radius, k + 1), color)}});
}

void FramePainter::AddRing(SDL_FPoint centre, float outer, float inner, SDL_Color color) {
    for (int k = 0; k < DiscCorners; ++k) {
        const SDL_FPoint o0 = Corner(centre, outer, k), o1 = Corner(centre, outer, k + 1);
        const SDL_FPoint i0 = Corner(centre, inner, k), i1 = Corner(centre, inner, k + 1);
        _tris.push_back({0, {Vertex(o0, color), Vertex(o1, color), Vertex(i1, color)}});
        _tris.push_back({0, {Vertex(o0, color), Vertex(i1, color), Vertex(i0, color)}});
    }
}

void FramePainter::AddDottedLine(const Projector& proj, const Engine::LineDraw& line) {
    const std::vector<Engine::LineDot> dots = Engine::DotsAlong(line.points, line.dotSpacing, line.endAlpha);
    for (const Engine::LineDot& dot : dots) {
        const Vector3 v = proj.scene.worldToCamera.MultiplyPoint3x4(dot.position);
        if (-v.z < proj.scene.nearClip || -v.z > proj.scene.farClip) continue;
        Color c = line.color;
        c.a *= dot.alpha;
        AddDisc(proj.ToPixels(v), std::max(1.0f, line.width * proj.PixelsPerUnit(-v.z) * 0.5f), ToSdl(c));
    }
    if (line.endMarker <= 0 || dots.empty()) return;
    // The marker keeps the line's full opacity, so the end of a faded line stays easy to find.
    const Vector3 v = proj.scene.worldToCamera.MultiplyPoint3x4(line.points.back());
    if (-v.z < proj.scene.nearClip || -v.z > proj.scene.farClip) return;
    const SDL_FPoint at = proj.ToPixels(v);
    const float radius = std::max(3.0f, line.endMarker * proj.PixelsPerUnit(-v.z) * 0.5f);
    const SDL_Color c = ToSdl(line.color);
    AddRing(at, radius, radius * 0.7f, c);
    AddDisc(at, radius * 0.3f, c);
}

void FramePainter::AddParticles(const Engine::RenderList& scene, int width, int height) {
    const Projector proj{scene, static_cast<float>(width), static_cast<float>(height)};
    for (const Engine::ParticleDraw& particle : scene.particles) {
        if (particle.color.a <= 0) continue;
        const Vector3 v = scene.worldToCamera.MultiplyPoint3x4(particle.position);
        if (-v.z < scene.nearClip || -v.z > scene.farClip) continue;
        const SDL_FPoint p = proj.ToPixels(v);
        const float h = std::max(1.0f, particle.size * proj.PixelsPerUnit(-v.z) * 0.5f);
        const SDL_Color c = ToSdl(particle.color);
        const SDL_FPoint q0{p.x - h, p.y - h}, q1{p.x + h, p.y - h}, q2{p.x + h, p.y + h}, q3{p.x - h, p.y + h};
        _tris.push_back({0, {Vertex(q0, c), Vertex(q1, c), Vertex(q2, c)}});
        _tris.push_back({0, {Vertex(q0, c), Vertex(q2, c), Vertex(q3, c)}});
    }
}

namespace {
// A translucent mesh with fewer triangles than this, over less than this many pixels, is
// blended triangle by triangle.
constexpr std::size_t MinLayerTriangles = 8;
constexpr float MinLayerArea = 64 * 64;

bool SameVertices(const std::vector<SDL_Vertex>& a, const SDL_Vertex* b, std::size_t count) {
    static_assert(sizeof(SDL_Vertex) == 5 * sizeof(float), "vertices are compared as bytes");
    // Empty lists may have no storage at all, which memcmp must not be given.
    return a.size() == count && (count == 0 || std::memcmp(a.data(), b, count * sizeof(SDL_Vertex)) == 0);
}
}  // namespace

namespace {
struct Box {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(const SDL_Vertex* v, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            x0 = std::min(x0, v[i].position.x);
            x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y);
            y1 = std::max(y1, v[i].position.y);
        }
    }
    // With a pixel to spare, for the pixels an edge touches.
    [[nodiscard]] bool Overlaps(const Box& o) const {
        return x0 - 1 <= o.x1 && o.x0 - 1 <= x1 && y0 - 1 <= o.y1 && o.y0 - 1 <= y1;
    }
};
}  // namespace

// What of one translucent run goes into a picture of its own: a mesh with enough triangles
// there, which nothing else drawn among them overlaps, so drawing all of it where its first
// triangle is gives the same pixels.
struct FramePainter::Group {
    int mesh = -1;
    std::size_t first = 0, last = 0, count = 0;
    Box box;
    bool layered = false;
};

namespace {
// A triangle's vertices and depth (which orders it among the others) mixed into 44 bits, above
// its index in the frame's list: equal triangles sort together, and each key leads back to its
// triangle.
constexpr int IndexBits = 20;
std::uint64_t KeyOf(const SDL_Vertex* v, float depth, std::size_t index) {
    static_assert(sizeof(SDL_Vertex) * 3 + sizeof(float) == 8 * sizeof(std::uint64_t), "a triangle is eight words");
    std::uint64_t words[8];
    std::memcpy(words, v, sizeof(SDL_Vertex) * 3);
    std::memcpy(reinterpret_cast<unsigned char*>(words) + sizeof(SDL_Vertex) * 3, &depth, sizeof depth);
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::uint64_t w : words) {
        h ^= w;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h << IndexBits | index;
}
constexpr std::uint64_t IndexMask = (std::uint64_t{1} << IndexBits) - 1;

// The changed part of a scene takes no more than this share of the target to be drawn again on
// its kept picture; more, and the scene is drawn straight.
constexpr float MaxChangedShare = 0.4f;
}  // namespace

void FramePainter::DrawScene(SDL_Color clear, int width, int height, std::size_t meshes) {
    if (!_software) {
        ClearAndFlush(clear, 0, meshes, true);
        Flush(meshes, _tris.size(), false);
        return;
    }
    const std::uint32_t background = std::uint32_t{clear.r} | std::uint32_t{clear.g} << 8 | std::uint32_t{clear.b} << 16;
    const bool comparable = _kept.width == width && _kept.height == height && _kept.clear == background;
    const bool same = comparable && SameVertices(_kept.vertices, _vertices.data(), meshes * 3);
    // What changed since the last frame: the box round the triangles that are new or gone (the
    // others keep their order, so the pixels outside it are the same).
    _hashes.clear();
    Box changed;
    if (!same) {
        _hashes.reserve(meshes);
        for (std::size_t i = 0; i < meshes; ++i) _hashes.push_back(KeyOf(&_vertices[i * 3], _tris[i].depth, i));
        std::sort(_hashes.begin(), _hashes.end());
        // Too many triangles to tell apart by index: every frame counts as changed all over.
        if (comparable && meshes <= IndexMask && _kept.hashes.size() <= IndexMask) {
            const auto hash = [](std::uint64_t key) { return key >> IndexBits; };
            const auto index = [](std::uint64_t key) { return static_cast<std::size_t>(key & IndexMask); };
            std::size_t a = 0, b = 0;
            const Hashes& before = _kept.hashes;
            while (a < before.size() || b < _hashes.size()) {
                if (b == _hashes.size() || (a < before.size() && hash(before[a]) < hash(_hashes[b]))) {
                    changed.Add(&_kept.vertices[index(before[a++]) * 3], 3);
                } else if (a == before.size() || hash(_hashes[b]) < hash(before[a])) {
                    changed.Add(&_vertices[index(_hashes[b++]) * 3], 3);
                } else {
                    ++a;
                    ++b;
                }
            }
        } else if (comparable) {
            changed.Add(_vertices.data(), _vertices.size());
            changed.Add(_kept.vertices.data(), _kept.vertices.size());
        }
    }
    // Whole pixels round the change, one to spare for the rasteriser's rounding.
    SDL_Rect dirty = same ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{0, 0, width, height};
    if (comparable && !same) {
        const int x0 = std::max(0, static_cast<int>(std::floor(changed.x0)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(changed.y0)) - 1);
        const int x1 = std::min(width, static_cast<int>(std::ceil(changed.x1)) + 2);
        const int y1 = std::min(height, static_cast<int>(std::ceil(changed.y1)) + 2);
        dirty = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
    }
    const bool small = comparable && static_cast<float>(dirty.w) * static_cast<float>(dirty.h) <=
                                         MaxChangedShare * static_cast<float>(width) * static_cast<float>(height);
    if (!small) {
        SDL_DestroyTexture(_kept.texture);
        _kept.texture = nullptr;
        ClearAndFlush(clear, 0, meshes, true);
    } else {
        SDL_Texture* target = SDL_GetRenderTarget(_renderer);
        if (!_kept.texture) {
            // Drawn alike, or nearly, two frames running (a screen resting under a popup, a
            // launcher turning over a still field): drawn once more into a picture, of which
            // only what changes is drawn again.
            _kept.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
            dirty = {0, 0, width, height};
        }
        if (_kept.texture && SDL_SetRenderTarget(_renderer, _kept.texture) == 0) {
            if (dirty.w == width && dirty.h == height) {
                ClearAndFlush(clear, 0, meshes, true);
            } else if (dirty.w > 0) {
                RedrawPart(clear, dirty, meshes);
            }
            SDL_SetRenderTarget(_renderer, target);
            SDL_SetTextureBlendMode(_kept.texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(_renderer, _kept.texture, nullptr, nullptr);
        } else {
            SDL_DestroyTexture(_kept.texture);
            _kept.texture = nullptr;
            ClearAndFlush(clear, 0, meshes, true);
        }
    }
    // Lines and particles are drawn over the meshes, every frame.
    Flush(meshes, _tris.size(), false);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (same) return;
    _kept.vertices.assign(_vertices.begin(), _vertices.begin() + static_cast<std::ptrdiff_t>(meshes * 3));
    _kept.hashes.swap(_hashes);
    _kept.clear = background;
    _kept.width = width;
    _kept.height = height;
}

void FramePainter::RedrawPart(SDL_Color clear, const SDL_Rect& part, std::size_t meshes) {
    // All of the meshes, drawn as in a whole drawing but only inside the part: the same choices
    // (which translucent meshes are pictures) give the same pixels there.
    SDL_RenderSetClipRect(_renderer, &part);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(_renderer, &part);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    Flush(0, meshes, true);
    SDL_RenderSetClipRect(_renderer, nullptr);
    ReleaseUndrawn(_layers);
}

void FramePainter::ClearAndFlush(SDL_Color clear, std::size_t from, std::size_t to, bool layers) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    Flush(from, to, layers);
    // Layers not drawn in a whole drawing of the meshes are let go.
    if (layers) ReleaseUndrawn(_layers);
}

void FramePainter::Flush(std::size_t first, std::size_t end, bool layers) {
    // SDL's software renderer blends a triangle through a surface of its own, several times the
    // work of copying it: runs of opaque triangles are drawn without blending (the same pixels),
    // and the front of a translucent mesh, whose triangles never overlap, is blended as one
    // picture of them.
    const auto opaque = [this](std::size_t tri) { return _tris[tri].v[0].color.a == 255; };
    for (std::size_t from = first; from < end;) {
        std::size_t to = from + 1;
        while (to < end && opaque(to) == opaque(from)) ++to;
        if (opaque(from))
            DrawTriangles(&_vertices[from * 3], (to - from) * 3, true);
        else
            FlushTranslucent(from, to, layers);
        from = to;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void FramePainter::FlushTranslucent(std::size_t from, std::size_t to, bool layers) {
    _groups.clear();
    for (std::size_t i = from; i < to && layers; ++i) {
        const int mesh = _tris[i].mesh;
        if (mesh < 0) continue;
        if (static_cast<std::size_t>(mesh) >= _groupOf.size()) _groupOf.resize(static_cast<std::size_t>(mesh) + 1, -1);
        int& g = _groupOf[static_cast<std::size_t>(mesh)];
        if (g < 0) {
            g = static_cast<int>(_groups.size());
            _groups.push_back({mesh, i, i, 0, {}, false});
        }
        Group& group = _groups[static_cast<std::size_t>(g)];
        group.last = i;
        ++group.count;
        group.box.Add(&_vertices[i * 3], 3);
    }
    for (Group& group : _groups) {
        _groupOf[static_cast<std::size_t>(group.mesh)] = -1;
        // Few triangles are blended straight unless they cover much of the target.
        const float area = (group.box.x1 - group.box.x0) * (group.box.y1 - group.box.y0);
        if (group.count < MinLayerTriangles && area < MinLayerArea) continue;
        group.layered = true;
        for (std::size_t i = group.first; i <= group.last && group.layered; ++i) {
            if (_tris[i].mesh == group.mesh) continue;
            Box other;
            other.Add(&_vertices[i * 3], 3);
            group.layered = !group.box.Overlaps(other);
        }
    }
    for (std::size_t g = 0; g < _groups.size(); ++g)
        if (_groups[g].layered) _groupOf[static_cast<std::size_t>(_groups[g].mesh)] = static_cast<int>(g);
    _direct.clear();
    for (std::size_t i = from; i < to; ++i) {
        const int mesh = _tris[i].mesh;
        const int g = mesh >= 0 ? _groupOf[static_cast<std::size_t>(mesh)] : -1;
        if (g < 0) {
            _direct.insert(_direct.end(), &_vertices[i * 3], &_vertices[i * 3] + 3);
            continue;
        }
        const Group& group = _groups[static_cast<std::size_t>(g)];
        if (i != group.first) continue;
        DrawTriangles(_direct.data(), _direct.size(), false);
        _direct.clear();
        _picture.clear();
        for (std::size_t k = group.first; k <= group.last; ++k)
            if (_tris[k].mesh == mesh) _picture.insert(_picture.end(), &_vertices[k * 3], &_vertices[k * 3] + 3);
        if (!DrawLayer(_picture.data(), _picture.size())) DrawTriangles(_picture.data(), _picture.size(), false);
    }
    DrawTriangles(_direct.data(), _direct.size(), false);
    for (const Group& group : _groups) _groupOf[static_cast<std::size_t>(group.mesh)] = -1;
}

void FramePainter::DrawTriangles(const SDL_Vertex* vertices, std::size_t count, bool opaque) {
    if (count == 0) return;
    SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, nullptr, vertices, static_cast<int>(count), nullptr, 0);
}

bool FramePainter::DrawLayer(const SDL_Vertex* first, std::size_t count) {
    Layer* layer = nullptr;
    for (Layer& l : _layers)
        if (!l.used && SameVertices(l.vertices, first, count)) {
            layer = &l;
            break;
        }
    if (!layer) {
        int width = 0, height = 0;
        if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) return false;
        Box box;
        box.Add(first, count);
        // Whole pixels, so the triangles land on the same pixels as drawn straight; cut to the
        // target, as nothing beyond it shows.
        const int left = std::max(0, static_cast<int>(std::floor(box.x0)));
        const int top = std::max(0, static_cast<int>(std::floor(box.y0)));
        const int right = std::min(width, static_cast<int>(std::ceil(box.x1)) + 1);
        const int bottom = std::min(height, static_cast<int>(std::ceil(box.y1)) + 1);
        if (right <= left || bottom <= top) return true;  // nothing of it shows
        Layer fresh;
        fresh.box = {left, top, right - left, bottom - top};
        fresh.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, fresh.box.w,
                                          fresh.box.h);
        if (!fresh.texture) return false;
        fresh.vertices.assign(first, first + count);
        std::vector<SDL_Vertex> shifted(fresh.vertices);
        for (SDL_Vertex& v : shifted) {
            v.position.x -= static_cast<float>(left);
            v.position.y -= static_cast<float>(top);
        }
        SDL_Texture* target = SDL_GetRenderTarget(_renderer);
        if (SDL_SetRenderTarget(_renderer, fresh.texture) != 0) {
            SDL_DestroyTexture(fresh.texture);
            return false;
        }
        // The triangles' own colours and opacity, over nothing.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_RenderGeometry(_renderer, nullptr, shifted.data(), static_cast<int>(shifted.size()), nullptr, 0);
        SDL_SetRenderTarget(_renderer, target);
        SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
        _layers.push_back(std::move(fresh));
        layer = &_layers.back();
    }
    layer->used = true;
    SDL_RenderCopy(_renderer, layer->texture, nullptr, &layer->box);
    return true;
}

std::vector<std::uint8_t> ReadRgba(SDL_Renderer* renderer, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) pixels.clear();
    return pixels;
}

}  // namespace Scorvale::Window
