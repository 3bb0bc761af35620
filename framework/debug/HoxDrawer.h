#pragma once
// Development drawing in the plane z = 0: thin lines, crosses, rectangles, circles, pies, paths
// and Bezier connections as the engine's debug lines (one frame), and "solid" thick lines in
// screen pixels. Shown only while the engine's debug drawing is on (DebugDraw, off by default).
// The handle mode stands for drawing of the editing tools, which do not exist here: while it is
// set, thin lines draw nothing.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Hoxmire {

class HoxDrawer {
public:
    HoxDrawer() = delete;

    static void BeginHandles(const Engine::Matrix4x4& aMatrix) { _useHandles = true; }
    static void EndHandles() { _useHandles = false; }
    static void BeginGizmos() { _useGizmos = true; }
    static void EndGizmos() { _useGizmos = false; }

    static void Draw(float aX1, float aY1, float aX2, float aY2, Engine::Color aColor);
    static void DrawLine(float x1, float y1, float x2, float y2, Engine::Color c) { Draw(x1, y1, x2, y2, c); }
    static void DrawLine(Engine::Vector2 a, Engine::Vector2 b, Engine::Color c) { Draw(a.x, a.y, b.x, b.y, c); }
    static void DrawCross(float aX, float aY, Engine::Color aColor, float aSize = 0.2f);
    static void DrawCross(Engine::Vector2 p, Engine::Color c, float aSize = 0.2f) { DrawCross(p.x, p.y, c, aSize); }
    static void DrawRect(float aX, float aY, float aWidth, float aHeight, Engine::Color aColor, float aAlpha = 0.1f);
    static void DrawRect(const Engine::Rect& r, Engine::Color c) { DrawRect(r.x, r.y, r.width, r.height, c); }
    static void DrawSolidRect(float, float, float, float, Engine::Color) {}
    static void DrawCircle(float aX, float aY, float aRadius, Engine::Color aColor, int aVertices = 12);
    static void DrawCircle(Engine::Vector2 p, float r, Engine::Color c, int n = 12) { DrawCircle(p.x, p.y, r, c, n); }
    static void DrawRotatedCircle(float aX, float aY, float aRadius, float aAngleDeg, Engine::Color aColor, int aVertices = 12);
    static void DrawPie(float aX, float aY, float aRadius, float aAngle, float aLowerAngle, float aUpperAngle,
                        Engine::Color aColor, int aVertices = 12);
    static void DrawPath(const std::vector<Engine::Vector2>& aPoints, Engine::Color aColor, bool aLoop = false);
    // Every point turned counter-clockwise by aAngleDeg about the pivot.
    static void DrawRotatedPath(float aPivotX, float aPivotY, const std::vector<Engine::Vector2>& aPoints, float aAngleDeg,
                                Engine::Color aColor, bool aLoop = false);

    // A cubic curve from (x1, y1) to (x2, y2) with horizontal tangents aTanOffset long (aDir 1:
    // leaving to +x, arriving from +x; otherwise the reverse).
    static std::vector<Engine::Vector2> MakeConnection(float x1, float y1, float x2, float y2, float aDir = 1,
                                                       float aTanOffset = 5);
    static void DrawConnection(float x1, float y1, float x2, float y2, Engine::Color aColor, float aDir = 1,
                               float aTanOffset = 5);
    // 20 samples of the Bezier curve of the key points, the last exactly on the last key point.
    static std::vector<Engine::Vector2> GetBezierCurve(const std::vector<Engine::Vector2>& aKeyPoints);
    static float GetBezierBasics(int aVertex, int aCount, float aStep);
    static float Factorial(int aValue);

    // Thick lines in screen pixels (the GUI pass). Nothing to prepare here: kept for callers that
    // set the solid drawing up first.
    static void InitializeSolid() {}
    static void DrawSolidLine(Engine::Vector2 aPointA, Engine::Vector2 aPointB, Engine::Color aColor, float aWidth = 2,
                              bool aAntialias = true);
    static void DrawSolidPath(const std::vector<Engine::Vector2>& aPoints, Engine::Color aColor, bool aLoop = false,
                              float aWidth = 2, bool aAntialias = true);
    static void DrawSolidConnection(Engine::Vector2 aStartPos, Engine::Vector2 aEndPos, Engine::Color aColor, float aDir = 1,
                                    float aTanOffset = 5, float aWidth = 2, bool aAntialias = true);
    static void DrawVerticalSolidConnection(Engine::Vector2 aStartPos, Engine::Vector2 aEndPos, Engine::Color aColor,
                                            float aDir = 1, float aTanOffset = 5, float aWidth = 2, bool aAntialias = true);

private:
    static inline bool _useHandles = false;
    static inline bool _useGizmos = false;
};

}  // namespace Hoxmire
