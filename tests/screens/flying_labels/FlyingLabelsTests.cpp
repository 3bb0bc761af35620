/*
 * Boots the app's UI without a display and follows flying labels from spawn to removal. SpawnLabel
 * turns a world point into a layer position and then merges with a near label of the same kind or
 * takes a free one from that kind's pool. A label pops in, rises for its lifetime, becomes free,
 * fades for one second while still rising, and leaves the engine a frame after it goes off. The
 * tests step frames by hand and read captions, positions, the captured log and the number of label
 * nodes, which stands for the labels the engine is updating.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "framework/debug/HoxDebug.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "platform/render/Camera.h"
#include "platform/text/CaptureSink.h"
#include "platform/motion/Ease.h"
#include "platform/core/Input.h"
#include "platform/content/Instantiate.h"
#include "platform/text/Log.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/widgets/UITouchArea.h"
#include "platform/ui/UITypes.h"
#include "screens/flying_labels/FlyingLabelsController.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"
#include "screens/common/UIWidgetExtension.h"
#include "screens/common/ResizeScreenHandler.h"
#include "screens/ScreensTypes.h"
#include "template/ControllerCatalog.h"
#include "template/Game.h"
#include "template/GameServices.h"
#include "template/Menu.h"
#include "template/TemplateTypes.h"

using namespace Engine;
using Scorvale::Screens::FlyingLabel;
using Scorvale::Screens::FlyingLabelsController;
using ValueMode = FlyingLabelsController::ValueMode;
using Scorvale::Screens::UIWidgetExtension;

namespace {

constexpr float FRAME = 1.0f / 60;

// The start scene's parts the flying labels need (main camera, UI root, start-up object with the
// screen-size handler), booted as the app does, with the shipped view templates.
class FlyingLabels : public ::testing::Test {
protected:
    // The order matters: state shared by the whole process is cleared first, the types are
    // registered before a template that names them is loaded, and the camera and UI root exist
    // before the game starts and builds its screens.
    void SetUp() override {
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Kestrune::GameServices::Clear();
        Kestrune::ControllerCatalog::Clear();
        // AssetsRoot is virtual and called from SetUp, not from a constructor, so a derived
        // fixture can supply its own folder before the views are loaded.
        Resources::SetRoot(AssetsRoot());
        RegisterUITypes();
        Kestrune::RegisterTemplateTypes();
        Scorvale::Screens::RegisterScreensTypes();
        Screen::SetSize(828, 1792);

        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        // At z = -10, a point 10 units in front of the camera lies on the plane z = 0, where the
        // tests place their labels.
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();

        rootObject = SceneObject::Create("UI Root");
        root = rootObject->AddComponent<UIRoot>();
        SceneObject::Create("Camera", &rootObject->GetTransform())->AddComponent<UICamera>();

        SceneObject* game = SceneObject::Create("Game");
        // Kept inactive until both components are attached, so that the game does not start
        // without the screen-size handler beside it.
        game->SetActive(false);
        game->AddComponent<Kestrune::Game>();
        game->AddComponent<Scorvale::Screens::ResizeScreenHandler>();
        game->SetActive(true);

        auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
        ASSERT_NE(menu, nullptr);
        controller = menu->GetController<FlyingLabelsController>();
        ASSERT_NE(controller, nullptr);
    }
    // Undoes the process-wide settings, including the asset root and the log verbosity, so that
    // they do not reach the next test. The runtime is a member and is still alive while this runs.
    void TearDown() override {
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxEngine::ReleaseNodes<FlyingLabelsController::LabelNode>();
        Kestrune::GameServices::Clear();
        Kestrune::ControllerCatalog::Clear();
        Hoxmire::HoxInject::SetInjector(nullptr);
        Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Normal);
        Resources::SetRoot("assets");
        Log::ClearPause();
    }
    virtual std::filesystem::path AssetsRoot() { return SCORVALE_ASSETS_DIR; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Tick(FRAME);
    }
    // The world point the main camera sees at a viewport point, 10 units in front of it.
    Vector3 WorldAt(float vx, float vy) const { return camera->ViewportToWorldPoint({vx, vy, 10}); }
    // The pooled labels of a kind that are shown now.
    std::vector<FlyingLabel*> Shown(const std::string& kind) const {
        // Filled in pool order, not spawn order, and empty handles are skipped.
        std::vector<FlyingLabel*> out;
        for (const auto& label : controller->Labels())
            if (label && label->kind == kind && label->IsVisible()) out.push_back(label.Get());
        return out;
    }
    // Returns the first pooled label of the kind whether it is shown or not. With an unused pool
    // this is the label the next spawn takes, which lets a test change its speed or lifetime
    // beforehand.
    FlyingLabel* FirstOfKind(const std::string& kind) const {
        for (const auto& label : controller->Labels())
            if (label && label->kind == kind) return label.Get();
        return nullptr;
    }
    std::int32_t NodeCount() const {
        return Hoxmire::HoxEngine::GetNodes<FlyingLabelsController::LabelNode>()->Count();
    }

    // Declared before the runtime, so it is built first and destroyed last. It therefore also
    // holds messages logged during SetUp, which the test with the empty label list needs.
    CaptureSink capture;
    Runtime runtime;
    Camera* camera = nullptr;
    SceneObject* rootObject = nullptr;
    UIRoot* root = nullptr;
    FlyingLabelsController* controller = nullptr;
};

TEST_F(FlyingLabels, TheLayerIsBuiltStretchedAndStaysOnWithItsPools) {
    Scorvale::Screens::FlyingLabelsView* view = controller->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform().Parent(), &rootObject->GetTransform());
    EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
    // The layer reaches 10 units beyond the root on each side: 828 + 20 and 1792 + 20.
    EXPECT_EQ(view->Widget()->Width(), 848);
    EXPECT_EQ(view->Widget()->Height(), 1812);
    int score = 0, damage = 0, combo = 0;
    for (const auto& label : controller->Labels()) {
        EXPECT_FALSE(label->GetSceneObject().ActiveSelf());
        EXPECT_TRUE(label->IsFree());
        // A match adds 1, which sorts the pool into counts by kind.
        score += label->kind == "Score";
        damage += label->kind == "Damage";
        combo += label->kind == "BallCombo";
    }
    EXPECT_EQ(score, 12);
    EXPECT_EQ(damage, 6);
    EXPECT_EQ(combo, 4);
    // Pooled labels that are off have no node, so an idle pool adds nothing to the engine's
    // updates.
    EXPECT_EQ(NodeCount(), 0);
}

TEST_F(FlyingLabels, ALabelFliesFromItsWorldPointToItsEnd) {
    FlyingLabel* label = FirstOfKind("Score");
    // Round numbers keep the expected heights easy to follow: at 10 units per second, half a
    // second is 5 units.
    label->initialLifeTime = 1.0f;
    label->flyingSpeed = 10.0f;
    // Viewport (0.75, 0.25) of an 828 x 1792 screen is (207, -448) in the layer.
    const Vector3 world = WorldAt(0.75f, 0.25f);
    // The spawn does its work during the call. Position, caption and the zero alpha and scale are
    // checked before a single frame has run.
    controller->SpawnLabel(5, world, "Score");
    EXPECT_NEAR(label->GetTransform().LocalPosition().x, 207.0f, 1e-2f);
    EXPECT_NEAR(label->GetTransform().LocalPosition().y, -448.0f, 1e-2f);
    EXPECT_TRUE(label->GetSceneObject().ActiveSelf());
    EXPECT_EQ(label->Caption(), "+5");
    EXPECT_FLOAT_EQ(label->Label()->Alpha(), 0.0f);  // pops in from nothing
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(NodeCount(), 1);

    Frames(30);  // 0.5 s: faded and scaled in, rising
    EXPECT_FLOAT_EQ(label->Label()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 1.0f);
    EXPECT_NEAR(label->GetTransform().LocalPosition().y, -448.0f + 5.0f, 1e-2f);

    Frames(31);  // the lifetime is over: the fade starts, the label still rises
    // A label counts as free as soon as its fade starts, although it can still be seen. A new
    // spawn may therefore take it over in the middle of the fade.
    EXPECT_TRUE(label->IsFree());
    EXPECT_TRUE(label->IsVisible());
    const float fadeStart = label->GetTransform().LocalPosition().y;
    // The lifetime ends around frame 61, and 61 / 60 s * 10 is about 10.2 units. The tolerance of
    // 0.2 covers that extra frame.
    EXPECT_NEAR(fadeStart, -448.0f + 10.0f, 0.2f);  // about 10 units before the fade

    Frames(61);  // the one-second fade ends: off, invisible
    EXPECT_FALSE(label->IsVisible());
    EXPECT_FALSE(label->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(label->GetTransform().LocalPosition().y - fadeStart, 10.0f, 0.4f);  // about 10 more
    // Switching off and leaving the engine are two steps. The node is still counted on the frame
    // in which the fade ends.
    Frames(1);  // and its entity leaves the engine on the next frame
    EXPECT_EQ(NodeCount(), 0);
    EXPECT_FALSE(label->GetComponent<Hoxmire::HoxEntity>()->IsAddedToEngine());
}

TEST_F(FlyingLabels, TheLayerPositionFollowsTheScreensAspect) {
    Screen::SetSize(1440, 2560);  // s = 0.7, W = 1008, H = 1792
    FlyingLabel* label = FirstOfKind("Damage");
    // The right edge at half height is (1.0 - 0.5) * 1008 = 504 across and 0 up. The screen size
    // has to be set first, because the camera's view and the layer both depend on it.
    controller->SpawnLabel(3, WorldAt(1.0f, 0.5f), "Damage");
    EXPECT_NEAR(label->GetTransform().LocalPosition().x, 504.0f, 1e-2f);
    EXPECT_NEAR(label->GetTransform().LocalPosition().y, 0.0f, 1e-2f);
    EXPECT_EQ(label->Caption(), "-3");
}

// The gap is applied to x and y alike, so the distance is apart * 1.414: 0.5 gives 0.71, which
// merges, and 0.8 gives 1.13, which does not.
struct MergeCase {
    float apart;
    ValueMode mode;
    std::size_t labels;
    const char* firstText;
};

class FlyingLabelMerge : public FlyingLabels, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(FlyingLabelMerge, NearbySpawnsOfAKindMergeIntoOneLabel) {
    const MergeCase c = GetParam();
    controller->SpawnLabel(1, Vector3{0, 0, 0}, "Score");
    // Lets the first label get under way, so the second spawn meets one that is already moving and
    // popping in.
    Frames(3);
    // Add sums the values, 1 + 1 = "+2", and Replace leaves the new 1. When the points are too far
    // apart, the mode plays no part and the first label keeps its own "+1".
    controller->SpawnLabel(1, Vector3{c.apart, c.apart, 0}, "Score", c.mode);
    const auto shown = Shown("Score");
    ASSERT_EQ(shown.size(), c.labels);
    EXPECT_EQ(shown[0]->Caption(), c.firstText);
}

INSTANTIATE_TEST_SUITE_P(Distances, FlyingLabelMerge,
                         ::testing::Values(MergeCase{0.5f, ValueMode::Add, 1, "+2"},      // 0.71 apart
                                           MergeCase{0.5f, ValueMode::Replace, 1, "+1"},  // only the new value
                                           MergeCase{0.8f, ValueMode::Add, 2, "+1"}));    // 1.13 apart

TEST_F(FlyingLabels, PointsThatDifferOnlyInDepthAreOnePlace) {
    controller->SpawnLabel(4, Vector3{1, 1, 0}, "Damage");
    // The depth differs by 25, far more than the merge distance, so depth cannot be part of the
    // measurement. No mode is given, and the default adds: 4 + 6 = 10.
    controller->SpawnLabel(6, Vector3{1, 1, 25}, "Damage");
    const auto shown = Shown("Damage");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Caption(), "-10");
    // The value stays positive; the minus sign belongs to the caption of this kind.
    EXPECT_EQ(shown[0]->Value(), 10);
}

TEST_F(FlyingLabels, ALabelReusedWhileFadingComesBackWhole) {
    FlyingLabel* label = FirstOfKind("BallCombo");
    controller->SpawnLabel(std::string("Combo x2"), Vector3{0, 0, 0}, "BallCombo");
    Frames(90);  // 1 s of life, then half a second of fading
    ASSERT_TRUE(label->IsFree());
    ASSERT_TRUE(label->IsVisible());
    const float fading = label->Label()->Alpha();
    EXPECT_LT(fading, 1.0f);

    // The point is 0.1 away from the first, so the fading label is taken back instead of a second
    // one being shown beside it.
    controller->SpawnLabel(std::string("Combo x3"), Vector3{0.1f, 0, 0}, "BallCombo");
    EXPECT_EQ(Shown("BallCombo").size(), 1u);
    EXPECT_FALSE(label->IsFree());
    EXPECT_FLOAT_EQ(label->LifeTime(), label->initialLifeTime);
    EXPECT_EQ(label->Caption(), "Combo x3");
    // About half a second of the old fade was left, or 30 frames. Running 40 shows that it was
    // stopped, since it would otherwise have hidden the label by now. They also stay within the
    // new one-second lifetime.
    Frames(40);
    EXPECT_FLOAT_EQ(label->Label()->Alpha(), 1.0f);
    EXPECT_TRUE(label->IsVisible());
    // The label was still registered while fading, so taking it over must not add a second node.
    EXPECT_EQ(NodeCount(), 1);
}

TEST_F(FlyingLabels, AnExhaustedOrUnknownKindIsAWarningAndNothingElse) {
    // Points 3 units apart are too far from each other to merge, so the four spawns use up the
    // four labels of this kind.
    for (int i = 0; i < 4; ++i) controller->SpawnLabel(std::string("x"), Vector3{3.0f * i, 0, 0}, "BallCombo");
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "Can't spawn label"));
    // The point is far from the others, so merging cannot help and a free label is needed. This
    // pool does not grow: the spawn is dropped with a warning.
    controller->SpawnLabel(std::string("x"), Vector3{100, 0, 0}, "BallCombo");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Can't spawn label `BallCombo`"));
    // No pooled label has this kind, which ends in the same warning as an empty pool.
    controller->SpawnLabel(7, Vector3{0, 0, 0}, "Heal");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Can't spawn label `Heal`"));
    EXPECT_EQ(Shown("BallCombo").size(), 4u);
    EXPECT_EQ(NodeCount(), 4);
}

TEST_F(FlyingLabels, ALabelThatEndsAndIsSpawnedInTheSameFrameIsRegisteredOnce) {
    FlyingLabel* label = FirstOfKind("Score");
    // About 3 frames of life, so nearly the whole run up to the end is the one-second fade.
    label->initialLifeTime = 0.05f;
    controller->SpawnLabel(1, Vector3{0, 0, 0}, "Score");
    // Run until the fade has just ended (object off) but the walk has not yet taken it out.
    for (int i = 0; i < 200 && label->IsVisible(); ++i) runtime.Tick(FRAME);
    // These two conditions are the moment under test: the object is off but its entity is still
    // registered. If either fails, the spawn below would meet an ordinary case and prove nothing.
    ASSERT_FALSE(label->IsVisible());
    ASSERT_TRUE(label->GetComponent<Hoxmire::HoxEntity>()->IsAddedToEngine());
    controller->SpawnLabel(2, Vector3{0, 0, 0}, "Score");
    EXPECT_EQ(Hoxmire::HoxEngine::Entities().size(), 1u);
    EXPECT_EQ(NodeCount(), 1);
    // The removal due from the first flight would come in these frames. The label is shown again,
    // so it has to be skipped. With a life of 0.05 s it is fading by now, but still visible.
    Frames(5);
    EXPECT_EQ(NodeCount(), 1);  // still shown: not taken out by the walk
}

TEST_F(FlyingLabels, RemovingTheControllerTakesItsLayerAndLabelsAway) {
    controller->SpawnLabel(1, Vector3{0, 0, 0}, "Score");
    // A handle turns false once its object is destroyed, which a raw pointer could not show.
    Engine::Handle<Scorvale::Screens::FlyingLabelsView> view(controller->View());
    Hoxmire::HoxEngine::Get<Kestrune::Menu>()->DestroyController<FlyingLabelsController>();
    EXPECT_FALSE(view);
    EXPECT_EQ(NodeCount(), 0);
    EXPECT_TRUE(Hoxmire::HoxEngine::Entities().empty());
    // Runs frames after the removal, so that an update still holding on to the layer or its labels
    // would come to light.
    Frames(2);
}

// The whole screen path headless: a view built from a template under the booted UI root is
// anchored over it, faded in and clicked through the pointer, while a score label flies from a
// world point to its end.
TEST_F(FlyingLabels, AViewIsAnchoredFadedInAndClickedWhileALabelFlies) {
    std::string error;
    auto original = Resources::TemplateFromText(
        R"({"kind": "template", "root": {"name": "PopupView", "active": true, "components": [)"
        R"({"type": "UIWidget", "fields": {"width": 10, "height": 10}}, {"type": "UIElement"}],)"
        R"("children": [{"name": "CloseButton", "position": [0, -300, 0], "components": [)"
        R"({"type": "UISprite", "fields": {"width": 240, "height": 120, "depth": 2}}, {"type": "UITouchArea"},)"
        R"({"type": "UIWidgetButton"}, {"type": "UIButtonTrigger"}]}]}})",
        "PopupView.json", error);
    ASSERT_NE(original, nullptr) << error;
    // Instantiate makes a live object from the template and places it under the root, which the
    // view needs as a parent before it is anchored.
    SceneObject* object = Instantiate(*original, &rootObject->GetTransform());
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<Scorvale::Screens::UIElement>();
    auto* close = object->GetComponentInChildren<Scorvale::Screens::UIButtonTrigger>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(close, nullptr);

    view->SetAnchor(rootObject, -10, 10, 10, -10);
    EXPECT_EQ(view->Widget()->Width(), 848);
    EXPECT_EQ(view->Widget()->Height(), 1812);
    // The fade writes alpha 0 during the call, so the view is already invisible for the touch
    // check that follows without a frame in between.
    UIWidgetExtension::DoAlpha(*view->Widget(), 0.0f, 1.0f, 0.25f).SetEase(Ease::OutSine);
    // Invisible: not touchable yet (the touch stick's full-screen area below it takes the touch).
    EXPECT_NE(root->Pick(root->UIToScreen({0, -300})), close->GetComponent<UITouchArea>());

    // The viewport point lies a quarter left of and a quarter above the centre: -0.25 * 828 = -207
    // and 0.25 * 1792 = 448.
    const Vector3 world = WorldAt(0.25f, 0.75f);  // (-207, 448) in the layer
    controller->SpawnLabel(25, world, "Score");
    FlyingLabel* label = Shown("Score").at(0);
    EXPECT_NEAR(label->GetTransform().LocalPosition().x, -207.0f, 1e-2f);
    EXPECT_NEAR(label->GetTransform().LocalPosition().y, 448.0f, 1e-2f);

    // 20 frames are 0.33 s, enough for the 0.25 s fade to finish and for the button to take
    // touches.
    Frames(20);
    EXPECT_FLOAT_EQ(view->Alpha(), 1.0f);
    int clicks = 0;
    close->EventClick.Subscribe([&] { ++clicks; });
    // Press and release are queued before separate ticks, so the button sees them on different
    // frames, and the click is expected once the release has been handled.
    Input::Queue({InputEvent::Kind::PointerDown, root->UIToScreen({0, -300})});
    runtime.Tick(FRAME);
    Input::Queue({InputEvent::Kind::PointerUp, root->UIToScreen({0, -300})});
    runtime.Tick(FRAME);
    EXPECT_EQ(clicks, 1);

    // The label rose at its speed for its lifetime and its fade, then left.
    const float speed = label->flyingSpeed;
    // The label rises during its lifetime and also during the one-second fade, so both count
    // towards the distance.
    const float travel = speed * (label->initialLifeTime + 1.0f);
    // The limit of 240 frames, or 4 s, makes a label that does not leave fail the next check
    // instead of hanging the test.
    for (int i = 0; i < 240 && NodeCount() > 0; ++i) runtime.Tick(FRAME);
    EXPECT_EQ(NodeCount(), 0);
    EXPECT_FALSE(label->GetSceneObject().ActiveSelf());
    // Allows three frames of travel, as the lifetime and the fade both end on whole frames.
    EXPECT_NEAR(label->GetTransform().LocalPosition().y - 448.0f, travel, speed * 3 * FRAME);
    EXPECT_NEAR(label->GetTransform().LocalPosition().x, -207.0f, 1e-2f);
}

// A view whose label list is empty in the content: an error line at start-up, then every spawn is
// the usual warning.
class FlyingLabelsWithoutItems : public FlyingLabels {
protected:
    std::filesystem::path AssetsRoot() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. The path is stored because TearDown needs it again.
        dir = std::filesystem::temp_directory_path() / ("scorvale_views_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "UI" / "FlyingLabelsView");
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before SetUp loads it.
        std::ofstream(dir / "UI" / "FlyingLabelsView" / "FlyingLabelsView.json")
            << R"({"kind": "template", "root": {"name": "FlyingLabelsView", "components": [)"
            << R"({"type": "UIWidget"}, {"type": "FlyingLabelsView", "fields": {"labels": []}}]}})";
        return dir;
    }
    void TearDown() override {
        // The base goes first, as it moves the asset root away from this folder before the folder
        // is deleted.
        FlyingLabels::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(FlyingLabelsWithoutItems, AnEmptyLabelListIsAnErrorLineNotACrash) {
    // The error was logged while SetUp built the screens. The controller still exists, with no
    // labels to hand out.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "The flying-label view has no label items"));
    EXPECT_TRUE(controller->Labels().empty());
    controller->SpawnLabel(1, Vector3{0, 0, 0}, "Score");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Can't spawn label `Score`"));
    Frames(2);
}

}  // namespace
