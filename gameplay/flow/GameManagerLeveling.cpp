/*
 * Bridges the time between a prepared level and its start: it offers upgrades, runs the
 * matchmaking and then tells the hub to start. ShowLevelingView picks the path, StartMatchMaking
 * either opens the search screen or waits for the field, and both ways meet in StartLevel.
 * Purchases change the track and the difficulty, send the cost through the hub's money event and
 * refill the screen. The flags _firstStart, _levelingFollowed and _searchFollowed persist across
 * levels, so the module is expected to live through a whole run.
 */
#include "gameplay/flow/GameManagerLeveling.h"

#include "audio/SoundManager.h"
#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/flow/FlowSave.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/progression/LeagueSettings.h"
#include "gameplay/rounds/LevelManagerMaster.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Log.h"
#include "screens/in_game/InGameController.h"
#include "screens/leveling/LevelingController.h"
#include "screens/lobby/LobbyController.h"
#include "screens/matchmaking/MatchMakingController.h"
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
    // The lobby object is switched off here and its handle kept; ShowLevelingView switches it on
    // from the second level onward.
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

// Stops a pending wait for the field, so a disabled module does not start a level later. Clearing
// the handle keeps a later StartMatchMaking from stopping a routine that is already gone.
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
        // Must run before the flag is cleared, because StartMatchMaking passes _firstStart to the
        // search screen; in the other order the first search would be shown as a later one.
        StartMatchMaking();
        _firstStart = false;
        return;
    }
    if (_lobby) _lobby->SetActive(true);
    auto* leveling = FlowScreen<Screens::LevelingController>("LevelingController");
    if (!leveling) {
        // Without the leveling screen its Fight button's step follows at once.
        StartMatchMaking();
        return;
    }
    // The handlers and the offers are in place before the screen appears, so it opens with current
    // prices and working buttons.
    FollowLeveling(*leveling);
    FillLeveling(*leveling);
    leveling->Show();
    // Written before the tutorial shows, so closing the program during it does not bring it back.
    Kestrune::SaveBox saveBox = LoadFlowSaveBox();
    if (!saveBox.upgradeTutorialComplete) {
        saveBox.upgradeTutorialComplete = true;
        Kestrune::SaveBoxLoader::Write(saveBox);
        leveling->ShowTutorial();
    }
}

void GameManagerLeveling::FollowLeveling(Screens::LevelingController& leveling) {
    // The same screen is shown before each later level. Without this guard its handlers would pile
    // up, and one press on an upgrade would buy it several times.
    if (_levelingFollowed) return;
    _levelingFollowed = true;
    // The screens outlive the start scene's modules at shut-down.
    Engine::Handle<GameManagerLeveling> self(this);
    leveling.EventFight.Subscribe([self] {
        if (self) self->StartMatchMaking();
    });
    leveling.EventUpgradeHealth.Subscribe([self] {
        if (self) self->UpgradeHealth();
    });
    leveling.EventUpgradeKick.Subscribe([self] {
        if (self) self->UpgradeKick();
    });
    leveling.EventUpgradePunch.Subscribe([self] {
        if (self) self->UpgradePunch();
    });
}

// Serves both the first display and the refresh after a purchase. Without the player's data the
// screen is left as it is, the league included.
void GameManagerLeveling::FillLeveling(Screens::LevelingController& leveling) {
    if (!_playerData) return;
    // A track that is not set is offered at price 0 instead of being dereferenced.
    auto price = [](const std::shared_ptr<UpgradeData>& track) { return track ? track->GetNextLevelPrice() : 0; };
    leveling.SetHealthUpgradeData(price(_playerData->healthUpgrade), _playerData->GetHealth())
        .SetKickUpgradeData(price(_playerData->kickUpgrade), _playerData->GetKickDamage(0))
        .SetPunchUpgradeData(price(_playerData->punchUpgrade), _playerData->GetPunchDamage(0));
    const LeagueData* league = _leagueSettings ? _leagueSettings->GetCurrentLeague() : nullptr;
    // A non-null league implies that _leagueSettings is set, so its rank can be read without a
    // second test.
    if (league) leveling.SetLeague(league->sprite, _leagueSettings->GetRank());
}

// Hides the cash bar and settings button during the search; StartLevel brings them back whatever
// the outcome.
void GameManagerLeveling::StartMatchMaking() {
    if (Screens::InGameController* hud = Hud()) hud->ShowCashBar(false).ShowSettingsButton(false);
    if (auto* search = FlowScreen<Screens::MatchMakingController>("MatchMakingController")) {
        // Subscribed once for the life of the module, since a second handler would make one click
        // start the level twice.
        if (!_searchFollowed) {
            _searchFollowed = true;
            Engine::Handle<GameManagerLeveling> self(this);
            search->EventClick.Subscribe([self](bool success) {
                if (self) self->StartLevel(success);
            });
        }
        const LeagueData* league = _leagueSettings ? _leagueSettings->GetCurrentLeague() : nullptr;
        // Without a league the screen gets empty strings, which replace those of an earlier
        // showing.
        search->SetLeague(league ? league->sprite : std::string(), league ? league->name : std::string());
        search->Show(_firstStart);
        return;
    }
    // Replaces a wait that is still running, so that two routines cannot both reach StartLevel.
    if (_waiting) StopRoutine(_waiting);
    _waiting = StartRoutine(StartWhenFieldSpawned());
}

// Checks once per frame whether the field has spawned. Hub and level are fetched anew each time
// because either can change between frames; a missing level just means another frame of waiting,
// while a missing hub ends the routine without a start.
Engine::Routine GameManagerLeveling::StartWhenFieldSpawned() {
    for (;;) {
        GameManager* hub = Hub();
        if (!hub) co_return;
        if (LevelManagerMaster* level = hub->levelManager.Get(); level && level->IsLevelSpawned()) break;
        co_await Engine::NextFrame{};
    }
    // Cleared before StartLevel, so nothing called from there tries to stop the routine that is
    // still executing.
    _waiting = {};
    StartLevel(true);
}

void GameManagerLeveling::StartLevel(bool success) {
    Screens::InGameController* hud = Hud();
    if (hud) hud->ShowCashBar(true).ShowSettingsButton(true);
    // A search that did not succeed restores the HUD buttons and goes no further, so a leveling
    // screen that is open stays open.
    if (!success) return;
    if (auto* leveling = FlowScreen<Screens::LevelingController>("LevelingController")) leveling->Hide(true);
    const Kestrune::SaveBox saveBox = LoadFlowSaveBox();
    if (hud) {
        // A display index of 4 shows 4 as the current level and 5 as the next.
        hud->SetCurrentLevel(saveBox.displayLevelIndex);
        hud->SetNextLevel(saveBox.displayLevelIndex + 1);
    }
    GameManager* hub = Hub();
    // True until the first successful start, which shows the lobby screen before the hub announces
    // the level.
    if (_needShowTutorial) {
        if (auto* lobby = FlowScreen<Screens::LobbyController>("LobbyController")) lobby->Show();
        if (hub) hub->CallEventStartLevel();
        _needShowTutorial = false;
        return;
    }
    if (hub) hub->CallEventStartLevel();
    Kestrune::GameEvents::LevelStart(saveBox.displayLevelIndex);
    _needShowTutorial = false;
    if (GameManager* hub = Hub()) hub->CallEventStartLevel();
}

// Every purchase moves the difficulty by the same step, whichever track was bought.
void GameManagerLeveling::ChangeEnemyStats() {
    if (auto difficulty = Utilities::Settings::GetReference<LevelEnemyStatsData>())
        difficulty->ChangeDiff(difficulty->upgradeStep);
}

// Shared by the three upgrade buttons; name serves both the warning and the statistics event.
// Track and hub are checked before anything changes, so a purchase that cannot be made leaves
// difficulty, money and level untouched.
void GameManagerLeveling::Upgrade(const std::shared_ptr<UpgradeData>& track, const char* name) {
    GameManager* hub = Hub();
    if (!track || !hub) {
        Engine::Log::Warning(std::string("GameManagerLeveling: there is no ") + name + " upgrade to buy");
        return;
    }
    ChangeEnemyStats();
    // The price has to be read before the level goes up, or the player would pay for the row after
    // the one bought. A price of 50 is sent as a change of -50.
    hub->CallEventMoneyChange(-track->GetNextLevelPrice());
    track->SetCurrentLevel(track->CurrentLevel() + 1);
    // Reports the level just reached: going from 2 to 3 reports 3.
    Kestrune::GameEvents::Upgrade(name, track->CurrentLevel());
    if (auto sounds = Utilities::ResolveOptional<Ruvo::SoundManager>()) sounds->PlayAudioClip(UPGRADE_SOUND, 1);
    RefreshUI();
}

// Without the player's data these three pass a null track, which Upgrade answers with its warning.
void GameManagerLeveling::UpgradeHealth() { Upgrade(_playerData ? _playerData->healthUpgrade : nullptr, "health"); }
void GameManagerLeveling::UpgradeKick() { Upgrade(_playerData ? _playerData->kickUpgrade : nullptr, "kick"); }
void GameManagerLeveling::UpgradePunch() { Upgrade(_playerData ? _playerData->punchUpgrade : nullptr, "punch"); }

// Refills the offers after a purchase, since the price and the value shown belong to the previous
// level.
void GameManagerLeveling::RefreshUI() {
    if (auto* leveling = FlowScreen<Screens::LevelingController>("LevelingController")) FillLeveling(*leveling);
}

}  // namespace Scorvale
