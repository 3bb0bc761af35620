/*
 * Checks how a Game starts: it sets up logging and injection, finds its services, builds the menu
 * with its controllers, and begins play on the first frame. Services, controllers and
 * configuration are plugged in through static registries, which a test fills before it creates the
 * Game. Stubs record when they are added, ticked, removed or started, so the tests can compare the
 * order. Because the registries, engine scenario and log settings are global, the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/debug/HoxDebug.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "framework/core/IExecuteFixedSystem.h"
#include "framework/core/IExecuteSystem.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/Instantiate.h"
#include "platform/text/Log.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "template/ControllerCatalog.h"
#include "template/Game.h"
#include "template/GameServices.h"
#include "template/IGameConfig.h"
#include "template/Menu.h"
#include "template/TemplateTypes.h"

using namespace Kestrune;
using Engine::LogLevel;

namespace {

// Controllers are created by the menu, so they reach the running test's log through this pointer.
// While it is null they record nothing.
std::vector<std::string>* g_log = nullptr;

// A controller that records its creation, its tick, and whether the UI root's children were
// already switched on when it was added.
template <int N>
class FakeController : public IController, public Hoxmire::ISystem, public Hoxmire::IExecuteSystem {
public:
    void Show() override {}
    void Hide() override {}
    // N marks the type in the log, so two controllers of the same type write the same entry.
    void AddedToEngine() override {
        if (g_log) g_log->push_back("added" + std::to_string(N));
    }
    void RemovedFromEngine() override {
        if (g_log) g_log->push_back("removed" + std::to_string(N));
    }
    void Execute() override {
        if (g_log) g_log->push_back("tick" + std::to_string(N));
    }
};

// An empty component that fills the service slots whose type does not matter to the test.
class Service : public Engine::Component {};
// Counts how often the game start function was run on it.
class GameManagerStub : public Engine::Component {
public:
    int starts = 0;
};
class UiRootStub : public Engine::Component {};

// Counts frame ticks and physics steps separately. Tests that add one from the stack remove it
// before it goes out of scope, since the menu lives on after the test body.
class Probe : public Hoxmire::ISystem, public Hoxmire::IExecuteSystem, public Hoxmire::IExecuteFixedSystem {
public:
    int frames = 0;
    int steps = 0;
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override { ++frames; }
    void ExecuteFixed() override { ++steps; }
};

class Config : public IGameConfig {
public:
    Engine::Event<> update;
    std::vector<int> fill;
    Engine::Event<>& EventConfigUpdate() override { return update; }
    void GetConfigAsInt(std::string_view id, std::vector<int>& values) override {
        // Other ids leave the caller's values as they were.
        if (id != "InterSetup") return;
        // Copies up to the shorter of the two lists, so neither one is read or written past its
        // end.
        for (std::size_t i = 0; i < fill.size() && i < values.size(); ++i) values[i] = fill[i];
    }
};

class GameStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        // A new scenario keeps systems added by an earlier test from being found or ticked here.
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        GameServices::Clear();
        ControllerCatalog::Clear();
    }
    void TearDown() override {
        // Cleared before the scenario is replaced, so controllers removed from here on write
        // nothing.
        g_log = nullptr;
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        GameServices::Clear();
        ControllerCatalog::Clear();
        // Starting a Game changes the injector and the log settings for the whole process, so they
        // are put back too.
        Hoxmire::HoxInject::SetInjector(nullptr);
        Hoxmire::HoxDebug::SetLogVerbosity(Hoxmire::Verbosity::Normal);
        Hoxmire::HoxDebug::SetStripHtmlTags(false);
        Engine::Log::ClearPause();
    }
    // Adding the component to an active object starts the Game at once: callers check the banner
    // and the menu without running a frame.
    Game* CreateGame() { return Engine::SceneObject::Create("Game")->AddComponent<Game>(); }

    // Members are destroyed in reverse order, so the log outlives the runtime and whatever the
    // runtime still holds.
    std::vector<std::string> log;
    Engine::Runtime runtime;
    Engine::CaptureSink capture;
};

TEST_F(GameStartUp, BareStartLogsBannerAddsMenuAndTicksIt) {
    Game* game = CreateGame();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "<b>Game Template</b> v1.3.2"));
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(Hoxmire::HoxDebug::LogVerbosity(), Hoxmire::Verbosity::Verbose);
    // The Game publishes its own container as the global injector, so both ways of reaching it
    // give the same object.
    ASSERT_NE(Hoxmire::HoxInject::Container(), nullptr);
    EXPECT_EQ(game->InjectContainer(), Hoxmire::HoxInject::Container());

    // What this build lacks is named and skipped.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "GameManager is not available in this build: skipped"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "LobbyController is not available in this build: not created"));

    Menu* menu = Hoxmire::HoxEngine::Get<Menu>();
    // The menu exists as soon as the Game is created, before the first frame.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Name(), "Menu");
    Probe probe;
    menu->Add(&probe);
    runtime.RunFrames(30);  // 0.5 s at 60 fps: 25 physics steps of 0.02 s
    EXPECT_EQ(probe.frames, 30);
    EXPECT_EQ(probe.steps, 25);
    // The configuration component is not part of this build: named and skipped, the start went on.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "RemoteConfig is not available in this build"));
    menu->Remove(&probe);
}

TEST_F(GameStartUp, StartSceneWithoutConfigurationComponentStillStarts) {
    // A locator that returns null means the component is missing from the scene, which is logged
    // as an error. With no locator set, as in the test above, the start logs a warning instead.
    GameServices::SetConfigLocator([]() -> IGameConfig* { return nullptr; });
    // A finder does two jobs: it registers what it found in the container and returns it to the
    // Game.
    GameServices::SetFinder("GameManager", [](Game&, Hoxmire::IInjectContainer& c) -> Engine::Component* {
        auto* gm = Engine::FindObjectOfType<GameManagerStub>();
        c.RegisterSingleton<GameManagerStub>(gm);
        return gm;
    });
    GameServices::SetGameStart([](Engine::Component& gm) { ++static_cast<GameManagerStub&>(gm).starts; });
    // Created before the Game, because the finder looks for it while the Game starts.
    auto* gm = Engine::SceneObject::Create("GameManager")->AddComponent<GameManagerStub>();
    CreateGame();
    runtime.RunFrames(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "The start scene has no configuration component (RemoteConfig)"));
    // The missing configuration is reported but does not hold back the game start.
    EXPECT_EQ(gm->starts, 1);
    Probe probe;
    Hoxmire::HoxEngine::Get<Menu>()->Add(&probe);
    runtime.RunFrames(2);
    EXPECT_EQ(probe.frames, 2);
    Hoxmire::HoxEngine::Get<Menu>()->Remove(&probe);
}

TEST_F(GameStartUp, StripAndVerbosityComeFromTheGameFields) {
    auto* object = Engine::SceneObject::Create("Game");
    // On an inactive object the Game does not start yet, so its fields can be set first; switching
    // the object on then runs the start with them.
    object->SetActive(false);
    Game* game = object->AddComponent<Game>();
    game->verbosity = Hoxmire::Verbosity::Normal;  // the banner is a verbose line
    game->stripHtmlTags = true;
    object->SetActive(true);
    // Normal verbosity hides the verbose banner, while the warning checked below still gets
    // through.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "Game Template"));
    EXPECT_EQ(Hoxmire::HoxDebug::LogVerbosity(), Hoxmire::Verbosity::Normal);
    EXPECT_TRUE(Hoxmire::HoxDebug::StripHtmlTags());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "GameManager is not available in this build: skipped"));
}

TEST_F(GameStartUp, ContentFieldsSetTheLoggerBeforeTheBanner) {
    // The types are registered first so that the template can find Game by its name.
    RegisterTemplateTypes();
    std::string error;
    // The fields come from content this time: they must be in place before the start runs, or the
    // banner would be logged at the default verbosity.
    auto original = Engine::Resources::TemplateFromText(
        R"({"kind":"template","root":{"name":"Game","components":[
            {"type":"Game","fields":{"verbosity":"Errors","stripHtmlTags":true}}]}})",
        "test", error);
    ASSERT_NE(original, nullptr) << error;
    ASSERT_NE(Engine::Instantiate(*original), nullptr);
    EXPECT_EQ(Hoxmire::HoxDebug::LogVerbosity(), Hoxmire::Verbosity::Errors);
    EXPECT_TRUE(Hoxmire::HoxDebug::StripHtmlTags());
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "Game Template"));
    EXPECT_NE(Hoxmire::HoxEngine::Get<Menu>(), nullptr);
}

TEST_F(GameStartUp, ServicesRegisterInTheWrittenOrderAndGameStartsOnFirstFrame) {
    std::vector<std::string> order;
    for (const auto& slot : GameServices::Slots()) {
        // The name is copied into the finder, which runs later in CreateGame, after this loop has
        // ended.
        const std::string name = slot.name;
        GameServices::SetFinder(name, [&order, name](Game&, Hoxmire::IInjectContainer& c) -> Engine::Component* {
            order.push_back(name);
            if (name == "GameManager") {
                auto* gm = Engine::FindObjectOfType<GameManagerStub>();
                c.RegisterSingleton<GameManagerStub>(gm);
                return gm;
            }
            if (name == "SoundManager") return nullptr;  // optional and absent: quietly skipped
            if (name == "LevelManager") return nullptr;  // required and absent: an error line
            return Engine::FindObjectOfType<Service>();
        });
    }
    GameServices::SetGameStart([](Engine::Component& gm) { ++static_cast<GameManagerStub&>(gm).starts; });
    auto* gm = Engine::SceneObject::Create("GameManager")->AddComponent<GameManagerStub>();
    Engine::SceneObject::Create("Service")->AddComponent<Service>();
    Game* game = CreateGame();

    // The finders run in one fixed order, and the two that return null do not stop the ones after
    // them.
    EXPECT_EQ(order, (std::vector<std::string>{"UiRoot", "Canvas", "UiCamera", "LevelManager", "ResizeScreenHandler",
                                               "GameManager", "CameraController", "AsyncPooler", "SoundManager",
                                               "FeedbackController", "SharedData"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "The start scene has no LevelManager: not registered"));
    // A missing SoundManager is allowed and leaves no error, unlike the missing LevelManager
    // above.
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "SoundManager"));
    EXPECT_EQ(game->GameManager(), gm);
    EXPECT_EQ(game->LevelManager(), nullptr);
    // The container is held through its registering interface, and resolving belongs to another
    // one, hence the cast.
    auto* locator = dynamic_cast<Hoxmire::IServiceLocator*>(game->InjectContainer());
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->Resolve<Game>(), game);
    EXPECT_EQ(locator->Resolve<GameManagerStub>(), gm);

    // Creating the Game does not start play. After three frames the count is 1, so the start is
    // not repeated on later frames.
    EXPECT_EQ(gm->starts, 0);
    runtime.RunFrames(3);
    EXPECT_EQ(gm->starts, 1);
}

TEST_F(GameStartUp, UiRootChildrenSwitchOnBeforeControllersAndControllersTickInReverse) {
    auto* root = Engine::SceneObject::Create("UIRoot");
    root->AddComponent<UiRootStub>();
    auto* child = Engine::SceneObject::Create("Child", &root->GetTransform());
    auto* grandchild = Engine::SceneObject::Create("Grandchild", &child->GetTransform());
    // Both are switched off to tell the levels apart: the start switches on the root's direct
    // child but leaves the grandchild alone.
    grandchild->SetActive(false);
    child->SetActive(false);
    // Sets up a finder for the slot by component type, so no lambda is needed here.
    GameServices::FindInScenes<UiRootStub>("UiRoot");

    bool childOnAtFirstController = false;
    // Notes the child's state at the moment the first controller is made, which shows that the
    // children are switched on before it.
    ControllerCatalog::Set("TransitionController", [&](Menu& m) -> IController* {
        childOnAtFirstController = child->ActiveSelf();
        return m.Create<FakeController<1>>();
    });
    ControllerCatalog::Add<FakeController<2>>("FlyingCoinsController");
    ControllerCatalog::Add<FakeController<5>>("DebriefingController");
    ControllerCatalog::Add<FakeController<10>>("FlyingLabelsController");
    Game* game = CreateGame();

    EXPECT_EQ(game->UiRoot(), root->GetComponent<UiRootStub>());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(grandchild->ActiveSelf());
    EXPECT_TRUE(childOnAtFirstController);
    EXPECT_EQ(log, (std::vector<std::string>{"added1", "added2", "added5", "added10"}));
    // Drops the added entries so that the next comparison holds the ticks of one frame.
    log.clear();
    runtime.RunFrames(1);
    // Ticks run from the last controller added to the first: 10, 5, 2, 1.
    EXPECT_EQ(log, (std::vector<std::string>{"tick10", "tick5", "tick2", "tick1"}));
}

TEST_F(GameStartUp, ConfigUpdateIsFollowedOnceAndSetsInterstitialPacing) {
    Config config;
    // The first value is the switch and the second the delay: 0 and 45 become false and 45
    // seconds.
    config.fill = {0, 45};
    GameServices::SetConfigLocator([&]() -> IGameConfig* { return &config; });
    std::vector<std::pair<bool, float>> pacing;
    GameServices::SetInterstitialPacing([&](bool use, float delay) { pacing.emplace_back(use, delay); });
    CreateGame();
    // By the end of this frame a missing configuration would have been logged, as the test with a
    // null locator shows.
    runtime.RunFrames(1);
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "configuration component"));
    config.update.Invoke();
    config.update.Invoke();  // acts once
    // Two updates give one pacing call, so the Game stops reacting after the first.
    ASSERT_EQ(pacing.size(), 1u);
    EXPECT_FALSE(pacing[0].first);
    EXPECT_EQ(pacing[0].second, 45.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "IsUseDelay: False, Delay: 45 sec."));
}

TEST_F(GameStartUp, MenuCreatesOwnsAndLooksUpControllers) {
    Menu menu;
    auto* first = menu.Create<FakeController<1>>();
    // A second controller of the same type is allowed, and a lookup by type returns the one
    // created first.
    auto* second = menu.Create<FakeController<1>>();
    EXPECT_NE(first, second);
    EXPECT_EQ(menu.Get<FakeController<1>>(), first);
    EXPECT_EQ(menu.GetController<FakeController<1>>(), first);
    EXPECT_FALSE(menu.ContainsController<FakeController<2>>());
    log.clear();
    // Destroys one controller, the first of that type; the lookup then moves on to the second.
    menu.DestroyController<FakeController<1>>();
    EXPECT_EQ(log, std::vector<std::string>{"removed1"});
    EXPECT_EQ(menu.GetController<FakeController<1>>(), second);
    EXPECT_EQ(menu.Controllers().size(), 1u);
}

// Lookups are kept between list changes; each change, in this menu or a new one, is seen.
TEST_F(GameStartUp, AControllerLookupFollowsEveryChangeOfTheList) {
    struct Looking : FakeController<3> {
        Menu* menu = nullptr;
        std::vector<bool>* seen = nullptr;
        // Runs while the menu is taking its controllers down, so the lookup must still work then
        // and must not return one that is already destroyed.
        ~Looking() override { seen->push_back(menu->GetController<FakeController<2>>() != nullptr); }
    };
    std::vector<bool> seen;
    {
        auto menu = std::make_unique<Menu>();
        // The lookup is repeated after each change, so a remembered null or an old pointer would
        // show up in the next check.
        EXPECT_EQ(menu->GetController<FakeController<2>>(), nullptr);
        auto* two = menu->Create<FakeController<2>>();
        EXPECT_EQ(menu->GetController<FakeController<2>>(), two);
        menu->DestroyController<FakeController<2>>();
        EXPECT_EQ(menu->GetController<FakeController<2>>(), nullptr);
        menu->Create<FakeController<2>>();
        auto* looking = menu->Create<Looking>();
        // The destructor uses both pointers, so they must be set before the menu goes away.
        looking->menu = menu.get();
        looking->seen = &seen;
        EXPECT_NE(menu->GetController<FakeController<2>>(), nullptr);
        menu.reset();  // the first made goes first: the looking one finds it gone
        // A new menu may be placed at the address of the one just freed, so a remembered result
        // must not carry over to it.
        auto other = std::make_unique<Menu>();
        EXPECT_EQ(other->GetController<FakeController<2>>(), nullptr);
    }
    // One entry, false: the destructor ran once and found the earlier controller gone. The vector
    // is declared outside the inner scope so that it outlives the menu.
    EXPECT_EQ(seen, std::vector<bool>{false});
}

}  // namespace
