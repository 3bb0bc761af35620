/*
 * Checks that the factory builds a view from a template file, hangs it under a given parent and
 * returns the requested component from anywhere in the built tree. The fixture registers the
 * component type, writes the template and redirects the resource root, and undoes the root and log
 * state afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/content/TypeRegistry.h"
#include "template/ObjectFactory.h"

using namespace Kestrune;

namespace {

class ViewMarker : public Engine::Component {};
class NotThere : public Engine::Component {};

// A throw-away assets folder with one view template: a root without components and an active
// child that carries the view component.
class ObjectFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This name must match the type string in the template below.
        Engine::TypeRegistry::RegisterComponent<ViewMarker>("ObjectFactoryTests.ViewMarker");
        std::filesystem::create_directories(_root / "UI/TestView");
        std::ofstream(_root / "UI/TestView/TestView.json") << R"({"kind":"template","root":{"name":"TestView",
            "position":[1,2,3],"children":[{"name":"Body","components":[{"type":"ObjectFactoryTests.ViewMarker"}]}]}})";
        Engine::Resources::SetRoot(_root);
    }
    void TearDown() override {
        Engine::Resources::SetRoot("assets");
        // A logged error leaves a pause request in the static log, which would otherwise carry
        // over to the next test.
        Engine::Log::ClearPause();
        std::filesystem::remove_all(_root);
    }
    std::filesystem::path _root =
        std::filesystem::temp_directory_path() / ("scorvale-objectfactory-" + std::to_string(::getpid()));
    Engine::Runtime runtime;
};

TEST_F(ObjectFactoryTest, ViewPathRepeatsTheViewName) {
    EXPECT_EQ(ObjectFactory::ViewPath("LobbyView"), "UI/LobbyView/LobbyView");
}

TEST_F(ObjectFactoryTest, BuildsUnderParentKeepingLocalPlacementAndFindsComponentInChildren) {
    auto* parent = Engine::SceneObject::Create("UIRoot");
    // Away from the origin, so that keeping the local position differs from keeping the world
    // position.
    parent->GetTransform().SetPosition({100, 0, 0});
    ViewMarker* view = ObjectFactory::Create<ViewMarker>(ObjectFactory::ViewPath("TestView"), &parent->GetTransform());
    ASSERT_NE(view, nullptr);
    // The component sits on the child Body, so its parent is the template's root object.
    Engine::Transform& root = *view->GetTransform().Parent();
    EXPECT_EQ(root.Parent(), &parent->GetTransform());
    EXPECT_EQ(root.LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(ObjectFactory::Create<NotThere>("UI/TestView/TestView"), nullptr);  // built, but no such part
}

TEST_F(ObjectFactoryTest, MissingTemplateIsAnErrorNamingItsPath) {
    // Has to exist before the call, as it captures only what is logged during its lifetime.
    Engine::CaptureSink capture;
    EXPECT_EQ(ObjectFactory::Create<ViewMarker>("UI/GoneView/GoneView"), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "\"UI/GoneView/GoneView\""));
    EXPECT_TRUE(Engine::Log::PauseRequested());
}

}  // namespace
