#pragma once
// A camera: where the world is seen from and how it is projected onto the screen.
#include <optional>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/core/TransformStamp.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace Engine {

template <class T>
class FieldTable;

// Conventions:
// - The camera looks along its object's forward (+z). Camera space follows the OpenGL form the
//   projection matrices use: x right, y up, looking down -z; the world-to-camera matrix is
//   Scale(1, 1, -1) x the inverse of the object's position and rotation (its scale is ignored).
// - Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right; screen points
//   are viewport points times the screen size in pixels (Engine::Screen), origin bottom-left, y up.
//   The z of both is the distance in world units in front of the camera, along its forward.
// - The aspect ratio is the screen's width over its height.
class Camera : public Component {
public:
    // Content fields; defined in RenderTypes.cpp.
    static void DescribeFields(FieldTable<Camera>& t);
    // The first active and enabled camera tagged "MainCamera" over the loaded scenes (in scene
    // then hierarchy order); when none is tagged, the first active and enabled camera; nullptr
    // when there is none (or no runtime).
    static Camera* Main();

    [[nodiscard]] bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical field of view of a perspective camera, degrees, clamped to [1, 179].
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // Half the vertical extent an orthographic camera shows, in world units (> 0).
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    // Clip distances in world units in front of the camera; 0 < near < far is kept by moving far.
    [[nodiscard]] float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance);
    [[nodiscard]] float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float distance);
    // The colour the frame is cleared to before the scene is drawn.
    // The game's sky: what a camera clears to unless told otherwise, and what a front end shows
    // while no camera is there yet (the start scene has none), so the first picture is the game's.
    static constexpr Color DefaultBackground() { return {0.19f, 0.30f, 0.47f, 1.0f}; }
    [[nodiscard]] Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    // Cameras of lower depth are drawn first.
    [[nodiscard]] float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    // The view matrix: the override when one is set, otherwise derived from the transform.
    [[nodiscard]] Matrix4x4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { _viewOverride = matrix; }
    // Back to the view derived from the transform.
    void ResetWorldToCameraMatrix() { _viewOverride.reset(); }
    [[nodiscard]] bool HasWorldToCameraOverride() const { return _viewOverride.has_value(); }
    [[nodiscard]] Matrix4x4 CameraToWorldMatrix() const { return WorldToCameraMatrix().Inverse(); }
    [[nodiscard]] Matrix4x4 ProjectionMatrix() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // The ray from the near plane through a screen point (its z is ignored).
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;
    [[nodiscard]] Ray ViewportPointToRay(Vector3 viewport) const;

    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _background = DefaultBackground();
    float _depth = 0.0f;
    std::optional<Matrix4x4> _viewOverride;
    // The view matrix last derived from the transform and the world pose it came from: many
    // points a frame are seen through one camera that mostly stands still.
    struct View {
        bool valid = false;
        TransformStamp stamp;  // while it matches, the pose below is the transform's still
        Vector3 position{};
        Quaternion rotation{};
        Matrix4x4 matrix{};
    };
    mutable View _view;
    // The same for the projection and what it came from.
    struct Projection {
        bool valid = false;
        bool orthographic = false;
        float fieldOfView = 0, orthographicSize = 0, aspect = 0, nearPlane = 0, farPlane = 0;
        Matrix4x4 matrix{};
    };
    mutable Projection _projection;
};

}  // namespace Engine
