/*
 * Checks the binary form of a JSON tree: the exact bytes written, the tag picked for a value,
 * round trips through memory, base64, streams and files, and the errors for broken input. Bytes
 * and Hex turn a node into text that can be compared with a written-out dump. ReadError works the
 * other way and gives the message that reading raw bytes ends with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/json/HoxBase64.h"
#include "framework/json/HoxJSON.h"
#include "framework/json/HoxJSONBinary.h"

using namespace Hoxmire;

namespace {

std::string Bytes(const HoxJSONNode& node) {
    HoxBinaryWriter writer;
    node->Serialize(writer);
    return writer.Bytes();
}

std::string Hex(const std::string& bytes) {
    std::string out;
    // Two hex digits, a blank and the closing zero fill the four bytes exactly.
    char buffer[4];
    // Plain char may be signed; a byte such as C8 would then widen to a negative number and print
    // as more than two digits.
    for (unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", c);
        out += buffer;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

std::string ReadError(const std::string& bytes) {
    try {
        HoxBinaryReader reader(bytes);
        reader.ReadNode();
    } catch (const HoxJSONError& error) {
        return error.what();
    }
    // An empty text means the bytes were read without an error.
    return "";
}

}  // namespace

TEST(HoxJSONBinary, WritesTheDocumentedBytes) {
    // 02 opens an object, followed by its count as four bytes, low byte first. A member name has a
    // length but no tag: 05 and "names". 01 opens the array of 2, and 03 marks a string with its
    // length.
    EXPECT_EQ(Hex(Bytes(HoxJSON::Parse(R"({"names": ["Ann", "Bo"]})"))),
              "02 01 00 00 00 05 6E 61 6D 65 73 01 02 00 00 00 03 03 41 6E 6E 03 02 42 6F");
    EXPECT_EQ(Hex(Bytes(HoxJSONNode::Make<HoxJSONData>("7"))), "04 07 00 00 00");
    EXPECT_EQ(Hex(Bytes(HoxJSONNode::Make<HoxJSONData>("0.25"))), "07 00 00 80 3E");
    EXPECT_EQ(Hex(Bytes(HoxJSONNode::Make<HoxJSONData>("True"))), "06 01");
    // The length is written in groups of seven bits, low group first: 200 = 1 * 128 + 72, so 72
    // with the high bit set gives C8, then 01.
    EXPECT_EQ(Bytes(HoxJSONNode::Make<HoxJSONData>(std::string(200, 'x'))).substr(0, 3), "\x03\xC8\x01");
}

TEST(HoxJSONBinary, PicksTheNarrowestTagThatKeepsTheText) {
    // A number or boolean tag is used only if it gives the same text back. "05" would return as
    // "5", "1.50" as "1.5" and "true" as "True", so these stay strings. 0.123456789 has more
    // digits than a float can hold.
    const std::pair<const char*, HoxJSONBinaryTag> cases[] = {
        {"5", HoxJSONBinaryTag::IntValue},        {"-2147483648", HoxJSONBinaryTag::IntValue},
        {"1.5", HoxJSONBinaryTag::FloatValue},    {"0.1", HoxJSONBinaryTag::FloatValue},
        {"0.123456789", HoxJSONBinaryTag::DoubleValue}, {"False", HoxJSONBinaryTag::BoolValue},
        {"05", HoxJSONBinaryTag::Value},          {"true", HoxJSONBinaryTag::Value},
        {"1.50", HoxJSONBinaryTag::Value},        {"", HoxJSONBinaryTag::Value},
        {"-0", HoxJSONBinaryTag::Value},          {"1E-05", HoxJSONBinaryTag::Value},
    };
    for (const auto& [text, tag] : cases) {
        const std::string bytes = Bytes(HoxJSONNode::Make<HoxJSONData>(text));
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(bytes[0])), static_cast<int>(tag)) << text;
        HoxBinaryReader reader(bytes);
        EXPECT_EQ(reader.ReadNode()->Value(), text);
    }
}

TEST(HoxJSONBinary, ReadsBackTheSameTree) {
    HoxJSONNode root = HoxJSON::Parse(R"({"a": [1, "x", 2.5, "True", "", {"k": "v"}], "": 3, "b": {}})");
    const std::string bytes = Bytes(root);
    HoxBinaryReader reader(bytes);
    HoxJSONNode back = reader.ReadNode();
    // Comparing the printed text covers the order and names of the members as well as the values.
    EXPECT_EQ(back->ToString(), root->ToString());
    EXPECT_EQ(HoxJSONItem::LoadFromBase64(root->SaveToBase64())->ToString(), root->ToString());
    std::stringstream stream;
    root->SaveToStream(stream);
    EXPECT_EQ(HoxJSONItem::LoadFromStream(stream)->ToString(), root->ToString());
}

TEST(HoxJSONBinary, RefusesBrokenStreams) {
    // The explicit length keeps the zero byte; a plain literal would give an empty string and a
    // different error.
    EXPECT_EQ(ReadError(std::string("\x00", 1)), "HoxJSON Deserialize: Unknown tag 0");
    EXPECT_EQ(ReadError("\x08"), "HoxJSON Deserialize: Unknown tag 8");
    EXPECT_EQ(ReadError(""), "HoxJSON Deserialize: Unexpected end of stream.");
    EXPECT_EQ(ReadError("\x01\x02\x00\x00\x00\x04\x01"), "HoxJSON Deserialize: Unexpected end of stream.");
    // The literal is split because "a" and "b" are hex digits and would be read as part of the
    // escape. The length says 5 but two bytes follow.
    EXPECT_EQ(ReadError("\x03\x05" "ab"), "HoxJSON Deserialize: Unexpected end of stream.");
    // A huge count is not reserved for: the stream ends first.
    EXPECT_EQ(ReadError("\x01\xFF\xFF\xFF\x7F\x03"), "HoxJSON Deserialize: Unexpected end of stream.");
    // Five bytes in a row say that more follow, but five groups of seven bits already cover a
    // 32-bit length.
    EXPECT_EQ(ReadError("\x03\xFF\xFF\xFF\xFF\xFF\x01"), "HoxJSON Deserialize: Bad string length.");
    std::string deep;
    // Each round opens an array with one element, which is the next array, so the depth grows by
    // one up to 600.
    for (int i = 0; i < 600; ++i) deep += std::string("\x01\x01\x00\x00\x00", 5);
    EXPECT_EQ(ReadError(deep), "HoxJSON Deserialize: Nesting deeper than 512 levels.");
    // A negative count reads no elements; a non-zero boolean byte is true.
    HoxBinaryReader negative(std::string_view("\x01\xFF\xFF\xFF\xFF", 5));
    // Four FF bytes are -1 as a signed 32-bit count.
    EXPECT_EQ(negative.ReadNode()->NumChildren(), 0);
    HoxBinaryReader boolean(std::string_view("\x06\x07", 2));
    EXPECT_EQ(boolean.ReadNode()->Value(), "True");
    // Base64 comes in groups of four characters, and padding may stand only at the end.
    EXPECT_THROW(HoxBase64::Decode("abc"), HoxJSONError);
    EXPECT_THROW(HoxBase64::Decode("ab=c"), HoxJSONError);
    EXPECT_EQ(HoxBase64::Decode(HoxBase64::Encode("hello!?")), "hello!?");
}

TEST(HoxJSONBinary, SavingAFileReplacesItWhole) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("hoxjson_" + std::to_string(::getpid()));
    const std::string file = (folder / "sub" / "tree.bin").string();
    // Neither the folder nor "sub" exists yet, so saving has to create them.
    HoxJSON::Parse(R"({"long": ["aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbbbbbbbbbb"]})")->SaveToFileAsStream(file);
    const auto longSize = std::filesystem::file_size(file);
    HoxJSON::Parse("[1]")->SaveToFileAsStream(file);
    // Writing over the old file without cutting it would leave the old tail and the old size.
    EXPECT_LT(std::filesystem::file_size(file), longSize);
    EXPECT_EQ(HoxJSON::LoadFromFileAsStream(file)->ToString(), "[ 1 ]");
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    const std::string text = (folder / "tree.json").string();
    HoxJSON::Parse(R"({"k": [1, "two"]})")->SaveToFileAsText(text);
    EXPECT_EQ(HoxJSON::LoadFromFileAsText(text)->ToString(), R"({ "k": [ 1, "two" ] })");
    try {
        HoxJSON::LoadFromFileAsText((folder / "none.json").string());
        ADD_FAILURE();
    } catch (const HoxJSONError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "HoxJSONItem LoadFromTextFile: File `" + (folder / "none.json").string() + "` not found.");
    }
    // The checks above don't end the test when they fail, so the folder is still removed.
    std::filesystem::remove_all(folder);
}
