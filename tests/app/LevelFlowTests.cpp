// The flow of whole levels on the real content, headless under a seed: from the game start
// through a level's result, the screens that follow and the next level's load. The duel's own
// results are raised on the game manager here, so the flow is tested whatever the fight does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/game/GameApp.h"
#include "app/game/LevelCounter.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/IServiceLocator.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameManagerDebriefing.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "gameplay/shooter/Ball.h"
#include "gameplay/shooter/ShootAim.h"
#include "platform/content/PrefsStore.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/text/CaptureSink.h"
#include "screens/battle_complete/BattleCompleteController.h"
#include "screens/game_over/GameOverController.h"
#include "screens/game_over/GameOverView.h"
#include "template/LevelManager.h"
#include "utilities/settings/ServiceLookup.h"
#include "platform/core/Time.h"
#include "screens/in_game/InGameController.h"
#include "screens/transition/TransitionController.h"
#include "template/Menu.h"
#include "template/SaveBoxLoader.h"
#include "utilities/settings/SharedData.h"

namespace {

using namespace Scorvale;
namespace fs = std::filesystem;

class LevelFlow : public ::testing::Test {
protected:
    void SetUp() override {
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        _dataDir = fs::temp_directory_path() / ("scorvale-flow-" + std::to_string(::getpid()));
        fs::remove_all(_dataDir);
        App::AppOptions options;
        options.headless = true;
        options.autoplay = true;
        options.seed = 1;
        options.dataDir = _dataDir.string();
        options.assetsDir = SCORVALE_ASSETS_DIR;
        _app = std::make_unique<App::GameApp>(options);
        ASSERT_TRUE(_app->Start());
    }
    void TearDown() override {
        if (_app) _app->Shutdown();
        _app.reset();
        GameplayHooks::Clear();
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
        fs::remove_all(_dataDir);
    }
    // Frames as the headless loop runs them: the self-playing side first, then the frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (_drive) _app->BeforeFrame();
            _app->GetRuntime().Tick(_app->GetRuntime().VirtualFrameDelta());
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
    // Runs until the condition holds or the time is up; false on time out.
    template <class F>
    bool Until(F done, float seconds = 60) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    GameManager& Hub() { return *GameManager::Instance(); }
    bool Playing() { return GameManager::Instance() && Hub().LevelStarted(); }
    template <class T>
    T* Screen() {
        auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
        return menu ? menu->GetController<T>() : nullptr;
    }
    // Records the hub's flow events in order.
    void Record() {
        GameManager& hub = Hub();
        hub.EventPrepareLevel.Subscribe([this] { _events.push_back("prepare"); });
        hub.EventLevelPrepared.Subscribe([this] { _events.push_back("prepared"); });
        hub.EventShowLevelingView.Subscribe([this] { _events.push_back("leveling"); });
        hub.EventStartLevel.Subscribe([this] { _events.push_back("start"); });
        hub.EventLevelComplete.Subscribe([this](bool) { _events.push_back("complete"); });
        hub.EventLevelFailed.Subscribe([this] { _events.push_back("failed"); });
        hub.EventMoneyChange.Subscribe([this](int delta) { _events.push_back("money " + std::to_string(delta)); });
    }

    fs::path _dataDir;
    Engine::CaptureSink _capture;
    std::unique_ptr<App::GameApp> _app;
    std::vector<std::string> _events;
    bool _drive = true;  // the self-playing side presses the screens' buttons
};

TEST_F(LevelFlow, WinningLevelOnePaysTheRewardAndLoadsTheNextLevel) {
    ASSERT_TRUE(Until([&] { return Playing(); })) << "the first level starts";
    Record();
    EXPECT_EQ(Kestrune::SaveBoxLoader::Load().displayLevelIndex, 1);
    const int coinsBefore = Hub().money->Value();
    Hub().CallEventLevelComplete(true);
    EXPECT_TRUE(Hub().GameOver());
    EXPECT_FALSE(Hub().LevelStarted());
    ASSERT_TRUE(Until([&] { return Playing(); }, 120)) << "the next level starts";

    const Kestrune::SaveBox save = Kestrune::SaveBoxLoader::Load();
    // Past the preset's last entry the index stays on it and the level is a random one.
    const int presetLevels = Utilities::ResolveOptional<Kestrune::LevelManager>()->TotalLevels();
    EXPECT_EQ(save.levelIndex, std::min(1, presetLevels - 1));
    EXPECT_EQ(save.displayLevelIndex, 2);
    EXPECT_GT(Hub().money->Value(), coinsBefore) << "the reward reached the wallet";
    // The flow's events in their order: the result, the reward, the next level's prepare step,
    // its leveling step and its start.
    std::vector<std::string> flow;
    for (const auto& e : _events)
        if (e.rfind("money", 0) != 0 || flow.empty() || flow.back().rfind("money", 0) != 0) flow.push_back(e);
    ASSERT_GE(flow.size(), 6u);
    EXPECT_EQ(flow[0], "complete");
    EXPECT_EQ(flow[1].rfind("money ", 0), 0u) << flow[1];
    // (The leveling step is raised from inside the prepared step, so it may be recorded first; an
    // upgrade bought on the leveling screen pays between it and the start.)
    const auto prepare = std::find(flow.begin(), flow.end(), std::string("prepare"));
    ASSERT_NE(prepare, flow.end());
    EXPECT_NE(std::find(prepare, flow.end(), std::string("leveling")), flow.end());
    EXPECT_EQ(flow.back(), "start");
    EXPECT_FALSE(Hub().GameOver()) << "only the next prepare clears it";
    auto* hud = Screen<Screens::InGameController>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->CurrentLevel(), 2);
    EXPECT_EQ(hud->NextLevel(), 3);
    EXPECT_EQ(_capture.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(LevelFlow, ASecondResultInTheSameLevelChangesNothing) {
    ASSERT_TRUE(Until([&] { return Playing(); }));
    Record();
    Hub().CallEventLevelComplete(true);
    Hub().CallEventLevelFailed();
    Hub().CallEventLevelComplete(true);
    EXPECT_EQ(_events, std::vector<std::string>{"complete"});
}

TEST_F(LevelFlow, ALossRestartsTheSameLevelAfterHalfASecondOfRealTimeWithTheIndicesKept) {
    ASSERT_TRUE(Until([&] { return Playing(); }));
    Record();
    const Kestrune::SaveBox before = Kestrune::SaveBoxLoader::Load();
    const std::string scene = Engine::SceneManager::GetActiveScene()->Name();
    _drive = false;  // the player presses Restart here, not the screen's default button
    Hub().CallEventLevelFailed();
    auto* gameOver = Screen<Screens::GameOverController>();
    ASSERT_NE(gameOver, nullptr);
    ASSERT_TRUE(Until([&] { return gameOver->View()->GetSceneObject().ActiveSelf(); }, 5)) << "the screen opens";
    // The restart waits half a second of real time, whatever the time scale.
    Engine::Time::SetTimeScale(0.25f);
    gameOver->View()->EventRestart.Invoke();
    Frames(20);
    EXPECT_FALSE(Engine::SceneManager::GetActiveScene()->Name().empty());
    EXPECT_FALSE(Hub().LevelStarted());
    Engine::Time::SetTimeScale(1);
    _drive = true;  // through the leveling and matchmaking screens of the restarted level
    ASSERT_TRUE(Until([&] { return Playing(); }, 120)) << "the restarted level starts";
    const Kestrune::SaveBox after = Kestrune::SaveBoxLoader::Load();
    EXPECT_EQ(after.levelIndex, before.levelIndex);
    EXPECT_EQ(after.displayLevelIndex, before.displayLevelIndex);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), scene);
    auto* locator = dynamic_cast<Hoxmire::IServiceLocator*>(Hoxmire::HoxInject::Injector());
    ASSERT_NE(locator, nullptr);
    EXPECT_TRUE(locator->Resolve<Utilities::SharedData>()->levelRestarted);
    ASSERT_GE(_events.size(), 3u);
    EXPECT_EQ(_events[0], "failed");
    EXPECT_EQ(_events.back(), "start");
    EXPECT_NE(std::find(_events.begin(), _events.end(), "prepare"), _events.end());
}

TEST_F(LevelFlow, GameOverBlocksAimingUntilTheNextLevelIsPrepared) {
    ASSERT_TRUE(Until([&] { return Playing(); }));
    auto* aim = Engine::FindObjectOfType<ShootAim>();
    ASSERT_NE(aim, nullptr);
    ASSERT_TRUE(Until([&] { return aim->LoadedBall() != nullptr; }));
    Hub().CallEventLevelComplete(false);  // no reward screen: the flow stops at the result
    Engine::Handle<Ball> ball(aim->LoadedBall());
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerDown, {w * 0.7f, h * 0.5f}});
    _app->GetRuntime().Tick(1.0f / 60);
    Engine::Input::Queue({Engine::InputEvent::Kind::PointerUp, {w * 0.7f, h * 0.5f}});
    _app->GetRuntime().Tick(1.0f / 60);
    _app->GetRuntime().RunFrames(30);
    ASSERT_TRUE(ball);
    EXPECT_NE(ball->GetTransform().Parent(), nullptr) << "the ball stays in the launcher while game over is set";
    Hub().CallEventLevelPrepare();
    EXPECT_FALSE(Hub().GameOver());
}

// Mended: one press per showing of the skin and league screen; a second Close before the next
// showing must not load (and save) a second level.
TEST_F(LevelFlow, ADoublePressOnTheBattleCompleteScreenAdvancesOneLevel) {
    ASSERT_TRUE(Until([&] { return Playing(); }));
    auto* debriefing = Engine::FindObjectOfType<GameManagerDebriefing>();
    ASSERT_NE(debriefing, nullptr);
    Hub().SetGameOver(true);
    debriefing->ShowBattleCompleteView();
    debriefing->LoadNextLevel();
    debriefing->LoadNextLevel();
    if (auto* screen = Screen<Screens::BattleCompleteController>()) screen->EventClose.Invoke();
    EXPECT_EQ(Kestrune::SaveBoxLoader::Load().displayLevelIndex, 2);
    EXPECT_EQ(Kestrune::SaveBoxLoader::Load().levelIndex, 1);
}

// The coins a level brings are saved off the frame: going to the background puts them on disk
// (an app in the background may be ended without notice), and the next start reads them back.
TEST_F(LevelFlow, CoinsAreOnDiskWhenTheGameGoesToTheBackgroundAndAfterARestart) {
    ASSERT_TRUE(Until([&] { return Playing(); }, 120));
    Hub().money->Add(37);
    const int coins = Hub().money->Value();
    const auto savedCoins = [&] {
        Engine::PrefsEntries entries;
        std::string error;
        std::ifstream in(_dataDir / "prefs.json", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!Engine::PrefsStore::ParseText(text, entries, error) || !entries.count("Money_value")) return -1;
        const auto* value = std::get_if<std::int32_t>(&entries.at("Money_value"));
        return value ? *value : -1;
    };
    _app->SetApplicationPaused(true);
    EXPECT_EQ(savedCoins(), coins);
    _app->SetApplicationPaused(false);
    Hub().money->Add(5);
    const App::AppOptions options = _app->Options();
    _app->Shutdown();
    _app.reset();
    EXPECT_EQ(savedCoins(), coins + 5);
    GameplayHooks::Clear();
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    Hoxmire::HoxInject::SetInjector(nullptr);
    _app = std::make_unique<App::GameApp>(options);
    ASSERT_TRUE(_app->Start());
    ASSERT_TRUE(Until([&] { return GameManager::Instance() != nullptr; }, 10));
    EXPECT_EQ(Hub().money->Value(), coins + 5);
}

// Mended: a changed file with a negative level position starts the first level instead of
// asking the level manager for an index before its table.
TEST(LevelFlowSaved, ANegativeSavedLevelPositionStartsAtTheFirstLevel) {
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    const fs::path dir = fs::temp_directory_path() / ("scorvale-flow-saved-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto prefs = Engine::PrefsStore::OpenFile(dir / "prefs.json");
        prefs->SetInt("levelIndex", -4);
        prefs->SetInt("displayLevelIndex", -9);
        prefs->Save();
    }
    Engine::CaptureSink capture;
    App::AppOptions options;
    options.headless = true;
    options.dataDir = dir.string();
    options.assetsDir = SCORVALE_ASSETS_DIR;
    {
        App::GameApp app(options);
        ASSERT_TRUE(app.Start());
        app.GetRuntime().RunFrames(60);
        EXPECT_NE(Engine::SceneManager::GetSceneByName("Level1"), nullptr);
        const Kestrune::SaveBox save = Kestrune::SaveBoxLoader::Load();
        EXPECT_GE(save.levelIndex, 0);
        EXPECT_GE(save.displayLevelIndex, 1);
        app.Shutdown();
    }
    GameplayHooks::Clear();
    Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
    Hoxmire::HoxInject::SetInjector(nullptr);
    fs::remove_all(dir);
}

}  // namespace
