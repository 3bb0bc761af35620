/*
 * Tests how game content moves between JSON text, field tables and live objects. The test classes
 * below describe their members in field tables, are registered under names, and are then loaded
 * from files written to a temporary folder, cloned, or written and read back. ContentTest supplies
 * the shared state: a fresh folder as the resource root, a Runtime, a log capture and a list of
 * creation callbacks reached through g_calls. Failures are judged by a null or false result
 * together with the exact error text, so wording and field paths are part of what is pinned down.
 * The tests at the end use JsonUtility and DataValue without that fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/text/CaptureSink.h"
#include "platform/content/DataValue.h"
#include "platform/content/FieldTable.h"
#include "platform/content/Instantiate.h"
#include "platform/content/JsonUtility.h"
#include "platform/content/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/content/TypeRegistry.h"

using namespace Engine;

namespace {

// Points at the running fixture's list between SetUp and TearDown and is null otherwise, so a
// Probe that wakes outside a ContentTest records nothing.
std::vector<std::string>* g_calls = nullptr;

// The two enums differ in how they are read and written. Kind has a name table, so a file can say
// "Glass"; Plain has none and is given by number, so "plain":2 reads as Plain::C.
enum class Kind { Stone, Glass, Steel };
enum class Plain { A, B, C };

}  // namespace

template <>
struct Engine::EnumNames<Kind> {
    static std::vector<std::pair<Kind, std::string_view>> Table() {
        return {{Kind::Stone, "Stone"}, {Kind::Glass, "Glass"}};  // Steel has no name: written as 2
    }
};

namespace {

// A plain record used as a list element. Its link puts a handle inside a vector inside a
// component, so reference resolving and clone remapping must descend into elements and not stop at
// the component's own members.
struct Item {
    int count = 0;
    std::string tag;
    Handle<SceneObject> link;
    static void DescribeFields(FieldTable<Item>& t) { t.Field("count", &Item::count).Field("tag", &Item::tag).Field("link", &Item::link); }
};

class Settings : public DataAsset {
public:
    // The initial values here matter to the tests: a file that leaves a field out must keep them,
    // so speed 1.5 and levels {1, 2} are checked again after a load that sets just lives and
    // title.
    int lives = 3;
    float speed = 1.5f;
    std::string title = "untitled";
    std::vector<int> levels{1, 2};
    static void DescribeFields(FieldTable<Settings>& t) {
        t.Field("lives", &Settings::lives).Field("speed", &Settings::speed).Field("title", &Settings::title).Field("levels", &Settings::levels);
    }
};

// Has no fields; it serves as the wrong class to ask for when a path holds a Settings.
class OtherAsset : public DataAsset {};

// An asset that can refer to another of its own class by path, which is what lets two files form a
// cycle.
class LoopAsset : public DataAsset {
public:
    std::shared_ptr<LoopAsset> next;
    static void DescribeFields(FieldTable<LoopAsset>& t) { t.Field("next", &LoopAsset::next); }
};

// Records its creation callbacks as "<object>.<class>.<callback>".
class Probe : public Component {
public:
    // The object's name is read at the moment of the call, so a clone's callbacks show up under
    // its "(Clone)" name. The class part is the literal the override passes in, not the dynamic
    // type.
    void Record(const char* cls, const char* what) const {
        if (g_calls) g_calls->push_back(GetSceneObject().Name() + "." + cls + "." + what);
    }
};

class Other : public Probe {
public:
    int value = 0;
    // Below Block's order, so that Other wakes first wherever it stands in the file or on the
    // object. The expected callback lists depend on this.
    int ExecutionOrder() const override { return -5; }
    void Awake() override { Record("Other", "Awake"); }
    void OnEnable() override { Record("Other", "OnEnable"); }
    static void DescribeFields(FieldTable<Other>& t) { t.Field("value", &Other::value); }
};

// The middle of the hierarchy: it has a field table of its own but is not registered. That makes
// it both the source of Block's inherited "health" field and the case of a known class that the
// registry must not find.
class Unit : public Probe {
public:
    int health = 1;
    static void DescribeFields(FieldTable<Unit>& t) { t.Field("health", &Unit::health); }
};

class Block : public Unit {
public:
    float speed = 2;
    double weight = 0;
    bool solid = true;
    std::int64_t big = 0;
    std::string label;
    Vector2 size;
    Vector3 offset;
    Vector4 extra;
    Quaternion turn;
    Color tint;
    Rect area;
    std::vector<int> ids;
    std::vector<float> weights;
    Handle<SceneObject> target;
    Handle<Other> other;
    Kind kind = Kind::Stone;
    Plain plain = Plain::A;
    std::shared_ptr<Settings> settings;
    std::vector<Item> items;

    // A property whose setter clamps, so a value that went through it shows.
    [[nodiscard]] int Level() const { return _level; }
    // Values outside 0 to 100 are pulled to the nearer end, so 500 is stored as 100. The counter
    // goes up even if the level stays the same, which tells a call of the setter from a direct
    // copy of _level.
    void SetLevel(int level) {
        _level = std::clamp(level, 0, 100);
        ++levelSets;
    }
    // Left out of the field table on purpose of the checks: a copy starts at 0, so a count of 1 on
    // it means that its own setter ran exactly once.
    int levelSets = 0;

    void Awake() override { Record("Block", "Awake"); }
    void OnEnable() override { Record("Block", "OnEnable"); }

    // Base<Unit>() brings in the inherited table, which is why "health" is accepted among a
    // TestBlock's fields. Between them the entries cover numbers, text, math types, lists,
    // handles, enums, an asset reference, nested records and a property, so a member added here
    // also takes part in cloning and in the round trip.
    static void DescribeFields(FieldTable<Block>& t) {
        t.Base<Unit>()
            .Field("speed", &Block::speed)
            .Field("weight", &Block::weight)
            .Field("solid", &Block::solid)
            .Field("big", &Block::big)
            .Field("label", &Block::label)
            .Field("size", &Block::size)
            .Field("offset", &Block::offset)
            .Field("extra", &Block::extra)
            .Field("turn", &Block::turn)
            .Field("tint", &Block::tint)
            .Field("area", &Block::area)
            .Field("ids", &Block::ids)
            .Field("weights", &Block::weights)
            .Field("target", &Block::target)
            .Field("other", &Block::other)
            .Field("kind", &Block::kind)
            .Field("plain", &Block::plain)
            .Field("settings", &Block::settings)
            .Field("items", &Block::items)
            .Property("level", &Block::Level, &Block::SetLevel);
    }

private:
    // Not reachable by the table as a field; reading and cloning must go through Level and
    // SetLevel.
    int _level = 0;
};

// Registered, but never given a member table.
class Marker : public Probe {};
// Never registered.
class Unregistered : public Component {};

}  // namespace

// The static form of registration (this file is linked in whole, so the registrar stays).
ENGINE_REGISTER_COMPONENT(Marker, "TestMarker");

namespace {

// Names of their own, so types of other test files cannot take them.
void RegisterTestTypes() {
    // SetUp calls this before every fixture test, so within one process the same pairs of class
    // and name come round repeatedly. Registering a pair again must therefore return true and
    // change nothing.
    EXPECT_TRUE(TypeRegistry::RegisterComponent<Block>("TestBlock"));
    EXPECT_TRUE(TypeRegistry::RegisterComponent<Other>("TestOther"));
    EXPECT_TRUE(TypeRegistry::RegisterComponent<Marker>("TestMarker"));  // again: harmless
    // The name belongs to Marker, through the static registrar and the line above. The refusal
    // must also leave Other findable under "TestOther", which the registry test checks.
    EXPECT_FALSE(TypeRegistry::RegisterComponent<Other>("TestMarker"));  // a taken name
    EXPECT_TRUE(TypeRegistry::RegisterAsset<Settings>("TestSettings"));
    EXPECT_TRUE(TypeRegistry::RegisterAsset<OtherAsset>("TestOtherAsset"));
    EXPECT_TRUE(TypeRegistry::RegisterAsset<LoopAsset>("TestLoopAsset"));
}

// A runtime, a private assets folder and a log capture.
class ContentTest : public ::testing::Test {
protected:
    // The fixture's members, the Runtime among them, are already built when this runs. Types are
    // registered first because loading a file looks classes up by the names in it.
    void SetUp() override {
        RegisterTestTypes();
        static int counter = 0;
        // The process id separates test processes running at the same time, and the counter
        // separates tests within one process, so no test finds files left by another.
        _root = std::filesystem::temp_directory_path() /
                ("scorvale-content-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_root);
        Resources::SetRoot(_root);
        // Set last, so the list starts out holding nothing from the setup itself.
        g_calls = &calls;
    }
    // Runs before the fixture's members are destroyed. Clearing g_calls first means that callbacks
    // during the Runtime's destruction are not recorded, and the root is static state that would
    // otherwise still name the deleted folder in the next test.
    void TearDown() override {
        g_calls = nullptr;
        Resources::SetRoot("assets");
        // With an error code, remove_all reports a failure here instead of throwing, so a folder
        // that cannot be deleted does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    // Takes the path the way Resources does, without the extension: "Props/Crate" becomes
    // Props/Crate.json under the root. Missing parent folders are created first, since opening a
    // stream does not create them. The stream is a temporary, so the text is flushed and the file
    // closed before the function returns. An existing file is replaced.
    void Write(const std::string& path, const std::string& text) {
        const auto file = _root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    bool LoggedError(const std::string& text) const { return log.Contains(LogLevel::Error, text); }

    // Members are destroyed in reverse order, so the Runtime goes first, while the log capture and
    // the callback list still exist.
    std::filesystem::path _root;
    std::vector<std::string> calls;
    CaptureSink log;
    Runtime runtime;
};

// Comparing with == would not do here: it takes 0.0 and -0.0 as equal, and a NaN as different from
// itself.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The root's component refers to "lid" and "o", which appear later in the text and deeper in the
// tree, so references can be resolved only once the whole tree is known. "lid" names an object,
// "o" a component, and the same "lid" is used again inside a list element.
const char* const kTwoPartTemplate = R"({"kind":"template","root":{
    "name":"Crate","position":[1,2,3],
    "components":[{"type":"TestBlock","fields":{"health":7,"target":{"ref":"lid"},"other":{"ref":"o"},
                   "items":[{"count":2,"link":{"ref":"lid"}}]}}],
    "children":[{"id":"lid","name":"Lid","components":[{"type":"TestOther","id":"o","fields":{"value":4}}]}]}})";

// ---------------------------------------------------------------- the type registry

// Lookups by name and by the exact dynamic class: a registered class's subclass that was never
// registered is not found as its base (a clone must not make the base in its place).
TEST_F(ContentTest, RegistryFindsByNameAndByExactClassOnly) {
    struct Case {
        const char* name;
        std::unique_ptr<EngineObject> object;
        const char* expected;  // registered name, or nullptr
    };
    std::vector<Case> cases;
    cases.push_back({"block", std::make_unique<Block>(), "TestBlock"});
    cases.push_back({"other", std::make_unique<Other>(), "TestOther"});
    cases.push_back({"static registrar", std::make_unique<Marker>(), "TestMarker"});
    cases.push_back({"asset", std::make_unique<Settings>(), "TestSettings"});
    // Block derives from Unit and is registered, but that must not make Unit itself known.
    cases.push_back({"unregistered base", std::make_unique<Unit>(), nullptr});
    cases.push_back({"unregistered", std::make_unique<Unregistered>(), nullptr});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TypeRegistry::Entry* byType = TypeRegistry::FindOf(*c.object);
        if (!c.expected) {
            EXPECT_EQ(byType, nullptr);
            // An unregistered object still gets some type name for messages. It must not be one of
            // the names registered here, all of which contain "Test".
            EXPECT_EQ(TypeRegistry::TypeNameOf(*c.object).find("Test"), std::string::npos);
            continue;
        }
        ASSERT_NE(byType, nullptr);
        EXPECT_EQ(byType->name, c.expected);
        // Both lookups must give the same entry, not two entries with equal contents, hence the
        // comparison of pointers.
        EXPECT_EQ(TypeRegistry::Find(c.expected), byType);
        EXPECT_EQ(TypeRegistry::TypeNameOf(*c.object), c.expected);
        EXPECT_TRUE(byType->isInstance(*c.object));
    }
    // The name another class tried to take still belongs to its first owner.
    EXPECT_EQ(TypeRegistry::Find("TestMarker")->type, std::type_index(typeid(Marker)));
    EXPECT_EQ(TypeRegistry::Find("TestBlock")->kind, TypeRegistry::Kind::Component);
    EXPECT_EQ(TypeRegistry::Find("TestSettings")->kind, TypeRegistry::Kind::Asset);
    // A prefix shared by every registered test name finds nothing: names are compared whole.
    EXPECT_EQ(TypeRegistry::Find("Test"), nullptr);
    EXPECT_EQ(TypeRegistry::Find(""), nullptr);
}

// A clone's map of original to copy: every pair answers, before sealing and after it, in
// whatever order the originals lie in memory; anything else maps to itself.
TEST_F(ContentTest, CloneMapAnswersEveryPairAndLeavesOutsidersAlone) {
    std::vector<SceneObject*> originals, clones;
    std::vector<std::unique_ptr<Other>> parts, copies;
    for (int i = 0; i < 40; ++i) {
        originals.push_back(SceneObject::Create("o" + std::to_string(i)));
        clones.push_back(SceneObject::Create("c" + std::to_string(i)));
        parts.push_back(std::make_unique<Other>());
        copies.push_back(std::make_unique<Other>());
    }
    SceneObject* outsider = SceneObject::Create("outsider");
    const Other stranger;
    CloneMap map;
    // Added from both ends inwards, so neither the order of adding nor of the addresses is sorted.
    for (int i = 0; i < 20; ++i)
        for (int k : {i, 39 - i}) {
            // With i running from 0 to 19, k takes 0 and 39, then 1 and 38, up to 19 and 20, so
            // each of the 40 pairs is added exactly once.
            map.Add(originals[k], clones[k]);
            map.Add(parts[k].get(), copies[k].get());
        }
    // The same checks run twice on one map. Seal is called at the start of the second pass, after
    // all pairs have been added, and must not change any answer.
    for (bool sealed : {false, true}) {
        SCOPED_TRACE(sealed ? "sealed" : "not sealed");
        if (sealed) map.Seal();
        for (int k = 0; k < 40; ++k) {
            EXPECT_EQ(map.Map(originals[k]), clones[k]);
            EXPECT_EQ(map.Map(static_cast<Component*>(parts[k].get())), copies[k].get());
            EXPECT_EQ(map.Find(static_cast<const Component*>(copies[k].get())), nullptr);  // a clone is no original
        }
        // Map and Find differ for an object outside the clone: Map gives the object back, so a
        // reference to it survives cloning, while Find gives null, which tells the caller that it
        // was not part of the clone.
        EXPECT_EQ(map.Map(outsider), outsider);
        EXPECT_EQ(map.Find(static_cast<const SceneObject*>(outsider)), nullptr);
        EXPECT_EQ(map.Find(static_cast<const Component*>(&stranger)), nullptr);
    }
    EXPECT_EQ(CloneMap{}.Find(static_cast<const SceneObject*>(outsider)), nullptr);
}

// ---------------------------------------------------------------- templates and clones

TEST_F(ContentTest, TemplateReferencesPointIntoEachOwnCopy) {
    Write("Props/Crate", kTwoPartTemplate);
    auto tmpl = Resources::LoadTemplate("Props/Crate");
    ASSERT_TRUE(tmpl);
    // A snapshot of the template's tree as text. It is compared again after both copies are made,
    // to show that instantiating and resolving references write nothing into the shared template.
    const std::string before = tmpl->Root().ToJson();
    EXPECT_EQ(Resources::LoadTemplate("Props/Crate"), tmpl);  // cached

    SceneObject* a = Instantiate(*tmpl);
    // The first copy keeps the position from the file, (1, 2, 3); the position passed here
    // replaces it, so this copy stands at (5, 0, 0).
    SceneObject* b = Instantiate(*tmpl, Vector3{5, 0, 0}, Quaternion::Identity());
    ASSERT_TRUE(a && b);
    for (SceneObject* root : {a, b}) {
        auto* block = root->GetComponent<Block>();
        ASSERT_NE(block, nullptr);
        Transform* lid = root->GetTransform().Find("Lid");
        ASSERT_NE(lid, nullptr);
        EXPECT_EQ(block->health, 7);
        // The target is compared with the Lid under this very root. A reference left pointing at
        // the template, or at the other copy's Lid, would fail on one of the two rounds.
        EXPECT_EQ(block->target.Get(), &lid->GetSceneObject());
        EXPECT_EQ(block->other.Get(), lid->GetSceneObject().GetComponent<Other>());
        ASSERT_EQ(block->items.size(), 1u);
        EXPECT_EQ(block->items[0].link.Get(), &lid->GetSceneObject());
        EXPECT_EQ(root->Name(), "Crate(Clone)");
    }
    EXPECT_EQ(a->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(b->GetTransform().Position(), (Vector3{5, 0, 0}));
    EXPECT_EQ(tmpl->Root().ToJson(), before);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Loading checked the tree in a private runtime: nothing woke in this one before Instantiate.
    EXPECT_EQ(calls, (std::vector<std::string>{"Lid.Other.Awake", "Lid.Other.OnEnable", "Crate(Clone).Block.Awake",
                                               "Crate(Clone).Block.OnEnable", "Lid.Other.Awake", "Lid.Other.OnEnable",
                                               "Crate(Clone).Block.Awake", "Crate(Clone).Block.OnEnable"}));
}

// The original is built with one of everything that cloning has to decide on: references inward
// and outward, an inactive child, a disabled component, two components of one class and a
// component that is not registered.
TEST_F(ContentTest, CloningLiveTreeRemapsInnerReferencesAndKeepsOuterOnes) {
    SceneObject* outside = SceneObject::Create("Outside");
    Other* outsideOther = outside->AddComponent<Other>();
    SceneObject* root = SceneObject::Create("Root");
    root->SetTag("Crate");
    root->SetLayer(3);
    root->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("Child", &root->GetTransform());
    child->SetActive(false);
    auto* other = child->AddComponent<Other>();
    other->value = 9;
    auto* block = root->AddComponent<Block>();
    block->health = 5;
    block->label = "crate";
    block->ids = {4, 5};
    block->target = child;
    block->other = other;
    // One element links inside the tree and one outside it, so a single list must come out with
    // the first link remapped to the copied child and the second unchanged.
    block->items = {Item{1, "in", child}, Item{2, "out", outside}};
    block->SetLevel(30);
    block->SetEnabled(false);
    // Placed between the two Blocks: skipping it must not stop the copying of the component after
    // it.
    root->AddComponent<Unregistered>();
    auto* second = root->AddComponent<Block>();
    second->other = outsideOther;

    // Cloning a component copies its whole object with the children and returns the counterpart of
    // the component passed in, here the first Block and not the second.
    Block* cloneBlock = Instantiate(block);
    ASSERT_NE(cloneBlock, nullptr);
    SceneObject* clone = &cloneBlock->GetSceneObject();
    EXPECT_NE(clone, root);
    EXPECT_EQ(clone->Name(), "Root(Clone)");
    EXPECT_EQ(clone->Tag(), "Crate");
    EXPECT_EQ(clone->Layer(), 3);
    EXPECT_EQ(clone->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    SceneObject* cloneChild = &clone->GetTransform().GetChild(0)->GetSceneObject();
    EXPECT_FALSE(cloneChild->ActiveSelf());
    EXPECT_EQ(cloneChild->GetComponent<Other>()->value, 9);

    EXPECT_FALSE(cloneBlock->Enabled());
    EXPECT_EQ(cloneBlock->health, 5);
    EXPECT_EQ(cloneBlock->label, "crate");
    EXPECT_EQ(cloneBlock->ids, (std::vector<int>{4, 5}));
    EXPECT_EQ(cloneBlock->Level(), 30);
    EXPECT_EQ(cloneBlock->levelSets, 1);  // copied through the property's setter
    EXPECT_EQ(cloneBlock->target.Get(), cloneChild);
    EXPECT_EQ(cloneBlock->other.Get(), cloneChild->GetComponent<Other>());
    EXPECT_EQ(cloneBlock->items[0].link.Get(), cloneChild);
    EXPECT_EQ(cloneBlock->items[1].link.Get(), outside);
    // Index 1 is the copy of the second Block, so components of one class keep their order. Its
    // reference leads outside the cloned tree and stays on the original Other.
    EXPECT_EQ(clone->GetComponents<Block>().at(1)->other.Get(), outsideOther);
    // The original is untouched.
    EXPECT_EQ(block->target.Get(), child);
    EXPECT_EQ(block->other.Get(), other);

    // The class is not in the registry, so no copy of it can be made. The clone goes ahead without
    // that component, and the error names the class.
    EXPECT_EQ(clone->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(LoggedError("Unregistered"));
}

TEST_F(ContentTest, CloneOfInactiveObjectWakesOnlyWhenActivated) {
    SceneObject* root = SceneObject::Create("Sleeper");
    root->AddComponent<Block>();
    root->AddComponent<Other>();
    root->SetActive(false);
    // Drops what the original recorded while it was still active, so that what follows concerns
    // the clone alone.
    calls.clear();

    SceneObject* clone = Instantiate(root);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(calls.empty());
    // Passing frames must not wake an inactive clone either; the activation below is what does it.
    runtime.RunFrames(2);
    EXPECT_TRUE(calls.empty());

    clone->SetActive(true);
    // One batch in execution order: Other (-5) before Block (0), though Block comes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"Sleeper(Clone).Other.Awake", "Sleeper(Clone).Other.OnEnable",
                                               "Sleeper(Clone).Block.Awake", "Sleeper(Clone).Block.OnEnable"}));
}

TEST_F(ContentTest, InstantiateUnderParentKeepsLocalOrWorldPlacement) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    SceneObject* original = SceneObject::Create("Thing");
    original->GetTransform().SetPosition({1, 0, 0});

    // By default the local position is kept: 1 under a parent at 10 gives a world position of 11.
    // With true, the world position stays 1 and the local one is worked out from it.
    SceneObject* local = Instantiate(original, &parent->GetTransform());
    SceneObject* world = Instantiate(original, &parent->GetTransform(), true);
    EXPECT_EQ(local->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(local->GetTransform().Position(), (Vector3{11, 0, 0}));
    EXPECT_EQ(world->GetTransform().Position(), (Vector3{1, 0, 0}));
}

// ---------------------------------------------------------------- data assets

TEST_F(ContentTest, DataAssetLoadsByPathAndKeepsDefaultsForAbsentFields) {
    Write("Kestrune/GameSettings", R"({"kind":"asset","type":"TestSettings","fields":{"lives":5,"title":"Duel"}})");
    auto settings = Resources::Load<Settings>("Kestrune/GameSettings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->lives, 5);
    EXPECT_EQ(settings->title, "Duel");
    // speed and levels are absent from the file, so they hold the class's initial values. The
    // asset's name comes from the last part of its path.
    EXPECT_EQ(settings->speed, 1.5f);
    EXPECT_EQ(settings->levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(settings->Name(), "GameSettings");
    EXPECT_EQ(settings->Path(), "Kestrune/GameSettings");
    EXPECT_EQ(Resources::Load<Settings>("Kestrune/GameSettings"), settings);
    EXPECT_TRUE(Resources::Exists("Kestrune/GameSettings"));
    EXPECT_FALSE(Resources::Exists("Kestrune/Nothing"));

    // The path has already been loaded as a Settings, so this shows that the class is checked on a
    // later load too. The caller gets null and a logged error, not a pointer of the wrong type.
    EXPECT_EQ(Resources::Load<OtherAsset>("Kestrune/GameSettings"), nullptr);
    EXPECT_TRUE(LoggedError("Kestrune/GameSettings.json: the asset is a TestSettings, not a TestOtherAsset"));
}

TEST_F(ContentTest, ComponentFieldReferencesAnAssetByPath) {
    Write("Kestrune/GameSettings", R"({"kind":"asset","type":"TestSettings","fields":{"lives":8}})");
    Write("Props/Rock", R"({"kind":"template","root":{"name":"Rock","components":[
        {"type":"TestBlock","fields":{"settings":"Kestrune/GameSettings","kind":"Glass","plain":2}}]}})");
    auto tmpl = Resources::LoadTemplate("Props/Rock");
    ASSERT_TRUE(tmpl);
    auto* block = Instantiate(*tmpl)->GetComponent<Block>();
    ASSERT_TRUE(block->settings);
    EXPECT_EQ(block->settings->lives, 8);
    // Equal pointers: the component shares the cached asset and has no copy of its own, so a
    // change made through one holder is seen by the others.
    EXPECT_EQ(block->settings, Resources::Load<Settings>("Kestrune/GameSettings"));
    EXPECT_EQ(block->kind, Kind::Glass);
    EXPECT_EQ(block->plain, Plain::C);
}

// A needs B and B needs A, so A comes up again while it is still being loaded. That must be
// recognised and reported; following the reference would never end.
TEST_F(ContentTest, AssetThatRefersBackToItselfFailsWithoutRecursion) {
    Write("Loop/A", R"({"kind":"asset","type":"TestLoopAsset","fields":{"next":"Loop/B"}})");
    Write("Loop/B", R"({"kind":"asset","type":"TestLoopAsset","fields":{"next":"Loop/A"}})");
    Write("Loop/C", R"({"kind":"asset","type":"TestLoopAsset","fields":{"next":"Loop/D"}})");
    Write("Loop/D", R"({"kind":"asset","type":"TestLoopAsset"})");
    EXPECT_EQ(Resources::Load<LoopAsset>("Loop/A"), nullptr);
    const std::string root = _root.string();
    // Each load puts its own file and field in front of the error from the load it started, so the
    // message reads as the route A, B, A.
    EXPECT_TRUE(LoggedError(root + "/Loop/A.json: fields.next: " + root + "/Loop/B.json: fields.next: " + root +
                            "/Loop/A.json: the asset refers back to itself"));
    // The counterpart without a cycle: same class and same kind of reference, but D has no next,
    // so the chain ends and both load.
    auto c = Resources::Load<LoopAsset>("Loop/C");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->next, Resources::Load<LoopAsset>("Loop/D"));
}

// ---------------------------------------------------------------- error texts

struct ErrorCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and consist
    // of characters that GoogleTest accepts in names.
    const char* name;
    const char* text;     // written to assets/Bad/File.json; nullptr: no file
    const char* load;     // path handed to Resources ("Bad/File" when null)
    // Chooses LoadTemplate over Load<Settings>. The two expect different kinds of file, so the
    // same text can succeed with one and fail with the other.
    bool asTemplate;
    const char* expected; // part of the logged error
};

// Each case is a separate test with its own SetUp, and so its own empty folder. That is why they
// can all write to the same Bad/File.
class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ContentErrorTest, FailsCleanlyWithFileAndFieldPath) {
    const ErrorCase& c = GetParam();
    if (c.text) Write("Bad/File", c.text);
    const std::string path = c.load ? c.load : "Bad/File";
    const bool loaded = c.asTemplate ? Resources::LoadTemplate(path) != nullptr : Resources::Load<Settings>(path) != nullptr;
    EXPECT_FALSE(loaded);
    // On a mismatch the last logged message is printed, which is usually the text the expectation
    // should be compared with.
    EXPECT_TRUE(LoggedError(c.expected)) << (log.Entries().empty() ? std::string("(nothing logged)") : log.Entries().back().message);
    EXPECT_TRUE(calls.empty());  // a failed template never woke anything
}

// Expected texts leave out the temporary root, which differs from test to test. Indexes in field
// paths start at 0: in DanglingRef the empty first child makes the failing one children[1]. In
// Malformed the text is 16 characters long, so the error is at column 17, where the next key
// should begin. Cases without a text have no file, so the refused paths must fail on the path
// alone, with a message other than "file not found".
const ErrorCase kErrorCases[] = {
    {"UnknownField", R"({"kind":"asset","type":"TestSettings","fields":{"livez":1}})", nullptr, false,
     "Bad/File.json: fields.livez: unknown field"},
    {"WrongType", R"({"kind":"asset","type":"TestSettings","fields":{"lives":"three"}})", nullptr, false,
     "Bad/File.json: fields.lives: expected a number"},
    {"WrongElementType", R"({"kind":"asset","type":"TestSettings","fields":{"levels":[1,true]}})", nullptr, false,
     "Bad/File.json: fields.levels[1]: expected a number"},
    {"NotWhole", R"({"kind":"asset","type":"TestSettings","fields":{"lives":1.5}})", nullptr, false,
     "fields.lives: expected a whole number"},
    {"MissingFile", nullptr, "Bad/Nowhere", false, "Bad/Nowhere.json: file not found"},
    {"MissingTemplate", nullptr, "Bad/Nowhere", true, "Bad/Nowhere.json: file not found"},
    {"Malformed", R"({"kind":"asset",)", nullptr, false, "Bad/File.json: line 1, column 17"},
    {"WrongKind", R"({"kind":"template","root":{}})", nullptr, false, "kind: the file is a \"template\", not a \"asset\""},
    {"UnknownAssetType", R"({"kind":"asset","type":"Nope"})", nullptr, false, "type: unknown asset type 'Nope'"},
    {"ParentEscape", nullptr, "../secret", false, "Resources: path '../secret'"},
    {"InnerEscape", nullptr, "UI/../../etc/passwd", true, "Resources: path 'UI/../../etc/passwd'"},
    {"Absolute", nullptr, "/etc/passwd", false, "Resources: path '/etc/passwd'"},
    {"DanglingRef",
     R"({"kind":"template","root":{"name":"R","children":[{},{"components":[{"type":"TestBlock","fields":{"target":{"ref":"ghost"}}}]}]}})",
     nullptr, true, "Bad/File.json: root.children[1].components[0].fields.target: dangling reference 'ghost'"},
    {"RefToWrongComponent",
     R"({"kind":"template","root":{"id":"r","components":[{"type":"TestBlock","fields":{"other":{"ref":"r","component":"TestBlock"}}}]}})",
     nullptr, true, "fields.other: the referenced component is not of the field's type"},
    {"UnknownComponent", R"({"kind":"template","root":{"components":[{"type":"Missing"}]}})", nullptr, true,
     "root.components[0].type: unknown component type 'Missing'"},
    {"FieldOnTablelessComponent", R"({"kind":"template","root":{"components":[{"type":"TestMarker","fields":{"x":1}}]}})",
     nullptr, true, "root.components[0].fields.x: unknown field"},
    {"WrongTypeInTemplate",
     R"({"kind":"template","root":{"children":[{"components":[{"type":"TestBlock","fields":{"health":"x"}}]}]}})", nullptr,
     true, "Bad/File.json: root.children[0].components[0].fields.health: expected a number"},
    {"DuplicateId", R"({"kind":"template","root":{"id":"a","children":[{"id":"a"}]}})", nullptr, true,
     "root.children[0].id: duplicate id 'a'"},
    {"BadVector", R"({"kind":"template","root":{"position":[1,2]}})", nullptr, true,
     "root.position: expected an array of 3 numbers"},
    {"MissingAssetField",
     R"({"kind":"template","root":{"components":[{"type":"TestBlock","fields":{"settings":"../up"}}]}})", nullptr, true,
     "root.components[0].fields.settings: Resources: path '../up'"},
};

// Errors name the file under the folder really in use, and the real reason it cannot be read.
TEST_F(ContentTest, ReadErrorsNameTheRealFileAndTheRealReason) {
    // The steps below put different things at this one path: nothing, a folder, an unreadable file
    // and an oversized one. Each must give its own message, so a failed load must not be
    // remembered as the answer for the next.
    const std::string file = (_root / "Bad/File.json").string();
    EXPECT_EQ(Resources::Load<Settings>("Bad/File"), nullptr);
    EXPECT_TRUE(LoggedError(file + ": file not found"));
    std::filesystem::create_directories(_root / "Bad/File.json");
    EXPECT_EQ(Resources::LoadTemplate("Bad/File"), nullptr);
    EXPECT_TRUE(LoggedError(file + ": is a folder, not a file"));
    std::filesystem::remove(_root / "Bad/File.json");
    Write("Bad/File", R"({"kind":"asset","type":"TestSettings"})");
    std::filesystem::permissions(_root / "Bad/File.json", std::filesystem::perms::none);
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        EXPECT_EQ(Resources::Load<Settings>("Bad/File"), nullptr);
        EXPECT_TRUE(LoggedError(file + ": cannot open: Permission denied"));
    }
    // Deleting needs rights on the folder, not on the file, so this works although the file itself
    // has no permissions left.
    std::filesystem::remove(_root / "Bad/File.json");
    { std::ofstream(_root / "Bad/File.json"); }
    // Growing the file sets its size without composing that much text. One byte past the limit is
    // the smallest size that must be refused.
    std::filesystem::resize_file(_root / "Bad/File.json", Resources::MaxFileBytes + 1);
    EXPECT_EQ(Resources::Load<Settings>("Bad/File"), nullptr);
    EXPECT_TRUE(LoggedError(file + ": the file is " + std::to_string(Resources::MaxFileBytes + 1) +
                            " bytes, more than the limit of " + std::to_string(Resources::MaxFileBytes)));
}

// Makes one test per table row and names it after the row, so a failing case can be found and run
// by name.
INSTANTIATE_TEST_SUITE_P(Cases, ContentErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- scenes

TEST_F(ContentTest, AdditiveSceneLoadFromFileHoldsThenWakesInExecutionOrder) {
    Write("Scenes/Level1", R"({"kind":"scene","name":"Level1","objects":[
        {"name":"Field","components":[{"type":"TestBlock","fields":{"target":{"ref":"b"}}}]},
        {"id":"b","name":"Spawner","components":[{"type":"TestOther"}]}]})");
    // Connects SceneManager to the resource folder: from here on the scene name "Level1" stands
    // for Scenes/Level1.json.
    Resources::InstallSceneBuilder();
    EXPECT_TRUE(SceneManager::SceneExists("Level1"));
    EXPECT_FALSE(SceneManager::SceneExists("Level2"));
    EXPECT_FALSE(SceneManager::SceneExists("../Level1"));

    auto op = SceneManager::LoadSceneAsync("Level1", LoadSceneMode::Additive);
    // Holds the scene back after loading. Progress reaches 0.5 after one frame and then stays at
    // 0.9, with IsDone false and no component awake, for as long as activation is not allowed.
    op->SetAllowSceneActivation(false);
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(op->Progress(), 0.5f);
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(calls.empty());

    // One more frame is enough to finish. Spawner wakes before Field, though it comes second in
    // the file, because Other's execution order is lower than Block's.
    op->SetAllowSceneActivation(true);
    runtime.RunFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    Scene* scene = SceneManager::GetSceneByName("Level1");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->RootCount(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Spawner.Other.Awake", "Spawner.Other.OnEnable", "Field.Block.Awake",
                                               "Field.Block.OnEnable"}));
    auto* block = scene->RootObjects()[0]->GetComponent<Block>();
    // The first object refers to the second by id, so references between separate root objects of
    // a scene are resolved as well, including forward ones.
    EXPECT_EQ(block->target.Get(), scene->RootObjects()[1]);
    EXPECT_NE(SceneManager::GetActiveScene(), scene);  // additive: the active scene stays
}

TEST_F(ContentTest, BrokenSceneFileFailsTheLoadWithItsError) {
    // "health" is given a list where a number belongs, deep enough in the file that the error must
    // carry the full path of indexes.
    Write("Scenes/Broken", R"({"kind":"scene","name":"Broken","objects":[{"components":[{"type":"TestBlock","fields":{"health":[]}}]}]})");
    Resources::InstallSceneBuilder();
    auto op = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    runtime.RunFrames(3);
    // A failed load still ends: both IsDone and Failed are true, so code that waits for IsDone
    // does not wait forever and has to look at Failed as well. No scene is left behind under the
    // name.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(SceneManager::GetSceneByName("Broken"), nullptr);
    EXPECT_TRUE(LoggedError("Scenes/Broken.json: objects[0].components[0].fields.health: expected a number"));
    EXPECT_TRUE(calls.empty());
}

// Uses the project's real assets folder, so it does without the fixture and its temporary root and
// creates its own Runtime.
TEST(ContentFiles, StartSceneFileIsASceneDocument) {
    // Its objects belong to higher layers, so only the document itself is checked here.
    Runtime runtime;
    Resources::SetRoot(SCORVALE_ASSETS_DIR);
    Resources::InstallSceneBuilder();
    EXPECT_TRUE(SceneManager::SceneExists("Start"));
    std::ifstream in(std::filesystem::path(SCORVALE_ASSETS_DIR) / "Scenes" / "Start.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto doc = DataValue::Parse(text, error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->Find("kind")->AsString(), "scene");
    EXPECT_EQ(doc->Find("name")->AsString(), "Start");
    // The root is static and outlives this test, so it is put back to the value that TearDown also
    // restores.
    Resources::SetRoot("assets");
}

// ---------------------------------------------------------------- round trips

TEST_F(ContentTest, FieldsRoundTripThroughDataValueBitExact) {
    // A Block on its own, without a scene object: writing and reading fields needs just the
    // instance and its table. target, other and settings keep their initial values.
    Block source;
    source.health = -42;
    source.speed = 0.1f;
    source.weight = 1.0 / 3.0;
    source.solid = false;
    // The magnitude of this number does not fit a positive int64, so reading the digits first and
    // negating afterwards would overflow.
    source.big = std::numeric_limits<std::int64_t>::min();
    // Holds characters that JSON must escape (quote, backslash, line break, tab and the control
    // character 1) along with a two-byte UTF-8 character.
    source.label = "quote \" slash \\ line\n tab\t \xC3\xA9 \x01";
    // A very small number and a negative zero, whose sign a comparison with == would not miss if
    // it were lost.
    source.size = {1e-30f, -0.0f};
    source.offset = {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), 3.14159265f};
    // JSON has no number for infinity, so it needs a written form of its own that reads back.
    // 16777217 is one more than a float can hold exactly there and is rounded to 16777216 before
    // the test begins.
    source.extra = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 16777217.0f, 0.3f};
    source.turn = Quaternion::Euler(10, 20, 30);
    source.tint = {0.2f, 0.4f, 0.6f, 0.8f};
    source.area = {1.1f, 2.2f, 3.3f, 4.4f};
    source.ids = {1, -2, 2147483647};
    // NaN has no JSON number either. It is checked below with isnan, which asks for a NaN but not
    // for the same bits.
    source.weights = {std::nanf(""), 7.0f};
    source.kind = Kind::Steel;  // no name: written as a number
    source.plain = Plain::B;
    source.items = {Item{3, "x", {}}, Item{}};
    source.SetLevel(2);
    const std::string clamped = R"({"level":500})";

    const std::string text = FieldTable<Block>::Get().Write(source).ToJson(true);
    std::string error;
    auto parsed = DataValue::Parse(text, error);
    ASSERT_TRUE(parsed) << error;
    Block copy;
    FieldReader reader;
    ASSERT_TRUE(FieldTable<Block>::Get().Read(copy, *parsed, reader)) << reader.Error();

    EXPECT_EQ(copy.health, -42);
    EXPECT_TRUE(SameBits(copy.speed, source.speed));
    EXPECT_EQ(copy.weight, source.weight);
    EXPECT_FALSE(copy.solid);
    EXPECT_EQ(copy.big, source.big);
    EXPECT_EQ(copy.label, source.label);
    const float* a = &source.size.x;
    const float* b = &copy.size.x;
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(SameBits(a[i], b[i])) << i;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameBits((&source.offset.x)[i], (&copy.offset.x)[i])) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(SameBits((&source.extra.x)[i], (&copy.extra.x)[i])) << i;
        EXPECT_TRUE(SameBits((&source.turn.x)[i], (&copy.turn.x)[i])) << i;
        EXPECT_TRUE(SameBits((&source.tint.r)[i], (&copy.tint.r)[i])) << i;
        EXPECT_TRUE(SameBits((&source.area.x)[i], (&copy.area.x)[i])) << i;
    }
    EXPECT_EQ(copy.ids, source.ids);
    ASSERT_EQ(copy.weights.size(), 2u);
    EXPECT_TRUE(std::isnan(copy.weights[0]));
    EXPECT_EQ(copy.kind, Kind::Steel);
    EXPECT_EQ(copy.plain, Plain::B);
    ASSERT_EQ(copy.items.size(), 2u);
    EXPECT_EQ(copy.items[0].count, 3);
    EXPECT_EQ(copy.items[0].tag, "x");
    EXPECT_EQ(copy.Level(), 2);
    // Reading called the setter once. Had _level been filled in directly, the count would still be
    // 0.
    EXPECT_EQ(copy.levelSets, 1);

    // A written text reads back to the same text.
    EXPECT_EQ(FieldTable<Block>::Get().Write(copy).ToJson(true), text);
    // Short forms where the value allows it.
    EXPECT_NE(text.find("\"speed\": 0.1,"), std::string::npos) << text;
    // The comma belongs to the search: it shows that the number ends there, with no further
    // digits.
    EXPECT_NE(text.find("\"kind\": 2,"), std::string::npos);
    // A property is read through its setter.
    auto over = DataValue::Parse(clamped, error);
    // The text holds just "level", and copy is already filled. The setter receives 500 and stores
    // 100.
    ASSERT_TRUE(FieldTable<Block>::Get().Read(copy, *over, reader));
    EXPECT_EQ(copy.Level(), 100);
}

// No engine base class and no registration: a DescribeFields is all that JsonUtility needs to
// handle a record, and records can be nested in lists.
struct Timer {
    bool isActive = false;
    std::string name;
    double startTime = 0;
    static void DescribeFields(FieldTable<Timer>& t) {
        t.Field("isActive", &Timer::isActive).Field("name", &Timer::name).Field("startTime", &Timer::startTime);
    }
};
struct Timers {
    std::vector<Timer> timers;
    static void DescribeFields(FieldTable<Timers>& t) { t.Field("timers", &Timers::timers); }
};

TEST(JsonUtilityTest, PlainRecordsWriteCompactInTableOrderAndReadLeniently) {
    Timers t;
    t.timers.push_back({true, "daily", 12.5});
    EXPECT_EQ(JsonUtility::ToJson(t), R"({"timers":[{"isActive":true,"name":"daily","startTime":12.5}]})");

    // Unknown keys such as "future" and "version" are ignored here, whereas in asset and template
    // files an unknown field is an error. Absent fields keep their initial values.
    auto back = JsonUtility::FromJson<Timers>(R"({"timers":[{"name":"x","future":1}],"version":2})");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->timers.size(), 1u);
    EXPECT_EQ(back->timers[0].name, "x");
    EXPECT_FALSE(back->timers[0].isActive);

    std::string error;
    // Lenient stops at unknown keys: a value of the wrong type still fails. The path starts at the
    // record itself, with no file name or "fields." in front.
    EXPECT_FALSE(JsonUtility::FromJson<Timers>(R"({"timers":[{"name":3}]})", &error));
    EXPECT_EQ(error, "timers[0].name: expected a string");
    EXPECT_FALSE(JsonUtility::FromJson<Timers>("{", &error));
}

TEST(DataValueTest, ParsesStrictJsonAndKeepsKeyOrder) {
    std::string error;
    auto v = DataValue::Parse(R"( {"b":1,"a":[true,null,-0.5,1e2,"\u00e9\ud83d\ude00"],"c":{}} )", error);
    ASSERT_TRUE(v) << error;
    EXPECT_EQ(v->ToJson(), R"({"b":1,"a":[true,null,-0.5,100.0,"é😀"],"c":{}})");
    EXPECT_TRUE((*v->Find("a"))[3].IsDouble());
    EXPECT_TRUE(v->Find("b")->IsInt());

    // Each text breaks one rule, among them a trailing comma, a leading zero, a lone surrogate, a
    // repeated key, text after the value, a raw tab inside a string and a number too large for a
    // double.
    for (const char* bad : {"", "{", "[1,]", "{\"a\":1,}", "01", "1.", "\"\\ud800\"", "{\"a\":1,\"a\":2}", "nul",
                            "[1] 2", "\"tab\there\"", "1e999"}) {
        EXPECT_FALSE(DataValue::Parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // Nothing is closed here either, but the depth must be the reported reason: the parser has to
    // stop at its nesting limit before it reaches the end of the text.
    const std::string deep(10000, '[');
    EXPECT_FALSE(DataValue::Parse(deep, error));
    EXPECT_NE(error.find("nesting too deep"), std::string::npos);
}

// Large objects keep their order and their duplicate check (which no longer searches every key).
TEST(DataValueTest, LargeObjectsKeepOrderAndStillRefuseADuplicateKey) {
    std::string text = "{";
    // The closing brace is left off, so the same text can be finished properly or with one more
    // key. The first key goes in without a comma.
    for (int i = 0; i < 5000; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    std::string error;
    auto v = DataValue::Parse(text + "}", error);
    ASSERT_TRUE(v) << error;
    ASSERT_EQ(v->Size(), 5000u);
    // Position 4321 holds k4321 only if members stay in the order of the text; sorting the keys as
    // strings would put k10 before k2.
    EXPECT_EQ(v->Members()[4321].first, "k4321");
    EXPECT_EQ(v->Find("k4999")->AsInt(), 4999);
    // The repeated key is taken from near the start, from directly before the repeat and from the
    // very first place, so the check must cover the whole object.
    for (const char* duplicate : {",\"k17\":0}", ",\"k4999\":0}", ",\"k0\":0}"}) {
        EXPECT_FALSE(DataValue::Parse(text + duplicate, error)) << duplicate;
        EXPECT_NE(error.find("duplicate key"), std::string::npos) << error;
    }
}

TEST(DataValueTest, TextsPastTheCapsAreRefusedWithTheReason) {
    std::string error;
    // One byte past the limit. The text is all blanks, so the message about the limit shows that
    // the size was the reason and not the missing value.
    const std::string big(DataValue::MaxTextBytes + 1, ' ');
    EXPECT_FALSE(DataValue::Parse(big, error));
    EXPECT_NE(error.find("more than the limit of " + std::to_string(DataValue::MaxTextBytes)), std::string::npos) << error;
    // Keys count as values: 1 object, 2 keys, 2 numbers.
    EXPECT_TRUE(DataValue::Parse(R"({"a":1,"b":[]})", error, 5)) << error;
    // The list counts as a value and so does its element: the object, two keys, the 1, the list
    // and the 0 make six, one more than allowed. With the list empty the total is exactly five,
    // which still passes.
    EXPECT_FALSE(DataValue::Parse(R"({"a":1,"b":[0]})", error, 5));
    EXPECT_NE(error.find("more values than the limit of 5"), std::string::npos) << error;
}

}  // namespace
