// The duel's shipped content against the rules the code relies on: the techniques, the fighters'
// clip and skin tables in the level scene, the opponent's stats and the battle backgrounds.
#include <gtest/gtest.h>

#include "audio/AudioTypes.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/camera/CameraShakeTypes.h"
#include "framework/inject/HoxInject.h"
#include "framework/inject/HoxInjectContainer.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/difficulty/LevelEnemyStatsData.h"
#include "gameplay/duel/CharacterAttack.h"
#include "gameplay/duel/FightData.h"
#include "gameplay/field/GameplayFieldTypes.h"
#include "gameplay/fighters/CharacterAnimation.h"
#include "gameplay/fighters/CharacterMaster.h"
#include "gameplay/fighters/CharacterSkin.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/progression/SkinsLibrary.h"
#include "gameplay/settings/BackgroundsLibrary.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"
#include "utilities/UtilitiesTypes.h"
#include "utilities/pools/UtilitiesTypesPools.h"

namespace Scorvale {
namespace {

// Clips each fighter must have whatever the techniques are. They must also hold no "Attack" event,
// so a name added here is held to both rules.
const std::vector<std::string> kAskedClips = {"idle", "idle_to_fight", "idle_fight", "step_forward", "step_backward",
                                              "die", "victory", "upgrade"};

// Loads the real assets from the assets directory for each test. Both data members can be null if
// a load fails, so the tests assert the one they use before reading it.
class DuelContent : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetSink(&log);
        Engine::Prefs::SetCurrent(&store);
        // The types are registered before the first Load, since the assets and the level scene are
        // made of them. A test that loads content with a new family of types needs its
        // registration here as well.
        Hoxmire::RegisterFrameworkTypesShake();
        Ruvo::RegisterAudioTypes();  // the level's music playlist
        Utilities::RegisterUtilitiesTypes();
        Utilities::RegisterUtilitiesTypesPools();
        RegisterGameplayTypes();
        RegisterGameplayFieldTypes();
        Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
        Engine::Resources::InstallSceneBuilder();
        Hoxmire::HoxInject::SetInjector(std::make_shared<Hoxmire::HoxInjectContainer>());
        fight = Engine::Resources::Load<FightData>("Data/FightData");
        stats = Engine::Resources::Load<LevelEnemyStatsData>("Data/LevelEnemyStatsData");
    }
    void TearDown() override {
        Hoxmire::HoxInject::SetInjector(nullptr);
        // Drops the cached assets so that the next test loads them afresh. The fight and stats
        // pointers still hold theirs until the fixture is destroyed.
        Engine::Resources::ClearCache();
        Engine::Prefs::SetCurrent(nullptr);
        Engine::Log::SetSink(nullptr);
    }
    // Loads the level on top of what is there and returns the fighters found. Any error logged up
    // to that point, including one from the loads in SetUp, fails the calling test with its
    // message. The checks are non-fatal because gtest's ASSERT macros cannot be used in a function
    // that returns a value, so callers still have to check what they get.
    std::vector<CharacterMaster*> LevelFighters() {
        EXPECT_NE(Engine::SceneManager::LoadScene("Level1", Engine::LoadSceneMode::Additive), nullptr);
        for (const auto& e : log.Entries())
            if (e.level == Engine::LogLevel::Error) ADD_FAILURE() << e.message;
        return Engine::FindObjectsOfType<CharacterMaster>();
    }

    Engine::Runtime runtime;
    Engine::CaptureSink log;
    Engine::PrefsStore store;
    std::shared_ptr<FightData> fight;
    std::shared_ptr<LevelEnemyStatsData> stats;
};

TEST_F(DuelContent, FiveTechniquesCoverEveryHitKindFromADamageOfZero) {
    ASSERT_NE(fight, nullptr);
    EXPECT_GE(fight->fightTechniques.size(), 5u);
    EXPECT_GT(fight->moveSpeed, 0);
    // Each kind needs a technique whose minDamage is exactly 0, so that even the weakest hit of
    // that kind has one to match. A kind whose lowest entry starts at 1 would fail here.
    for (HitType kind : {HitType::Punch, HitType::Kick, HitType::PunchAndKick}) {
        const auto& t = fight->fightTechniques;
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [kind](const FightTechnique& f) { return f.hitType == kind && f.minDamage == 0; }))
            << "no technique for kind " << static_cast<int>(kind) << " from damage 0";
    }
    for (const FightTechnique& t : fight->fightTechniques) {
        EXPECT_GE(t.hitCount, 1) << t.hitAnimation;
        EXPECT_NE(t.hitType, HitType::None) << t.hitAnimation;
        EXPECT_FALSE(t.reactionAnimations.empty()) << t.hitAnimation;
    }
}

TEST_F(DuelContent, BothFightersCarryEveryAskedClipAndEachStrikeHasExactlyItsImpacts) {
    ASSERT_NE(fight, nullptr);
    const std::vector<CharacterMaster*> fighters = LevelFighters();
    // Fatal, because the next line indexes both fighters.
    ASSERT_EQ(fighters.size(), 2u);
    EXPECT_NE(fighters[0]->data->isPlayer, fighters[1]->data->isPlayer) << "one player's fighter, one opponent";
    for (CharacterMaster* f : fighters) {
        auto* animation = f->GetComponent<CharacterAnimation>();
        ASSERT_NE(animation, nullptr);
        // A fresh copy for each fighter, extended with the strike and reaction clips that the
        // techniques name. A reaction shared by several techniques is simply looked up more than
        // once.
        std::vector<std::string> asked = kAskedClips;
        for (const FightTechnique& t : fight->fightTechniques) {
            asked.push_back(t.hitAnimation);
            asked.insert(asked.end(), t.reactionAnimations.begin(), t.reactionAnimations.end());
        }
        for (const std::string& name : asked) {
            const FighterClip* clip = animation->FindClip(name);
            // These two checks are fatal because the loops further down dereference the same
            // lookups without testing them again.
            ASSERT_NE(clip, nullptr) << f->GetSceneObject().Name() << " has no clip " << name;
            ASSERT_NE(clip->animationClip, nullptr) << name;
            EXPECT_FALSE(clip->animationClip->Tracks().empty()) << name << " moves nothing";
        }
        for (const FightTechnique& t : fight->fightTechniques) {
            const Engine::AnimationClip& clip = *animation->FindClip(t.hitAnimation)->animationClip;
            // The impacts live in the clip and the count in the technique, so the two must be
            // edited together: a technique with hitCount 3 needs a clip with exactly three
            // "Attack" events.
            EXPECT_EQ(clip.CountEvents("Attack"), t.hitCount) << t.hitAnimation;
            for (const Engine::ClipEvent& e : clip.Events()) {
                // The parameter names the striking limb, and 0 to 3 are the four limbs counted
                // below. The bounds apply to each event in a strike clip, not just to those called
                // "Attack".
                EXPECT_GE(e.intParameter, 0) << t.hitAnimation;
                EXPECT_LE(e.intParameter, 3) << t.hitAnimation;
                // An event later than the clip's end would lie outside the time the clip plays.
                EXPECT_LE(e.time, clip.Length()) << t.hitAnimation;
            }
        }
        for (const std::string& name : kAskedClips)
            EXPECT_EQ(animation->FindClip(name)->animationClip->CountEvents("Attack"), 0) << name << " must not strike";
        // Every limb an impact names has its place.
        auto* attack = f->GetComponent<CharacterAttack>();
        ASSERT_NE(attack, nullptr);
        // A set, so two entries for one limb count once, and entries without a transform are left
        // out. Four entries that name only three limbs therefore give 3 and fail.
        std::set<int> limbs;
        for (const AttackBodyPartRef& r : attack->attackBodyPartRefs)
            if (r.transform) limbs.insert(static_cast<int>(r.attackBodyPart));
        EXPECT_EQ(limbs.size(), 4u) << f->GetSceneObject().Name();
    }
}

TEST_F(DuelContent, EverySkinNameTheDataUsesIsInBothFightersSkinTables) {
    ASSERT_NE(stats, nullptr);
    const auto skins = Engine::Resources::Load<SkinsLibrary>("Data/SkinsLibrary");
    ASSERT_NE(skins, nullptr);
    // Collects the names from all sources first: the default, the library, the three slots of each
    // table row and the names drawn for adaptive levels. The set removes repeats, so each name is
    // checked once per fighter.
    std::set<std::string> used = {"Default"};
    for (const auto& s : skins->skins) used.insert(s.skinName);
    for (const LevelStats& row : stats->stats) used.insert({row.headSkinName, row.topSkinName, row.bottomSkinName});
    used.insert(stats->skinNames.begin(), stats->skinNames.end());
    ASSERT_FALSE(stats->skinNames.empty());
    for (CharacterMaster* f : LevelFighters()) {
        // The skin component may sit on a child, and true extends the search to inactive objects.
        auto* skin = f->GetComponentInChildren<CharacterSkin>(true);
        ASSERT_NE(skin, nullptr);
        for (const std::string& name : used) {
            const auto& refs = skin->skinReferences;
            const auto it = std::find_if(refs.begin(), refs.end(), [&](const CharacterSkinRef& r) { return r.name == name; });
            ASSERT_NE(it, refs.end()) << f->GetSceneObject().Name() << " lacks the skin " << name;
            // A part that is listed but has no reference would leave its slot undressed, so each
            // listed part must be filled.
            for (const BodyPartRef& part : it->bodyParts) EXPECT_TRUE(part.reference) << name;
        }
        // A skin drawn for any slot of an opponent dresses every slot.
        for (const std::string& name : stats->skinNames) {
            const auto& refs = skin->skinReferences;
            const auto it = std::find_if(refs.begin(), refs.end(), [&](const CharacterSkinRef& r) { return r.name == name; });
            ASSERT_NE(it, refs.end());
            // The three parts match the head, top and bottom skins of a stats row. Skins used
            // elsewhere may have fewer parts; this stricter rule covers just the names in
            // skinNames.
            EXPECT_EQ(it->bodyParts.size(), 3u) << name;
        }
    }
}

TEST_F(DuelContent, TheOpponentsTableReachesTheAdaptiveLevelsAndTheCurveGivesAStrength) {
    ASSERT_NE(stats, nullptr);
    // Levels below startIndex are read from the table, level n from row n - 1. With a startIndex
    // of 3, for instance, at least three rows are required, so no table level has to fall back on
    // the last row.
    EXPECT_GE(static_cast<int>(stats->stats.size()), stats->startIndex);
    for (const LevelStats& row : stats->stats) {
        EXPECT_GT(row.health, 0);
        EXPECT_GE(row.punchBaseDamage, 1);
        EXPECT_GE(row.kickBaseDamage, 1);
    }
    ASSERT_FALSE(stats->statsCurve.Empty());
    // The step of 0.5 is exact in floating point, so the loop does reach the maximum itself: with
    // a maximum of 10 it takes 21 samples. A curve value of 0 or less would scale the opponent's
    // stats down to nothing.
    for (float d = 0; d <= LevelEnemyStatsData::MAX_DIFF_VALUE; d += 0.5f) EXPECT_GT(stats->statsCurve.Evaluate(d), 0) << d;
}

TEST_F(DuelContent, TheBackgroundsLibraryCoversTheFirstLevelWithBackgroundsThatLoad) {
    const auto library = Engine::Resources::Load<BackgroundsLibrary>("Data/BackgroundsLibrary");
    ASSERT_NE(library, nullptr);
    ASSERT_GE(library->backgrounds.size(), 2u) << "an empty library checks nothing";
    std::set<std::string> distinct;
    for (const BackgroundData& b : library->backgrounds) {
        EXPECT_GE(b.level, 1);
        EXPECT_NE(Engine::Resources::LoadTemplate(b.reference.AssetGuid()), nullptr) << b.reference.AssetGuid();
        // Entries may share one background, so the size check above does not prove variety; the
        // set counts different assets.
        distinct.insert(b.reference.AssetGuid());
    }
    EXPECT_GE(distinct.size(), 2u);
    EXPECT_NE(library->GetBackgroundFor(1), nullptr) << "the first level has a background";
}

}  // namespace
}  // namespace Scorvale
