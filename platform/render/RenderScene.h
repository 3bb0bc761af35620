#pragma once
// What a front end draws for one frame: the renderers of the loaded scenes, seen by one camera,
// flattened into plain records so drawing needs no knowledge of scene objects.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/MeshRenderer.h"
#include "platform/math/Vector3.h"

namespace Engine {

class Camera;

struct MeshDraw {
    Matrix4x4 localToWorld = Matrix4x4::Identity();
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    Color color;
    float depth = 0;  // distance of the object's origin in front of the camera, world units
};

struct LineDraw {
    std::vector<Vector3> points;  // world space
    float width = 0;              // world units
    Color color;
    float depth = 0;  // of the nearest point
    float dotSpacing = 0;  // world units; 0 for a solid band
    float endAlpha = 1;    // opacity share at the far end of a dotted line
    float endMarker = 0;   // ring across at the last point, world units; 0 for none
    float repeatsPerUnit = 0;  // pattern repeats per world unit along the line; 0 for solid
    float dashFill = 1;        // lit share of each repeat
};

struct ParticleDraw {
    Vector3 position;  // world space
    float size = 0;    // world units across
    Color color;
    float depth = 0;
};

struct RenderList {
    bool hasCamera = false;
    Matrix4x4 worldToCamera = Matrix4x4::Identity();
    Matrix4x4 projection = Matrix4x4::Identity();
    bool orthographic = false;
    float nearClip = 0.3f, farClip = 1000.0f;  // world units in front of the camera
    Color background = Color::Black();
    // Each list runs from the farthest item to the nearest (ties in scene order).
    std::vector<MeshDraw> meshes;
    std::vector<LineDraw> lines;
    std::vector<ParticleDraw> particles;
};

class RenderScene {
public:
    // The active and enabled renderers of every loaded scene as `camera` sees them. With no
    // camera the list is empty and hasCamera is false.
    static RenderList Collect(const Camera* camera);
    // The same for Camera::Main().
    static RenderList CollectMain();
};

}  // namespace Engine
