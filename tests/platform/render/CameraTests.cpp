/*
 * Checks how a camera turns points between world, viewport and screen, how its view matrix can be
 * overridden, and which camera counts as the main one. Each test has a Runtime before it creates
 * scene objects, and tests that depend on aspect or pixels set the screen size first. The
 * parameterised projection tests run the same checks over perspective and orthographic cameras, at
 * the origin and turned. A second parameterised group queries a camera, changes it, and compares
 * it bit for bit with one newly built. The remaining tests walk through the choice of main camera
 * step by step and probe the limits of the settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/render/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

using namespace Engine;

namespace {

// Compares component by component with an absolute tolerance, so callers working in pixels pass a
// larger one than those working in viewport units. The checks are non-fatal: a bad x does not hide
// a bad y or z.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct CameraCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the list and hold
    // only characters valid in a test name.
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

class CameraProjection : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        // The tests below use 400 and 800 as literals, for instance {200, 400} as the middle of
        // the screen, so they must change together with this size.
        Screen::SetSize(400, 800);
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->SetOrthographic(GetParam().orthographic);
        camera->SetOrthographicSize(4);
        camera->GetTransform().SetPosition(GetParam().position);
        camera->GetTransform().SetEulerAngles(GetParam().euler);
    }
    // A member, so it is constructed before SetUp runs and creates the camera object.
    Runtime runtime;
    Camera* camera = nullptr;
};

TEST_P(CameraProjection, ViewportAndScreenPointsRoundTrip) {
    // The last point lies outside the view (x above 1, y below 0): the conversions must carry on
    // past the edges rather than clamp.
    for (Vector3 v :
         {Vector3{0.5f, 0.5f, 5}, Vector3{0.1f, 0.9f, 1}, Vector3{0.8f, 0.2f, 30}, Vector3{1.2f, -0.3f, 12}}) {
        const Vector3 world = camera->ViewportToWorldPoint(v);
        ExpectNear(camera->WorldToViewportPoint(world), v);
        // Only x and y scale with the screen; z stays a distance. {0.1, 0.9, 1} becomes {40, 720,
        // 1}.
        const Vector3 screen{v.x * 400, v.y * 800, v.z};
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 2e-3f);
        // The tolerance is in pixels here: 0.05 of 800 pixels is about 0.00006 of the viewport's
        // height.
        ExpectNear(camera->WorldToScreenPoint(world), screen, 5e-2f);
    }
}

TEST_P(CameraProjection, ZIsTheDistanceAlongTheForward) {
    const Transform& t = camera->GetTransform();
    // The sideways half unit tells depth from straight-line distance: the point is sqrt(49.25),
    // about 7.018, away, which would miss 7 by more than the tolerance.
    const Vector3 ahead = t.Position() + t.Forward() * 7 + t.Right() * 0.5f;
    EXPECT_NEAR(camera->WorldToViewportPoint(ahead).z, 7, 1e-3f);
    // Straight ahead is the middle of the screen.
    ExpectNear(camera->WorldToScreenPoint(t.Position() + t.Forward() * 3), {200, 400, 3}, 1e-2f);
    // Up on screen is the camera's up; right is its right.
    EXPECT_GT(camera->WorldToViewportPoint(t.Position() + t.Forward() * 3 + t.Up()).y, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint(t.Position() + t.Forward() * 3 + t.Right()).x, 0.5f);
}

TEST_P(CameraProjection, ScreenRayPassesThroughThePointsOfThatPixel) {
    const Vector3 screen{100, 650, 0};
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_NEAR(ray.Direction().Magnitude(), 1, 1e-4f);
    // The origin is on the near plane.
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.Origin()).z, camera->NearClipPlane(), 1e-3f);
    const Vector3 far = camera->ScreenToWorldPoint({screen.x, screen.y, 20});
    // Since the direction has unit length, this dot product is the ray parameter of the point
    // nearest to far. If the ray's point there coincides with far, far lies on the ray.
    const float along = Vector3::Dot(far - ray.Origin(), ray.Direction());
    ExpectNear(ray.GetPoint(along), far, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraProjection,
                         ::testing::Values(CameraCase{"PerspectiveAtOrigin", false, {0, 0, 0}, {0, 0, 0}},
                                           CameraCase{"PerspectiveTurned", false, {3, 8, -12}, {30, -20, 5}},
                                           CameraCase{"OrthographicAtOrigin", true, {0, 0, 0}, {0, 0, 0}},
                                           CameraCase{"OrthographicTurned", true, {-2, 5, -9}, {15, 40, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraProjectionValues, EdgesOfTheViewMatchFieldOfViewAndSize) {
    Runtime runtime;
    Screen::SetSize(500, 1000);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetFieldOfView(90);
    // At distance d the half height of a 90 degree view is d; the half width d x aspect.
    ExpectNear(camera->WorldToViewportPoint({0, 4, 4}), {0.5f, 1.0f, 4});
    // The aspect is 500 / 1000 = 0.5, so at distance 4 the half width is 4 x 0.5 = 2 and x = -2
    // falls exactly on the left edge.
    ExpectNear(camera->WorldToViewportPoint({-2, 0, 4}), {0.0f, 0.5f, 4});
    camera->SetOrthographic(true);
    // The size is half the view's height: 3 up and down, 1.5 to each side. The point is a corner
    // of the view, and its depth of 50 does not alter x or y.
    camera->SetOrthographicSize(3);
    ExpectNear(camera->WorldToViewportPoint({1.5f, -3, 50}), {1.0f, 0.0f, 50});
}

TEST(CameraView, OverrideReplacesTheTransformUntilReset) {
    Runtime runtime;
    Screen::SetSize(400, 800);
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    const Matrix4x4 derived = camera->WorldToCameraMatrix();
    // Camera space looks down -z: a point in front has a negative z.
    EXPECT_NEAR(derived.MultiplyPoint3x4({0, 0, 0}).z, -10, 1e-5f);
    // The camera is not rotated, so this takes the world origin from (0, 0, -10) to (1, 0, -10) in
    // camera space.
    const Matrix4x4 shifted = Matrix4x4::Translate({1, 0, 0}) * derived;
    camera->SetWorldToCameraMatrix(shifted);
    EXPECT_TRUE(camera->HasWorldToCameraOverride());
    EXPECT_EQ(camera->WorldToCameraMatrix(), shifted);
    camera->GetTransform().SetPosition({0, 0, -20});  // ignored while overridden
    EXPECT_EQ(camera->WorldToCameraMatrix(), shifted);
    EXPECT_GT(camera->WorldToViewportPoint({0, 0, 0}).x, 0.5f);  // the view moved the world right
    camera->ResetWorldToCameraMatrix();
    EXPECT_FALSE(camera->HasWorldToCameraOverride());
    // The expected -20 comes from the move made during the override: reset must go back to the
    // current transform, not to the matrix derived before it.
    EXPECT_NEAR(camera->WorldToCameraMatrix().MultiplyPoint3x4({0, 0, 0}).z, -20, 1e-5f);
}

TEST(CameraView, ObjectScaleDoesNotScaleTheView) {
    Runtime runtime;
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetLocalScale({2, 3, 4});
    // If the scale leaked into the view, the point would come out divided by it, near (0.5, 0.33,
    // -1.25).
    ExpectNear(camera->WorldToCameraMatrix().MultiplyPoint3x4({1, 1, 5}), {1, 1, -5}, 1e-5f);
}

// A camera keeps its matrices while it stands still; after any change its points must be those
// of a camera set up afresh the same way, to the bit.
struct CameraChange {
    const char* name;
    // A plain function pointer, which the lambdas in the list can convert to because they capture
    // nothing. The same change is applied to both cameras under comparison.
    void (*change)(Camera& camera, Transform& rig);
    // Found by the test framework through argument-dependent lookup, so failures show the name
    // instead of raw bytes.
    friend void PrintTo(const CameraChange& c, std::ostream* os) { *os << c.name; }
};

class CameraAfterAChange : public ::testing::TestWithParam<CameraChange> {};

TEST_P(CameraAfterAChange, SeesAsAFreshCameraDoes) {
    Runtime runtime;
    Screen::SetSize(400, 800);
    // Returns the camera and hands its parent back through the reference, because some changes act
    // on the parent alone. Both cameras must come from here, as equal bits need identical setup
    // steps.
    auto make = [](SceneObject*& rig) {
        rig = SceneObject::Create("Rig");
        rig->GetTransform().SetPosition({1, 2, -3});
        auto* camera = SceneObject::Create("Camera", &rig->GetTransform())->AddComponent<Camera>();
        camera->GetTransform().SetLocalPosition({0, 1, -8});
        camera->GetTransform().SetLocalEulerAngles({10, -20, 5});
        return camera;
    };
    SceneObject* rig = nullptr;
    Camera* camera = make(rig);
    const Vector3 points[] = {{0, 0, 0}, {2, -1, 4}, {-3, 5, 10}};
    // The results are dropped; the calls matter because they make the camera compute its matrices
    // before the change. Without them, stale matrices could not show up.
    for (const Vector3& p : points) (void)camera->WorldToViewportPoint(p);  // standing still
    GetParam().change(*camera, rig->GetTransform());
    SceneObject* freshRig = nullptr;
    Camera* fresh = make(freshRig);
    // The fresh camera has answered no query before this point, so it has nothing old to reuse.
    GetParam().change(*fresh, freshRig->GetTransform());
    for (const Vector3& p : points) {
        const Vector3 seen = camera->WorldToViewportPoint(p), expected = fresh->WorldToViewportPoint(p);
        EXPECT_EQ(0, std::memcmp(&seen, &expected, sizeof seen)) << p.x << "," << p.y << "," << p.z;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CameraAfterAChange,
    ::testing::Values(
        CameraChange{"Moved", [](Camera& c, Transform&) { c.GetTransform().SetLocalPosition({0.5f, 1, -8}); }},
        CameraChange{"Turned", [](Camera& c, Transform&) { c.GetTransform().SetLocalEulerAngles({10, -21, 5}); }},
        CameraChange{"ParentMoved", [](Camera&, Transform& rig) { rig.SetPosition({1, 2.5f, -3}); }},
        CameraChange{"ParentTurned", [](Camera&, Transform& rig) { rig.SetEulerAngles({0, 30, 0}); }},
        CameraChange{"FieldOfView", [](Camera& c, Transform&) { c.SetFieldOfView(45); }},
        CameraChange{"ClipPlanes", [](Camera& c, Transform&) { c.SetNearClipPlane(1); c.SetFarClipPlane(50); }},
        CameraChange{"MadeOrthographic", [](Camera& c, Transform&) { c.SetOrthographic(true); c.SetOrthographicSize(3); }},
        CameraChange{"ScreenResized", [](Camera&, Transform&) { Screen::SetSize(1080, 1920); }}),
    [](const ::testing::TestParamInfo<CameraChange>& info) { return std::string(info.param.name); });

TEST(CameraMain, PrefersTheTaggedEnabledCamera) {
    Runtime runtime;
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* first = SceneObject::Create("A")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first);  // untagged: the first camera
    SceneObject* tagged = SceneObject::Create("B");
    tagged->SetTag("MainCamera");
    auto* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), main);
    // The tag alone is not enough: a disabled camera loses to an enabled one without the tag.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    main->SetEnabled(true);
    // The component itself stays enabled here; its object being inactive is what rules it out.
    tagged->SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// Main follows every change that can move the answer: cameras enabled, disabled, destroyed,
// retagged, added, moved in the hierarchy or to another scene, scenes unloaded.
TEST(CameraMain, FollowsEveryChangeOfTheCameras) {
    Runtime runtime;
    SceneObject* a = SceneObject::Create("A");
    auto* ca = a->AddComponent<Camera>();
    SceneObject* b = SceneObject::Create("B");
    auto* cb = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), ca);
    b->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), cb);
    b->SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), ca);
    b->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Camera::Main(), cb);  // now first in the walk
    // A camera on a child comes after its parent's, before the parent's later siblings.
    SceneObject* child = SceneObject::Create("Child", &b->GetTransform());
    auto* cc = child->AddComponent<Camera>();
    cb->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), cc);
    cb->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), cb);
    auto* second = b->AddComponent<Camera>();  // a second one on the same object comes after it
    // No frame runs before the next check, so a destroyed camera must drop out at once. The second
    // camera wins over the child's, though added later, because an object's own cameras come
    // before its children's.
    Destroy(cb);
    EXPECT_EQ(Camera::Main(), second);
    // Takes the second camera and the child's camera along, leaving only the one on A.
    Destroy(b);
    EXPECT_EQ(Camera::Main(), ca);
    // Another scene comes after the first; moving the camera there puts it behind a new one.
    Scene* other = SceneManager::CreateScene("Other");
    SceneObject* late = SceneObject::Create("Late");
    auto* cl = late->AddComponent<Camera>();
    late->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), cl);
    SceneObject* there = SceneObject::Create("There");
    there->SetTag("MainCamera");
    auto* ct = there->AddComponent<Camera>();
    // Both cameras are tagged, so scene order decides: the newer one wins because it stays in the
    // first scene.
    SceneManager::MoveObjectToScene(late, other);
    EXPECT_EQ(Camera::Main(), ct);
    SceneManager::UnloadSceneAsync(other);
    Destroy(there);
    EXPECT_EQ(Camera::Main(), ca);
    // Lets the pending unload and destruction finish; the answer must be the same before and
    // after.
    runtime.RunFrames(2);
    EXPECT_EQ(Camera::Main(), ca);
    EXPECT_NE(cl, nullptr);
}

TEST(CameraSettings, KeepNearBeforeFar) {
    Runtime runtime;
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetFarClipPlane(50);
    // Near is pushed past far here, and far below near further down. Only the order of the two is
    // checked, not which one gives way.
    camera->SetNearClipPlane(80);
    EXPECT_GT(camera->FarClipPlane(), camera->NearClipPlane());
    camera->SetFarClipPlane(1);
    EXPECT_GT(camera->FarClipPlane(), camera->NearClipPlane());
    camera->SetNearClipPlane(-1);
    EXPECT_GT(camera->NearClipPlane(), 0);
    camera->SetFieldOfView(500);
    EXPECT_LE(camera->FieldOfView(), 179);
}

}  // namespace
