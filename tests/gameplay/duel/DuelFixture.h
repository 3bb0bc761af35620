/*
 * Gives duel tests a running level, so that a test body starts with both fighters ready to attack.
 * Set-up goes from the global services to the data assets, then the flow and battle objects, then
 * the fighters, and finally raises the level events and runs frames; later steps rely on earlier
 * ones being published. During a test, damage events are collected in one list per fighter, and
 * small helpers build hits and read health. Tear-down releases the global hooks again, because
 * they point at members of the fixture.
 */
#pragma once
// A level's duel made in code: the game manager, the battle hub, two fighters (the player's at
// x -2, the opponent at x 2) with their health, death, attack and animation components, and the
// settings registry publishing the game settings, the fight techniques and the opponent's stats.
// The fighters' clip players hold one strike clip per technique with the impact events the test
// asks for, so an attack plays out on the frame loop exactly as in a level.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/duel/BattleHit.h"
#include "gameplay/duel/BattleMaster.h"
#include "gameplay/duel/CharacterAttack.h"
#include "gameplay/duel/FightData.h"
#include "gameplay/fighters/CharacterAnimation.h"
#include "gameplay/fighters/CharacterAnimationEvents.h"
#include "gameplay/fighters/CharacterDie.h"
#include "gameplay/fighters/CharacterHealth.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/progression/UpgradeData.h"
#include "gameplay/settings/GameSettings.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "utilities/settings/Settings.h"
#include "utilities/settings/SettingsRegistry.h"

namespace Scorvale::DuelTesting {

// Ticks the framework engine each frame, as the start-up object does (delayed calls run there).
class FrameworkTick : public Engine::Component {
protected:
    // Without this component in the scene, running frames would not advance the framework's
    // delayed calls.
    void Update() override { Hoxmire::HoxEngine::Execute(); }
};

// Two levels with the same multiplier, the second with a base 10 higher: a base of 6 gives 6 and
// then 16.
inline std::shared_ptr<UpgradeData> Track(const std::string& name, int base, float multiplier) {
    auto t = std::make_shared<UpgradeData>();
    t->SetName(name);
    t->levels = {UpgradeLevelData(0, base, multiplier), UpgradeLevelData(10, base + 10, multiplier)};
    return t;
}

// A strike clip of `impacts` "Attack" events (right hand) spread over 0.5 s.
inline std::shared_ptr<Engine::AnimationClip> Strike(const std::string& name, int impacts) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(0.6f);
    std::vector<Engine::ClipEvent> events;
    // Impacts are 0.1 s apart, starting at 0.1 s, so three of them fall at 0.1, 0.2 and 0.3 s.
    // With the length of 0.6 s, up to five land before the clip ends; a longer strike needs a
    // longer clip.
    for (int i = 0; i < impacts; ++i) events.push_back({0.1f + 0.1f * static_cast<float>(i), "Attack", 1});
    clip->SetEvents(events);
    return clip;
}

// A clip with no events, so playing it strikes nothing. Poses that are held are made with loop
// set, while transitions and reactions play once.
inline std::shared_ptr<Engine::AnimationClip> Still(const std::string& name, bool loop) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(0.4f);
    clip->SetLoop(loop);
    return clip;
}

class DuelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetSink(&log);
        Engine::Prefs::SetCurrent(&prefs);
        Utilities::Settings::ClearRegistry();
        container = std::make_shared<Hoxmire::HoxInjectContainer>();
        Hoxmire::HoxInject::SetInjector(container);

        fight = std::make_shared<FightData>();
        fight->moveSpeed = 10;
        // The hit counts 1, 1 and 3 must equal the impacts given to the strike clips of the same
        // names in MakeFighter, and "hurt" must be among those clips.
        fight->fightTechniques = {
            {HitType::Punch, 1.0f, "jab", 1, 0, {"hurt"}},
            {HitType::Kick, 1.5f, "kick", 1, 0, {"hurt"}},
            {HitType::PunchAndKick, 1.0f, "flurry", 3, 0, {"hurt"}},
        };
        settings = std::make_shared<GameSettings>();
        settings->battleFinishDelay = 1;
        stats = std::make_shared<LevelEnemyStatsData>();
        stats->SetName("Stats");
        // The numbers repeat the first level of the enemy's own tracks below (50, 4 with 1.0, 3
        // with 0.5), so change both together.
        stats->stats = {{50, 4, 1.0f, 3, 0.5f, "", "", ""}};
        player = std::make_shared<CharacterData>();
        player->SetName("Player");
        player->isPlayer = true;
        player->healthUpgrade = Track("PlayerHealth", 40, 0);
        player->kickUpgrade = Track("PlayerKick", 6, 1.0f);
        player->punchUpgrade = Track("PlayerPunch", 5, 0.5f);
        enemy = std::make_shared<CharacterData>();
        enemy->SetName("Enemy");
        enemy->randomNames = {"Olek"};
        enemy->healthUpgrade = Track("EnemyHealth", 50, 0);
        enemy->kickUpgrade = Track("EnemyKick", 4, 1.0f);
        enemy->punchUpgrade = Track("EnemyPunch", 3, 0.5f);
        auto registry = std::make_shared<Utilities::SettingsRegistry>();
        // The enemy's data is not published here; it reaches its fighter directly through
        // MakeFighter.
        registry->references = {player, settings, fight, stats};
        Engine::SceneObject* settingsObject = Engine::SceneObject::Create("Settings");
        settingsObject->SetActive(false);
        // The registry is assigned while the object is inactive, so it is in place when the
        // component is activated.
        settingsObject->AddComponent<Utilities::Settings>()->registry = registry;
        settingsObject->SetActive(true);

        Engine::SceneObject::Create("Tick")->AddComponent<FrameworkTick>();
        Engine::SceneObject* flowObject = Engine::SceneObject::Create("GameManager");
        flow = flowObject->AddComponent<GameManager>();
        container->RegisterSingleton<GameManager>(flow);
        Engine::SceneObject* battleObject = Engine::SceneObject::Create("Battle");
        battleObject->SetActive(false);
        battle = battleObject->AddComponent<BattleMaster>();
        battleObject->AddComponent<BattleHit>();
        // Registered before its object is activated, and before the fighters exist, so the hub can
        // already be resolved when they start.
        container->RegisterSingleton<BattleMaster>(battle);
        battleObject->SetActive(true);

        playerFighter = MakeFighter("PlayerFighter", player, -2);
        enemyFighter = MakeFighter("EnemyFighter", enemy, 2);
        // Raised after both fighters are active, so that they are present for the prepare and
        // start events, in that order.
        flow->CallEventLevelPrepare();
        flow->CallEventStartLevel();
        runtime.RunFrames(90);  // both stances taken
    }

    void TearDown() override {
        // Prints warnings and errors to help explain a failing test; they do not fail it by
        // themselves.
        for (const auto& e : log.Entries())
            if (e.level != Engine::LogLevel::Info) std::cout << "logged: " << e.message << "\n";
        // The framework engine is static and outlives the fixture, so a new scenario replaces the
        // one this test used and its pending work is not carried into the next test.
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
        Utilities::Settings::ClearRegistry();
        Engine::Prefs::SetCurrent(nullptr);
        Engine::Log::SetSink(nullptr);
    }

    // Builds the fighter on an inactive root and activates it last, when its data, clips,
    // components and model are all in place. The model is a child object that carries the clip
    // player and the animation events.
    CharacterMaster* MakeFighter(const char* name, std::shared_ptr<CharacterData> data, float x) {
        Engine::SceneObject* root = Engine::SceneObject::Create(name);
        root->SetActive(false);
        root->GetTransform().SetPosition({x, 0, 0});
        auto* hub = root->AddComponent<CharacterMaster>();
        hub->data = std::move(data);
        auto* animation = root->AddComponent<CharacterAnimation>();
        for (const auto& [clipName, clip] :
             std::vector<std::pair<std::string, std::shared_ptr<Engine::AnimationClip>>>{
                 {"idle", Still("idle", true)}, {"idle_fight", Still("idle_fight", true)},
                 {"idle_to_fight", Still("idle_to_fight", false)}, {"step_forward", Still("step_forward", true)},
                 {"step_backward", Still("step_backward", true)}, {"hurt", Still("hurt", false)},
                 {"die", Still("die", false)}, {"jab", Strike("jab", 1)}, {"kick", Strike("kick", 1)},
                 {"flurry", Strike("flurry", 3)}}) {
            FighterClip entry;
            entry.clipName = clipName;
            entry.animationClip = clip;
            // No blending, so a clip takes over at once and the impact times are not blurred by a
            // fade.
            entry.fadeDuration = 0;
            animation->clips.push_back(entry);
        }
        root->AddComponent<CharacterHealth>();
        root->AddComponent<CharacterDie>();
        root->AddComponent<CharacterAttack>();
        Engine::SceneObject* model = Engine::SceneObject::Create("Model", &root->GetTransform());
        model->AddComponent<Engine::ClipPlayer>();
        model->AddComponent<CharacterAnimationEvents>();
        hub->model = Engine::Handle<Engine::SceneObject>(model);
        root->SetActive(true);
        // Which list to use is decided when the event fires, not when it is subscribed:
        // playerFighter is still null while the player's own fighter is being made. Damage raised
        // before SetUp has stored that pointer would land in enemyBlows.
        hub->EventDamage.Subscribe([this, hub](int amount) { (hub == playerFighter ? playerBlows : enemyBlows).push_back(amount); });
        return hub;
    }

    // The score goes into the hit's damage field as it is; no fighter's base damage or multiplier
    // is applied here.
    static std::shared_ptr<HitData> Hit(HitType type, int score) {
        auto hit = std::make_shared<HitData>();
        hit->hitType = type;
        hit->damage = score;
        return hit;
    }
    // Needs a fighter with a CharacterHealth on its root, as MakeFighter adds; the component is
    // not checked for null.
    [[nodiscard]] int HealthOf(CharacterMaster* fighter) const { return fighter->GetComponent<CharacterHealth>()->Health(); }

    // Declared first and so destroyed last, after the assets, the store and the log.
    Engine::Runtime runtime;
    Engine::CaptureSink log;
    Engine::PrefsStore prefs;
    std::shared_ptr<Hoxmire::HoxInjectContainer> container;
    std::shared_ptr<FightData> fight;
    std::shared_ptr<GameSettings> settings;
    std::shared_ptr<LevelEnemyStatsData> stats;
    std::shared_ptr<CharacterData> player, enemy;
    // Plain pointers to components of scene objects, null until SetUp fills them; the fixture does
    // not delete them.
    GameManager* flow = nullptr;
    BattleMaster* battle = nullptr;
    CharacterMaster* playerFighter = nullptr;
    CharacterMaster* enemyFighter = nullptr;
    std::vector<int> playerBlows, enemyBlows;
};

}  // namespace Scorvale::DuelTesting
