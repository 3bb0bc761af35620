#include "app/game/GameApp.h"

#include <filesystem>

#include "app/game/InstallPaths.h"

#include "audio/AudioTypes.h"
#include "framework/camera/CameraShakeTypes.h"
#include "gameplay/field/GameplayFieldTypes.h"
#include "gameplay/GameplayServices.h"
#include "gameplay/GameplayTypes.h"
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
#include "utilities/UtilitiesTypes.h"
#include "utilities/pools/UtilitiesTypesPools.h"

namespace Scorvale::App {

struct GameApp::Services {
    std::unique_ptr<Engine::PrefsStore> prefs;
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
    const std::filesystem::path dataDir =
        _options.dataDir.empty() ? Engine::Prefs::DefaultDataDir() : std::filesystem::path(_options.dataDir);
    _services->prefs = Engine::PrefsStore::OpenFile(dataDir / "prefs.json");
    Engine::Prefs::SetCurrent(_services->prefs.get());
    // The player record is whole on disk from the first run on: what is stored is read and
    // written back as it was, and a key that is missing (or unreadable) gets its default.
    Kestrune::SaveBoxLoader::Write(Kestrune::SaveBoxLoader::Load());
    Engine::Screen::SetSize(_options.width, _options.height);
    // Every content type and every service slot of the start-up object is filled here, before
    // the start scene (whose Game walks the slots as it is created) loads.
    Engine::RegisterUITypes();
    Hoxmire::RegisterFrameworkTypesShake();
    Kestrune::RegisterTemplateTypes();
    Kestrune::RegisterTemplateTypesLevels();
    Ruvo::RegisterAudioTypes();
    Scorvale::Utilities::RegisterUtilitiesTypes();
    Scorvale::Utilities::RegisterUtilitiesTypesPools();
    Scorvale::Screens::RegisterScreensTypes();
    Scorvale::RegisterGameplayTypes();
    Scorvale::RegisterGameplayFieldTypes();  // also the physics and drawing types
    Scorvale::RegisterGameplayServices();
    std::string tried;
    const auto assetsDir = App::FindAssetsDir(_options.assetsDir, App::ExecutableDir(), SCORVALE_ASSETS_DIR, &tried);
    if (assetsDir.empty()) {
        Engine::Log::Error("The game content was not found (looked in " + tried + "); pass its folder with --assets");
        return false;
    }
    Engine::Resources::SetRoot(assetsDir);
    Engine::Log::Info("Content folder: " + assetsDir.string());
    Engine::Resources::InstallSceneBuilder();
    // The start scene stays loaded for the whole run; its Game boots everything else.
    if (!Engine::SceneManager::LoadScene("Start")) {
        Engine::Log::Error("The start scene \"Start\" could not be loaded");
        return false;
    }
    return true;
}

bool GameApp::LimitReached() const {
    const auto& t = _runtime->GetTime();
    if (_options.frames && t.frameCount >= static_cast<std::uint64_t>(*_options.frames)) return true;
    if (_options.seconds && t.time >= static_cast<double>(*_options.seconds)) return true;
    return false;
}

int GameApp::RunHeadless() {
    while (!LimitReached()) _runtime->Tick(_runtime->VirtualFrameDelta());
    return 0;
}

void GameApp::Shutdown() {
    if (_stopped) return;
    _stopped = true;
    if (_services->prefs) _services->prefs->Save();
}

}  // namespace Scorvale::App
