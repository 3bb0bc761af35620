/*
 * Encodes and decodes the tagged binary form of a tree. The writer appends raw little-endian bytes
 * to one growing string. The reader walks a view of the input with a position that only moves
 * forward, and checks the bytes left before it takes them, throwing HoxJSONError when they run
 * short. ReadNode recurses through the containers, choosing by tag byte what to build.
 */
#include "framework/json/HoxJSONBinary.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "framework/json/HoxJSONArray.h"
#include "framework/json/HoxJSONData.h"
#include "framework/json/HoxJSONError.h"
#include "framework/json/HoxJSONObject.h"

namespace Hoxmire {

// Numbers are copied to and from the stream in native byte order with no swapping, so a big-endian
// build would produce and expect reversed bytes.
static_assert(std::endian::native == std::endian::little, "the tagged binary form is little-endian");

namespace {

// Appends the object's own bytes, so T must be trivially copyable. The int32 value 1 becomes 01 00
// 00 00.
template <class T>
void Append(std::string& bytes, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

}  // namespace

void HoxBinaryWriter::WriteInt32(std::int32_t value) { Append(_bytes, value); }
void HoxBinaryWriter::WriteFloat(float value) { Append(_bytes, value); }
void HoxBinaryWriter::WriteDouble(double value) { Append(_bytes, value); }

// A length of 300 is written as AC 02: the low seven bits, 44, with the high bit set, then 300 >>
// 7 = 2. An empty string is a single zero byte.
void HoxBinaryWriter::WriteString(std::string_view value) {
    auto length = static_cast<std::uint64_t>(value.size());
    while (length >= 0x80) {
        _bytes.push_back(static_cast<char>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    _bytes.push_back(static_cast<char>(length));
    _bytes.append(value);
}

// Only the view is stored. A stream of exactly MaxStreamBytes is still accepted.
HoxBinaryReader::HoxBinaryReader(std::string_view bytes) : _bytes(bytes) {
    if (bytes.size() > MaxStreamBytes)
        throw HoxJSONError("HoxJSON Deserialize: Stream longer than " + std::to_string(MaxStreamBytes) + " bytes.");
}

void HoxBinaryReader::EndOfStream() { throw HoxJSONError("HoxJSON Deserialize: Unexpected end of stream."); }

std::uint8_t HoxBinaryReader::ReadByte() {
    if (_position >= _bytes.size()) EndOfStream();
    return static_cast<std::uint8_t>(_bytes[_position++]);
}

namespace {

// Does no bounds check, so the caller must have made sure that sizeof(T) bytes remain. The copy
// goes through memcpy because the position may be unaligned for T.
template <class T>
T ReadRaw(std::string_view bytes, std::size_t& position) {
    T value;
    std::memcpy(&value, bytes.data() + position, sizeof(T));
    position += sizeof(T);
    return value;
}

}  // namespace

std::int32_t HoxBinaryReader::ReadInt32() {
    // The position never passes the end, so this unsigned subtraction cannot wrap.
    if (_bytes.size() - _position < 4) EndOfStream();
    return ReadRaw<std::int32_t>(_bytes, _position);
}

float HoxBinaryReader::ReadFloat() {
    if (_bytes.size() - _position < 4) EndOfStream();
    return ReadRaw<float>(_bytes, _position);
}

double HoxBinaryReader::ReadDouble() {
    if (_bytes.size() - _position < 8) EndOfStream();
    return ReadRaw<double>(_bytes, _position);
}

// The text is assigned only after the length has been checked, so a throw leaves the caller's
// string unchanged.
void HoxBinaryReader::ReadString(std::string& into) {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Five groups hold any 32-bit length, the most the platform's writer produces.
        if (shift > 28) throw HoxJSONError("HoxJSON Deserialize: Bad string length.");
        const std::uint8_t byte = ReadByte();
        // Lowest group first: AC 02 gives 44, then 2 << 7 = 256, together 300.
        length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    // Five groups can carry 35 bits, so the length is compared with the bytes left instead of
    // being added to the position.
    if (length > _bytes.size() - _position) EndOfStream();
    into.assign(_bytes.data() + _position, static_cast<std::size_t>(length));
    _position += static_cast<std::size_t>(length);
}

std::string HoxBinaryReader::ReadString() {
    std::string value;
    ReadString(value);
    return value;
}

HoxJSONNode HoxBinaryReader::ReadNode() { return ReadNode(0); }

// The depth counts the containers around this node, with the root at 0. A container at depth
// MaxDepth is refused, while a plain value there is still read.
HoxJSONNode HoxBinaryReader::ReadNode(int depth) {
    const std::uint8_t tag = ReadByte();
    switch (static_cast<HoxJSONBinaryTag>(tag)) {
        case HoxJSONBinaryTag::Array:
        case HoxJSONBinaryTag::Object: {
            if (depth >= MaxDepth)
                throw HoxJSONError("HoxJSON Deserialize: Nesting deeper than " + std::to_string(MaxDepth) + " levels.");
            // A negative count reserves nothing and skips the loop below, so it reads as an empty
            // container.
            const std::int32_t count = ReadInt32();
            // The count is not trusted: a count the rest of the stream cannot hold ends with
            // the end of the stream, and only a bounded head start is reserved for it.
            const std::size_t plausible = std::min<std::size_t>(
                {count > 0 ? static_cast<std::size_t>(count) : 0, _bytes.size() - _position, std::size_t{4096}});
            if (tag == static_cast<std::uint8_t>(HoxJSONBinaryTag::Array)) {
                auto* array = new HoxJSONArray();
                HoxJSONNode node(array);
                array->Reserve(plausible);
                for (std::int32_t i = 0; i < count; ++i) array->Add(ReadNode(depth + 1));
                return node;
            }
            auto* object = new HoxJSONObject();
            HoxJSONNode node(object);
            object->Reserve(plausible);
            std::string key;
            for (std::int32_t i = 0; i < count; ++i) {
                ReadString(key);
                object->AddMoved(std::move(key), ReadNode(depth + 1));
                // Gives the next round a fresh string instead of a moved-from one.
                key = std::string();
            }
            return node;
        }
        case HoxJSONBinaryTag::Value: {
            auto* data = new HoxJSONData();
            HoxJSONNode node(data);
            std::string text;
            ReadString(text);
            data->SetValue(std::move(text));
            return node;
        }
        // The typed constructors turn the number back into text, so a payload of 5 is stored as
        // "5".
        case HoxJSONBinaryTag::IntValue: return HoxJSONNode::Make<HoxJSONData>(ReadInt32());
        case HoxJSONBinaryTag::DoubleValue: return HoxJSONNode::Make<HoxJSONData>(ReadDouble());
        case HoxJSONBinaryTag::BoolValue: return HoxJSONNode::Make<HoxJSONData>(ReadByte() != 0);
        case HoxJSONBinaryTag::FloatValue: return HoxJSONNode::Make<HoxJSONData>(ReadFloat());
    }
    // Reached when no case matches. The enum has a fixed underlying type, so casting an unlisted
    // byte to it is well defined.
    throw HoxJSONError("HoxJSON Deserialize: Unknown tag " + std::to_string(tag));
}

}  // namespace Hoxmire
