#include "gameplay/flow/GameManagerLeveling.h"

#include "audio/SoundManager.h"
#include "gameplay/flow/FlowSave.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/progression/LeagueSettings.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Log.h"
#include "screens/in_game/InGameController.h"
#include "template/stats/GameEvents.h"
#include "template/SaveBoxLoader.h"
#include "utilities/settings/ServiceLookup.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

namespace {
constexpr const char* UPGRADE_SOUND = "upgrade";

Screens::InGameController* Hud() { return FlowScreen<Screens::InGameController>("InGameController"); }
}  // namespace

void GameManagerLeveling::Awake() {
    FlowModule::Awake();
    _playerData = Utilities::Settings::GetReference<CharacterData>();
    _leagueSettings = Utilities::Settings::GetReference<LeagueSettings>();
    if (Engine::SceneObject* lobby = Engine::FindObject("Lobby")) {
        _lobby = Engine::Handle<Engine::SceneObject>(lobby);
        lobby->SetActive(false);
    }
}

void GameManagerLeveling::Start() {
    if (_leagueSettings) _leagueSettings->Initialize();
}

void GameManagerLeveling::Subscribe(GameManager& hub) {
    Follow(hub.EventShowLevelingView, [this] { ShowLevelingView(); });
}

void GameManagerLeveling::OnDisable() {
    FlowModule::OnDisable();
    if (_waiting) StopRoutine(_waiting);
    _waiting = {};
}

void GameManagerLeveling::ShowLevelingView() {
    if (Screens::InGameController* hud = Hud()) {
        hud->Show();
        hud->ShowCashBar(true).ShowSettingsButton(true);
    }
    if (_firstStart) {
        StartMatchMaking();
        _firstStart = false;
        return;
    }
    if (_lobby) _lobby->SetActive(true);
    // The leveling screen (its upgrade offers, league and one-time tutorial) is not in this
    // build: its Fight button's step follows at once.
    FlowScreenMissing("LevelingController");
    StartMatchMaking();
}

void GameManagerLeveling::StartMatchMaking() {
    if (Screens::InGameController* hud = Hud()) hud->ShowCashBar(false).ShowSettingsButton(false);
    FlowScreenMissing("MatchMakingController");
    if (_waiting) StopRoutine(_waiting);
    _waiting = StartRoutine(StartWhenFieldSpawned());
}

Engine::Routine GameManagerLeveling::StartWhenFieldSpawned() {
    for (;;) {
        GameManager* hub = Hub();
        if (!hub) co_return;
        if (LevelManagerMaster* level = hub->levelManager.Get(); level && level->IsLevelSpawned()) break;
        co_await Engine::NextFrame{};
    }
    _waiting = {};
    StartLevel(true);
}

void GameManagerLeveling::StartLevel(bool success) {
    Screens::InGameController* hud = Hud();
    if (hud) hud->ShowCashBar(true).ShowSettingsButton(true);
    if (!success) return;
    const Kestrune::SaveBox saveBox = LoadFlowSaveBox();
    if (hud) {
        hud->SetCurrentLevel(saveBox.displayLevelIndex);
        hud->SetNextLevel(saveBox.displayLevelIndex + 1);
    }
    Kestrune::GameEvents::LevelStart(saveBox.displayLevelIndex);
    _needShowTutorial = false;
    if (GameManager* hub = Hub()) hub->CallEventStartLevel();
}

void GameManagerLeveling::ChangeEnemyStats() {}

void GameManagerLeveling::Upgrade(const std::shared_ptr<UpgradeData>& track, const char* name) {
    GameManager* hub = Hub();
    if (!track || !hub) {
        Engine::Log::Warning(std::string("GameManagerLeveling: there is no ") + name + " upgrade to buy");
        return;
    }
    ChangeEnemyStats();
    hub->CallEventMoneyChange(-track->GetNextLevelPrice());
    track->SetCurrentLevel(track->CurrentLevel() + 1);
    Kestrune::GameEvents::Upgrade(name, track->CurrentLevel());
    if (auto sounds = Utilities::ResolveOptional<Ruvo::SoundManager>()) sounds->PlayAudioClip(UPGRADE_SOUND, 1);
    RefreshUI();
}

void GameManagerLeveling::UpgradeHealth() { Upgrade(_playerData ? _playerData->healthUpgrade : nullptr, "health"); }
void GameManagerLeveling::UpgradeKick() { Upgrade(_playerData ? _playerData->kickUpgrade : nullptr, "kick"); }
void GameManagerLeveling::UpgradePunch() { Upgrade(_playerData ? _playerData->punchUpgrade : nullptr, "punch"); }

void GameManagerLeveling::RefreshUI() {}

}  // namespace Scorvale
