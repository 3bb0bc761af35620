#pragma once
// The start scene's parts every screen needs, booted as the app does: a main camera, the
// widget-toolkit root with its camera, the engine-UI canvas, the start-up object with the
// screen-size handler (its Game creates every controller of this build), the shipped view
// templates, and touches that go through the window's own hit tests (Input events in screen
// pixels, picked by the UI input system).
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "framework/core/HoxEngine.h"
#include "framework/debug/HoxDebug.h"
#include "framework/inject/HoxInject.h"
#include "platform/content/Resources.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "platform/ui/UITypes.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/widgets/UICamera.h"
#include "platform/ui/widgets/UIRoot.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/ScreensTypes.h"
#include "screens/common/ScreensHooks.h"
#include "screens/common/ResizeScreenHandler.h"
#include "screens/common/UIButtonTrigger.h"
#include "template/ControllerCatalog.h"
#include "template/Game.h"
#include "template/GameServices.h"
#include "template/Menu.h"
#include "template/TemplateTypes.h"

namespace ScreenTests {

inline constexpr float FRAME = 1.0f / 60;

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Kestrune::GameServices::Clear();
        Kestrune::ControllerCatalog::Clear();
        Scorvale::Screens::ScreensHooks::Clear();
        Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
        Engine::RegisterUITypes();
        Kestrune::RegisterTemplateTypes();
        Scorvale::Screens::RegisterScreensTypes();
        BeforeBoot();
        Engine::Screen::SetSize(414, 896);

        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Engine::Camera>();

        rootObject = Engine::SceneObject::Create("UI Root");
        root = rootObject->AddComponent<Engine::UIRoot>();
        Engine::SceneObject::Create("Camera", &rootObject->GetTransform())->AddComponent<Engine::UICamera>();
        canvasObject = Engine::SceneObject::Create("Canvas");
        canvasObject->AddComponent<Engine::RectTransform>();
        canvas = canvasObject->AddComponent<Engine::Canvas>();

        Engine::SceneObject* game = Engine::SceneObject::Create("Game");
        game->SetActive(false);
        game->AddComponent<Kestrune::Game>();
        resize = game->AddComponent<Scorvale::Screens::ResizeScreenHandler>();
        game->SetActive(true);
        menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
        ASSERT_NE(menu, nullptr);
        Frames(2);
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& e : capture.Entries()) std::cerr << "  log: " << e.message << "\n";
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Kestrune::GameServices::Clear();
        Kestrune::ControllerCatalog::Clear();
        Scorvale::Screens::ScreensHooks::Clear();
        Hoxmire::HoxInject::SetInjector(nullptr);
        Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Normal);
        Engine::Resources::SetRoot("assets");
        Engine::Log::ClearPause();
    }
    // Registrations a test adds before the start-up object boots.
    virtual void BeforeBoot() {}

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Tick(FRAME);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / FRAME + 0.999f)); }

    // Screen pixels of a widget's centre (UI units through the root).
    Engine::Vector2 ScreenOf(const Engine::UIWidget& widget) const { return root->UIToScreen(widget.RectInRoot().Center()); }
    void Pointer(Engine::InputEvent::Kind kind, Engine::Vector2 screen) {
        Engine::Input::Queue({kind, screen});
        runtime.Tick(FRAME);
    }
    void TapScreen(Engine::Vector2 screen) {
        Pointer(Engine::InputEvent::Kind::PointerDown, screen);
        Pointer(Engine::InputEvent::Kind::PointerUp, screen);
    }
    // Taps where the button shows; false when it shows nowhere (inactive or without a widget).
    bool Tap(Scorvale::Screens::UIButtonTrigger* button) {
        if (!button || !button->GetSceneObject().ActiveInHierarchy() || !button->Widget()) return false;
        TapScreen(ScreenOf(*button->Widget()));
        return true;
    }
    // Taps the centre of an engine-UI element.
    bool TapCanvas(Engine::SceneObject* element) {
        if (!element || !element->ActiveInHierarchy()) return false;
        auto* rect = element->GetComponent<Engine::RectTransform>();
        if (!rect) return false;
        Engine::UIInput::UpdateLayouts();
        const Engine::Vector2 centre = rect->GetRect().Center();
        const Engine::Vector3 world =
            canvas->LocalToCanvas(element->GetTransform()).MultiplyPoint({centre.x, centre.y, 0});
        TapScreen(canvas->CanvasToScreen({world.x, world.y}));
        return true;
    }

    Engine::CaptureSink capture;
    Engine::Runtime runtime;
    Engine::SceneObject* rootObject = nullptr;
    Engine::UIRoot* root = nullptr;
    Engine::SceneObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Scorvale::Screens::ResizeScreenHandler* resize = nullptr;
    Kestrune::Menu* menu = nullptr;
};

}  // namespace ScreenTests
