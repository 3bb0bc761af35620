// The leaderboard as the window draws it, over the running game at a phone's size: the climb
// ends with the player's own row in view and the Next button up. With SCORVALE_SCREENSHOT_DIR set
// the picture is written there as leadboard_<w>x<h>.png for a person to look at.
#ifdef SCORVALE_HAS_WINDOW
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "app/game/GameApp.h"
#include "app/window/OffscreenRenderer.h"
#include "app/window/PngWriter.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/render/RenderScene.h"
#include "platform/ui/UIDrawItem.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/leadboard/LeadboardController.h"
#include "template/Menu.h"
#include "template/SaveBoxLoader.h"

namespace {

namespace fs = std::filesystem;
using Scorvale::Screens::LeadboardController;

// Each case gets its width and height from the test parameter. The scenario, injector and system
// language are shared by the whole process, so the fixture sets them up before a case and puts
// them back after it.
class LeadboardPicture : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override {
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        // The process id keeps parallel test processes apart, but the cases within one process
        // share this path, so TearDown has to delete it or the next size would start from this
        // one's save.
        _dataDir = fs::temp_directory_path() / ("scorvale-leadboard-" + std::to_string(::getpid()));
        Engine::Application::SetSystemLanguage("German");
    }
    void TearDown() override {
        Engine::Application::SetSystemLanguage("English");
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
        fs::remove_all(_dataDir);
    }
    fs::path _dataDir;
};

TEST_P(LeadboardPicture, TheClimbEndsWithThePlayersRowInViewAndNextUp) {
    const auto [width, height] = GetParam();
    Scorvale::App::AppOptions options;
    options.headless = true;
    options.dataDir = _dataDir.string();
    options.assetsDir = SCORVALE_ASSETS_DIR;
    options.width = width;
    options.height = height;
    Scorvale::App::GameApp app(options);
    Engine::Screen::SetSize(width, height);
    ASSERT_TRUE(app.Start());
    // The menu and its controllers are looked up right after this, so the game gets 30 frames to
    // run first.
    app.GetRuntime().RunFrames(30);
    auto* board = Hoxmire::HoxEngine::Get<Kestrune::Menu>()->GetController<LeadboardController>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->View(), nullptr);
    board->SetRange(6, 6);
    board->Show();
    // 300 frames, five seconds at 60 a second, let the climb finish before the row is looked up.
    app.GetRuntime().RunFrames(5 * 60);

    // The place comes from the save, not from a fixed number, so the board and the saved record
    // must agree for the row to be found.
    const int place = Kestrune::SaveBoxLoader::Load().leadboardPlace;
    auto* list = board->View()->list.Get();
    ASSERT_NE(list, nullptr);
    Scorvale::Screens::LeadboardRow* mine = list->RowShowing(place);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Name(), "YOU");
    // The player's row lies inside the list's window, and Next is up.
    const Engine::Rect window = list->Widget()->RectInRoot();
    // Only the centre is tested, so a row cut by the list's edge still counts as in view.
    const Engine::Vector2 row = mine->Widget()->RectInRoot().Center();
    EXPECT_TRUE(window.Contains(row)) << row.x << " " << row.y;
    EXPECT_TRUE(board->View()->btnNext->GetSceneObject().ActiveInHierarchy());

    // The target has the screen's own size, so a position from UIToScreen can be used directly as
    // a pixel position.
    Scorvale::Window::OffscreenRenderer target(width, height);
    ASSERT_TRUE(target.Ok()) << target.Error();
    std::vector<Engine::UIDrawItem> ui;
    Engine::CollectCanvasDrawItems(ui);
    Engine::CollectWidgetDrawItems(ui);
    target.Paint(Engine::RenderScene::CollectMain(), ui);
    // The row is drawn: its centre is the highlight's gold, not the list's white.
    const Engine::Vector2 pixel = Engine::UIRoot::Find()->UIToScreen(row);
    // Sampled an eighth of the width left of the centre, 51 pixels at 414 wide. White would pass
    // the red check but fail the blue one.
    const Engine::Color32 c = target.PixelAt(static_cast<int>(pixel.x) - width / 8, static_cast<int>(pixel.y));
    EXPECT_GT(c.r, 180);
    EXPECT_LT(c.b, 150);
    if (const char* folder = std::getenv("SCORVALE_SCREENSHOT_DIR")) {
        std::string error;
        const std::string file =
            (fs::path(folder) / ("leadboard_" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string();
        EXPECT_TRUE(Scorvale::Window::WritePng(file, width, height, target.Pixels(), error)) << error;
    }
    app.Shutdown();
}

// Height over width runs from about 1.78 (1080x1920) through 2.16 (414x896) to 2.33 (1080x2520).
INSTANTIATE_TEST_SUITE_P(Sizes, LeadboardPicture,
                         ::testing::Values(std::tuple{414, 896}, std::tuple{1080, 2520}, std::tuple{1080, 1920}));

}  // namespace
#endif
