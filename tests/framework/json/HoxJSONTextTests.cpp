/*
 * Checks the text side of the JSON library: the parser with its lenient rules and its errors, the
 * printed forms, indexers that build missing paths, typed accessors, and the mapping between
 * records and trees. Leaf values are held as text, which the typed accessors convert from and to,
 * so many checks compare the stored text as well as the number. The mapping tests at the end use
 * an enumeration with named entries and a record that lists its own fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/json/HoxJSON.h"
#include "framework/json/HoxJSONFactory.h"
#include "framework/math/HoxRandom.h"
#include "platform/text/Culture.h"

using namespace Hoxmire;

namespace {

std::string ParseError(std::string_view text) {
    try {
        HoxJSON::Parse(text);
    } catch (const HoxJSONError& error) {
        return error.what();
    }
    // An empty result means the text was accepted.
    return "";
}

}  // namespace

TEST(HoxJSONText, ValuesAreKeptAsTextAndOnlyCanonicalIntegersPrintBare) {
    HoxJSONNode root = HoxJSON::Parse(R"({"a": -12, "b": [1, 2.5, true]})");
    ASSERT_NE(root.Object(), nullptr);
    EXPECT_EQ(root["a"]->Value(), "-12");
    EXPECT_EQ(root["b"][0]->Value(), "1");
    EXPECT_EQ(root["b"][1]->Value(), "2.5");
    EXPECT_EQ(root["b"][2]->Value(), "true");
    EXPECT_FLOAT_EQ(root["b"][1]->AsFloat(), 2.5f);
    EXPECT_TRUE(root["b"][2]->AsBool());
    // 2.5 and true come back in quotes because they are stored as plain text, so printing a parsed
    // tree need not give the input again.
    EXPECT_EQ(root->ToString(), R"({ "a": -12, "b": [ 1, "2.5", "true" ] })");
    // Dots separate the steps of a query, and a number picks an array element. Index 3 below is
    // one past the end, and a missing name gives none, not an error.
    EXPECT_EQ(root.Query("b.0")->Value(), "1");
    EXPECT_FALSE(root.QueryCheck("b.3"));
    EXPECT_TRUE(root.QueryCheck("b.2"));
    EXPECT_EQ(root.Query("c.0"), nullptr);
}

TEST(HoxJSONText, QuotedEmptyStringsReadBack) {
    // An empty quoted value leaves no characters behind, so a reader that looked only at the
    // collected text would drop it. The cases stand before a comma, before a bracket and at the
    // very end.
    HoxJSONNode root = HoxJSON::Parse(R"({"a": "", "b": ["", "x", ""], "c": ""})");
    ASSERT_NE(root.Object(), nullptr);
    EXPECT_EQ(root->NumChildren(), 3);
    ASSERT_TRUE(root.Object()->ContainsKey("a"));
    EXPECT_EQ(root["a"]->Value(), "");
    EXPECT_EQ(root["b"]->NumChildren(), 3);
    ASSERT_TRUE(root.Object()->ContainsKey("c"));
    EXPECT_EQ(root->ToString(), R"({ "a": "", "b": [ "", "x", "" ], "c": "" })");
}

TEST(HoxJSONText, EscapesAndLineBreaks) {
    HoxJSONNode root = HoxJSON::Parse("[\"a\\n\\t\\\"q\\\\\\u00e9\\u20AC\\ud83d\\ude00\\/\", \"x\ny\"]");
    EXPECT_EQ(root[0]->Value(), "a\n\t\"q\\\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80/");
    EXPECT_EQ(root[1]->Value(), "xy");  // raw line breaks are skipped, also inside quotes
    EXPECT_EQ(HoxJSONItem::Escape("a\"b\\c\n\b\f\r\t"), "a\\\"b\\\\c\\n\\b\\f\\r\\t");
    // Half a surrogate pair becomes the replacement character U+FFFD, and the "x" after it is
    // kept.
    EXPECT_EQ(HoxJSON::Parse("[\"\\ud800x\"]")[0]->Value(), "\xEF\xBF\xBDx");
}

TEST(HoxJSONText, LenientFormsOfTheReaderStay) {
    // Bracket kinds are not matched, and a pending token of an open outermost array is dropped.
    EXPECT_EQ(HoxJSON::Parse("[1}")->ToString(), "[ 1 ]");
    // No comma or bracket follows the 2, so it was still pending when the text ended.
    HoxJSONNode truncated = HoxJSON::Parse("[1,2");
    ASSERT_NE(truncated.Array(), nullptr);
    EXPECT_EQ(truncated->ToString(), "[ 1 ]");
    // The inner array was closed, so its last value is kept; only the outermost array is left
    // open.
    EXPECT_EQ(HoxJSON::Parse("[[1, 2]")->ToString(), "[ [ 1, 2 ] ]");
    EXPECT_TRUE(HoxJSON::Parse("").IsEmpty());
    // Without a bracket there is no container to hold the value, so even a lone number gives an
    // empty node.
    EXPECT_TRUE(HoxJSON::Parse("  42  ").IsEmpty());
    // Member names keep their blanks wherever they stand, so the tree reads back the same.
    HoxJSONNode names = HoxJSON::Parse(R"({" a ": 1, " b ": [], " c\t": 2})");
    EXPECT_TRUE(names.Object()->ContainsKey(" a "));
    EXPECT_TRUE(names.Object()->ContainsKey(" b "));
    EXPECT_TRUE(names.Object()->ContainsKey(" c\t"));
    EXPECT_EQ(HoxJSON::Parse(names->ToString())->ToString(), names->ToString());
}

using ParseFailure = std::tuple<std::string, std::string>;
class HoxJSONTextFailure : public ::testing::TestWithParam<ParseFailure> {};

TEST_P(HoxJSONTextFailure, IsRefusedWithItsMessage) {
    EXPECT_EQ(ParseError(std::get<0>(GetParam())), std::get<1>(GetParam()));
}

// Missing closing brackets are forgiven for an outermost array alone. An outermost object left
// open, or a second level still open as in "[[1, 2", is refused. 513 brackets are one more than
// the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoxJSONTextFailure,
    ::testing::Values(ParseFailure{"]", "HoxJSON Parse: To many closing brackets."},
                      ParseFailure{"[1]]", "HoxJSON Parse: To many closing brackets."},
                      ParseFailure{"[\"abc]", "HoxJSON Parse: Quotation marks seems to be missed up."},
                      ParseFailure{R"({"a": {"b": 1)", "HoxJSON Parse: Closing brackets seem to be missing."},
                      ParseFailure{R"({"a": 1)", "HoxJSON Parse: Closing brackets seem to be missing."},
                      ParseFailure{"[[1, 2", "HoxJSON Parse: Closing brackets seem to be missing."},
                      ParseFailure{"[\"\\u12\"]", "HoxJSON Parse: Bad \\u escape."},
                      ParseFailure{"[\"\\uZZZZ\"]", "HoxJSON Parse: Bad \\u escape."},
                      ParseFailure{std::string(513, '[') + std::string(513, ']'),
                                   "HoxJSON Parse: Nesting deeper than 512 levels."},
                      // After the outermost array closes the reader stays in it: more containers
                      // nest deeper without a deeper stack, and the cap still holds.
                      ParseFailure{[] {
                                       std::string text;
                                       for (int i = 0; i < 600; ++i) text += "[]";
                                       return text;
                                   }(),
                                   "HoxJSON Parse: Nesting deeper than 512 levels."}));

TEST(HoxJSONText, DeepButAllowedNestingAndLargeTextsRead) {
    // 512 levels are exactly the limit, so this still reads.
    std::string text = std::string(512, '[') + "1" + std::string(512, ']');
    HoxJSONNode root = HoxJSON::Parse(text);
    ASSERT_NE(root.Array(), nullptr);
    std::string wide = "[";
    // Leaves a trailing comma, which the closing "{}" follows: 200000 objects and the empty one
    // make 200001.
    for (int i = 0; i < 200000; ++i) wide += "{\"k" + std::to_string(i % 1000) + "\": " + std::to_string(i) + "},";
    wide += "{}]";
    EXPECT_EQ(HoxJSON::Parse(wide)->NumChildren(), 200001);
    std::string members = "{";
    // At this size, searching all earlier members on each add would take about 100000 * 100000 / 2
    // = 5 billion steps.
    for (int i = 0; i < 100000; ++i) members += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    // Repeats a name: the later value replaces the earlier one and the count stays at 100000.
    members += "\"m5\": \"again\"}";
    HoxJSONNode object = HoxJSON::Parse(members);
    EXPECT_EQ(object->NumChildren(), 100000);
    EXPECT_EQ(object["m5"]->Value(), "again");
    EXPECT_EQ(object["m99999"]->AsInt(), 99999);
}

TEST(HoxJSONText, PlaceholdersBuildPathsOnWrite) {
    HoxJSONNode root = HoxJSONNode::Make<HoxJSONObject>();
    // Indexing a missing name gives a placeholder that is not yet in the tree. The write at the
    // end attaches "y" to "x" and "x" to the root.
    root["x"]["y"]->SetAsInt(3);
    EXPECT_EQ(root->ToString(), R"({ "x": { "y": 3 } })");
    EXPECT_EQ(root["missing"], nullptr);
    EXPECT_EQ(root->NumChildren(), 1);  // comparing does not attach
    // Reading a value through a placeholder does attach it, with an empty text, so a plain read
    // can change what is printed afterwards.
    EXPECT_EQ(root["read"]->Value(), "");
    EXPECT_EQ(root->ToString(), R"({ "x": { "y": 3 }, "read": "" })");
    // A typed read stores that type's default: the new member holds "0" here, and "False" for the
    // boolean below.
    EXPECT_EQ(root["n"]->AsInt(), 0);
    EXPECT_EQ(root["n"]->Value(), "0");
    EXPECT_FALSE(root["f"]->AsBool());
    EXPECT_EQ(root["f"]->Value(), "False");
    // Asking a placeholder for an array attaches one, and the next lookup finds that same array.
    HoxJSONNode list = root["list"].AsArray();
    ASSERT_NE(list.Array(), nullptr);
    EXPECT_EQ(root["list"].Get(), list.Get());
    // One placeholder written twice keeps both writes.
    HoxJSONNode later = root["later"];
    // This write turns the placeholder into an object; the next one has to land in that object and
    // not put a new one in its place.
    later["a"]->SetAsInt(1);
    later["b"]->SetAsInt(2);
    EXPECT_EQ(root["later"]->ToString(), R"({ "a": 1, "b": 2 })");
    // Setting by position makes an array, where a name would make an object.
    root["arr"].Set(0, HoxJSONNode::Make<HoxJSONData>("v"));
    EXPECT_EQ(root["arr"]->ToString(), R"([ "v" ])");
}

TEST(HoxJSONText, ArrayAndObjectIndexers) {
    HoxJSONNode array = HoxJSON::Parse("[1, 2]");
    array.Set(0, HoxJSONNode::Make<HoxJSONData>("a"));
    EXPECT_EQ(array->NumChildren(), 2);
    // A position past the end appends without filling the gap, so the array grows from 2 to 3
    // elements.
    array.Set(7, HoxJSONNode::Make<HoxJSONData>("b"));
    EXPECT_EQ(array->ToString(), R"([ "a", 2, "b" ])");
    // Remove hands back the node it took out, or none if the position is out of range.
    EXPECT_EQ(array->Remove(1)->Value(), "2");
    EXPECT_EQ(array->Remove(5), nullptr);

    HoxRandom::Source().SetSeed(7);
    HoxJSONNode object = HoxJSONNode::Make<HoxJSONObject>();
    object->Add("", HoxJSONNode::Make<HoxJSONData>("anon"));
    ASSERT_EQ(object->NumChildren(), 1);
    // An empty name is replaced by a generated one, as long as the text of a GUID: 32 hex digits
    // and 4 hyphens.
    EXPECT_EQ(object[0]->Key().size(), 36u);
    object->Add("k", "1");
    object->Add("k", "2");  // replaces in place
    object->Add("z", "3");
    EXPECT_EQ(object->NumChildren(), 3);
    EXPECT_EQ(object[1]->Value(), "2");
    EXPECT_EQ(object->Remove("k")->Value(), "2");
    // Objects can be indexed by position in order of adding. With "k" gone, "z" moves from
    // position 2 to 1.
    EXPECT_EQ(object[1]->Value(), "3");
    EXPECT_EQ(object[5], nullptr);
}

TEST(HoxJSONText, ExportIndentsThreeBlanksPerLevel) {
    HoxJSONNode root = HoxJSON::Parse(R"({"k": [1]})");
    EXPECT_EQ(root->Export(), "{\n   \"k\": [\n      1\n   ]\n}");
    HoxJSONNode two = HoxJSON::Parse(R"({"a": 1, "b": {}})");
    // The prefix follows each line break, so the first line goes without it. An empty object still
    // gets a line break between its brackets.
    EXPECT_EQ(two->Export("> "), "{\n>    \"a\": 1, \n>    \"b\": {\n>    }\n> }");
    // The two blanks are the one after the opening bracket and the one before the closing bracket,
    // with nothing between them.
    EXPECT_EQ(HoxJSON::Parse("[]")->ToString(), "[  ]");
}

TEST(HoxJSONText, NumberAndVectorAccessors) {
    HoxJSONData data("1,5");
    // A comma is accepted as the decimal sign.
    EXPECT_FLOAT_EQ(data.AsFloat(), 1.5f);
    data.SetValue("1e5");
    EXPECT_EQ(data.AsFloat(), 0.0f);  // no exponent
    data.SetValue(" 12 ");
    EXPECT_EQ(data.AsInt(), 12);
    data.SetValue(" TRUE ");
    EXPECT_TRUE(data.AsBool());
    data.SetAsVector3({1.5f, -2.0f, 0.25f});
    EXPECT_EQ(data.Value(), "1.5 -2 0.25");
    EXPECT_EQ(data.AsVector3().y, -2.0f);
    data.SetValue("1 2");
    // Two parts are too few for a vector, so the whole default is returned and x is 0, not 1. A
    // quaternion falls back to w = 1.
    EXPECT_EQ(data.AsVector3().x, 0.0f);
    EXPECT_EQ(data.AsQuaternion().w, 1.0f);
    data.SetAsColor({1.0f, 0.5f, 0.0f, 1.0f});
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hex; reading it back gives 128 / 255
    // = 0.502.
    EXPECT_EQ(data.Value(), "FF8000FF");
    EXPECT_NEAR(data.AsColor().g, 0.502f, 0.001f);
    data.SetValue("00FF00");
    // Six digits carry no alpha, so the colour is opaque. Text that is no colour gives alpha 0,
    // which tells the two apart.
    EXPECT_EQ(data.AsColor().a, 1.0f);
    data.SetValue("not a colour");
    EXPECT_EQ(data.AsColor().a, 0.0f);

    // The culture is shared state: the float is now written with a comma. It has to be set back at
    // the end, or later tests would write numbers the same way.
    Engine::Culture::SetCurrent(Engine::Culture::FromName("de-DE"));
    data.SetAsFloat(1.5f);
    EXPECT_EQ(data.Value(), "1,5");
    EXPECT_FLOAT_EQ(data.AsFloat(), 1.5f);
    Engine::Culture::SetCurrent(Engine::Culture::Invariant());
}

namespace {

enum class Tint : std::int32_t { Red = 0, Blue = 1 };

}  // namespace

// A specialisation can't stand inside the unnamed namespace, so that is closed above and opened
// again below. The names listed here are the texts used in the tree.
template <>
struct Hoxmire::EnumNames<Tint> {
    static constexpr std::array<EnumEntry<Tint>, 2> Entries{{{Tint::Red, "Red"}, {Tint::Blue, "Blue"}}};
};

namespace {

struct Profile {
    std::string name = "ann";
    std::int32_t level = 4;
    float speed = 1.25f;
    bool active = true;
    Engine::Vector2 at{1.0f, 2.0f};
    Engine::Color tint{1.0f, 0.0f, 0.0f, 1.0f};
    Tint team = Tint::Blue;
    // Bits 0 and 5 are set, and they are written as the layer names "Default" and "UI".
    std::uint32_t layers = 0b100001;
    std::vector<std::int32_t> scores{3, 4};
    std::vector<float> weights{0.5f};
    // Listed below, but it does not appear in the printed tree, unlike the 32-bit fields.
    std::int64_t skipped = 9;
    // Has no entry in JsonFields, so the mapping doesn't see it.
    std::int32_t unlisted = 1;

    // Pairs a member name in the tree with a field. The order here is the order of the printed
    // members. The layer mask has its own kind of entry because its type alone would not tell it
    // from a plain number.
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("name", &Profile::name),       JsonField("level", &Profile::level),
                          JsonField("speed", &Profile::speed),     JsonField("active", &Profile::active),
                          JsonField("at", &Profile::at),           JsonField("tint", &Profile::tint),
                          JsonField("team", &Profile::team),       JsonLayerMaskField("layers", &Profile::layers),
                          JsonField("scores", &Profile::scores),   JsonField("weights", &Profile::weights),
                          JsonField("skipped", &Profile::skipped)};
    }
};

}  // namespace

TEST(HoxJSONText, RecordMappingRoundTripsTheListedFields) {
    const Profile source;
    HoxJSONNode data = HoxJSON::Serialize(source);
    EXPECT_EQ(data->ToString(),
              R"({ "name": "ann", "level": 4, "speed": "1.25", "active": "True", "at": "1 2", "tint": "FF0000FF", )"
              R"("team": "Blue", "layers": [ "Default", "UI" ], "scores": [ 3, 4 ], "weights": [ "0.5" ] })");
    Profile read;
    // A new Profile starts with the same values as the source, so these fields are changed first;
    // otherwise a field that was not read would still pass.
    read.name.clear();
    read.level = 0;
    read.team = Tint::Red;
    read.layers = 0;
    read.scores.clear();
    HoxJSON::Deserialize(data, read);
    EXPECT_EQ(read.name, "ann");
    EXPECT_EQ(read.level, 4);
    EXPECT_EQ(read.team, Tint::Blue);
    EXPECT_EQ(read.layers, source.layers);
    EXPECT_EQ(read.scores, source.scores);

    // A missing member is added with its default; a bad enumeration name leaves the field.
    HoxJSONNode sparse = HoxJSON::Parse(R"({"team": "Green"})");
    Profile partial;
    HoxJSON::Deserialize(sparse, partial);
    EXPECT_EQ(partial.team, Tint::Blue);
    // The field held 4 before: a member missing from the tree overwrites it with the type's
    // default and does not leave it alone.
    EXPECT_EQ(partial.level, 0);
    EXPECT_EQ(partial.name, "");
    EXPECT_TRUE(partial.scores.empty());
    // Deserialize writes the missing members into the tree it reads from, so the caller's node is
    // changed.
    EXPECT_TRUE(sparse.Object()->ContainsKey("level"));
}
