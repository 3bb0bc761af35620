/*
 * Flattens the loaded scenes into a RenderList for one camera. Collect copies the camera's
 * settings, visits the components of each object, turns meshes, lines and particles into records
 * with a view depth, and sorts each list by it. Development lines are appended after sorting. The
 * records hold copies, so a front end can draw them without going back to the components.
 */
#include "platform/render/RenderScene.h"

#include "platform/render/DebugDraw.h"

#include <algorithm>
#include <limits>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Engine {

namespace {
// Stable, so items of equal depth keep the order in which they were collected and do not swap
// places between frames.
template <class T>
void SortFarToNear(std::vector<T>& items) {
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.depth > b.depth; });
}
}  // namespace

RenderList RenderScene::CollectMain() { return Collect(Camera::Main()); }

RenderList RenderScene::Collect(const Camera* camera) {
    RenderList out;
    if (!camera || !Runtime::HasCurrent()) return out;
    out.hasCamera = true;
    out.worldToCamera = camera->WorldToCameraMatrix();
    out.projection = camera->ProjectionMatrix();
    out.orthographic = camera->Orthographic();
    out.nearClip = camera->NearClipPlane();
    out.farClip = camera->FarClipPlane();
    out.background = camera->BackgroundColor();
    const Matrix4x4& view = out.worldToCamera;
    // View space looks along -z, so the sign is flipped: a point with view z -5 has depth 5, and
    // one behind the camera has a negative depth.
    auto depthOf = [&](Vector3 world) { return -view.MultiplyPoint3x4(world).z; };

    for (Scene* scene : LoadedScenes()) {
        scene->VisitObjects(false, [&](const SceneObject& object) {
            for (const auto& c : object.Components()) {
                if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
                if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get())) {
                    const Matrix4x4 world = object.GetTransform().LocalToWorldMatrix();
                    out.meshes.push_back({world, mesh->Mesh(), mesh->GetColor(), depthOf(world.GetPosition())});
                } else if (auto* line = dynamic_cast<const LineRenderer*>(c.get())) {
                    // PositionCount runs a pending fill, so this may be where the points are
                    // worked out. Inactive lines were skipped above and their fills stay pending.
                    if (line->PositionCount() < 2) continue;
                    // The points are copied, so the conversion to world space below leaves the
                    // component's own points alone. Depth starts at the largest float so that the
                    // first point's depth replaces it.
                    LineDraw d{line->Positions(), line->Width(), line->GetColor(), std::numeric_limits<float>::max()};
                    if (!line->UseWorldSpace()) {
                        const Matrix4x4 world = object.GetTransform().LocalToWorldMatrix();
                        for (Vector3& p : d.points) p = world.MultiplyPoint3x4(p);
                    }
                    for (const Vector3& p : d.points) d.depth = std::min(d.depth, depthOf(p));
                    d.dotSpacing = line->DotSpacing();
                    d.endAlpha = line->EndAlpha();
                    d.endMarker = line->EndMarkerSize();
                    // Otherwise the record keeps its defaults, 0 repeats and fill 1, which mean
                    // solid. With x = 2 and a fill of 0.5, each repeat is 0.5 units long and lit
                    // for 0.25.
                    if (line->DashFill() < 1 && line->TextureScale().x > 0) {
                        d.repeatsPerUnit = line->TextureScale().x;
                        d.dashFill = line->DashFill();
                    }
                    out.lines.push_back(std::move(d));
                } else if (auto* particles = dynamic_cast<const ParticleSystem*>(c.get())) {
                    // Particle positions are already in world space, so the object's transform is
                    // not applied; moving the object leaves emitted particles where they are.
                    for (const auto& p : particles->Particles())
                        out.particles.push_back({p.position, p.size, p.color, depthOf(p.position)});
                }
            }
            return true;
        });
    }
    // Must come before the development lines are added. Those carry depth 0, so sorting them too
    // would put a line with a point behind the camera, say at depth -2, after them.
    SortFarToNear(out.meshes);
    SortFarToNear(out.lines);
    SortFarToNear(out.particles);
    // Development lines come last, so they are seen over everything they cross.
    if (DebugDraw::Enabled())
        for (const DebugLine& l : DebugDraw::Lines()) out.lines.push_back({{l.from, l.to}, 0, l.color, 0});
    return out;
}

}  // namespace Engine
