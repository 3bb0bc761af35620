// Every content file the game ships, loaded with every type the game registers: a file that does
// not parse, names an unknown kind or type, or holds a bad field fails here rather than in play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/GameApp.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "platform/text/CaptureSink.h"
#include "platform/content/DataValue.h"
#include "platform/content/Resources.h"
#include "platform/core/Scene.h"
#include "template/NameData.h"
#include "template/ads/AdSettings.h"
#include "template/stats/StatsSettings.h"
#include "audio/AudioLibrary.h"
#include "framework/json/HoxJSON.h"
#include "platform/content/TextAsset.h"

namespace {

namespace fs = std::filesystem;

// Binary mode hands the parser the file's bytes unchanged. A file that cannot be opened gives an
// empty string and no error here, so callers learn of it only through what the parser makes of
// empty text.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A document that is not an object, a missing member and a member of another type all come back as
// an empty string. Callers can therefore compare the result directly, but cannot tell a missing
// member from an empty one.
std::string StringMember(const Engine::DataValue& doc, const char* name) {
    const Engine::DataValue* v = doc.IsObject() ? doc.Find(name) : nullptr;
    return v && v->IsString() ? v->AsString() : std::string();
}

// Each test gets an app of its own, started headless on the shipped assets. The tests then read
// content through the resource loader, which depends on the types that start registers, or parse
// the files directly.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        // The process id keeps the saved data of test processes running side by side apart.
        _dataDir = fs::temp_directory_path() / ("scorvale-content-" + std::to_string(::getpid()));
        Scorvale::App::AppOptions options;
        options.headless = true;
        options.dataDir = _dataDir.string();
        options.assetsDir = SCORVALE_ASSETS_DIR;
        _app = std::make_unique<Scorvale::App::GameApp>(options);
        // Registers every content type before it loads the start scene; whether that scene runs is
        // the start-up test's business.
        (void)_app->Start();
    }
    void TearDown() override {
        // The app shuts down and is destroyed before the scenario and the injector it ran with are
        // replaced, and its data directory goes last. The check covers a set-up that ended before
        // the app was made.
        if (_app) _app->Shutdown();
        _app.reset();
        Hoxmire::HoxEngine::SetScenario(std::make_unique<Hoxmire::HoxScenario>());
        Hoxmire::HoxInject::SetInjector(nullptr);
        fs::remove_all(_dataDir);
    }

    fs::path _dataDir;
    std::unique_ptr<Scorvale::App::GameApp> _app;
};

// Walks the whole assets tree and sends each file down the path its "kind" member names. A file
// that does not parse ends the test at once, while a failed load or an unknown kind is noted and
// the loop goes on to the next file.
TEST_F(ShippedContent, EveryFileUnderAssetsLoadsAsTheKindItNames) {
    const fs::path root(SCORVALE_ASSETS_DIR);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes failures appear in the same order on
    // every run and machine.
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    int assets = 0, templates = 0, scenes = 0;
    for (const fs::path& file : files) {
        // Turns a file into the name the loaders take: relative to the root, no extension, forward
        // slashes. For example, Gameplay/LevelsLibrary.json under the root becomes
        // "Gameplay/LevelsLibrary".
        const std::string path = fs::relative(file, root).replace_extension().generic_string();
        std::string error;
        const auto doc = Engine::DataValue::Parse(ReadText(file), error);
        ASSERT_TRUE(doc) << path << ": " << error;
        const std::string kind = StringMember(*doc, "kind");
        // A new sink for each file, so the error count at the end of the pass belongs to this file
        // alone and one bad file does not make the later ones fail.
        Engine::CaptureSink log;
        if (kind == "asset") {
            EXPECT_NE(Engine::Resources::LoadAssetOrError(path, error), nullptr) << error;
            ++assets;
        } else if (kind == "template") {
            EXPECT_NE(Engine::Resources::LoadTemplate(path), nullptr) << path;
            ++templates;
        } else if (kind == "scene") {
            // Scenes are looked up by bare file name, so Scenes/Start is asked for as "Start". The
            // scene is only looked up here, not loaded.
            const std::string name = fs::path(path).filename().string();
            EXPECT_TRUE(Engine::SceneManager::SceneExists(name)) << path;
            ++scenes;
        } else {
            ADD_FAILURE() << path << ": unknown kind \"" << kind << "\"";
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << path;
    }
    // At least one file of each kind must have been seen; otherwise the loop could pass without
    // ever using one of the loaders.
    EXPECT_GT(assets, 0);
    EXPECT_GT(templates, 0);
    EXPECT_GT(scenes, 0);
}

TEST_F(ShippedContent, NameListsAreTaggedBinaryTreesOfNonEmptyNames) {
    const auto data = Engine::Resources::Load<Kestrune::NameData>("Kestrune/NameData");
    ASSERT_NE(data, nullptr);
    // Pointers to the four path strings let one loop check every list without copying them.
    for (const std::string* path : {&data->names, &data->firstNames, &data->middleNames, &data->places}) {
        std::string error;
        const auto asset = Engine::TextAsset::Load(*path, error);
        ASSERT_NE(asset, nullptr) << error;
        const Hoxmire::HoxJSONNode names = Hoxmire::HoxJSON::LoadFromAsStream(*asset)["content"]["names"];
        // The array check has to stop the test, because the lines below go through the node's
        // items.
        ASSERT_NE(names.Array(), nullptr) << *path;
        EXPECT_GT(names->NumChildren(), 0) << *path;
        for (const Hoxmire::HoxJSONNode& name : names.Array()->Items()) EXPECT_FALSE(name->Value().empty()) << *path;
    }
    // The leaderboard draws its rivals from the first list: enough for a board to look varied.
    std::string error;
    // Loads the first list again to count it. The unchecked dereference relies on the loop above,
    // which has already ended the test if this path does not load.
    EXPECT_GE(Hoxmire::HoxJSON::LoadFromAsStream(*Engine::TextAsset::Load(data->names, error))["content"]["names"]
                  ->NumChildren(),
              300);
}

}  // namespace

namespace {

// Every object of a template or scene tree, depth first.
void ForEachObject(const Engine::DataValue& object, const std::function<void(const Engine::DataValue&)>& visit) {
    // The parent is visited before its children, and an object without a "children" member is a
    // leaf. A return inside the visitor ends only that one visit, not the walk.
    visit(object);
    if (const Engine::DataValue* children = object.Find("children"))
        for (std::size_t i = 0; i < children->Size(); ++i) ForEachObject((*children)[i], visit);
}

// Gives the first component of the type, or null when there is none or the object has no component
// list. The pointer reaches into the parsed document, so it is valid only while that document
// lives.
const Engine::DataValue* ComponentOf(const Engine::DataValue& object, std::string_view type) {
    const Engine::DataValue* components = object.Find("components");
    for (std::size_t i = 0; components && i < components->Size(); ++i)
        if (StringMember((*components)[i], "type") == type) return &(*components)[i];
    return nullptr;
}

// Passes null through, so a lookup can be chained as Fields(ComponentOf(object, type)) with a
// single null check at the end.
const Engine::DataValue* Fields(const Engine::DataValue* component) {
    return component ? component->Find("fields") : nullptr;
}

}  // namespace

// The wallet's coins come from the reward and from coins on the field: every layout the levels
// library can pick holds coins a ball can collect (a trigger on the coin, the balls' layer in its
// mask, a positive amount, the motion and pool object a flown coin needs).
TEST_F(ShippedContent, EveryFieldLayoutHoldsCoinsABallCanCollect) {
    const fs::path assets = SCORVALE_ASSETS_DIR;
    std::string error;
    const auto library = Engine::DataValue::Parse(ReadText(assets / "Gameplay" / "LevelsLibrary.json"), error);
    ASSERT_TRUE(library) << error;
    const Engine::DataValue* layouts = Fields(library ? &*library : nullptr)->Find("levelVellups");
    ASSERT_NE(layouts, nullptr);
    ASSERT_GT(layouts->Size(), 0u) << "the levels library lists no layout";
    // A mask holds one bit per layer, so layer 7 is the value 128. A mask of 384 (128 + 256)
    // contains it and passes; a mask of 64 does not.
    constexpr std::int64_t BALL_LAYER_BIT = 1 << 7;
    for (std::size_t i = 0; i < layouts->Size(); ++i) {
        // The library lists layouts by path without extension, so ".json" is added to reach the
        // file.
        const std::string path = (*layouts)[i].AsString();
        const auto layout = Engine::DataValue::Parse(ReadText(assets / (path + ".json")), error);
        ASSERT_TRUE(layout) << path << ": " << error;
        int coins = 0;
        // The visitor skips objects without a Money component. The ASSERT inside it leaves only
        // the lambda, so a coin without its trigger is reported and the remaining coins are still
        // checked.
        ForEachObject(*layout->Find("root"), [&](const Engine::DataValue& object) {
            const Engine::DataValue* money = Fields(ComponentOf(object, "Money"));
            if (!money) return;
            ++coins;
            // A missing amount counts as 0 and fails, as does a missing mask on the next check.
            EXPECT_GT(money->Find("amount") ? money->Find("amount")->AsInt() : 0, 0) << path;
            EXPECT_NE((money->Find("collectMask") ? money->Find("collectMask")->AsInt() : 0) & BALL_LAYER_BIT, 0) << path;
            const Engine::DataValue* trigger = Fields(ComponentOf(object, "SphereCollider"));
            ASSERT_NE(trigger, nullptr) << path << ": a coin without its trigger";
            EXPECT_TRUE(trigger->Find("isTrigger") && trigger->Find("isTrigger")->AsBool()) << path;
            EXPECT_NE(ComponentOf(object, "DropItem"), nullptr) << path;
            EXPECT_NE(ComponentOf(object, "PoolObject"), nullptr) << path;
        });
        EXPECT_GE(coins, 1) << path << " holds no coin";
    }
}

// The wallet the game manager keeps: a saved integer that starts a fresh installation at 0 or more.
TEST_F(ShippedContent, TheGameManagerKeepsAWalletThatStartsAtZeroOrMore) {
    const fs::path assets = SCORVALE_ASSETS_DIR;
    std::string error;
    const auto start = Engine::DataValue::Parse(ReadText(assets / "Scenes" / "Start.json"), error);
    ASSERT_TRUE(start) << error;
    std::string wallet;
    const Engine::DataValue* objects = start->Find("objects");
    // Looks at the scene's top-level objects only, not their children. If several carried a
    // wallet, the last one would be used.
    for (std::size_t i = 0; objects && i < objects->Size(); ++i)
        if (const Engine::DataValue* hub = Fields(ComponentOf((*objects)[i], "GameManager")))
            if (const Engine::DataValue* money = hub->Find("money")) wallet = money->AsString();
    ASSERT_FALSE(wallet.empty()) << "the start scene's GameManager has no wallet";
    const auto asset = Engine::DataValue::Parse(ReadText(assets / (wallet + ".json")), error);
    ASSERT_TRUE(asset) << wallet << ": " << error;
    EXPECT_EQ(StringMember(*asset, "type"), "IntVariable");
    // A wallet asset without an initial value counts as 0 here, which passes.
    const Engine::DataValue* initial = Fields(&*asset) ? Fields(&*asset)->Find("initialValue") : nullptr;
    EXPECT_GE(initial ? initial->AsInt() : 0, 0);
}

// The services' content: no secret in the repository (the analytics key empty, the ad key an
// obvious placeholder), the configuration items the game reads, and playlists that name only
// music the libraries hold.
TEST_F(ShippedContent, TheServicesCarryNoSecretTheirItemsAndPlayableMusic) {
    const fs::path assets = SCORVALE_ASSETS_DIR;
    const auto stats = Engine::Resources::Load<Kestrune::StatsSettings>("Kestrune/StatsSettings");
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->apiKey.empty());
    const auto ads = Engine::Resources::Load<Kestrune::AdSettings>("Kestrune/AdSettings");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->sdkKey.size(), 86u);
    // The cast matters: std::isalnum is undefined for negative values, which a plain char can
    // hold.
    EXPECT_TRUE(std::all_of(ads->sdkKey.begin(), ads->sdkKey.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(ads->sdkKey.rfind("PLACEHOLDER", 0), 0u) << "the shipped ad key must be an obvious placeholder";

    std::string error;
    std::vector<std::string> items, playlist;
    // Items and music names are gathered from both scenes before anything is checked, so a
    // required item may sit in either one.
    for (const char* scene : {"Start", "Level1"}) {
        const auto doc = Engine::DataValue::Parse(ReadText(assets / "Scenes" / (std::string(scene) + ".json")), error);
        ASSERT_TRUE(doc) << error;
        const Engine::DataValue* objects = doc->Find("objects");
        for (std::size_t i = 0; objects && i < objects->Size(); ++i) {
            if (const Engine::DataValue* config = Fields(ComponentOf((*objects)[i], "RemoteConfig")))
                if (const Engine::DataValue* list = config->Find("configs"))
                    for (std::size_t k = 0; k < list->Size(); ++k) items.push_back(StringMember((*list)[k], "name"));
            if (const Engine::DataValue* music = Fields(ComponentOf((*objects)[i], "SceneMusic")))
                if (const Engine::DataValue* names = music->Find("musicNames"))
                    for (std::size_t k = 0; k < names->Size(); ++k) playlist.push_back((*names)[k].AsString());
        }
    }
    for (const char* name : {"InterDebrief", "InterSetup", "InterFromLvl", "InterShow", "BannerShow"})
        EXPECT_NE(std::find(items.begin(), items.end(), name), items.end()) << name;
    ASSERT_FALSE(playlist.empty()) << "no scene plays music";
    const auto library = Engine::Resources::Load<Ruvo::AudioLibrary>("Audio/Libraries/MusicLibrary");
    ASSERT_NE(library, nullptr);
    for (const std::string& name : playlist) EXPECT_TRUE(library->ContainMusic(name)) << name;
}

namespace {
// Searches direct children only and gives the first match, or null.
const Engine::DataValue* ChildNamed(const Engine::DataValue& object, std::string_view name) {
    const Engine::DataValue* children = object.Find("children");
    for (std::size_t i = 0; children && i < children->Size(); ++i)
        if (StringMember((*children)[i], "name") == name) return &(*children)[i];
    return nullptr;
}
}  // namespace

// A player tells the kinds of block apart without their colour: every design draws a symbol on
// its face, no two kinds draw the same one, and a breakable plain block draws one number per hit
// point it can have. Every design's hit feedback plays a burst and a sound.
TEST_F(ShippedContent, EveryBlockKindCarriesASymbolOfItsOwn) {
    const fs::path assets = SCORVALE_ASSETS_DIR;
    // Maps each symbol's signature to the kind of block that first drew it.
    std::map<std::string, std::string> kindBySymbol;
    int designs = 0;
    for (const auto& entry : fs::directory_iterator(assets / "Gameplay" / "Blocks")) {
        std::string error;
        const auto block = Engine::DataValue::Parse(ReadText(entry.path()), error);
        ASSERT_TRUE(block) << entry.path() << ": " << error;
        const Engine::DataValue* root = block->Find("root");
        ASSERT_NE(root, nullptr);
        ++designs;
        // A block and its data are paired by file name: Blocks/X.json needs BlockData/X.json.
        const std::string name = entry.path().stem().string();
        const auto data = Engine::DataValue::Parse(ReadText(assets / "Gameplay" / "BlockData" / (name + ".json")), error);
        ASSERT_TRUE(data) << name << ": " << error;
        const Engine::DataValue* fields = Fields(&*data);
        ASSERT_NE(fields, nullptr);
        // The suffix makes an indestructible block a kind of its own: "Normal" becomes
        // "Normal/cant", which must then have a different symbol and skips the number check below.
        const std::string kind = StringMember(*fields, "blockType") +
                                 (fields->Find("isCantDestroy") && fields->Find("isCantDestroy")->AsBool() ? "/cant" : "");
        // Every hit plays a burst and a sound from the design's preset.
        const Engine::DataValue* feedback = fields->Find("feedback");
        ASSERT_NE(feedback, nullptr) << name << " has no hit feedback";
        for (const char* channel : {"useParticle", "useSound"})
            EXPECT_TRUE(feedback->Find(channel) && feedback->Find(channel)->AsBool()) << name << ": " << channel;
        EXPECT_FALSE(StringMember(*feedback, "effectName").empty()) << name;
        EXPECT_FALSE(StringMember(*feedback, "soundName").empty()) << name;
        // The symbol is drawn on the block's face (which a hit punches), or on the block itself.
        const Engine::DataValue* face = ChildNamed(*root, "Face");
        const Engine::DataValue* symbol = ChildNamed(face ? *face : *root, "Symbol");
        ASSERT_NE(symbol, nullptr) << name << " draws no symbol";
        const Engine::DataValue* pieces = symbol->Find("children");
        ASSERT_TRUE(pieces && pieces->Size() > 0) << name << " draws an empty symbol";
        std::string signature;
        // The signature is the piece names in order. The comma keeps neighbours apart: pieces "A",
        // "BC" give "A,BC," while "AB", "C" give "AB,C,".
        for (std::size_t i = 0; i < pieces->Size(); ++i) signature += StringMember((*pieces)[i], "name") + ",";
        if (kind == "Normal") {
            // There is one health material per hit point, so three materials require children Hp1,
            // Hp2 and Hp3.
            const std::size_t points = fields->Find("healthMaterials")->Size();
            for (std::size_t n = 1; n <= points; ++n)
                EXPECT_NE(ChildNamed(*symbol, "Hp" + std::to_string(n)), nullptr) << name << " lacks the number " << n;
            // Plain blocks share one fixed signature, so designs with different numbers of hit
            // points count as the same symbol.
            signature = "hit points";
        }
        // emplace leaves an existing entry alone and returns it. Two designs of one kind may
        // therefore share a symbol, while a second kind with the same signature fails and the
        // message names the first.
        const auto [it, fresh] = kindBySymbol.emplace(signature, kind);
        EXPECT_TRUE(fresh || it->second == kind) << name << " draws the symbol of " << it->second;
    }
    // Keeps the test from passing on an empty or thinned-out directory.
    EXPECT_GE(designs, 9);
}
