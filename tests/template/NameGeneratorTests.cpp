/*
 * Checks how names are drawn from JSON lists and how the loader builds its generator from asset
 * files. The first group passes lists straight to a generator; the second goes through the static
 * loader, which serves a names-only generator until the full one is requested. The loader caches
 * its result and both resource root and random source are global, so the fixtures reset them
 * around the tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "framework/json/HoxJSON.h"
#include "framework/json/HoxJSONBinary.h"
#include "framework/math/HoxRandom.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/content/TypeRegistry.h"
#include "platform/math/Random.h"
#include "platform/text/CaptureSink.h"
#include "template/NameData.h"
#include "template/NameGeneratorLoader.h"

using namespace Kestrune;
using Hoxmire::HoxJSONNode;

namespace {

// Wraps plain strings in a JSON array node. Empty input gives an empty array, which is not the
// same case as a null node.
HoxJSONNode List(const std::vector<std::string>& names) {
    HoxJSONNode list = HoxJSONNode::Make<Hoxmire::HoxJSONArray>();
    for (const std::string& name : names) list->Add(HoxJSONNode::Make<Hoxmire::HoxJSONData>(name));
    return list;
}

class NameGeneratorDraws : public ::testing::Test {
protected:
    void TearDown() override { Hoxmire::HoxRandom::SetSource(nullptr); }
};

}  // namespace

TEST_F(NameGeneratorDraws, PicksByTheRangeRuleAndEmptyListsGiveEmptyText) {
    // Apart from the one good list, this covers three ways to have no names: a null node, a node
    // that is not an array, and an empty array.
    const NameGenerator one(List({"Solo"}), nullptr, HoxJSONNode::Make<Hoxmire::HoxJSONData>("x"), List({}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetName(), "Solo");
    EXPECT_EQ(one.GetFirstName(), "");
    EXPECT_EQ(one.GetMiddleName(), "");  // not an array
    EXPECT_EQ(one.GetPlace(), "");

    const NameGenerator three(List({"First", "Middle", "Last"}), nullptr, nullptr, nullptr);
    int checked = 0;
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        // Draws the value that the generator, seeded alike below, will use for its pick.
        Engine::Random probe(seed);
        const float value = probe.Value();
        // The end items get a quarter of the range each, as when value * 2 is rounded to the
        // nearest index: 0.2 gives 0.4 and First, 0.8 gives 1.6 and Last. Values in the middle
        // half are skipped.
        if (value > 0.25f && value < 0.75f) continue;
        Engine::Random source(seed);
        Hoxmire::HoxRandom::SetSource(&source);
        EXPECT_EQ(three.GetName(), value < 0.25f ? "First" : "Last") << value;
        ++checked;
    }
    // Guards against a loop that skips nearly everything and so proves nothing; about half of the
    // 199 seeds should count.
    EXPECT_GT(checked, 20);
}

class NameGeneratorLoading : public ::testing::Test {
protected:
    void SetUp() override {
        _root = Engine::Resources::Root();
        // The type name in NameData.json has to be registered before the loader can turn that
        // asset into an object.
        Engine::TypeRegistry::RegisterAsset<NameData>("NameData");
        // The loader keeps its generator between calls, so without this a test could get lists
        // read from another root.
        NameGeneratorLoader::Reset();
    }
    void TearDown() override {
        NameGeneratorLoader::Reset();
        // Back to the content folder the next test expects, not the shipped one.
        Engine::Resources::SetRoot(_root);
        Hoxmire::HoxRandom::SetSource(nullptr);
    }
    std::filesystem::path _root;
};

TEST_F(NameGeneratorLoading, ShippedListsLoadLiteThenFull) {
    Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
    Engine::CaptureSink log;
    const auto lite = NameGeneratorLoader::GetLite();
    EXPECT_FALSE(NameGeneratorLoader::IsFull());
    EXPECT_GE(lite->NameCount(), 1000 / 2);
    EXPECT_NE(lite->GetName(), "");
    EXPECT_EQ(lite->GetPlace(), "");
    // The same object comes back, so the lists are not read again.
    EXPECT_EQ(NameGeneratorLoader::GetLite(), lite);

    const auto full = NameGeneratorLoader::GetFull();
    EXPECT_NE(full, lite);
    EXPECT_TRUE(NameGeneratorLoader::IsFull());
    EXPECT_NE(full->GetFirstName(), "");
    EXPECT_NE(full->GetMiddleName(), "");
    EXPECT_NE(full->GetPlace(), "");
    // Once the full generator exists it also answers lite requests; there is no way back except
    // Reset.
    EXPECT_EQ(NameGeneratorLoader::GetLite(), full);
    EXPECT_EQ(NameGeneratorLoader::GetFull(), full);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(NameGeneratorLoading, ShippedNamesAreDistinctPlainTextsAndDrawTheSameUnderASeed) {
    Engine::Resources::SetRoot(SCORVALE_ASSETS_DIR);
    std::string error;
    const auto asset = Engine::TextAsset::Load("Kestrune/Names/Names", error);
    ASSERT_NE(asset, nullptr) << error;
    const HoxJSONNode names = Hoxmire::HoxJSON::LoadFromAsStream(*asset)["content"]["names"];
    // Has to stop the test on failure, since the loop below dereferences the array.
    ASSERT_NE(names.Array(), nullptr);
    std::set<std::string> seen;
    for (const HoxJSONNode& name : names.Array()->Items()) {
        EXPECT_FALSE(name->Value().empty());
        EXPECT_LE(name->Value().size(), 14u) << name->Value();  // fits a leaderboard row
        // The insertion reports false for a name already in the set, so a duplicate fails here.
        EXPECT_TRUE(seen.insert(name->Value()).second) << name->Value();
    }
    auto draw = [] {
        // Every call starts a new generator from the same seed, so two runs can differ only if the
        // drawing depends on something else.
        Engine::Random source(42);
        Hoxmire::HoxRandom::SetSource(&source);
        std::vector<std::string> drawn;
        for (int i = 0; i < 50; ++i) drawn.push_back(NameGeneratorLoader::GetLite()->GetName());
        Hoxmire::HoxRandom::SetSource(nullptr);
        return drawn;
    };
    EXPECT_EQ(draw(), draw());
}

TEST_F(NameGeneratorLoading, BrokenOrMissingListsAreLoggedAndGiveEmptyNames) {
    const auto root = std::filesystem::temp_directory_path() / ("names_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Kestrune");
    // Each of the four lists points at a different case: unreadable bytes, a file that is never
    // written, a tree without the expected path, and a value of the wrong kind.
    std::ofstream(root / "Kestrune" / "NameData.json")
        << R"({"kind": "asset", "type": "NameData", "fields": {"names": "Kestrune/Bad", "places": "Kestrune/Gone",)"
           R"( "firstNames": "Kestrune/NoPath", "middleNames": "Kestrune/Shape"}})";
    // The hex escape ends at g, which is no hex digit; a text starting with a to f would be
    // swallowed into it.
    std::ofstream(root / "Kestrune" / "Bad.bytes", std::ios::binary) << "\x08garbage";
    Hoxmire::HoxBinaryWriter other;
    // Well-formed binary JSON, but the list sits under other instead of content, so decoding works
    // and the lookup finds nothing.
    Hoxmire::HoxJSON::Parse(R"({"other": {"names": ["A"]}})")->Serialize(other);
    std::ofstream(root / "Kestrune" / "NoPath.bytes", std::ios::binary) << other.Bytes();
    Hoxmire::HoxBinaryWriter shape;
    Hoxmire::HoxJSON::Parse(R"({"content": {"names": "not a list"}})")->Serialize(shape);
    std::ofstream(root / "Kestrune" / "Shape.bytes", std::ios::binary) << shape.Bytes();
    Engine::Resources::SetRoot(root);

    Engine::CaptureSink log;
    const auto full = NameGeneratorLoader::GetFull();
    EXPECT_EQ(full->GetName(), "");
    EXPECT_EQ(full->GetPlace(), "");
    EXPECT_EQ(full->GetFirstName(), "");
    EXPECT_EQ(full->GetMiddleName(), "");
    // The bad bytes and the missing file are errors; a tree without the list, or with something
    // else in its place, is an empty list.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);

    std::filesystem::remove_all(root);
}
