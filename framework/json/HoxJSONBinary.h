#pragma once
// The tagged binary form of a JSON tree: one tag byte per node and its payload, little-endian.
//
//   1 Array        int32 count, then count nodes
//   2 Object       int32 count, then per member its key (string) and its node
//   3 Value        string
//   4 IntValue     int32
//   5 DoubleValue  IEEE 754 double
//   6 BoolValue    one byte, non-zero is true
//   7 FloatValue   IEEE 754 single
//
// Strings are the byte count of their UTF-8 text as an unsigned integer in 7-bit groups, lowest
// first, high bit set when another group follows, then the bytes. A stream holds one root node;
// bytes after it are not read. A value is written with the narrowest numeric tag whose current-
// culture text is exactly the stored text (so "5" is an integer, "1.5" a float, "True" a
// boolean, "05" and "true" stay strings), so a tree read back holds the same texts.
//
// The reader refuses (HoxJSONError) an unknown tag ("HoxJSON Deserialize: Unknown tag <n>"), a
// stream that ends inside a node, nesting deeper than MaxDepth and streams longer than
// MaxStreamBytes; counts are never trusted for allocation, so work stays linear in the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/json/HoxJSONNode.h"

namespace Hoxmire {

enum class HoxJSONBinaryTag : std::uint8_t {
    Array = 1,
    Object = 2,
    Value = 3,
    IntValue = 4,
    DoubleValue = 5,
    BoolValue = 6,
    FloatValue = 7,
};

class HoxBinaryWriter {
public:
    void WriteTag(HoxJSONBinaryTag tag) { _bytes.push_back(static_cast<char>(tag)); }
    void WriteByte(std::uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void WriteInt32(std::int32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value);

    [[nodiscard]] const std::string& Bytes() const noexcept { return _bytes; }
    std::string TakeBytes() { return std::move(_bytes); }
    void Clear() { _bytes.clear(); }

private:
    std::string _bytes;
};

class HoxBinaryReader {
public:
    static constexpr int MaxDepth = 512;
    static constexpr std::size_t MaxStreamBytes = std::size_t{256} << 20;

    // The bytes must outlive the reader.
    explicit HoxBinaryReader(std::string_view bytes);

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    void ReadString(std::string& into);

    [[nodiscard]] std::size_t Position() const noexcept { return _position; }
    [[nodiscard]] bool AtEnd() const noexcept { return _position >= _bytes.size(); }

    // One node with its descendants.
    HoxJSONNode ReadNode();

private:
    HoxJSONNode ReadNode(int depth);
    [[noreturn]] static void EndOfStream();

    std::string_view _bytes;
    std::size_t _position = 0;
};

}  // namespace Hoxmire
