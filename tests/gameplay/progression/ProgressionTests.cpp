/*
 * Checks the progression rules: damage, health and prices by upgrade level, skin names, the league
 * ladder, skin unlocking, and the choice of background by level. The fixture makes an in-memory
 * store the current preferences, and the objects under test read and write through it. Their save
 * keys begin with the object's name, so a name is set before any value is used. Tests therefore
 * look at both sides, the getters and the raw keys in the store. The background test needs no
 * saved state and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/settings/BackgroundsLibrary.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/progression/LeagueSettings.h"
#include "gameplay/progression/SkinsLibrary.h"
#include "gameplay/progression/UpgradeData.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"

using namespace Scorvale;

namespace {

// A fresh in-memory store per test, so saved levels do not leak between cases.
class ProgressionTest : public ::testing::Test {
protected:
    // The current store is a plain pointer to a fixture member, so TearDown must clear it before
    // the fixture is destroyed.
    void SetUp() override { Engine::Prefs::SetCurrent(&store); }
    void TearDown() override { Engine::Prefs::SetCurrent(nullptr); }

    // A row's index is its level. Its numbers are the price of reaching that level, the base
    // value, and the amount added per point of score. In the Kick track, {40, 3, 0.5} means level
    // 1 costs 40 and deals 3 + 0.5 x score.
    static std::shared_ptr<UpgradeData> Track(const std::string& name, std::vector<UpgradeLevelData> rows) {
        auto t = std::make_shared<UpgradeData>();
        t->SetName(name);
        t->levels = std::move(rows);
        return t;
    }
    // All three tracks have levels 0 to 2, so one level number can be applied to each of them. The
    // health rows carry no score factor.
    std::shared_ptr<CharacterData> Fighter() {
        auto c = std::make_shared<CharacterData>();
        c->SetName("Player");
        c->isPlayer = true;
        c->healthUpgrade = Track("Health", {{0, 100, 0}, {25, 120, 0}, {60, 140, 0}});
        c->kickUpgrade = Track("Kick", {{0, 2, 1.5f}, {40, 3, 0.5f}, {90, 4, 2.5f}});
        c->punchUpgrade = Track("Punch", {{0, 5, 0.5f}, {35, 6, 0.25f}, {80, 7, 1.25f}});
        return c;
    }

    Engine::PrefsStore store;
    Engine::CaptureSink log;
};

// The level is set on all three tracks at once, while the score enters only the kick and punch
// damage.
struct DamageCase {
    int level;
    int score;
    int health, kick, punch, nextHealthPrice;
};

class Formulas : public ProgressionTest, public ::testing::WithParamInterface<DamageCase> {};

// Halves go to the even neighbour: 1.5 x 3 + 2 = 6.5 -> 6; 0.5 x 3 + 3 = 4.5 -> 4;
// 0.5 x 3 + 5 = 6.5 -> 6; 0.25 x 2 + 6 = 6.5 -> 6; 2.5 x 1 + 4 = 6.5 -> 6; 1.25 x 2 + 7 = 9.5 -> 10.
TEST_P(Formulas, DamageHealthAndPriceByLevel) {
    // Each case starts from an empty store, so the levels set here are the only saved ones.
    const DamageCase& c = GetParam();
    auto fighter = Fighter();
    fighter->healthUpgrade->SetCurrentLevel(c.level);
    fighter->kickUpgrade->SetCurrentLevel(c.level);
    fighter->punchUpgrade->SetCurrentLevel(c.level);
    EXPECT_EQ(fighter->GetHealth(), c.health);
    EXPECT_EQ(fighter->GetKickDamage(c.score), c.kick);
    EXPECT_EQ(fighter->GetPunchDamage(c.score), c.punch);
    EXPECT_EQ(fighter->healthUpgrade->GetNextLevelPrice(), c.nextHealthPrice);
}

// Away from halves the result goes to the nearest whole number: a punch at level 2 with score 1 is
// 1.25 x 1 + 7 = 8.25, so 8. The cases ending in 6.5 and 9.5 pull in opposite directions, so
// neither always rounding halves up nor always rounding them down would pass.
INSTANTIATE_TEST_SUITE_P(Levels, Formulas,
                         ::testing::Values(DamageCase{0, 0, 100, 2, 5, 25},     // level 0, score 0: the base
                                           DamageCase{0, 3, 100, 6, 6, 25},     // level 0
                                           DamageCase{1, 3, 120, 4, 7, 60},     // mid: 4.5 -> 4, 6.75 -> 7
                                           DamageCase{1, 2, 120, 4, 6, 60},     // 0.25 x 2 + 6 = 6.5 -> 6
                                           DamageCase{2, 1, 140, 6, 8, 0},      // max: next price 0 (MAX)
                                           DamageCase{2, 2, 140, 9, 10, 0}));   // 9.5 -> 10

// The listener records the level it can read during the event, which is still the old one: going
// to 1 records 0, going to 2 records 1. The calls with 3 and -1 leave the level at 2, and the last
// call lowers it to 1 without adding an entry.
TEST_F(ProgressionTest, LevelSetterRaisesBeforeChangingAndIgnoresOutOfRange) {
    auto track = Track("Kick", {{0, 1, 0}, {10, 2, 0}, {20, 3, 0}});
    std::vector<int> seen;
    [[maybe_unused]] auto sub = track->EventUpgraded.Subscribe([&] { seen.push_back(track->CurrentLevel()); });
    track->SetCurrentLevel(1);
    track->SetCurrentLevel(2);
    track->SetCurrentLevel(3);   // beyond the table
    track->SetCurrentLevel(-1);  // below it
    track->SetCurrentLevel(1);   // lower: saved, no event
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(track->CurrentLevel(), 1);
    EXPECT_EQ(store.GetInt("Kick_level"), 1);
}

TEST_F(ProgressionTest, TracksAreSavedUnderTheirOwnNames) {
    // Only Health has a saved level, and it is stored before the tracks exist. Health then reads
    // row 2, while Kick stays at level 0 with its base of 2.
    store.SetInt("Health_level", 2);
    auto fighter = Fighter();
    EXPECT_EQ(fighter->GetHealth(), 140);  // the saved level is read before the first value
    EXPECT_EQ(fighter->GetKickDamage(0), 2);
}

// With nothing saved a skin reads as Default. The save key joins the character's name and the body
// part, and a value outside the enum throws instead of writing under some other key.
TEST_F(ProgressionTest, SkinNamesAreSavedAndABadPartThrows) {
    auto fighter = Fighter();
    EXPECT_EQ(fighter->HeadSkinName(), "Default");
    fighter->SetSkinName(BodyPart::Top, "Hoodie");
    EXPECT_EQ(store.GetString("Player_top_skin_name"), "Hoodie");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "SetSkinName: name = Player bodyPart =Top skinName =Hoodie"));
    EXPECT_THROW(fighter->SetSkinName(static_cast<BodyPart>(7), "X"), std::out_of_range);
    EXPECT_EQ(fighter->GetCharacterName(), "You");
    EXPECT_EQ(fighter->GetCharacterFlag(), Flags::None);
}

TEST_F(ProgressionTest, LeagueLadderCountsDownAndPromotes) {
    LeagueSettings ladder;
    ladder.SetName("Leagues");
    // The last number is the rank at which a league is entered; wins count it down to 1.
    ladder.leagues = {{"Bronze", "b", 3}, {"Silver", "s", 2}};
    EXPECT_EQ(ladder.GetCurrentLeague(), nullptr);
    ladder.Initialize();
    EXPECT_EQ(ladder.GetRank(), 3);
    EXPECT_FALSE(store.HasKey("Leagues_rank"));  // nothing saved until the first win
    struct Step {
        int league, rank;
        const char* prev;
    };
    // A win at rank 1 moves up a league: Bronze goes 3, 2, 1, then Silver starts at 2. In the last
    // league a win at rank 1 changes nothing. The previous league is the one held before the
    // latest win, so it is still Bronze on the promoting win and becomes Silver one win later.
    const Step steps[] = {{0, 2, "Bronze"}, {0, 1, "Bronze"}, {1, 2, "Bronze"}, {1, 1, "Silver"}, {1, 1, "Silver"}};
    for (const Step& s : steps) {
        ladder.IncreaseProgress();
        EXPECT_EQ(ladder.LeagueIndex(), s.league);
        EXPECT_EQ(ladder.GetRank(), s.rank);
        EXPECT_EQ(ladder.GetPrevLeague()->name, s.prev);
    }
    EXPECT_EQ(store.GetInt("Leagues_league_index"), 1);
    EXPECT_EQ(store.GetInt("Leagues_rank"), 1);
}

// The third number is how many steps fill a skin: 5 gives 0.2 a step, 20 gives 0.05. A filled skin
// stays current until the next step, which moves on and already counts for the new skin.
TEST_F(ProgressionTest, SkinProgressSnapsToOneAndMovesOn) {
    SkinsLibrary skins;
    skins.SetName("Skins");
    skins.skins = {{BodyPart::Head, "Cap", 5, "cap"}, {BodyPart::Top, "Hoodie", 20, "hoodie"}};
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (float e : expected) {
        skins.IncreaseProgress();
        EXPECT_FLOAT_EQ(skins.GetProgress(), e);
    }
    EXPECT_EQ(skins.GetCurrentSkin()->skinName, "Cap");
    for (int i = 0; i < 19; ++i) skins.IncreaseProgress();  // the nineteenth reaches 0.95
    // Compared exactly, not approximately: 19 x 0.05 is only 0.95, so the value must have been
    // snapped to 1.
    EXPECT_EQ(skins.GetProgress(), 1.0f);
    EXPECT_EQ(skins.GetCurrentSkin()->skinName, "Hoodie");
    skins.IncreaseProgress();  // every skin unlocked
    EXPECT_EQ(skins.GetCurrentSkin(), nullptr);
    EXPECT_EQ(skins.GetProgress(), 0.0f);
    // The getters report no skin and zero progress, yet the store keeps the last skin's index and
    // its full progress.
    EXPECT_EQ(store.GetInt("Skins_skin_index"), 1);
    EXPECT_EQ(store.GetFloat("Skins_skin_progress"), 1.0f);
}

TEST(BackgroundsLibrary, HighestLevelNotAboveTheDisplayedOneLaterWinsTies) {
    BackgroundsLibrary library;
    // The list is deliberately out of order. Level 0 is below every entry and gives null, 5
    // matches both B and B2 and takes the later, and 12 gives C even though a level 5 entry
    // follows it.
    library.backgrounds = {{1, Engine::AssetReference("A")},
                           {5, Engine::AssetReference("B")},
                           {10, Engine::AssetReference("C")},
                           {5, Engine::AssetReference("B2")}};
    EXPECT_EQ(library.GetBackgroundFor(0), nullptr);
    EXPECT_EQ(library.GetBackgroundFor(4)->AssetGuid(), "A");
    EXPECT_EQ(library.GetBackgroundFor(5)->AssetGuid(), "B2");
    EXPECT_EQ(library.GetBackgroundFor(12)->AssetGuid(), "C");
}

}  // namespace
