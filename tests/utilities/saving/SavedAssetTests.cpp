/*
 * Checks how the fields an asset describes are written to the preferences and read back. Sample
 * lists one field of each supported kind; EnsureLoaded puts stored entries over the values set in
 * the class, and Change writes the current ones. Keys begin with the asset's name, so a name has
 * to be set before either call. The fixture can close and reopen its file to prove that values
 * come from disk, and the text conversions of SaverUtils are also tested on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/math/EnumNames.h"
#include "platform/text/Culture.h"
#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "utilities/saving/AttributeSaver.h"
#include "utilities/saving/SaveableScriptable.h"
#include "utilities/saving/SaverUtils.h"

using namespace Scorvale::Utilities;
namespace fs = std::filesystem;

namespace {

enum class Mood { Calm = 0, Angry = 1 };

}  // namespace

// A specialization has to be declared in a scope that encloses the template, so the unnamed
// namespace is closed around it. It also has to come before Sample uses Mood as a saved field. The
// texts given here are what ends up in the store.
template <>
struct Hoxmire::EnumNames<Mood> {
    static constexpr std::array<Hoxmire::EnumEntry<Mood>, 2> Entries{{{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}}};
};

namespace {

// One kept field of every kind.
class Sample : public SaveableScriptable {
public:
    std::string text = "design";
    std::int32_t number = 7;
    float fraction = 0.5f;
    bool flag = true;
    Engine::Vector2 v2{1.5f, -2};
    Engine::Vector3 v3{0.25f, 1e-7f, 3e20f};
    Engine::Quaternion q{0, 0.70710677f, 0, 0.70710677f};
    Engine::Color color{1, 0.5f, 0, 0.25f};
    Mood mood = Mood::Calm;
    std::vector<std::string> names{"a", "b"};
    std::vector<std::int32_t> counts{1, 2};
    std::vector<float> weights{0.1f, 1e-6f};
    // Left out of the table below, so it is never saved and counts Init calls on this object
    // alone.
    int inits = 0;

    // Ties each key to a member that loading can overwrite. The key becomes part of the stored
    // entry's name, so renaming one here would leave existing entries unread.
    void DescribeSavedFields(SavedFieldTable& t) override {
        SaveableScriptable::DescribeSavedFields(t);
        t.Field("text", text);
        t.Field("number", number);
        t.Field("fraction", fraction);
        t.Field("flag", flag);
        t.Field("v2", v2);
        t.Field("v3", v3);
        t.Field("q", q);
        t.Field("color", color);
        t.Field("mood", mood);
        t.Field("names", names);
        t.Field("counts", counts);
        t.Field("weights", weights);
    }
    void Change() { Save(); }

protected:
    void Init() override { ++inits; }
};

// Sets the name before the asset is handed out, because loading and saving build their keys from
// it.
std::unique_ptr<Sample> Named(const std::string& name) {
    auto s = std::make_unique<Sample>();
    s->SetName(name);
    return s;
}

// A file-backed store in a fresh temporary folder; Restart() reopens it as the next run would.
class SavedAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scorvale-saved-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        Open();
    }
    void TearDown() override {
        Engine::Prefs::SetCurrent(nullptr);
        _store.reset();
        // Reset here and not in the test, so a test that stops early can't leave its culture to
        // the next one.
        Engine::Culture::SetCurrent(Engine::Culture::Invariant());
        fs::remove_all(_dir);
    }
    void Open() {
        _store = Engine::PrefsStore::OpenFile(_dir / "prefs.json");
        Engine::Prefs::SetCurrent(_store.get());
    }
    // The old store is destroyed before the file is opened again, so later reads can rely only on
    // what reached the disk.
    void Restart() {
        Engine::Prefs::SetCurrent(nullptr);
        _store.reset();
        Open();
    }
    Engine::PrefsStore& Store() { return *_store; }

    fs::path _dir;
    std::unique_ptr<Engine::PrefsStore> _store;
};

TEST_F(SavedAssetTest, KeysAreTheAssetNameAnUnderscoreAndTheFieldKey) {
    auto coins = Named("Coins");
    coins->number = 250;
    coins->Change();
    EXPECT_EQ(Store().GetInt("Coins_number"), 250);
    EXPECT_EQ(Store().GetString("Coins_text"), "design");
    // A bool is stored as an integer, while an enum is stored by its name and not its number.
    EXPECT_EQ(Store().GetInt("Coins_flag"), 1);
    EXPECT_EQ(Store().GetString("Coins_mood"), "Calm");
    // Each channel becomes two hex digits: 1 gives FF, 0.5 gives 127.5 rounded to 128 or 80, and 0
    // gives 00. Alpha is dropped.
    EXPECT_EQ(Store().GetString("Coins_color"), "FF8000");
    // Numbers are joined with spaces and strings with a bar, so a string element may hold spaces.
    EXPECT_EQ(Store().GetString("Coins_counts"), "1 2");
    EXPECT_EQ(Store().GetString("Coins_names"), "a|b");
}

TEST_F(SavedAssetTest, TwoAssetsOfOneTypeKeepSeparateValues) {
    auto player = Named("PlayerHealthUpgrade");
    auto enemy = Named("EnemyHealthUpgrade");
    player->number = 3;
    player->Change();
    enemy->number = 9;
    enemy->Change();

    // New objects with the same names read what the first pair stored. Type and field key are
    // equal, so only the asset name keeps 3 and 9 apart.
    auto player2 = Named("PlayerHealthUpgrade");
    auto enemy2 = Named("EnemyHealthUpgrade");
    player2->EnsureLoaded();
    enemy2->EnsureLoaded();
    EXPECT_EQ(player2->number, 3);
    EXPECT_EQ(enemy2->number, 9);
}

TEST_F(SavedAssetTest, SavedFieldsSurviveARestart) {
    auto a = Named("Record");
    a->EnsureLoaded();
    a->text = "changed";
    a->number = -4;
    a->fraction = 0.1f;
    a->flag = false;
    a->v2 = {3.25f, -0.125f};
    a->v3 = {1e-20f, 123456.78f, -3.4e38f};
    a->q = {0.1f, 0.2f, 0.3f, 0.9f};
    a->color = {0, 1, 0.2f, 0.25f};
    a->mood = Mood::Angry;
    // The empty middle element must survive as an empty piece between two bars, or the list would
    // come back with two entries.
    a->names = {"x", "", "z"};
    a->counts = {-1, 0, 2147483647};
    a->weights = {1e-30f, 2.5f};
    a->Change();

    Restart();
    auto b = Named("Record");
    b->EnsureLoaded();
    EXPECT_EQ(b->text, "changed");
    EXPECT_EQ(b->number, -4);
    // EXPECT_EQ compares floats exactly, so the stored text must carry enough digits to restore
    // the very same value.
    EXPECT_EQ(b->fraction, 0.1f);
    EXPECT_FALSE(b->flag);
    EXPECT_EQ(b->v2.x, 3.25f);
    EXPECT_EQ(b->v2.y, -0.125f);
    EXPECT_EQ(b->v3.x, 1e-20f);
    EXPECT_EQ(b->v3.y, 123456.78f);
    EXPECT_EQ(b->v3.z, -3.4e38f);
    EXPECT_EQ(b->q.x, 0.1f);
    EXPECT_EQ(b->q.w, 0.9f);
    // Compared as bytes, because the text keeps only 8 bits a channel: 0.2 becomes 51, and 51/255
    // need not equal 0.2f exactly.
    EXPECT_EQ(static_cast<Engine::Color32>(b->color), static_cast<Engine::Color32>(Engine::Color{0, 1, 0.2f, 0.25f}));
    EXPECT_EQ(b->color.a, 0.25f);  // the design-time alpha: the text keeps none
    EXPECT_EQ(b->mood, Mood::Angry);
    EXPECT_EQ(b->names, (std::vector<std::string>{"x", "", "z"}));
    EXPECT_EQ(b->counts, (std::vector<std::int32_t>{-1, 0, 2147483647}));
    EXPECT_EQ(b->weights, (std::vector<float>{1e-30f, 2.5f}));
    EXPECT_EQ(b->inits, 1);
}

TEST_F(SavedAssetTest, AFreshInstallKeepsTheDesignValuesExactlyAndWritesNothing) {
    auto a = Named("Fresh");
    // An untouched object that supplies the expected values.
    const Sample design;
    a->EnsureLoaded();
    // The second call must do nothing, so Init is still counted once.
    a->EnsureLoaded();
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->v3.y, design.v3.y);  // 1e-7 and 3e20 would print with an exponent
    EXPECT_EQ(a->v3.z, design.v3.z);
    EXPECT_EQ(a->weights, design.weights);
    EXPECT_EQ(a->names, design.names);
    EXPECT_EQ(a->color, design.color);
    // Loading alone creates no entries, so the design values of an unsaved asset are not frozen
    // into the store.
    EXPECT_FALSE(Store().HasKey("Fresh_number"));
    EXPECT_FALSE(Store().HasKey("Fresh_v3"));
}

TEST_F(SavedAssetTest, StoredTextsReadBackByTheirRules) {
    Store().SetInt("R_flag", 7);
    Store().SetString("R_v3", "1,5 2 3");
    // Surplus pieces are ignored, so the vector reads as (1, 2).
    Store().SetString("R_v2", "1 2 3 4");
    Store().SetString("R_q", "1 2");
    Store().SetString("R_mood", "Furious");
    Store().SetString("R_names", "");
    // The unreadable middle piece becomes 0 rather than being skipped, so 6 keeps its place as the
    // third element.
    Store().SetString("R_counts", "4 x 6");
    Store().SetString("R_weights", "");
    Store().SetString("R_color", "0080FF");
    auto r = Named("R");
    r->EnsureLoaded();
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->v3.x, 1.5f);
    EXPECT_EQ(r->v3.y, 2.0f);
    EXPECT_EQ(r->v3.z, 3.0f);
    EXPECT_EQ(r->v2.x, 1.0f);
    EXPECT_EQ(r->v2.y, 2.0f);
    EXPECT_EQ(r->q.w, 1.0f);  // too few pieces: the identity
    EXPECT_EQ(r->q.y, 0.0f);
    EXPECT_EQ(r->mood, Mood::Calm);  // an unknown name keeps the field
    EXPECT_TRUE(r->names.empty());
    EXPECT_EQ(r->counts, (std::vector<std::int32_t>{4, 0, 6}));
    EXPECT_TRUE(r->weights.empty());
    // The text gives 0, 128 and 255; the alpha of 64 is the field's own 0.25, since 63.75 rounds
    // up.
    EXPECT_EQ(static_cast<Engine::Color32>(r->color), (Engine::Color32{0, 128, 255, 64}));
}

TEST_F(SavedAssetTest, BooleansReadTrueOnlyAboveZero) {
    for (const int stored : {1, 7, 0, -3}) {
        Store().SetInt("B_flag", stored);
        auto b = Named("B");
        // Starts the field at the opposite of the expected result, so the check passes only if
        // loading really wrote it. For a stored 7 it begins false and must turn true.
        b->flag = stored <= 0;
        b->EnsureLoaded();
        EXPECT_EQ(b->flag, stored > 0) << stored;
    }
}

TEST_F(SavedAssetTest, ADecimalCommaCultureRoundTrips) {
    // Here the comma is the decimal mark. Pieces are separated by spaces, so "1,5 -0,25" still
    // splits cleanly into two numbers.
    Engine::Culture::SetCurrent(Engine::Culture::FromName("de-DE"));
    auto a = Named("Comma");
    a->EnsureLoaded();
    a->v3 = {1.5f, -0.25f, 1e-6f};
    a->weights = {2.75f, 0.001f};
    a->Change();
    EXPECT_EQ(Store().GetString("Comma_v3"), "1,5 -0,25 0,000001");
    EXPECT_EQ(Store().GetString("Comma_weights"), "2,75 0,001");

    Restart();
    auto b = Named("Comma");
    b->EnsureLoaded();
    EXPECT_EQ(b->v3.x, 1.5f);
    EXPECT_EQ(b->v3.y, -0.25f);
    EXPECT_EQ(b->v3.z, 1e-6f);
    EXPECT_EQ(b->weights, (std::vector<float>{2.75f, 0.001f}));
}

// Values whose default number text carries an exponent: written without one, read back exact.
class FloatTextRoundTrip : public ::testing::TestWithParam<float> {};

TEST_P(FloatTextRoundTrip, ReadsBackTheSameFloat) {
    const float value = GetParam();
    const std::string text = SaverUtils::FloatToString(value);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    EXPECT_EQ(SaverUtils::ParseFloat(text), value) << text;
    // Repeats the trip inside a vector, with a negative piece in the middle. For 0 that piece is
    // -0.0, which compares equal to 0.
    const Engine::Vector3 v = SaverUtils::StrToVec3(SaverUtils::Vec3ToStr({value, -value, value}));
    EXPECT_EQ(v.x, value);
    EXPECT_EQ(v.y, -value);
}

// Covers the limits of the type: the smallest normal and subnormal values and the largest finite
// one. Without an exponent, 1.4e-45 needs 44 zeros after the decimal mark.
INSTANTIATE_TEST_SUITE_P(Values, FloatTextRoundTrip,
                         ::testing::Values(0.0f, 1.0f, 0.1f, 1e-5f, 1.17549435e-38f, 1.4e-45f, 12345678.0f, 3.4028235e38f,
                                           0.333333343f));

TEST(SaverUtils, TolerantNumbersAndShortVectors) {
    EXPECT_EQ(SaverUtils::ParseFloat("1,5"), 1.5f);
    EXPECT_EQ(SaverUtils::ParseFloat(" -2.25 "), -2.25f);
    // An exponent is not understood and the whole text reads as 0, which is why FloatToString must
    // never produce one.
    EXPECT_EQ(SaverUtils::ParseFloat("1E-05"), 0.0f);
    EXPECT_EQ(SaverUtils::ParseFloat("abc"), 0.0f);
    // Two pieces are too few for three axes, so the whole vector is zero; the readable 1 is not
    // kept in x.
    const Engine::Vector3 v = SaverUtils::StrToVec3("1 2");
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
    // The double space splits the text into "1", an empty piece and "2", so y takes the empty
    // piece and the 2 is surplus.
    const Engine::Vector2 w = SaverUtils::StrToVec2("1  2");  // an empty piece reads as 0
    EXPECT_EQ(w.x, 1.0f);
    EXPECT_EQ(w.y, 0.0f);
}

TEST_F(SavedAssetTest, AStringElementHoldingTheSeparatorIsNotSaved) {
    Store().SetString("Pipe_names", "kept");
    auto a = Named("Pipe");
    a->EnsureLoaded();
    a->names = {"a|b"};
    a->Change();
    // Joined with bars, {"a|b"} would read back as two elements, so the field is skipped and the
    // earlier entry stays.
    EXPECT_EQ(Store().GetString("Pipe_names"), "kept");
}

}  // namespace
