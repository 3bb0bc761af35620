#pragma once
// Draws one frame onto any SDL renderer (a window's, or a software one on a surface): the 3D
// scene, then the line renderers, then the particles, then the UI (engine canvas, then widgets).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/RenderScene.h"
#include "platform/ui/UIDrawItem.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Color;
struct SDL_FPoint;
struct SDL_Vertex;
struct SDL_Texture;
struct SDL_Rect;

namespace Scorvale::Window {

class UIPainter;

class FramePainter {
public:
    // The renderer must outlive the painter.
    explicit FramePainter(SDL_Renderer* renderer);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Clears to the camera's background (black without a camera) and draws the frame into a
    // target of width x height pixels. Triangles are sorted back to front (painter's order) and
    // flat-shaded by one fixed directional light; the lines and particles are drawn over the
    // meshes; `ui` is drawn last, in its order. Nothing is presented.
    void Paint(const Engine::RenderList& scene, const std::vector<Engine::UIDrawItem>& ui, int width, int height);
    [[nodiscard]] bool HasFont() const;
    // The pixels a software renderer draws into when it draws to the screen: some fills are done
    // straight into them, as SDL would do them but faster. Null (the default) for none.
    void SetSurface(SDL_Surface* surface);

private:
    struct Tri;
    struct Layer;
    struct Group;
    void AddMeshes(const Engine::RenderList& scene, int width, int height);
    struct Projector;
    static std::optional<Engine::Rect> ScreenBounds(const Projector& proj, Engine::Vector3 centre, float radius);
    // `v` holds three camera-space points; `pixels`, when given, their projections.
    void AddTriangle(const Projector& proj, const Engine::Vector3* v, SDL_Color color, int level,
                     const SDL_FPoint* pixels = nullptr);
    void AddLines(const Engine::RenderList& scene, int width, int height);
    void AddDottedLine(const Projector& proj, const Engine::LineDraw& line);
    void AddDisc(SDL_FPoint centre, float radius, SDL_Color color);
    void AddRing(SDL_FPoint centre, float outer, float inner, SDL_Color color);
    void AddParticles(const Engine::RenderList& scene, int width, int height);
    // Clears to `clear` and draws `_vertices` (the triangles of `_tris`; the first `meshes` of
    // them the scene's meshes, the rest lines and particles over them). With SDL's software
    // renderer, where drawing the meshes costs milliseconds, a picture of them is kept from frame
    // to frame and only the part where they changed is drawn again.
    void DrawScene(SDL_Color clear, int width, int height, std::size_t meshes);
    void RedrawPart(SDL_Color clear, const SDL_Rect& part, std::size_t meshes);
    // Draws the triangles [from, to); `layers` lets translucent meshes be drawn as pictures.
    void ClearAndFlush(SDL_Color clear, std::size_t from, std::size_t to, bool layers);
    void Flush(std::size_t from, std::size_t to, bool layers);
    // Draws the sorted triangles [from, to), all translucent.
    void FlushTranslucent(std::size_t from, std::size_t to, bool layers);
    void DrawTriangles(const SDL_Vertex* vertices, std::size_t count, bool opaque);
    // Draws triangles of one translucent mesh, which do not overlap, as one picture; false when
    // the picture cannot be made.
    bool DrawLayer(const SDL_Vertex* vertices, std::size_t count);

    SDL_Renderer* _renderer;
    std::unique_ptr<UIPainter> _ui;
    std::vector<Tri> _tris;
    int _mesh = -1;  // the index of the mesh whose triangles are being added
    std::vector<Layer> _layers;
    std::vector<Group> _groups;
    std::vector<int> _groupOf;  // by mesh index: its group in the run being drawn, or -1
    std::vector<SDL_Vertex> _direct, _picture;
    std::vector<SDL_Vertex> _vertices;
    bool _software = false;
    // The meshes drawn last frame (their triangles' hashes sorted, each with its index), and
    // their picture while they change little.
    using Hashes = std::vector<std::uint64_t>;
    Hashes _hashes;
    struct KeptScene {
        std::vector<SDL_Vertex> vertices;
        Hashes hashes;
        std::uint32_t clear = 0;  // the background, packed
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
    } _kept;
    // The corners of the mesh being added: in the world, before the camera, on the target.
    std::vector<Engine::Vector3> _world, _view;
    std::vector<SDL_FPoint> _pixels;
};

}  // namespace Scorvale::Window

namespace Scorvale::Window {
// The renderer's current target as RGBA bytes, top row first; empty when it cannot be read.
std::vector<std::uint8_t> ReadRgba(SDL_Renderer* renderer, int width, int height);
}  // namespace Scorvale::Window
