/*
 * Breaks shapes down into line segments and hands them to the engine's debug drawing. Circles,
 * pies and connections first become point lists, which DrawPath joins segment by segment through
 * Draw, the one place where thin lines reach the engine. The solid variants share the curve code
 * but end in DrawSolidLine, which ignores the handle and gizmo flags. Those flags are static, so a
 * Begin call affects all later thin drawing until its matching End.
 */
#include "framework/debug/HoxDrawer.h"

#include <cmath>
#include <numbers>

#include "platform/render/DebugDraw.h"

namespace Hoxmire {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;
// The sine is subtracted, so growing angles run towards -y: a quarter turn from (x + r, y) gives
// (x, y - r).
Engine::Vector2 CirclePoint(float x, float y, float r, float theta) { return {x + r * std::cos(theta), y - r * std::sin(theta)}; }
}  // namespace

// The gizmo flag wins when both are set; lines are dropped only in handle mode without gizmos.
void HoxDrawer::Draw(float aX1, float aY1, float aX2, float aY2, Engine::Color aColor) {
    // Gizmo lines have no editing tool to go to: they are debug lines here too.
    if (!_useGizmos && _useHandles) return;
    Engine::DebugDraw::Line({aX1, aY1, 0}, {aX2, aY2, 0}, aColor);
}

void HoxDrawer::DrawCross(float aX, float aY, Engine::Color aColor, float aSize) {
    Draw(aX, aY - aSize, aX, aY + aSize, aColor);
    Draw(aX - aSize, aY, aX + aSize, aY, aColor);
}

// Tests the handle flag alone, so a rectangle stays hidden in handle mode even while gizmos are
// on.
void HoxDrawer::DrawRect(float aX, float aY, float aWidth, float aHeight, Engine::Color aColor, float) {
    if (_useHandles) return;
    Draw(aX, aY + aHeight, aX + aWidth, aY + aHeight, aColor);
    Draw(aX + aWidth, aY + aHeight, aX + aWidth, aY, aColor);
    Draw(aX + aWidth, aY, aX, aY, aColor);
    Draw(aX, aY, aX, aY + aHeight, aColor);
}

// With 12 vertices the points lie 30 degrees apart, from 0 to 330, and the loop draws the closing
// side. Fewer than 3 vertices draw nothing.
void HoxDrawer::DrawCircle(float aX, float aY, float aRadius, Engine::Color aColor, int aVertices) {
    if (aVertices < 3) return;
    std::vector<Engine::Vector2> points;
    for (int i = 0; i < aVertices; ++i)
        points.push_back(CirclePoint(aX, aY, aRadius, (static_cast<float>(i) / static_cast<float>(aVertices) * 360) / 180 * Pi));
    DrawPath(points, aColor, true);
}

// The angle is subtracted because CirclePoint runs towards -y, so a positive angle turns the
// circle counter-clockwise with y up. At 90 degrees the first point is (aX, aY + aRadius), and the
// spoke drawn to it from the centre makes the turn visible.
void HoxDrawer::DrawRotatedCircle(float aX, float aY, float aRadius, float aAngleDeg, Engine::Color aColor, int aVertices) {
    if (aVertices < 3) return;
    std::vector<Engine::Vector2> points;
    for (int i = 0; i < aVertices; ++i)
        points.push_back(CirclePoint(
            aX, aY, aRadius, (static_cast<float>(i) / static_cast<float>(aVertices) * 360) / 180 * Pi - aAngleDeg * Pi / 180));
    Draw(aX, aY, points[0].x, points[0].y, aColor);
    DrawPath(points, aColor, true);
}

void HoxDrawer::DrawPie(float aX, float aY, float aRadius, float aAngle, float aLowerAngle, float aUpperAngle,
                        Engine::Color aColor, int aVertices) {
    if (aVertices < 3) return;
    // The limits are taken as lying on either side of zero: -45 and 45 give a span of 90.
    const float span = std::fabs(aLowerAngle) + std::fabs(aUpperAngle);
    std::vector<Engine::Vector2> points;
    for (int i = 0; i < aVertices; ++i) {
        // Dividing by aVertices - 1 puts the last point on the far limit; three vertices with
        // limits -45 and 45 give -45, 0 and 45. The minimum of 3 also keeps the divisor above
        // zero.
        const float degrees = aLowerAngle + span * static_cast<float>(i) / static_cast<float>(aVertices - 1) - aAngle;
        points.push_back(CirclePoint(aX, aY, aRadius, degrees * Pi / 180));
    }
    // With the centre as last point, the closing loop draws both straight edges of the pie.
    points.push_back({aX, aY});
    DrawPath(points, aColor, true);
}

void HoxDrawer::DrawPath(const std::vector<Engine::Vector2>& aPoints, Engine::Color aColor, bool aLoop) {
    // This also keeps back() and front() below from being called on an empty list.
    if (aPoints.size() < 2) return;
    for (std::size_t i = 0; i + 1 < aPoints.size(); ++i) DrawLine(aPoints[i], aPoints[i + 1], aColor);
    if (aLoop) DrawLine(aPoints.back(), aPoints.front(), aColor);
}

void HoxDrawer::DrawRotatedPath(float aPivotX, float aPivotY, const std::vector<Engine::Vector2>& aPoints, float aAngleDeg,
                                Engine::Color aColor, bool aLoop) {
    const float a = aAngleDeg * Pi / 180, c = std::cos(a), s = std::sin(a);
    std::vector<Engine::Vector2> turned;
    turned.reserve(aPoints.size());
    for (const auto& p : aPoints) {
        const float dx = p.x - aPivotX, dy = p.y - aPivotY;
        turned.push_back({aPivotX + dx * c - dy * s, aPivotY + dx * s + dy * c});
    }
    DrawPath(turned, aColor, aLoop);
}

// Only an aDir of exactly 1 counts as forward; any other value mirrors the tangents. From (0, 0)
// to (10, 4) with offset 5 the inner control points are (5, 0) and (5, 4), or (-5, 0) and (15, 4)
// when mirrored.
std::vector<Engine::Vector2> HoxDrawer::MakeConnection(float x1, float y1, float x2, float y2, float aDir, float aTanOffset) {
    const float first = aDir == 1 ? 1.0f : -1.0f;
    const Engine::Vector2 p0{x1, y1}, p3{x2, y2};
    const Engine::Vector2 p1{p0.x + first * aTanOffset, p0.y}, p2{p3.x - first * aTanOffset, p3.y};
    return GetBezierCurve({p0, p1, p2, p3});
}

void HoxDrawer::DrawConnection(float x1, float y1, float x2, float y2, Engine::Color aColor, float aDir, float aTanOffset) {
    DrawPath(MakeConnection(x1, y1, x2, y2, aDir, aTanOffset), aColor, false);
}

// Values of 1 and below give 1, which ends the recursion and makes the weights of the first and
// last key points work. The largest factorial a float can hold is that of 34.
float HoxDrawer::Factorial(int aValue) { return aValue <= 1 ? 1.0f : static_cast<float>(aValue) * Factorial(aValue - 1); }

// The Bernstein weight of key point aVertex on a curve of degree aCount. For vertex 1 of degree 3
// at step 0.5 it is 3 * 0.5 * 0.25 = 0.375.
float HoxDrawer::GetBezierBasics(int aVertex, int aCount, float aStep) {
    return Factorial(aCount) / (Factorial(aVertex) * Factorial(aCount - aVertex)) * std::pow(aStep, static_cast<float>(aVertex)) *
           std::pow(1 - aStep, static_cast<float>(aCount - aVertex));
}

std::vector<Engine::Vector2> HoxDrawer::GetBezierCurve(const std::vector<Engine::Vector2>& aKeyPoints) {
    std::vector<Engine::Vector2> samples;
    if (aKeyPoints.empty()) return samples;
    const int degree = static_cast<int>(aKeyPoints.size()) - 1;
    for (int j = 0; j < 20; ++j) {
        const float t = 0.05f * static_cast<float>(j);
        Engine::Vector2 p{0, 0};
        for (int i = 0; i <= degree; ++i) {
            const float b = GetBezierBasics(i, degree, t);
            p.x += b * aKeyPoints[static_cast<std::size_t>(i)].x;
            p.y += b * aKeyPoints[static_cast<std::size_t>(i)].y;
        }
        samples.push_back(p);
    }
    // The loop stops at t = 0.95, so its last sample is replaced to make the curve reach its end.
    samples.back() = aKeyPoints.back();
    return samples;
}

void HoxDrawer::DrawSolidLine(Engine::Vector2 aPointA, Engine::Vector2 aPointB, Engine::Color aColor, float aWidth,
                              bool aAntialias) {
    const float dx = aPointB.x - aPointA.x, dy = aPointB.y - aPointA.y;
    // Segments with practically coinciding ends are skipped.
    if (std::sqrt(dx * dx + dy * dy) < 0.001f) return;
    Engine::DebugDraw::ScreenLine(aPointA, aPointB, aColor, aWidth, aAntialias);
}

void HoxDrawer::DrawSolidPath(const std::vector<Engine::Vector2>& aPoints, Engine::Color aColor, bool aLoop, float aWidth,
                              bool aAntialias) {
    if (aPoints.size() < 2) return;
    for (std::size_t i = 0; i + 1 < aPoints.size(); ++i) DrawSolidLine(aPoints[i], aPoints[i + 1], aColor, aWidth, aAntialias);
    if (aLoop) DrawSolidLine(aPoints.back(), aPoints.front(), aColor, aWidth, aAntialias);
}

void HoxDrawer::DrawSolidConnection(Engine::Vector2 aStartPos, Engine::Vector2 aEndPos, Engine::Color aColor, float aDir,
                                    float aTanOffset, float aWidth, bool aAntialias) {
    DrawSolidPath(MakeConnection(aStartPos.x, aStartPos.y, aEndPos.x, aEndPos.y, aDir, aTanOffset), aColor, false, aWidth,
                  aAntialias);
}

// As DrawSolidConnection, but the tangents run along y: (0, 0) to (4, 10) with offset 5 gets
// control points (0, 5) and (4, 5).
void HoxDrawer::DrawVerticalSolidConnection(Engine::Vector2 aStartPos, Engine::Vector2 aEndPos, Engine::Color aColor,
                                            float aDir, float aTanOffset, float aWidth, bool aAntialias) {
    const float first = aDir == 1 ? 1.0f : -1.0f;
    const Engine::Vector2 p1{aStartPos.x, aStartPos.y + first * aTanOffset}, p2{aEndPos.x, aEndPos.y - first * aTanOffset};
    DrawSolidPath(GetBezierCurve({aStartPos, p1, p2, aEndPos}), aColor, false, aWidth, aAntialias);
}

}  // namespace Hoxmire
