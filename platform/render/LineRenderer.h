#pragma once
// Draws a polyline through a list of points as a flat band facing the camera.
#include <functional>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {

template <class T>
class FieldTable;

// Drawn while it is active and enabled and has at least two points. Points are in world space
// when UseWorldSpace() is true (the default), otherwise in the object's local space.
class LineRenderer : public Component {
public:
    // Content fields (positions, width, color, useWorldSpace, dotSpacing, endAlpha, endMarkerSize); defined in RenderTypes.cpp.
    static void DescribeFields(FieldTable<LineRenderer>& t);
    [[nodiscard]] int PositionCount() const {
        RunPendingFill();
        return static_cast<int>(_positions.size());
    }
    // Growing adds points at the origin; shrinking drops the last points. Negative counts as 0.
    // Replaces the whole line, so a pending fill is dropped.
    void SetPositionCount(int count) {
        _pendingFill = nullptr;
        _positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    }
    // Out-of-range indices read the origin and are ignored on write.
    [[nodiscard]] Vector3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? _positions[static_cast<std::size_t>(index)] : Vector3{};
    }
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < PositionCount()) _positions[static_cast<std::size_t>(index)] = position;
    }
    [[nodiscard]] const std::vector<Vector3>& Positions() const {
        RunPendingFill();
        return _positions;
    }
    void SetPositions(std::vector<Vector3> positions) {
        _pendingFill = nullptr;
        _positions = std::move(positions);
    }

    // Points worked out only when first read: a line nobody draws (headless runs, frames where the
    // line is replaced before it is drawn) does not pay for working them out. The fill runs once,
    // at the first read of the points, and writes them through this line; a later fill replaces a
    // pending one, and setting the count or the points drops it. A fill may run while the frame is
    // being drawn, so it must neither create nor destroy scene objects, and whatever it refers to
    // must be held weakly: the line may outlive it.
    void SetPendingFill(std::function<void(LineRenderer&)> fill) { _pendingFill = std::move(fill); }
    void DropPendingFill() { _pendingFill = nullptr; }
    [[nodiscard]] bool HasPendingFill() const { return static_cast<bool>(_pendingFill); }

    // Width of the band in world units (>= 0).
    [[nodiscard]] float Width() const { return _width; }
    void SetWidth(float width) { _width = width > 0 ? width : 0; }
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
    // Dotted look: 0 draws a solid band; otherwise round dots of the line's width, this many
    // world units apart.
    [[nodiscard]] float DotSpacing() const { return _dotSpacing; }
    void SetDotSpacing(float spacing) { _dotSpacing = spacing > 0 ? spacing : 0; }
    // Opacity share at the far end (clamped to [0, 1]); a dotted line fades to it along its length.
    [[nodiscard]] float EndAlpha() const { return _endAlpha; }
    void SetEndAlpha(float alpha) { _endAlpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    // Across of a ring drawn round the last point, world units; 0 draws none.
    [[nodiscard]] float EndMarkerSize() const { return _endMarker; }
    void SetEndMarkerSize(float size) { _endMarker = size > 0 ? size : 0; }

    // The line's pattern repeats every 1 / x world units along it: (1 / Width(), 1) repeats it
    // once per width. Only x is used (the pattern has no height). Non-positive x draws it solid.
    [[nodiscard]] Vector2 TextureScale() const { return _textureScale; }
    void SetTextureScale(Vector2 scale) { _textureScale = scale; }
    // The pattern: the lit share of each repeat, from its start (1 solid, 0.5 a dash and an equal
    // gap). Clamped to [0, 1].
    [[nodiscard]] float DashFill() const { return _dashFill; }
    void SetDashFill(float fill) { _dashFill = fill < 0 ? 0 : (fill > 1 ? 1 : fill); }

private:
    // The fill is taken out before it runs, so its own reads and writes see a plain line.
    void RunPendingFill() const {
        if (!_pendingFill) return;
        auto fill = std::move(_pendingFill);
        _pendingFill = nullptr;
        fill(const_cast<LineRenderer&>(*this));
    }

    mutable std::function<void(LineRenderer&)> _pendingFill;
    std::vector<Vector3> _positions;
    float _width = 0.1f;
    Color _color = Color::White();
    bool _worldSpace = true;
    float _dotSpacing = 0, _endAlpha = 1, _endMarker = 0;
    Vector2 _textureScale{1, 1};
    float _dashFill = 1;
};

}  // namespace Engine
