/*
 * Starts the game without a window, runs it for 120 frames and checks that a system added to the
 * Menu ticked once a frame. The capture sink is in place before Start so that it sees the
 * greeting. Scenario and injector are global to the engine, so they are replaced again at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game/GameApp.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "framework/core/IExecuteSystem.h"
#include "framework/core/ISystem.h"
#include "platform/text/CaptureSink.h"
#include "template/Menu.h"

namespace {

class TickCounter : public Hoxmire::ISystem, public Hoxmire::IExecuteSystem {
public:
    int frames = 0;
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override { ++frames; }
};

TEST(StartUp, HeadlessRunStartsThroughGameAndTicksMenu) {
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    // The process id in the name keeps runs at the same time out of each other's data.
    const auto dataDir = std::filesystem::temp_directory_path() / ("scorvale-startup-" + std::to_string(::getpid()));
    Scorvale::App::AppOptions options;
    options.headless = true;
    options.frames = 120;
    options.dataDir = dataDir.string();
    options.assetsDir = SCORVALE_ASSETS_DIR;
    {
        Engine::CaptureSink capture;
        Scorvale::App::GameApp app(options);
        ASSERT_TRUE(app.Start());
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "<b>Game Template</b> v1.3.2"));
        auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
        ASSERT_NE(menu, nullptr);
        TickCounter counter;
        menu->Add(&counter);
        EXPECT_EQ(app.RunHeadless(), 0);
        EXPECT_EQ(counter.frames, 120);
        // The counter is a local, so the Menu must let go of it before the block ends.
        menu->Remove(&counter);
        app.Shutdown();
    }
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    Hoxmire::HoxInject::SetInjector(nullptr);
    std::filesystem::remove_all(dataDir);
}

}  // namespace
