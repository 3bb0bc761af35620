/*
 * Loads the game's JSON assets from the assets folder and checks the rules that the gameplay code
 * counts on: unique entries, rising prices, skins and sounds that exist, usable presets. Each test
 * starts with a list of the parsed documents and an empty preferences store, so the values seen
 * are the designed ones and not saved progress. Typed checks load assets through Resources, while
 * types outside the covered set are read straight from their JSON. The last test swaps in a store
 * on disk to imitate two runs of the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gameplay/settings/BackgroundsLibrary.h"
#include "gameplay/progression/CharacterData.h"
#include "gameplay/settings/GameSettings.h"
#include "gameplay/field/GameplayFieldTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/field/ICakeAnimation.h"
#include "gameplay/progression/LeagueSettings.h"
#include "gameplay/progression/SkinsLibrary.h"
#include "gameplay/settings/VisualSettings.h"
#include "gameplay/settings/VisualTheme.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/DataValue.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeRegistry.h"
#include "utilities/settings/SettingsRegistry.h"
#include "utilities/UtilitiesTypes.h"

using namespace Scorvale;
namespace fs = std::filesystem;

namespace {

// The types whose assets these checks cover.
const std::set<std::string> kCoveredTypes = {
    "SettingsRegistry", "GameSettings",  "VisualSettings", "VisualTheme",  "CakeJumpAnimation", "CakeShakeAnimation",
    "UpgradeData",      "CharacterData", "LeagueSettings", "SkinsLibrary", "BackgroundsLibrary"};

// What the upgrade tutorial relies on when no wallet asset says more: half the reward screen's
// base reward of 50, the least a first won level pays with the smallest roller factor.
constexpr int kGuaranteedCoins = 25;

// Reads in binary mode so that no line ending is changed. A file that cannot be opened gives an
// empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ContentFile {
    std::string path;  // below assets/, without ".json"
    Engine::DataValue doc;
};

// Every JSON document under assets/.
std::vector<ContentFile> AllFiles() {
    std::vector<ContentFile> files;
    const fs::path root(SCORVALE_ASSETS_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string error;
        auto doc = Engine::DataValue::Parse(ReadText(entry.path()), error);
        if (!doc) continue;  // the content system's own tests report malformed files
        // Turns the file name into the form that Resources::Load takes:
        // Settings/SettingsRegistry.json below the root becomes "Settings/SettingsRegistry", with
        // forward slashes on each platform.
        std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        files.push_back({std::move(path), std::move(*doc)});
    }
    // Directory iteration has no fixed order, so sorting makes load order and failure output the
    // same on every machine.
    std::sort(files.begin(), files.end(), [](const ContentFile& a, const ContentFile& b) { return a.path < b.path; });
    return files;
}

// Gives an empty string for everything that is not an asset document with a text type, so callers
// can compare the result with a type name without further checks.
std::string TypeOf(const Engine::DataValue& doc) {
    const Engine::DataValue* kind = doc.IsObject() ? doc.Find("kind") : nullptr;
    const Engine::DataValue* type = doc.IsObject() ? doc.Find("type") : nullptr;
    if (!kind || !kind->IsString() || kind->AsString() != "asset" || !type || !type->IsString()) return {};
    return type->AsString();
}

// Visits every object value in a document tree.
template <class F>
void VisitObjects(const Engine::DataValue& v, F&& visit) {
    // Visits an object before its members, then goes down through objects and arrays. Other values
    // end the recursion, so an object is found however deeply it is nested.
    if (v.IsObject()) {
        visit(v);
        for (const auto& [key, member] : v.Members()) VisitObjects(member, visit);
    } else if (v.IsArray()) {
        for (std::size_t i = 0; i < v.Size(); ++i) VisitObjects(v[i], visit);
    }
}

class ContentAssets : public ::testing::Test {
protected:
    // The type names in the JSON must be registered before the first load. Once for the whole
    // suite is enough, as the registration does not depend on a single test.
    static void SetUpTestSuite() {
        Utilities::RegisterUtilitiesTypes();
        RegisterGameplayTypes();
        RegisterGameplayFieldTypes();  // the levels library the registry lists
    }
    void SetUp() override {
        Engine::Prefs::SetCurrent(&store);  // design-time values only
        Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
        files = AllFiles();
    }
    // Clearing the cache makes the next test load its assets anew, without changes made by this
    // one. The preferences pointer must be dropped before the store member is destroyed.
    void TearDown() override {
        Engine::Resources::ClearCache();
        Engine::Prefs::SetCurrent(nullptr);
    }

    // Assets that fail to load are left out without a message here; EveryCoveredAssetLoads is the
    // test that reports them. Callers that use front() therefore assert the size first.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllOf(const std::string& type) {
        std::vector<std::shared_ptr<T>> out;
        for (const ContentFile& f : files)
            if (TypeOf(f.doc) == type)
                if (auto a = Engine::Resources::Load<T>(f.path)) out.push_back(a);
        return out;
    }
    bool SoundExists(const std::string& name) const {
        return fs::exists(fs::path(SCORVALE_ASSETS_DIR) / "Audio" / (name + ".wav"));
    }

    Engine::PrefsStore store;
    Engine::CaptureSink log;
    std::vector<ContentFile> files;
};

TEST_F(ContentAssets, EveryCoveredAssetLoads) {
    int loaded = 0;
    for (const ContentFile& f : files) {
        if (!kCoveredTypes.count(TypeOf(f.doc))) continue;
        std::string error;
        EXPECT_NE(Engine::Resources::LoadAssetOrError(f.path, error), nullptr) << error;
        ++loaded;
    }
    // Guards against a scan that finds little or nothing, which would let the loop above pass
    // without checking anything.
    EXPECT_GE(loaded, 15);
}

TEST_F(ContentAssets, TheRegistryListsOneOfEachLookedUpTypeWithThePlayerFirst) {
    auto registry = Engine::Resources::Load<Utilities::SettingsRegistry>("Settings/SettingsRegistry");
    ASSERT_NE(registry, nullptr);
    std::set<std::string> types;
    std::shared_ptr<CharacterData> firstFighter;
    for (const auto& asset : registry->references) {
        // Has to be an ASSERT, since the next line dereferences the asset.
        ASSERT_NE(asset, nullptr);
        const std::string type = Engine::TypeRegistry::TypeNameOf(*asset);
        EXPECT_TRUE(types.insert(type).second) << type << " is listed twice: only the first is ever handed out";
        // The cast gives null for other types, so the pointer stays empty until the first
        // CharacterData turns up and keeps that one from then on.
        if (!firstFighter) firstFighter = std::dynamic_pointer_cast<CharacterData>(asset);
    }
    for (const char* type : {"GameSettings", "CharacterData", "LeagueSettings", "SkinsLibrary", "VisualSettings",
                             "BackgroundsLibrary"})
        EXPECT_TRUE(types.count(type)) << type;
    ASSERT_NE(firstFighter, nullptr);
    EXPECT_TRUE(firstFighter->isPlayer);
}

TEST_F(ContentAssets, GameSettingsCarryTheDefaults) {
    // A plain GameSettings object supplies the expected numbers, so a default changed in the code
    // must be changed in the asset as well.
    const GameSettings defaults;
    const auto all = LoadAllOf<GameSettings>("GameSettings");
    ASSERT_EQ(all.size(), 1u);
    const GameSettings& s = *all.front();
    EXPECT_EQ(s.blockDestroyDelay, defaults.blockDestroyDelay);
    EXPECT_EQ(s.aiAimDelay, defaults.aiAimDelay);
    EXPECT_EQ(s.aiAimDuration, defaults.aiAimDuration);
    EXPECT_EQ(s.aiAimAccuracy, defaults.aiAimAccuracy);
    EXPECT_EQ(s.aiShootDelay, defaults.aiShootDelay);
    EXPECT_EQ(s.battleStartDelay, defaults.battleStartDelay);
    EXPECT_EQ(s.battleFinishDelay, defaults.battleFinishDelay);
    EXPECT_EQ(s.timeChangeDelayEnemy, defaults.timeChangeDelayEnemy);
    EXPECT_EQ(s.timeChangeDelayPlayer, defaults.timeChangeDelayPlayer);
    EXPECT_EQ(s.speedUpTimeScale, defaults.speedUpTimeScale);
    ASSERT_FALSE(s.aiAimEases.empty());
    for (Engine::Ease e : s.aiAimEases) {
        // Value 0 is ruled out as well as anything from EaseCount up, so each listed ease lies
        // between 1 and EaseCount - 1.
        EXPECT_GE(static_cast<int>(e), 1);
        EXPECT_LT(static_cast<int>(e), Engine::EaseCount);
    }
    ASSERT_NE(s.theme, nullptr);
}

TEST_F(ContentAssets, FightersHaveThreeSeparateAffordableTracks) {
    const auto fighters = LoadAllOf<CharacterData>("CharacterData");
    ASSERT_GE(fighters.size(), 2u);
    int players = 0;
    // Shared by all fighters, so a track name may occur once in the whole content, not just once
    // per fighter.
    std::set<std::string> trackNames;
    for (const auto& f : fighters) {
        SCOPED_TRACE(f->Name());
        players += f->isPlayer ? 1 : 0;
        if (!f->isPlayer) {
            EXPECT_FALSE(f->randomNames.empty());
            for (Flags flag : f->flags) EXPECT_NE(flag, Flags::None);
        }
        for (const auto& s : f->attackSounds) EXPECT_TRUE(SoundExists(s)) << s;
        for (const auto& s : f->hurtSounds) EXPECT_TRUE(SoundExists(s)) << s;
        for (const auto& track : {f->healthUpgrade, f->kickUpgrade, f->punchUpgrade}) {
            ASSERT_NE(track, nullptr);
            SCOPED_TRACE(track->Name());
            EXPECT_TRUE(trackNames.insert(track->Name()).second) << "two fighters or tracks would share saved keys";
            // Row 0 is the starting level, so at least one more row is needed for there to be
            // anything to buy.
            ASSERT_GE(track->levels.size(), 2u);
            int previous = 0;
            for (std::size_t r = 0; r < track->levels.size(); ++r) {
                const UpgradeLevelData& row = track->levels[r];
                EXPECT_GT(row.baseValue, 0);
                EXPECT_GE(row.multiplier, 0);
                // The price of the starting row is not checked. From row 1 on, prices must rise
                // strictly from above 0: 10, 20 passes, while 10, 10 fails at row 2.
                if (r == 0) continue;
                EXPECT_GT(row.price, previous) << "row " << r << ": a price of 0 reads as the last row";
                previous = row.price;
            }
        }
        // With an empty store every track stands at level 0, so health must equal the base value
        // of the first row.
        EXPECT_EQ(f->GetHealth(), f->healthUpgrade->levels[0].baseValue);
    }
    EXPECT_EQ(players, 1);

    // The upgrade tutorial needs the first health upgrade to be payable from a new wallet.
    int coins = kGuaranteedCoins;
    // Takes the largest initialValue found in the IntVariable documents but never goes below the
    // guaranteed sum: 100 raises coins to 100, while 10 leaves it at 25.
    for (const ContentFile& file : files)
        if (TypeOf(file.doc) == "IntVariable")
            if (const Engine::DataValue* fields = file.doc.Find("fields"))
                if (const Engine::DataValue* initial = fields->Find("initialValue"); initial && initial->IsNumber())
                    coins = std::max(coins, static_cast<int>(initial->AsInt()));
    for (const auto& f : fighters)
        if (f->isPlayer) {
            // No level has been bought in this store, so the next price is that of the first
            // health upgrade.
            EXPECT_LE(f->healthUpgrade->GetNextLevelPrice(), coins);
        }
}

TEST_F(ContentAssets, LeaguesAndSkinsAreWellFormed) {
    const auto ladders = LoadAllOf<LeagueSettings>("LeagueSettings");
    ASSERT_EQ(ladders.size(), 1u);
    ASSERT_FALSE(ladders.front()->leagues.empty());
    std::set<std::string> leagueNames;
    for (const LeagueData& l : ladders.front()->leagues) {
        EXPECT_GE(l.ranks, 1) << l.name;
        EXPECT_FALSE(l.sprite.empty()) << l.name;
        EXPECT_TRUE(leagueNames.insert(l.name).second) << l.name;
    }
    const auto libraries = LoadAllOf<SkinsLibrary>("SkinsLibrary");
    ASSERT_EQ(libraries.size(), 1u);
    ASSERT_FALSE(libraries.front()->skins.empty());
    // Keyed by body part and name together, so one skin name may appear once for each body part
    // but not twice for the same one.
    std::set<std::pair<int, std::string>> seen;
    for (const SkinData& s : libraries.front()->skins) {
        EXPECT_GE(s.roundsToOpen, 1) << s.skinName;
        EXPECT_FALSE(s.skinName.empty());
        EXPECT_NE(s.skinName, "Default") << "the starting skin is never unlocked";
        EXPECT_TRUE(seen.insert({static_cast<int>(s.bodyPart), s.skinName}).second) << s.skinName;
    }
}

// Every skin name the data can equip (the fighters' starting skins, the unlockable skins, the
// opponent's difficulty tables) must be a skin of every fighter model that the content holds.
TEST_F(ContentAssets, EverySkinNameUsedExistsForEveryFighter) {
    // Works in two passes: first collect the skin names that the data can ask for, then hold each
    // fighter model against the whole set.
    std::set<std::string> used;
    for (const auto& f : LoadAllOf<CharacterData>("CharacterData")) {
        // These read through the empty store, so they return the starting skins and not ones a
        // player has put on.
        used.insert(f->HeadSkinName());
        used.insert(f->TopSkinName());
        used.insert(f->BottomSkinName());
    }
    for (const auto& lib : LoadAllOf<SkinsLibrary>("SkinsLibrary"))
        for (const SkinData& s : lib->skins) used.insert(s.skinName);
    for (const ContentFile& file : files) {
        if (TypeOf(file.doc) != "LevelEnemyStatsData") continue;
        // The names sit at varying depths of the tables, so each object in the document is
        // searched, both for the single-name keys and for the skinNames lists.
        VisitObjects(file.doc, [&](const Engine::DataValue& o) {
            for (const char* key : {"headSkinName", "topSkinName", "bottomSkinName"})
                if (const Engine::DataValue* v = o.Find(key); v && v->IsString()) used.insert(v->AsString());
            if (const Engine::DataValue* names = o.Find("skinNames"); names && names->IsArray())
                for (std::size_t i = 0; i < names->Size(); ++i)
                    if ((*names)[i].IsString()) used.insert((*names)[i].AsString());
        });
    }
    // Proves that the collection found something; with an empty set the loop below would accept
    // any model.
    EXPECT_TRUE(used.count("Default"));

    for (const ContentFile& file : files) {
        // Looks for CharacterSkin objects in all documents, not just in assets, because a
        // component can be nested inside another kind of file.
        VisitObjects(file.doc, [&](const Engine::DataValue& o) {
            const Engine::DataValue* type = o.Find("type");
            if (!type || !type->IsString() || type->AsString() != "CharacterSkin") return;
            const Engine::DataValue* fields = o.Find("fields");
            const Engine::DataValue* refs = fields ? fields->Find("skinReferences") : nullptr;
            // Stays empty when fields or skinReferences is missing, so such a model fails for
            // every used name instead of being passed over.
            std::set<std::string> available;
            if (refs && refs->IsArray())
                for (std::size_t i = 0; i < refs->Size(); ++i)
                    if (const Engine::DataValue* n = (*refs)[i].Find("name"); n && n->IsString())
                        available.insert(n->AsString());
            for (const std::string& name : used)
                EXPECT_TRUE(available.count(name)) << file.path << ": no skin \"" << name << "\"";
        });
    }
}

TEST_F(ContentAssets, ThemesAndVisualSettingsHoldUsablePresets) {
    for (const auto& theme : LoadAllOf<VisualTheme>("VisualTheme")) {
        // Fresh for each theme: two themes may define the same animation, but one theme may not
        // define it twice.
        std::set<int> names;
        for (const AnimationItem& a : theme->animations) {
            EXPECT_NE(a.name, AnimationName::None);
            EXPECT_TRUE(names.insert(static_cast<int>(a.name)).second);
            // The cast also yields null for an empty reference, so this catches a missing
            // animation as well as one of the wrong type.
            EXPECT_NE(dynamic_cast<ICakeAnimation*>(a.animation.get()), nullptr) << theme->Name();
        }
        std::set<int> feedbackNames;
        for (const FeedbackItem& f : theme->feedbacks) {
            EXPECT_NE(f.name, FeedbackName::None);
            EXPECT_TRUE(feedbackNames.insert(static_cast<int>(f.name)).second);
            // A sound name is looked up just for feedbacks that use sound; others may leave it
            // blank.
            if (f.feedback.useSound) {
                EXPECT_TRUE(SoundExists(f.feedback.soundName)) << f.feedback.soundName;
            }
        }
    }
    const auto visual = LoadAllOf<VisualSettings>("VisualSettings");
    ASSERT_EQ(visual.size(), 1u);
    // The delay range is stored as a vector with x as the lower end and y as the upper, so x may
    // equal y but not exceed it.
    EXPECT_LE(visual.front()->money.collectDelayRange.x, visual.front()->money.collectDelayRange.y);
    const auto libraries = LoadAllOf<BackgroundsLibrary>("BackgroundsLibrary");
    EXPECT_FALSE(libraries.empty()) << "no backgrounds library ships";
    for (const auto& lib : libraries) {
        // An empty library would pass the loop below unchecked, and the duel would have no scenery.
        EXPECT_FALSE(lib->backgrounds.empty()) << lib->Name() << " lists no background";
        EXPECT_NE(lib->GetBackgroundFor(1), nullptr) << lib->Name() << " has nothing for the first level";
    }
    for (const auto& lib : libraries)
        for (const BackgroundData& b : lib->backgrounds) {
            EXPECT_GE(b.level, 1);
            // Checks that the guid leads to an existing asset without loading the background
            // itself.
            EXPECT_TRUE(Engine::Resources::Exists(b.reference.AssetGuid())) << b.reference.AssetGuid();
        }
}

// The shipped assets' saved fields, written in one run, are what the next run loads.
TEST_F(ContentAssets, SavedFieldsOfTheShippedAssetsSurviveARestart) {
    // mkdtemp writes the final name over the X characters in this buffer, so it needs a writable
    // string, and dir can be built from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "scorvale-content-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    auto fileStore = Engine::PrefsStore::OpenFile(dir / "prefs.json");
    Engine::Prefs::SetCurrent(fileStore.get());
    {
        // First run: change a few saved values. The block ends the local handles before the cache
        // is cleared, so the second run works on newly loaded objects, not on these changed ones.
        auto player = Engine::Resources::Load<CharacterData>("Data/Characters/PlayerCharacterData");
        ASSERT_NE(player, nullptr);
        player->healthUpgrade->SetCurrentLevel(2);
        player->SetSkinName(BodyPart::Head, "Cap");
        auto ladder = Engine::Resources::Load<LeagueSettings>("Data/LeagueSettings");
        ladder->Initialize();
        ladder->IncreaseProgress();
    }
    Engine::Resources::ClearCache();
    // The assignment below destroys the store that the global pointer refers to, so the pointer is
    // cleared first.
    Engine::Prefs::SetCurrent(nullptr);
    fileStore = Engine::PrefsStore::OpenFile(dir / "prefs.json");
    Engine::Prefs::SetCurrent(fileStore.get());
    {
        // Second run: whatever differs from the design values here can have come only from the
        // file.
        auto player = Engine::Resources::Load<CharacterData>("Data/Characters/PlayerCharacterData");
        EXPECT_EQ(player->healthUpgrade->CurrentLevel(), 2);
        EXPECT_EQ(player->GetHealth(), player->healthUpgrade->levels[2].baseValue);
        EXPECT_EQ(player->HeadSkinName(), "Cap");
        // Just the head skin was set, so the top one must still be the starting skin.
        EXPECT_EQ(player->TopSkinName(), "Default");
        // The enemy was never touched. Its level 0 and starting skin show that the player's saved
        // values are not shared between fighters.
        auto enemy = Engine::Resources::Load<CharacterData>("Data/Characters/EnemyCharacterData");
        EXPECT_EQ(enemy->healthUpgrade->CurrentLevel(), 0);
        EXPECT_EQ(enemy->HeadSkinName(), "Default");
        auto ladder = Engine::Resources::Load<LeagueSettings>("Data/LeagueSettings");
        EXPECT_EQ(ladder->LeagueIndex(), 0);
        // Ranks count down: in a league of 5 ranks, one step of progress leaves rank 4 and does
        // not yet change the league.
        EXPECT_EQ(ladder->GetRank(), ladder->leagues[0].ranks - 1);
    }
    // Hands the global pointer back to the fixture's store before the file store is destroyed, so
    // TearDown does not run with a dangling pointer.
    Engine::Prefs::SetCurrent(&store);
    fileStore.reset();
    fs::remove_all(dir);
}

}  // namespace
