/*
 * Paints small 3D scenes and UI lists into an offscreen picture and reads pixels back to check
 * colour, order, clipping and blending. Scene tests place meshes and lines before a camera, paint
 * what RenderScene collects, then project a world point to a pixel and sort its colour into a Hue.
 * UI tests hand draw items straight to Paint and compare exact colours, counts of lit pixels or a
 * blend worked out here. The remaining tests hold the direct blend against SDL, the painter
 * against a batching renderer, and the PNG writer against bad input.
 */
#ifdef SCORVALE_HAS_WINDOW
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <tuple>

#include "app/window/FramePainter.h"
#include "app/window/OffscreenRenderer.h"
#include "app/window/PngWriter.h"
#include "app/window/SurfaceBlend.h"
#include "app/window/TextPainter.h"
#include "platform/render/Camera.h"
#include "platform/core/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIDrawItem.h"

using namespace Engine;
using namespace Scorvale::Window;

namespace {

// Picture and Screen share this size, so a point from WorldToScreenPoint serves as a PixelAt
// position without scaling. An orthographic size of 4 shows 8 units over 360 rows, 45 pixels to
// the unit, and so about 2.67 units to each side of the middle.
constexpr int W = 240, H = 360;
// 0.1 of 255 is 25.5 and reads back as 26, the grey that HueOf takes for background and the
// shading test leaves out. Change them together.
const Color Background{0.1f, 0.1f, 0.1f, 1};

// Which pure colour a shaded pixel came from: one channel clearly above the others.
enum class Hue { Red, Green, Blue, Background, Other };
// Shading darkens a mesh, so the strong channel may fall to 81 while the other two must stay under
// 30. (120, 0, 0) is Red; (120, 0, 60), as a blend might give, is Other.
Hue HueOf(Color32 c) {
    if (c.r == 26 && c.g == 26 && c.b == 26) return Hue::Background;
    if (c.r > 80 && c.g < 30 && c.b < 30) return Hue::Red;
    if (c.g > 80 && c.r < 30 && c.b < 30) return Hue::Green;
    if (c.b > 80 && c.r < 30 && c.g < 30) return Hue::Blue;
    return Hue::Other;
}
std::ostream& operator<<(std::ostream& o, Hue h) {
    // Indexed by the enum's value, so the names must keep the order of Hue.
    const char* names[] = {"red", "green", "blue", "background", "other"};
    return o << names[static_cast<int>(h)];
}

// The parameter picks the projection: true is orthographic, false perspective. Sample points have
// to hold in both, so the tests mostly give them in world units and project them through the
// camera.
class OffscreenScene : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Screen::SetSize(W, H);
        SceneObject* o = SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        // From here the camera looks towards growing z, so the smaller z is nearer.
        o->GetTransform().SetPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
        camera->SetOrthographic(GetParam());
        camera->SetOrthographicSize(4);
        camera->SetBackgroundColor(Background);
        ASSERT_TRUE(target.Ok()) << target.Error();
    }
    MeshRenderer* Add(Vector3 at, PrimitiveMesh mesh, Color color, Vector3 scale = Vector3::One()) {
        SceneObject* o = SceneObject::Create("mesh");
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetLocalScale(scale);
        return o->AddComponent<MeshRenderer>(mesh, color);
    }
    // Reads what the last Paint left at the pixel under a world point. Depth is dropped, so the
    // answer is whatever covers that pixel. After moving the camera, paint again first, or point
    // and picture no longer match.
    Hue HueAtWorld(Vector3 world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return HueOf(target.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y)));
    }
    Runtime runtime;
    Camera* camera = nullptr;
    OffscreenRenderer target{W, H};
};

TEST_P(OffscreenScene, BoxAndSphereShowInTheirColoursWhereTheyAre) {
    Add({-1.5f, 1.5f, 0}, PrimitiveMesh::Box, Color::Red());
    Add({1.5f, -1.5f, 0}, PrimitiveMesh::Sphere, Color::Blue(), {1.5f, 1.5f, 1.5f});
    target.Paint(RenderScene::CollectMain());
    EXPECT_EQ(HueAtWorld({-1.5f, 1.5f, 0}), Hue::Red);
    EXPECT_EQ(HueAtWorld({1.5f, -1.5f, 0}), Hue::Blue);
    // The box is in the upper left quarter of the picture, the sphere in the lower right.
    const Vector3 box = camera->WorldToScreenPoint({-1.5f, 1.5f, 0});
    // Rows count from the bottom, so up is a larger y. In the orthographic view the box lands at
    // 120 - 67.5 = 52.5 across and 180 + 67.5 = 247.5 up.
    EXPECT_LT(box.x, W / 2.0f);
    EXPECT_GT(box.y, H / 2.0f);
    EXPECT_EQ(HueOf(target.PixelAt(W / 2, H / 2)), Hue::Background);
    EXPECT_EQ(HueOf(target.PixelAt(2, 2)), Hue::Background);
    EXPECT_EQ(HueAtWorld({-1.5f, -1.5f, 0}), Hue::Background);
}

TEST_P(OffscreenScene, FacesAreShadedSoTheBoxReadsAsSolid) {
    SceneObject* o = SceneObject::Create("box");
    o->GetTransform().SetEulerAngles({25, 35, 0});
    o->AddComponent<MeshRenderer>(PrimitiveMesh::Box, Color::White())->GetTransform().SetLocalScale({3, 3, 3});
    target.Paint(RenderScene::CollectMain());
    // Sample a column through the middle: at least two different greys from different faces.
    std::vector<std::uint8_t> shades;
    for (int y = 0; y < H; y += 4) {
        const Color32 c = target.PixelAt(W / 2, y);
        // White keeps the three channels equal, and 26 is the background. A shade is stored just
        // when it differs from the last one stored, so a run over one face gives one entry and two
        // entries mean two different greys.
        if (c.r == c.g && c.g == c.b && c.r != 26 && (shades.empty() || shades.back() != c.r)) shades.push_back(c.r);
    }
    EXPECT_GE(shades.size(), 2u);
}

// The meshes are added middle, nearest, farthest, so painting in order of creation would end with
// blue on top. (1.2, 1.2) lies inside the red box, which reaches 1.5, and outside the sphere of
// radius 0.5.
TEST_P(OffscreenScene, NearerMeshesCoverFartherOnes) {
    Add({0, 0, 4}, PrimitiveMesh::Box, Color::Red(), {3, 3, 1});
    Add({0, 0, -2}, PrimitiveMesh::Sphere, Color::Green());
    Add({0, 0, 8}, PrimitiveMesh::Cylinder, Color::Blue(), {5, 5, 5});  // behind both
    target.Paint(RenderScene::CollectMain());
    EXPECT_EQ(HueAtWorld({0, 0, -2}), Hue::Green);
    EXPECT_EQ(HueAtWorld({1.2f, 1.2f, 4}), Hue::Red);
}

TEST_P(OffscreenScene, ABoxStandingOnALargeFloorShowsOverIt) {
    // The floor's near triangle has its middle in front of the box: sorted whole, it would hide it.
    SceneObject* floor = SceneObject::Create("floor");
    floor->GetTransform().SetPosition({0, -1, 15});
    floor->GetTransform().SetEulerAngles({90, 0, 0});
    // Laid flat, the floor runs from z -5 to 35. Its near triangle has two corners at -5 and one
    // at 35, so its middle is at 25 / 3 = 8.3, nearer than the box's front at 9.
    floor->GetTransform().SetLocalScale({40, 40, 1});
    floor->AddComponent<MeshRenderer>(PrimitiveMesh::Quad, Color::Green());
    Add({0, 0, 10}, PrimitiveMesh::Box, Color::Red(), {2, 2, 2});
    camera->GetTransform().SetPosition({0, 1, -8});
    camera->GetTransform().SetEulerAngles({8, 0, 0});
    target.Paint(RenderScene::CollectMain());
    for (Vector3 onFront : {Vector3{0, 0, 9}, Vector3{-0.8f, -0.8f, 9}, Vector3{0.8f, -0.8f, 9}})
        EXPECT_EQ(HueAtWorld(onFront), Hue::Red) << onFront.x << "," << onFront.y;
    EXPECT_EQ(HueAtWorld({1.5f, -1, 8}), Hue::Green);
}

TEST_P(OffscreenScene, LinesAreDrawnOverTheScene) {
    Add({0, 0, 0}, PrimitiveMesh::Quad, Color::Blue(), {6, 6, 1});
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    // The line runs one unit nearer than the quad. The checks read one point on it and one two
    // units higher, far past its half width of 0.15.
    line->SetPositions({{-2, -1, -1}, {2, -1, -1}});
    line->SetWidth(0.3f);
    line->SetColor(Color::Green());
    target.Paint(RenderScene::CollectMain());
    EXPECT_EQ(HueAtWorld({0, -1, -1}), Hue::Green);
    EXPECT_EQ(HueAtWorld({0, 1, 0}), Hue::Blue);  // the quad is drawn from its front
}

TEST_P(OffscreenScene, ADashedLineLeavesGapsAtItsTextureScale) {
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    // One repeat every 2 units, lit for the first half: dashes on [-2, -1) and [0, 1).
    line->SetPositions({{-2, -1, -1}, {0, -1, -1}, {2, -1, -1}});
    line->SetWidth(0.3f);
    line->SetColor(Color::Green());
    // Distance along the line times 0.5 gives the repeat, and a fraction below the dash fill is
    // lit. x -1.5 is 0.5 along, at 0.25, lit; x -0.5 is at 0.75, a gap; x 0.5 is at 1.25, lit
    // again.
    line->SetTextureScale({0.5f, 1});
    line->SetDashFill(0.5f);
    target.Paint(RenderScene::CollectMain());
    EXPECT_EQ(HueAtWorld({-1.5f, -1, -1}), Hue::Green);
    EXPECT_EQ(HueAtWorld({-0.5f, -1, -1}), Hue::Background);
    EXPECT_EQ(HueAtWorld({0.5f, -1, -1}), Hue::Green);  // the pattern runs on across the corner
    EXPECT_EQ(HueAtWorld({1.5f, -1, -1}), Hue::Background);
    line->SetDashFill(1);
    target.Paint(RenderScene::CollectMain());
    EXPECT_EQ(HueAtWorld({-0.5f, -1, -1}), Hue::Green);
}

TEST_P(OffscreenScene, MeshesBehindTheCameraAreNotDrawn) {
    // This box spans z -13 to -11, wholly behind the camera at -10. The sphere encloses the
    // camera, so part of it is up to 0.1 ahead and still must not show.
    Add({0, 0, -12}, PrimitiveMesh::Box, Color::Red(), {2, 2, 2});
    Add({0, 0, -10}, PrimitiveMesh::Sphere, Color::Red(), {0.2f, 0.2f, 0.2f});  // around the camera
    target.Paint(RenderScene::CollectMain());
    for (int y = 0; y < H; y += 10)
        for (int x = 0; x < W; x += 10) ASSERT_EQ(HueOf(target.PixelAt(x, y)), Hue::Background) << x << "," << y;
}

TEST_P(OffscreenScene, RoundMeshesAFewPixelsAcrossStillShowInTheirColour) {
    // Each some six to nine pixels across.
    Add({-1.5f, 0, 0}, PrimitiveMesh::Sphere, Color::Red(), {0.2f, 0.2f, 0.2f});
    Add({0, 0, 0}, PrimitiveMesh::Capsule, Color::Green(), {0.2f, 0.1f, 0.2f});
    Add({1.5f, 0, 0}, PrimitiveMesh::Cylinder, Color::Blue(), {0.2f, 0.1f, 0.2f});
    target.Paint(RenderScene::CollectMain());
    EXPECT_EQ(HueAtWorld({-1.5f, 0, 0}), Hue::Red);
    EXPECT_EQ(HueAtWorld({0, 0, 0}), Hue::Green);
    EXPECT_EQ(HueAtWorld({1.5f, 0, 0}), Hue::Blue);
    // 0.35 units is about 16 orthographic pixels, well past the sphere's radius of 4.5, so a small
    // mesh must not be blown up to make it visible.
    EXPECT_EQ(HueAtWorld({-1.5f, 0.35f, 0}), Hue::Background);
    EXPECT_EQ(HueAtWorld({-1.15f, 0, 0}), Hue::Background);
}

// seen must lie on the mesh and inside the picture in both projections, while the centre must
// project outside it in both.
struct ReachCase {
    const char* name;
    PrimitiveMesh mesh;
    Vector3 centre, scale;
    Vector3 seen;  // a point of the mesh inside the picture
};

class OffscreenReach : public ::testing::TestWithParam<std::tuple<ReachCase, bool>> {
protected:
    Runtime runtime;
    OffscreenRenderer target{W, H};
};

// Meshes whose centre lies off the picture are still drawn where they reach into it.
TEST_P(OffscreenReach, AMeshCentredOffThePictureShowsWhereItReachesIn) {
    const auto& [c, orthographic] = GetParam();
    ASSERT_TRUE(target.Ok()) << target.Error();
    Screen::SetSize(W, H);
    SceneObject* o = SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->GetTransform().SetPosition({0, 0, -10});
    Camera* camera = o->AddComponent<Camera>();
    camera->SetOrthographic(orthographic);
    camera->SetOrthographicSize(4);
    camera->SetBackgroundColor(Background);
    SceneObject* mesh = SceneObject::Create("mesh");
    mesh->GetTransform().SetPosition(c.centre);
    mesh->GetTransform().SetLocalScale(c.scale);
    mesh->AddComponent<MeshRenderer>(c.mesh, Color::Red());
    target.Paint(RenderScene::CollectMain());
    const Vector3 centre = camera->WorldToScreenPoint(c.centre);
    // Guards the case itself: with the centre inside the picture, the pixel check below would say
    // nothing about meshes centred outside.
    EXPECT_TRUE(centre.x < 0 || centre.x > W || centre.y < 0 || centre.y > H) << "centre inside the picture";
    const Vector3 seen = camera->WorldToScreenPoint(c.seen);
    EXPECT_EQ(HueOf(target.PixelAt(static_cast<int>(seen.x), static_cast<int>(seen.y))), Hue::Red);
}

// Four cases in two projections make eight tests, with names such as BoxFromTheLeftOrthographic.
// That box runs from x -7.5 to -1.5 and the orthographic picture ends near -2.67, so x -2 is on
// both. The sphere's point is about 3.8 from its centre, within the radius of 4.
INSTANTIATE_TEST_SUITE_P(
    Edges, OffscreenReach,
    ::testing::Combine(
        ::testing::Values(ReachCase{"BoxFromTheLeft", PrimitiveMesh::Box, {-4.5f, 0, 0}, {6, 2, 2}, {-2, 0, -1}},
                          ReachCase{"SphereFromBelow", PrimitiveMesh::Sphere, {0, -6, 0}, {8, 8, 8}, {0, -2.5f, -1.5f}},
                          ReachCase{"QuadFromTheRight", PrimitiveMesh::Quad, {5, 1, 0}, {7, 1, 1}, {2, 1, 0}},
                          ReachCase{"CylinderFromAbove", PrimitiveMesh::Cylinder, {0, 7, 0}, {3, 3.3f, 3},
                                    {0, 3.85f, -1.5f}}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Orthographic" : "Perspective");
    });

TEST_P(OffscreenScene, TranslucentMeshesBlendWithWhatIsBehindThem) {
    Add({0, 0, 4}, PrimitiveMesh::Box, Color::Red(), {4, 4, 1});
    // At opacity 0.5 the middle keeps about half the red behind it and gains about half the blue,
    // so no pure hue fits and both channels are held against a lower bound instead.
    Add({0, 0, 0}, PrimitiveMesh::Quad, Color{0, 0, 1, 0.5f}, {2, 2, 1});
    Add({2.2f, 0, 0}, PrimitiveMesh::Quad, Color{0, 1, 0, 1}, {0.6f, 0.6f, 1});  // opaque, over the red
    target.Paint(RenderScene::CollectMain());
    const Vector3 at = camera->WorldToScreenPoint({0, 0, 0});
    const Color32 mixed = target.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(mixed.r, 60);
    EXPECT_GT(mixed.b, 60);
    EXPECT_EQ(HueAtWorld({1.5f, 1.5f, 3.4f}), Hue::Red);
    EXPECT_EQ(HueAtWorld({2.2f, 0, 0}), Hue::Green);
}

// Translucent meshes of many triangles each are blended as pictures of their own; overlapping
// ones still blend one over the other, what is drawn after them covers them, and each picture
// follows its mesh.
TEST_P(OffscreenScene, TranslucentRoundMeshesBlendOverEachOtherAndFollowTheirMesh) {
    Add({0, 0, 4}, PrimitiveMesh::Box, Color::Red(), {6, 6, 1});
    // The two spheres have radius 1 and centres 1.2 apart, so they overlap between x -0.4 and 0.4.
    MeshRenderer* left = Add({-0.6f, 0, 0}, PrimitiveMesh::Sphere, Color{0, 0, 1, 0.4f}, {2, 2, 0.2f});
    Add({0.6f, 0, 0}, PrimitiveMesh::Sphere, Color{0, 0, 1, 0.4f}, {2, 2, 0.2f});
    Add({0, -0.5f, -1}, PrimitiveMesh::Box, Color::Green(), {0.3f, 0.3f, 0.3f});
    // Gives the raw colour, as the blends are compared by amount.
    const auto at = [&](Vector3 world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return target.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    for (int frame = 0; frame < 2; ++frame) {  // the second from the kept pictures
        target.Paint(RenderScene::CollectMain());
        // One layer at opacity 0.4 leaves 0.6 of the red, two leave 0.6 x 0.6 = 0.36, while the
        // share of blue grows from 0.4 to 0.64. Hence twice has to be bluer and less red than
        // once.
        const Color32 once = at({-1.3f, 0.3f, 0}), twice = at({0, 0.5f, 0}), none = at({2.2f, 2.2f, 0});
        EXPECT_GT(once.b, 40) << "frame " << frame;
        EXPECT_GT(once.r, 40) << "frame " << frame;
        EXPECT_GT(twice.b, once.b + 10) << "frame " << frame;
        EXPECT_LT(twice.r, once.r - 10) << "frame " << frame;
        EXPECT_EQ(HueOf(none), Hue::Red);
        EXPECT_EQ(HueAtWorld({0, -0.5f, -1.2f}), Hue::Green);
    }
    // The old place must turn plain red and the new one blue, so a kept picture has to be placed
    // by where its mesh is now.
    left->GetTransform().SetPosition({-0.6f, 2.5f, 0});
    target.Paint(RenderScene::CollectMain());
    EXPECT_EQ(HueOf(at({-1.3f, 0.3f, 0})), Hue::Red);
    EXPECT_GT(at({-0.6f, 2.5f, 0}).b, 40);
}

// The largest difference of one channel between two pictures of the same size.
int LargestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    // 256 is more than two bytes can differ, so pictures of unequal size fail whatever the
    // tolerance.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// A scene drawn alike frame after frame is kept as a picture, in whole or in part: every frame
// must show what drawing it from nothing shows, while it rests and after each change.
TEST_P(OffscreenScene, ASceneKeptFromFrameToFrameShowsWhatDrawingItAfreshShows) {
    Add({0, 0, 4}, PrimitiveMesh::Box, Color::Red(), {6, 6, 1});
    Add({-0.6f, 0, 0}, PrimitiveMesh::Sphere, Color{0, 0, 1, 0.4f}, {2, 2, 0.2f});
    MeshRenderer* small = Add({1.5f, 2.5f, -1}, PrimitiveMesh::Box, Color::Green(), {0.5f, 0.5f, 0.5f});
    MeshRenderer* extra = Add({-1.5f, -2.5f, -1}, PrimitiveMesh::Cylinder, Color{1, 1, 0, 0.7f}, {0.6f, 0.6f, 0.6f});
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, -1, -2}, {2, -1, -2}});
    line->SetWidth(0.2f);
    line->SetColor(Color{1, 1, 1, 0.8f});
    // The steps build on each other, each starting from the scene the last one left. An empty
    // change repeats the frame and so gives a kept picture the chance to be used; a real change
    // after it must show nothing stale. The lambdas refer to locals of this test and must not
    // outlive it.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"first frame", [] {}},
        {"second frame, alike", [] {}},
        {"third frame, alike", [] {}},
        {"a small box moved", [&] { small->GetTransform().SetPosition({1.2f, 2.2f, -1}); }},
        {"at rest again", [] {}},
        {"the line moved", [&] { line->SetPositions({{-2, 1, -2}, {2, 1.5f, -2}}); }},
        {"the translucent mesh turned", [&] { extra->GetTransform().SetEulerAngles({30, 40, 0}); }},
        {"a mesh gone", [&] { extra->GetSceneObject().SetActive(false); }},
        {"at rest without it", [] {}},
        {"the background changed", [&] { camera->SetBackgroundColor(Color{0.2f, 0.3f, 0.1f, 1}); }},
        {"at rest on it", [] {}},
        {"the camera moved", [&] { camera->GetTransform().SetPosition({0.3f, 0, -10}); }},
    };
    for (const auto& [what, change] : steps) {
        change();
        target.Paint(RenderScene::CollectMain());
        // A renderer made for this one frame has nothing kept, so its picture is the reference,
        // while target lives through the twelve steps with whatever it kept. Both paint the same
        // scene after the same change.
        OffscreenRenderer fresh(W, H);
        fresh.Paint(RenderScene::CollectMain());
        EXPECT_LE(LargestDifference(target.Pixels(), fresh.Pixels()), 2) << what;
    }
}

// Runs every OffscreenScene test twice, first in perspective, then orthographic.
INSTANTIATE_TEST_SUITE_P(Projections, OffscreenScene, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

// The sprite name matters: an item without one is not drawn unless drawWhenMissing is set. With
// this name the rectangle comes out in its plain colour, which the exact comparisons rely on.
UIDrawItem Box(Rect rect, Color color) {
    UIDrawItem item;
    item.rect = rect;
    item.color = color;
    item.sprite = "panel";
    return item;
}

// The font size fits the rectangles 40 high that the label tests use, so the glyphs can stay
// inside.
UIDrawItem Label(std::string text, Rect rect, UITextAlignment alignment = UITextAlignment::Center) {
    UIDrawItem item;
    item.kind = UIDrawItem::Kind::Text;
    item.rect = rect;
    item.text = std::move(text);
    item.fontSize = 32;
    item.alignment = alignment;
    return item;
}

class OffscreenUI : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(target.Ok()) << target.Error(); }
    // Where nothing is drawn and there is no camera (the start scene has none), the game's sky
    // shows, not black: the first picture is already the game's.
    static Color32 Sky() { return Engine::Camera::DefaultBackground(); }
    // Lit (non-black) pixels inside and outside a rectangle (screen pixels, bottom-left origin).
    void CountLit(Rect inside, int& in, int& out) const {
        in = out = 0;
        // Pixel centres are tested, so a rectangle on whole pixels counts its exact area: x from
        // 50 to 70 takes the centres 50.5 to 69.5, twenty columns.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Color32 c = target.PixelAt(x, y);
                // One channel at 128 is enough to be lit. The sky has to stay below that in every
                // channel, or bare background would be counted outside the rectangle.
                if (c.r < 128 && c.g < 128 && c.b < 128) continue;
                (inside.Contains({x + 0.5f, y + 0.5f}) ? in : out)++;
            }
    }
    Runtime runtime;
    OffscreenRenderer target{W, H};
};

TEST_F(OffscreenUI, SpritesUseScreenPixelsFromTheBottomLeftInDrawOrder) {
    // Green covers x 10 to 40 and y 20 to 60, so (38, 58) is in while (41, 22) and (12, 61) are
    // just out. Red comes later in the list and wins where they overlap.
    target.Paint(RenderList{}, {Box({10, 20, 30, 40}, Color::Green()), Box({25, 30, 10, 10}, Color::Red())});
    EXPECT_EQ(target.PixelAt(12, 22), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(target.PixelAt(38, 58), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(target.PixelAt(41, 22), Sky());
    EXPECT_EQ(target.PixelAt(12, 61), Sky());
    EXPECT_EQ(target.PixelAt(30, 35), (Color32{255, 0, 0, 255}));
}

TEST_F(OffscreenUI, UnnamedSpritesDrawOnlyWhenAsked) {
    UIDrawItem image = Box({0, 0, 50, 50}, Color::Blue());
    image.sprite.clear();
    target.Paint(RenderList{}, {image});
    EXPECT_EQ(target.PixelAt(25, 25), Sky());
    // The flag is the sole difference between the two paints, so it alone decides whether the item
    // shows.
    image.drawWhenMissing = true;
    target.Paint(RenderList{}, {image});
    EXPECT_EQ(target.PixelAt(25, 25), (Color32{0, 0, 255, 255}));
}

struct FillCase {
    const char* name;
    UIFillDirection direction;
    bool invert;
    Vector2 filled, empty;  // points in a 100 x 100 sprite at (50, 50), filled to 0.25
};

// OffscreenUI already derives from Test, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class OffscreenFill : public OffscreenUI, public ::testing::WithParamInterface<FillCase> {};

TEST_P(OffscreenFill, ShowsOnlyTheFilledPart) {
    UIDrawItem bar = Box({50, 50, 100, 100}, Color::White());
    bar.spriteType = UISpriteType::Filled;
    bar.fillDirection = GetParam().direction;
    bar.fillInvert = GetParam().invert;
    bar.fillAmount = 0.25f;
    target.Paint(RenderList{}, {bar});
    // Both points are relative to the sprite, whose corner at 50 is added below.
    const Vector2 f = GetParam().filled, e = GetParam().empty;
    EXPECT_EQ(target.PixelAt(50 + static_cast<int>(f.x), 50 + static_cast<int>(f.y)).r, 255);
    EXPECT_EQ(target.PixelAt(50 + static_cast<int>(e.x), 50 + static_cast<int>(e.y)), Sky());
}

// A quarter of 100 is 25 pixels. From the left, 10 is filled and 40 bare; from the right the fill
// begins at 75, so 90 is filled and 60 bare. The bare points of the straight fills lie in the
// nearer half, so filling half by mistake is caught too.
INSTANTIATE_TEST_SUITE_P(
    Directions, OffscreenFill,
    ::testing::Values(FillCase{"FromTheLeft", UIFillDirection::Horizontal, false, {10, 50}, {40, 50}},
                      FillCase{"FromTheRight", UIFillDirection::Horizontal, true, {90, 50}, {60, 50}},
                      FillCase{"FromTheBottom", UIFillDirection::Vertical, false, {50, 10}, {50, 40}},
                      FillCase{"FromTheTop", UIFillDirection::Vertical, true, {50, 90}, {50, 60}},
                      // A quarter of a full turn clockwise from the top: the upper right quarter.
                      FillCase{"RadialClockwise", UIFillDirection::Radial360, false, {75, 75}, {25, 75}},
                      FillCase{"RadialCounterClockwise", UIFillDirection::Radial360, true, {25, 75}, {75, 75}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffscreenUI, RotatedSpritesTurnAboutTheirCentre) {
    // The centre is (150, 105). Turned by 90 degrees, the bar covers x 145 to 155 and y 55 to 155,
    // so (150, 140) is now covered and (110, 105), covered without the turn, is bare.
    UIDrawItem bar = Box({100, 100, 100, 10}, Color::White());
    bar.rotation = 90;
    target.Paint(RenderList{}, {bar});
    EXPECT_EQ(target.PixelAt(150, 140).r, 255);  // now upright through the centre
    EXPECT_EQ(target.PixelAt(110, 105), Sky());
}

TEST_F(OffscreenUI, ClippedItemsDrawOnlyInsideTheClip) {
    UIDrawItem item = Box({0, 0, 200, 200}, Color::White());
    item.clipped = true;
    item.clip = {50, 60, 20, 30};
    target.Paint(RenderList{}, {item});
    int in = 0, out = 0;
    CountLit(item.clip, in, out);
    EXPECT_EQ(in, 20 * 30);
    EXPECT_EQ(out, 0);
}

TEST_F(OffscreenUI, LabelTextIsDrawnInsideItsRectangle) {
    // Glyphs need a font installed on the machine; without one the test is skipped, not failed.
    if (!target.HasFont()) GTEST_SKIP() << "no font installed at " << DefaultFontPath();
    const Rect box{20, 80, 200, 40};
    for (UITextAlignment a : {UITextAlignment::Left, UITextAlignment::Center, UITextAlignment::Right}) {
        target.Paint(RenderList{}, {Label("Score 42", box, a)});
        int in = 0, out = 0;
        CountLit(box, in, out);
        EXPECT_GT(in, 50);
        EXPECT_EQ(out, 0);
    }
    // Left-aligned text starts at the left edge; right-aligned ends at the right one.
    target.Paint(RenderList{}, {Label("42", box, UITextAlignment::Left)});
    int leftIn = 0, leftOut = 0;
    // The left half of the rectangle, x 20 to 120. Centred text would straddle 120 and leave lit
    // pixels outside. The right half, 120 to 220, is checked the same way below.
    CountLit({20, 80, 100, 40}, leftIn, leftOut);
    EXPECT_EQ(leftOut, 0);
    target.Paint(RenderList{}, {Label("42", box, UITextAlignment::Right)});
    int rightIn = 0, rightOut = 0;
    CountLit({120, 80, 100, 40}, rightIn, rightOut);
    EXPECT_EQ(rightOut, 0);
}

TEST_F(OffscreenUI, GlyphEffectsMoveSingleCharacters) {
    if (!target.HasFont()) GTEST_SKIP() << "no font installed at " << DefaultFontPath();
    UIDrawItem text = Label("", {20, 100, 200, 40});
    text.glyphEffects = true;
    // B has an offset of 100 upwards, which takes it from the line at 100 to 140 to one at 200 to
    // 240, inside the band from 195 to 245 counted below.
    text.glyphs = {{"A", "", Color::White(), 1, {0, 0}}, {"B", "", Color::White(), 1, {0, 100}}};
    target.Paint(RenderList{}, {text});
    int in = 0, out = 0;
    CountLit({20, 195, 200, 50}, in, out);  // the lifted B
    EXPECT_GT(in, 10);
    CountLit({20, 100, 200, 40}, in, out);  // the A in place
    EXPECT_GT(in, 10);
}

TEST_F(OffscreenUI, UIIsDrawnOverTheScene) {
    Screen::SetSize(W, H);
    SceneObject* cam = SceneObject::Create("cam");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    SceneObject::Create("box")
        ->AddComponent<MeshRenderer>(PrimitiveMesh::Box, Color::Red())
        ->GetTransform()
        .SetLocalScale({4, 4, 4});
    // The blue square ends 5 pixels from the middle, so the second check, 20 pixels to the right,
    // reads the mesh beside it.
    target.Paint(RenderScene::CollectMain(), {Box({W / 2.0f - 5, H / 2.0f - 5, 10, 10}, Color::Blue())});
    EXPECT_EQ(target.PixelAt(W / 2, H / 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(HueOf(target.PixelAt(W / 2 + 20, H / 2)), Hue::Red);
}

UIDrawItem Cover(const char* sprite, Color color, int width, int height) {
    // As the screens lay a cover out: somewhat larger than the screen all round.
    UIDrawItem item;
    item.rect = {-5, -5, static_cast<float>(width) + 10, static_cast<float>(height) + 10};
    item.color = color;
    item.sprite = sprite;
    return item;
}

Color32 Over(Color top, Color32 below) {
    const auto mix = [&](float t, std::uint8_t b) {
        // The top colour weighted by its opacity plus the remaining share of what is below,
        // rounded to nearest. Black at 0.75 over 200 gives 200 x 0.25 = 50.
        return static_cast<std::uint8_t>(std::lround(t * 255 * top.a + static_cast<float>(b) * (1 - top.a)));
    };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

int Distance(Color32 a, Color32 b) {
    // Takes the worst of red, green and blue, so a tolerance holds for each; opacity is not
    // compared.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class OffscreenShade : public ::testing::TestWithParam<std::pair<int, int>> {};

// The full-screen shade runs from its tint at the top to a little over half of it at the
// bottom, row by row, on phones and tall screens alike.
TEST_P(OffscreenShade, RunsFromOpaqueAtTheTopToLightAtTheBottom) {
    const auto [width, height] = GetParam();
    Runtime runtime;
    OffscreenRenderer target(width, height);
    ASSERT_TRUE(target.Ok()) << target.Error();
    const Color tint{0.28f, 0.14f, 0.42f, 1};
    target.Paint(RenderList{}, {Cover("shade", tint, width, height)});
    const Color32 sky = Engine::Camera::DefaultBackground();
    // The sprite's top and bottom rows: 0.55 + 0.45 v at their centres, 64 rows.
    Color top = tint, bottom = tint;
    // At the top v is 1 - 0.5 / 64 = 0.992, an opacity of 0.996; at the bottom it is 0.0078, an
    // opacity of 0.554.
    top.a = 0.55f + 0.45f * (1 - 0.5f / 64);
    bottom.a = 0.55f + 0.45f * (0.5f / 64);
    EXPECT_LE(Distance(target.PixelAt(width / 2, height - 1), Over(top, sky)), 2);
    EXPECT_LE(Distance(target.PixelAt(width / 2, 0), Over(bottom, sky)), 2);
    Color32 above = target.PixelAt(0, height - 1);
    // Walks from the top row, height - 1, down to 0; the first row is compared with itself.
    for (int y = height - 1; y >= 0; --y) {
        const Color32 row = target.PixelAt(0, y);
        ASSERT_EQ(target.PixelAt(width - 1, y), row) << "row " << y << " is not one colour";
        ASSERT_EQ(target.PixelAt(width / 3, y), row) << "row " << y << " is not one colour";
        // Lighter towards the bottom: nearer the sky in every channel (give or take the
        // rounding of a blend), a step at a time.
        ASSERT_LE(std::abs(row.r - sky.r), std::abs(above.r - sky.r) + 1) << "row " << y;
        ASSERT_LE(std::abs(row.b - sky.b), std::abs(above.b - sky.b) + 1) << "row " << y;
        // One of the 64 sprite rows changes the opacity by 0.45 / 64, about 0.007, and so a
        // channel by less than 1.8. A bigger jump would be a visible band.
        ASSERT_LE(Distance(row, above), 2) << "row " << y;
        above = row;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OffscreenShade,
                         ::testing::Values(std::pair{414, 896}, std::pair{1080, 2520}, std::pair{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

struct CoverCase {
    const char* name;
    UIDrawItem cover;
    bool hides;  // nothing drawn before it shows
};

class OffscreenCover : public ::testing::TestWithParam<CoverCase> {};

// Under a full-screen opaque cover the scene and the UI before it are not seen; the UI after
// it is.
TEST_P(OffscreenCover, HidesWhatIsDrawnBeforeItOnlyWhenOpaqueOverTheWholeScreen) {
    Runtime runtime;
    Screen::SetSize(W, H);
    OffscreenRenderer target(W, H);
    ASSERT_TRUE(target.Ok()) << target.Error();
    SceneObject* cam = SceneObject::Create("cam");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetBackgroundColor(Background);
    SceneObject::Create("box")->AddComponent<MeshRenderer>(PrimitiveMesh::Box, Color::Red());
    const UIDrawItem& cover = GetParam().cover;
    // Blue lies in the lower left corner before the cover, green in the upper right after it, so
    // the two corners show both sides of the draw order.
    target.Paint(RenderScene::CollectMain(), {Box({0, 0, 20, 20}, Color::Blue()), cover,
                                              Box({W - 20.0f, H - 20.0f, 20, 20}, Color::Green())});
    EXPECT_EQ(target.PixelAt(W - 10, H - 10), (Color32{0, 255, 0, 255}));
    const Color32 coverColour = cover.color;
    const Color32 middle = target.PixelAt(W / 2, H / 2), corner = target.PixelAt(10, 10);
    if (GetParam().hides) {
        EXPECT_EQ(middle, coverColour);
        EXPECT_EQ(corner, coverColour);
    } else {
        EXPECT_NE(corner, coverColour) << "what is beneath shows";
    }
}

UIDrawItem Shifted(UIDrawItem item, float dx) {
    item.rect.x += dx;
    return item;
}

// Opacity 0.97 lets 3% of the blue through, lifting that channel from 51 to about 57 in the
// corner. The gradient is near 0.55 opaque at the bottom, where the corner is read. The shifted
// cover begins at -5 + 20 = 15, so pixel 10 is bare.
INSTANTIATE_TEST_SUITE_P(
    Covers, OffscreenCover,
    ::testing::Values(CoverCase{"Opaque", Cover("white", {0.1f, 0.07f, 0.2f, 1}, W, H), true},
                      CoverCase{"AlmostOpaque", Cover("white", {0.1f, 0.07f, 0.2f, 0.97f}, W, H), false},
                      CoverCase{"GradientOpaqueOnlyAtTheTop", Cover("shade", {0.1f, 0.07f, 0.2f, 1}, W, H), false},
                      CoverCase{"LeavingAStripBare", Shifted(Cover("white", {0.1f, 0.07f, 0.2f, 1}, W, H), 20), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A panel (a sliced sprite) at a size it keeps is drawn from a kept picture from its second
// frame on: the same pixels every frame, its body one colour without seams, and a new size
// shows at once.
TEST_F(OffscreenUI, APanelLooksTheSameEveryFrameAndFollowsItsSize) {
    UIDrawItem panel;
    panel.sprite = "card";
    panel.spriteType = UISpriteType::Sliced;
    panel.color = {0.9f, 0.5f, 0.2f, 0.8f};
    // The edges fall between pixels, so a kept picture has to reproduce the same partly covered
    // rims as the first drawing.
    panel.rect = {20.3f, 40.6f, 180.4f, 150.7f};
    std::vector<std::vector<std::uint8_t>> frames;
    for (int frame = 0; frame < 3; ++frame) {
        target.Paint(RenderList{}, {panel});
        frames.push_back(target.Pixels());
    }
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0]);
    const Color32 body = target.PixelAt(110, 115);
    for (int y = 80; y < 160; ++y)
        for (int x = 60; x < 160; ++x) ASSERT_EQ(target.PixelAt(x, y), body) << x << "," << y;
    EXPECT_NE(body, Sky());
    // The panel now ends at x 120.3 and y 140.6, so (150, 115) is bare and (70, 90) is still body.
    panel.rect = {20.3f, 40.6f, 100, 100};
    target.Paint(RenderList{}, {panel});
    EXPECT_EQ(target.PixelAt(150, 115), Sky());
    EXPECT_EQ(target.PixelAt(70, 90), body);
}

// Translucent fills are blended straight into the software renderer's pixels; they must come
// out as SDL's own fill makes them, bit for bit, on every kind of surface, at any opacity, for
// any width (four pixels go at a time) and cut to the surface.
struct BlendCase {
    const char* name;
    Uint32 format;
    SDL_Rect rect;
    unsigned char alpha;
};
std::ostream& operator<<(std::ostream& o, const BlendCase& c) { return o << c.name; }
class SurfaceBlendFill : public ::testing::TestWithParam<BlendCase> {};

TEST_P(SurfaceBlendFill, MatchesSDLsOwnFill) {
    const BlendCase& c = GetParam();
    // 37 is nine groups of four and one pixel over, so a full-width row also needs the leftover
    // pixels handled.
    constexpr int SW = 37, SH = 23;
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, SW, SH, 32, c.format);
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, SW, SH, 32, c.format);
    ASSERT_TRUE(ours && theirs);
    const std::size_t bytes = static_cast<std::size_t>(ours->pitch) * SH;
    // Both surfaces start from the same uneven bytes, so the blend meets many values: byte 1 is
    // 7919 >> 3 = 989, stored as 221, and byte 2 is 1979, stored as 187.
    for (std::size_t i = 0; i < bytes; ++i)
        static_cast<std::uint8_t*>(ours->pixels)[i] = static_cast<std::uint8_t*>(theirs->pixels)[i] =
            static_cast<std::uint8_t>(i * 7919 >> 3);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
    ASSERT_NE(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 200, 100, 37, c.alpha);
    SDL_RenderFillRect(sdl, &c.rect);
    ASSERT_TRUE(BlendFill(ours, c.rect, 200, 100, 37, c.alpha));
    // Compares the whole surface, so a pixel touched outside the rectangle fails just as a wrong
    // blend inside does.
    EXPECT_EQ(std::memcmp(ours->pixels, theirs->pixels, bytes), 0);
    // The renderer draws into theirs, so it goes before that surface is freed.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
}

// The widths leave different remainders after the groups of four: 33 leaves 1, 30 leaves 2, 7
// leaves 3, and a width of 3 has no full group. The rectangle from (-5, -4) is cut to the whole 37
// by 23 surface.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SurfaceBlendFill,
    ::testing::Values(BlendCase{"ScreenHalf", SDL_PIXELFORMAT_RGB888, {0, 0, 37, 23}, 128},
                      BlendCase{"ScreenDimmer", SDL_PIXELFORMAT_RGB888, {3, 2, 30, 19}, 240},
                      BlendCase{"ScreenFaint", SDL_PIXELFORMAT_RGB888, {5, 1, 7, 9}, 3},
                      BlendCase{"TextureOddWidth", SDL_PIXELFORMAT_ARGB8888, {1, 1, 33, 20}, 77},
                      BlendCase{"OffscreenPastTheEdges", SDL_PIXELFORMAT_RGBA32, {-5, -4, 60, 40}, 191},
                      BlendCase{"OffscreenNarrow", SDL_PIXELFORMAT_RGBA32, {10, 3, 3, 15}, 254}),
    [](const auto& info) { return std::string(info.param.name); });

// A translucent band cut to a clip changes the pixels inside it only.
TEST_F(OffscreenUI, ATranslucentDimmerIsBlendedOnlyInsideItsClip) {
    UIDrawItem under = Box({0, 0, W, H}, Color{0.2f, 0.6f, 1, 1});
    UIDrawItem dimmer = Cover("white", Color{0, 0, 0, 0.75f}, W, H);
    dimmer.clipped = true;
    // Covers pixels x 40 to 100 and y 50 to 82. (39, 60) and (101, 82) lie just outside and (100,
    // 82) is the last corner inside, which catches a clip that is off by one.
    dimmer.clip = {40, 50, 61, 33};
    target.Paint(RenderList{}, {under});
    const Color32 before = target.PixelAt(10, 10);
    target.Paint(RenderList{}, {under, dimmer});
    EXPECT_EQ(target.PixelAt(10, 10), before);
    EXPECT_EQ(target.PixelAt(39, 60), before);
    EXPECT_LE(Distance(target.PixelAt(70, 60), Over(dimmer.color, before)), 2);
    EXPECT_LE(Distance(target.PixelAt(100, 82), Over(dimmer.color, before)), 2);
    EXPECT_EQ(target.PixelAt(101, 82), before);
}

// The window's software renderer, when SDL picks it without being asked by name, batches its
// draws until present; a band blended straight into its pixels must still go over what was drawn
// before it in the frame, not under it.
TEST(WindowSoftwareRenderer, AStraightBlendedBandGoesOverWhatABatchingRendererDrewBeforeIt) {
    // The dummy driver gives a window without a display. The hint is read when the video subsystem
    // starts, so it must be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    constexpr int BW = 64, BH = 48;
    SDL_Window* window = SDL_CreateWindow("batching", 0, 0, BW, BH, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    {
        Runtime runtime;
        // The enclosing block ends the painter before the renderer it was given is destroyed.
        FramePainter painter(renderer);
        painter.SetSurface(surface);
        const Color blue{0.2f, 0.6f, 1, 1};
        const UIDrawItem dimmer = Cover("white", Color{0, 0, 0, 0.75f}, BW, BH);
        painter.Paint(RenderList{}, {Box({0, 0, BW, BH}, blue)}, BW, BH);
        // Queued draws reach the surface at the flush, so it must come before the read.
        SDL_RenderFlush(renderer);
        std::uint8_t r = 0, g = 0, b = 0;
        const auto read = [&] {
            // The middle pixel: 24 rows down and 32 pixels across. Rows are stepped by pitch,
            // since a row may be padded beyond its pixels.
            const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) +
                                static_cast<std::ptrdiff_t>(BH / 2) * surface->pitch +
                                static_cast<std::ptrdiff_t>(BW / 2) * surface->format->BytesPerPixel;
            Uint32 value = 0;
            std::memcpy(&value, pixel, sizeof value);
            SDL_GetRGB(value, surface->format, &r, &g, &b);
            return Color32{r, g, b, 255};
        };
        const Color32 under = read();
        // The blue is drawn again in the same frame. Had the band gone into the pixels while that
        // fill was still queued, the flush would paint blue over it and the read would equal
        // under. In the right order (51, 153, 255) becomes about (13, 38, 64).
        painter.Paint(RenderList{}, {Box({0, 0, BW, BH}, blue), dimmer}, BW, BH);
        SDL_RenderFlush(renderer);
        EXPECT_LE(Distance(read(), Over(dimmer.color, under)), 2);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(PngWriter, WritesAndRefusesMismatchedPixels) {
    const auto path = std::filesystem::temp_directory_path() / "scorvale_png_writer_test.png";
    std::string error;
    // 2 by 2 pixels at four bytes each need 16, so 3 bytes must be refused with a message.
    EXPECT_FALSE(WritePng(path.string(), 2, 2, std::vector<std::uint8_t>(3), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(WritePng(path.string(), 2, 1, {255, 0, 0, 255, 0, 0, 255, 255}, error)) << error;
    // More than the eight bytes of the PNG signature, so something follows it.
    EXPECT_GT(std::filesystem::file_size(path), 8u);
    std::filesystem::remove(path);
    // The pixels are good here; the folder is missing, so it is the failed write that must come
    // back as false.
    EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", 2, 1, {255, 0, 0, 255, 0, 0, 255, 255}, error));
}

}  // namespace
#endif
