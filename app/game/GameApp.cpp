#include "app/game/GameApp.h"

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/game/ConsoleInput.h"
#include "app/game/InstallPaths.h"

#include "app/game/AutoplayDriver.h"
#include "app/game/LevelCounter.h"
#include "app/game/ScreenPreview.h"
#include "app/game/StateDigest.h"
#include "audio/AudioTypes.h"
#include "framework/FrameworkTypes.h"
#include "gameplay/field/GameplayFieldTypes.h"
#include "gameplay/GameplayServices.h"
#include "gameplay/GameplayTypes.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/text/Log.h"
#include "platform/content/Prefs.h"
#include "platform/math/Random.h"
#include "platform/content/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/UITypes.h"
#include "screens/ScreensTypes.h"
#include "template/LevelTypes.h"
#include "template/SaveBoxLoader.h"
#include "template/TemplateTypes.h"
#include "template/stats/StatsWrapper.h"
#include "utilities/UtilitiesTypes.h"
#include "utilities/pools/UtilitiesTypesPools.h"

namespace Scorvale::App {

namespace {
// Set by the stop signals' handler; the headless loop ends at the next frame boundary.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }
}  // namespace

void GameApp::InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

int GameApp::StopSignal() { return static_cast<int>(g_stopSignal); }

struct GameApp::Services {
    std::unique_ptr<Engine::PrefsStore> prefs;
    std::unique_ptr<AutoplayDriver> autoplay;
    LevelCounter levels;
    std::unique_ptr<ScreenPreview> preview;
    std::unique_ptr<ConsoleInput> console;
};

GameApp::GameApp(const AppOptions& options)
    : _options(options), _runtime(std::make_unique<Engine::Runtime>()), _services(std::make_unique<Services>()) {}

GameApp::~GameApp() {
    Shutdown();
    _runtime.reset();
    if (_services->prefs) Engine::Prefs::SetCurrent(nullptr);
}

bool GameApp::Start() {
    Engine::Random::SeedGlobal(_options.seed);
    std::filesystem::path dataDir = _options.dataDir;
    if (dataDir.empty()) {
        try {
            dataDir = Engine::Prefs::DefaultDataDir();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("Cannot find a folder for the saved game (") + e.what() +
                               "); set HOME or XDG_DATA_HOME to an absolute path, or pass --data-dir DIR");
            return false;
        }
    }
    _services->prefs = Engine::PrefsStore::OpenFile(dataDir / "prefs.json");
    // Every coin that arrives saves: the disk syncs go to the store's writer thread, off the
    // frame. Shutdown and a pause wait for it, so only a crash can lose the last save.
    _services->prefs->SetWriteBehind(true);
    Engine::Prefs::SetCurrent(_services->prefs.get());
    // The player record is whole on disk from the first run on: what is stored is read and
    // written back as it was, and a key that is missing (or unreadable) gets its default.
    Kestrune::SaveBoxLoader::Write(Kestrune::SaveBoxLoader::Load());
    Engine::Screen::SetSize(_options.width, _options.height);
    // Every content type and every service slot of the start-up object is filled here, before
    // the start scene (whose Game walks the slots as it is created) loads.
    RegisterContentTypes();
    RegisterConsoleCommands();
    std::string tried;
    const auto assetsDir = App::FindAssetsDir(_options.assetsDir, App::ExecutableDir(), SCORVALE_ASSETS_DIR, &tried);
    if (assetsDir.empty()) {
        Engine::Log::Error("The game content was not found (looked in " + tried + "); pass its folder with --assets");
        return false;
    }
    Engine::Resources::SetRoot(assetsDir);
    Engine::Log::Info("Content folder: " + assetsDir.string());
    Engine::Resources::InstallSceneBuilder();
    ConfigureAnalytics();
    // The start scene stays loaded for the whole run; its Game boots everything else.
    if (!Engine::SceneManager::LoadScene("Start")) {
        Engine::Log::Error("The start scene \"Start\" could not be loaded");
        return false;
    }
    _started = true;
    return true;
}

void GameApp::ConfigureAnalytics() {
    Engine::AnalyticsSdk::SetJournalEnabled(_options.analyticsJournal);
    // The SDK key is a deployment secret: the shipped settings leave it empty and it comes from
    // the environment, into memory only.
    const char* key = std::getenv("SCORVALE_ANALYTICS_KEY");
    if (!key || !*key) return;
    if (const auto settings = Kestrune::StatsWrapper::Settings()) settings->apiKey = key;
}

bool GameApp::LimitReached() const {
    const auto& t = _runtime->GetTime();
    if (_options.frames && t.frameCount >= static_cast<std::uint64_t>(*_options.frames)) return true;
    if (_options.seconds && t.time >= static_cast<double>(*_options.seconds)) return true;
    if (_options.levels && _services->levels.Played() >= *_options.levels) return true;
    return false;
}

int GameApp::RunHeadless() {
    while (!LimitReached()) {
        if (const int signal = StopSignal()) {
            Engine::Log::Info(std::string("Stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") +
                              ": saving and shutting down.");
            break;
        }
        BeforeFrame();
        _runtime->Tick(_runtime->VirtualFrameDelta());
        // A run whose level cannot load would idle forever with nothing to play: it has failed.
        if (const std::string& reason = _runtime->FatalReason(); !reason.empty()) {
            Engine::Log::Error("The game cannot go on: " + reason);
            return 1;
        }
        if (_options.levels && _services->levels.SecondsWithoutResult(_runtime->GetTime().time) > MAX_LEVEL_SECONDS) {
            Engine::Log::Error("Level " + std::to_string(_services->levels.Played() + 1) +
                               " of the run has not ended in 30 minutes of game time");
            return 1;
        }
    }
    return 0;
}

void GameApp::RegisterContentTypes() {
    Engine::RegisterUITypes();
    Hoxmire::RegisterFrameworkTypes();
    Kestrune::RegisterTemplateTypes();
    Kestrune::RegisterTemplateTypesLevels();
    Ruvo::RegisterAudioTypes();
    Scorvale::Utilities::RegisterUtilitiesTypes();
    Scorvale::Utilities::RegisterUtilitiesTypesPools();
    Scorvale::Screens::RegisterScreensTypes();
    Scorvale::RegisterGameplayTypes();
    Scorvale::RegisterGameplayFieldTypes();  // also the physics and drawing types
    Scorvale::RegisterGameplayServices();
}

void GameApp::BeforeFrame() {
    if (!_services->console) _services->console = std::make_unique<ConsoleInput>();
    _services->console->Poll();
    _services->levels.Follow();
    if (!_options.show.empty()) {
        if (!_services->preview) _services->preview = std::make_unique<ScreenPreview>(_options.show);
        _services->preview->BeforeFrame(*_runtime);
    }
    if (!_options.autoplay) return;
    if (!_services->autoplay) _services->autoplay = std::make_unique<AutoplayDriver>();
    _services->autoplay->BeforeFrame(*_runtime);
}

const LevelCounter& GameApp::Levels() const { return _services->levels; }
LevelCounter& GameApp::Levels() { return _services->levels; }
const AutoplayDriver* GameApp::Autoplay() const { return _services->autoplay.get(); }

std::string GameApp::DigestLine() {
    static Engine::PrefsStore empty;
    return ComputeDigest(*_runtime, _services->prefs ? *_services->prefs : empty).Line();
}

void GameApp::Shutdown() {
    if (_stopped) return;
    _stopped = true;
    // The digest covers the store as it is saved now.
    if (_options.digest && _started) std::printf("%s\n", DigestLine().c_str());
    if (_services->prefs) {
        _services->prefs->Save();
        _services->prefs->Flush();
    }
}

void GameApp::SetApplicationPaused(bool paused) {
    _runtime->SetApplicationPaused(paused);
    // An app in the background may be ended without notice: what was saved reaches the disk now.
    if (paused && _services->prefs) _services->prefs->Flush();
}

}  // namespace Scorvale::App
