/*
 * Takes the save record through a real file: SaveBoxLoader writes it, the store may be dropped and
 * reopened, and the loaded record is compared with the written one. The loader is given no store,
 * so it works on the one last passed to Prefs::SetCurrent; the fixture therefore installs a store
 * before each test and detaches it before destroying it. Other tests put raw entries into the
 * store, or spoil the file, to pin what loading does with absent, mistyped, out-of-range and
 * cut-off data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/text/CaptureSink.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "template/SaveBox.h"
#include "template/SaveBoxLoader.h"

using namespace Kestrune;
namespace fs = std::filesystem;

namespace {

// A file-backed store in a fresh temporary folder, installed as the current store; Restart()
// drops it and opens the file again, as the next run of the program would.
class SaveBoxStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scorvale-savebox-XXXXXX").string();
        // mkdtemp fills in the six X characters in place, so it needs a writable buffer, and the
        // string holds the real folder name only after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        Open();
    }
    void TearDown() override {
        // SetCurrent holds a raw pointer into _store, so it is cleared before the store is
        // destroyed; the folder goes last, when no store uses it.
        Engine::Prefs::SetCurrent(nullptr);
        _store.reset();
        fs::remove_all(_dir);
    }
    // On the first call prefs.json does not exist yet; after Restart() it holds what the previous
    // store left there.
    void Open() {
        _store = Engine::PrefsStore::OpenFile(_dir / "prefs.json");
        Engine::Prefs::SetCurrent(_store.get());
    }
    void Restart() {
        Engine::Prefs::SetCurrent(nullptr);
        _store.reset();
        Open();
    }

    fs::path _dir;
    std::unique_ptr<Engine::PrefsStore> _store;
};

TEST_F(SaveBoxStore, EmptyStoreGivesTheDefaults) {
    const SaveBox box = SaveBoxLoader::Load();
    EXPECT_TRUE(box.enableSounds);
    EXPECT_TRUE(box.enableMusic);
    EXPECT_TRUE(box.enableVibro);
    EXPECT_EQ(box.levelIndex, 0);
    EXPECT_EQ(box.displayLevelIndex, 1);
    EXPECT_EQ(box.leadboardPlace, 24);
    EXPECT_FALSE(box.upgradeTutorialComplete);
    // Loading must not write the defaults back, so the key is still absent afterwards.
    EXPECT_FALSE(_store->HasKey("levelIndex"));
}

TEST_F(SaveBoxStore, WritingTheDefaultsStoresIntegerEntriesUnderTheFieldNames) {
    ASSERT_TRUE(SaveBoxLoader::Write(SaveBox{}));
    const std::pair<const char*, int> expected[] = {{"enableSounds", 1},      {"enableMusic", 1},
                                                    {"enableVibro", 1},       {"levelIndex", 0},
                                                    {"displayLevelIndex", 1}, {"leadboardPlace", 24},
                                                    {"upgradeTutorialComplete", 0}};
    for (const auto& [key, value] : expected) {
        ASSERT_TRUE(_store->HasKey(key)) << key;
        // -99 equals none of the expected values, so getting the fallback back fails the
        // comparison.
        EXPECT_EQ(_store->GetInt(key, -99), value) << key;
    }
    // Written through to the file, not only held in memory.
    std::ifstream file(_dir / "prefs.json");
    std::stringstream text;
    text << file.rdbuf();
    for (const auto& entry : expected) EXPECT_NE(text.str().find(std::string("\"") + entry.first + "\""), std::string::npos);
}

// One field per case: change moves it off its default, and name becomes the test's suffix, so it
// must be unique and made of letters, digits or underscores.
struct FieldCase {
    const char* name;
    std::function<void(SaveBox&)> change;
};

class SaveBoxField : public SaveBoxStore, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(SaveBoxField, SurvivesWriteLoadAndARestartOfTheStore) {
    SaveBox written;
    GetParam().change(written);
    // Without this check, a case that set a field to its default would pass even if the loader
    // lost that field.
    ASSERT_NE(written, SaveBox{}) << "the case must change its field";
    ASSERT_TRUE(SaveBoxLoader::Write(written));
    // This load reads the live store; the one after Restart() sees only what reached the file.
    EXPECT_EQ(SaveBoxLoader::Load(), written);
    Restart();
    EXPECT_EQ(SaveBoxLoader::Load(), written);
}

// The displayLevelIndex and leadboardPlace cases use the upper ends of their ranges, which must
// load unchanged.
INSTANTIATE_TEST_SUITE_P(
    Fields, SaveBoxField,
    ::testing::Values(FieldCase{"enableSounds", [](SaveBox& b) { b.enableSounds = false; }},
                      FieldCase{"enableMusic", [](SaveBox& b) { b.enableMusic = false; }},
                      FieldCase{"enableVibro", [](SaveBox& b) { b.enableVibro = false; }},
                      FieldCase{"levelIndex", [](SaveBox& b) { b.levelIndex = 17; }},
                      FieldCase{"displayLevelIndex", [](SaveBox& b) { b.displayLevelIndex = SaveBox::MAX_LEVEL + 1; }},
                      FieldCase{"leadboardPlace", [](SaveBox& b) { b.leadboardPlace = SaveBox::MAX_PLACE; }},
                      FieldCase{"upgradeTutorialComplete", [](SaveBox& b) { b.upgradeTutorialComplete = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored numbers are outside input: INT_MIN as the level used to overflow the level arithmetic.
TEST_F(SaveBoxStore, OutOfRangeNumbersComeBackToTheNearestEndWithAWarning) {
    struct Case {
        const char* key;
        std::int32_t stored, loaded;
        // Picks which field of the loaded record is compared with the expected number.
        std::int32_t SaveBox::*field;
    };
    // The ranges are 0 to MAX_LEVEL for levelIndex, 1 to MAX_LEVEL + 1 for displayLevelIndex and 1
    // to MAX_PLACE for leadboardPlace, so a stored -1 loads as 0 in the first and a stored 0 as 1
    // in the second.
    const Case cases[] = {
        {"levelIndex", INT32_MIN, 0, &SaveBox::levelIndex},
        {"levelIndex", INT32_MAX, SaveBox::MAX_LEVEL, &SaveBox::levelIndex},
        {"levelIndex", -1, 0, &SaveBox::levelIndex},
        {"displayLevelIndex", INT32_MIN, 1, &SaveBox::displayLevelIndex},
        {"displayLevelIndex", 0, 1, &SaveBox::displayLevelIndex},
        {"displayLevelIndex", INT32_MAX, SaveBox::MAX_LEVEL + 1, &SaveBox::displayLevelIndex},
        {"leadboardPlace", INT32_MIN, 1, &SaveBox::leadboardPlace},
        {"leadboardPlace", INT32_MAX, SaveBox::MAX_PLACE, &SaveBox::leadboardPlace},
    };
    for (const Case& c : cases) {
        // Clearing the previous row and using a fresh sink per row ties the warning to this key
        // alone.
        _store->DeleteAll();
        _store->SetInt(c.key, c.stored);
        Engine::CaptureSink capture;
        EXPECT_EQ(SaveBoxLoader::Load().*c.field, c.loaded) << c.key << " " << c.stored;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, std::string("the saved ") + c.key)) << c.key;
    }
}

TEST_F(SaveBoxStore, LoadIntoAGivenRecordReadsOverItsValues) {
    _store->SetInt("levelIndex", 5);
    SaveBox box;
    box.leadboardPlace = 99;  // absent key: the given value stays
    SaveBoxLoader::Load(box);
    EXPECT_EQ(box.levelIndex, 5);
    EXPECT_EQ(box.leadboardPlace, 99);
}

TEST_F(SaveBoxStore, EntriesOfTheWrongKindLeaveTheDefaults) {
    // No conversion takes place: the text "7" does not become 7, 3.0 does not become 3, and the
    // text "0" does not turn the sounds off.
    _store->SetString("levelIndex", "7");
    _store->SetFloat("displayLevelIndex", 3.0f);
    _store->SetString("enableSounds", "0");
    _store->SetInt("enableMusic", -1);       // an integer not above 0 reads as false
    _store->SetInt("enableVibro", 2);        // above 0 reads as true
    const SaveBox box = SaveBoxLoader::Load();
    EXPECT_EQ(box.levelIndex, 0);
    EXPECT_EQ(box.displayLevelIndex, 1);
    EXPECT_TRUE(box.enableSounds);
    EXPECT_FALSE(box.enableMusic);
    EXPECT_TRUE(box.enableVibro);
}

TEST_F(SaveBoxStore, GarbledFileStartsFromTheDefaults) {
    // A good save with level 4 comes first, so loading level 0 at the end shows that nothing of it
    // survives the garbling.
    ASSERT_TRUE(SaveBoxLoader::Write([] {
        SaveBox b;
        b.levelIndex = 4;
        return b;
    }()));
    Engine::Prefs::SetCurrent(nullptr);
    _store.reset();
    // The temporary stream closes at the end of this statement, so the cut-off text is on disk
    // before Open() reads it.
    std::ofstream(_dir / "prefs.json", std::ios::trunc) << "{\"version\":1,\"entries\":{\"levelIndex\":";
    // In place before Open(), so the single error is counted over opening and loading together.
    Engine::CaptureSink log;
    Open();
    EXPECT_EQ(SaveBoxLoader::Load(), SaveBox{});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(SaveBoxStore, AWriteStoresTheWholeRecord) {
    // Both copies start from the empty store with level 0. Writing early second puts its 0 over
    // the 3 that other stored.
    SaveBox early = SaveBoxLoader::Load();
    SaveBox other = SaveBoxLoader::Load();
    other.levelIndex = 3;
    ASSERT_TRUE(SaveBoxLoader::Write(other));
    early.enableVibro = false;
    ASSERT_TRUE(SaveBoxLoader::Write(early));
    // The later writer's stale level index wins: records are loaded afresh before changing.
    const SaveBox now = SaveBoxLoader::Load();
    EXPECT_EQ(now.levelIndex, 0);
    EXPECT_FALSE(now.enableVibro);
}

}  // namespace
