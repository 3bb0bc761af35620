/*
 * Writes and reads a boolean or float as a fixed head, the value bytes and an end byte, carried as
 * Base64 text. Reading does not parse the head but rebuilds it with the function used for writing
 * and compares. Any change to Head therefore changes both directions at once and makes records
 * stored earlier unreadable.
 */
#include "audio/SavedValueRecord.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "audio/Base64.h"

namespace Ruvo {

namespace {
constexpr std::uint8_t PrimitiveBoolean = 1;
constexpr std::uint8_t PrimitiveSingle = 11;

// Shifting out the bytes gives little-endian order on any machine: 1 becomes 01 00 00 00 and -1
// becomes FF FF FF FF.
void PutInt32(std::vector<std::uint8_t>& b, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void PutString(std::vector<std::uint8_t>& b, std::string_view s) {
    // Every name here is shorter than 128 bytes, so its length prefix is one byte.
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

// Everything before the value.
std::vector<std::uint8_t> Head(std::string_view className, std::uint8_t primitive) {
    // Comes to 51 bytes for "System.Boolean" and 50 for "System.Single", whose name is one letter
    // shorter.
    std::vector<std::uint8_t> b;
    b.push_back(0);  // serialisation header
    PutInt32(b, 1);
    PutInt32(b, -1);
    PutInt32(b, 1);
    PutInt32(b, 0);
    b.push_back(4);  // system class with members and types
    PutInt32(b, 1);
    PutString(b, className);
    PutInt32(b, 1);
    PutString(b, "m_value");
    b.push_back(0);  // primitive member
    b.push_back(primitive);
    return b;
}

// Equal to PrimitiveSingle by value only: that one closes the head, this one closes the record.
constexpr std::uint8_t MessageEnd = 11;

// The value bytes of a record of the given head and value size, or nullopt with a reason.
std::optional<std::vector<std::uint8_t>> ValueBytes(std::string_view text, std::string_view className,
                                                    std::uint8_t primitive, std::size_t valueSize,
                                                    std::string& error) {
    const auto bytes = Base64::Decode(text);
    if (!bytes) {
        error = "not Base64 text";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> head = Head(className, primitive);
    // Must come before the checks below: the exact size keeps the comparison and the slice inside
    // the decoded bytes and rules out trailing data. For a boolean it is 51 + 1 + 1 = 53.
    if (bytes->size() != head.size() + valueSize + 1) {
        error = "a record of " + std::to_string(bytes->size()) + " bytes is not a " + std::string(className) +
                " record";
        return std::nullopt;
    }
    if (!std::equal(head.begin(), head.end(), bytes->begin())) {
        error = "not a " + std::string(className) + " record";
        return std::nullopt;
    }
    if (bytes->back() != MessageEnd) {
        error = "the record does not end with its message end";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes->begin() + static_cast<std::ptrdiff_t>(head.size()), bytes->end() - 1);
}
}  // namespace

std::vector<std::uint8_t> SavedValueRecord::Serialize(bool value) {
    std::vector<std::uint8_t> b = Head("System.Boolean", PrimitiveBoolean);
    b.push_back(value ? 1 : 0);
    b.push_back(MessageEnd);
    return b;
}

std::vector<std::uint8_t> SavedValueRecord::Serialize(float value) {
    std::vector<std::uint8_t> b = Head("System.Single", PrimitiveSingle);
    std::uint32_t bits = 0;
    // Copies the bit pattern unchanged, so the value comes back exactly: 1.0f is 0x3F800000 and is
    // stored as 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    PutInt32(b, static_cast<std::int32_t>(bits));
    b.push_back(MessageEnd);
    return b;
}

std::string SavedValueRecord::Write(bool value) { return Base64::Encode(Serialize(value)); }
std::string SavedValueRecord::Write(float value) { return Base64::Encode(Serialize(value)); }

bool SavedValueRecord::Read(std::string_view text, bool& out, std::string& error) {
    // Answered before decoding, because empty text decodes to no bytes and would fail the size
    // check.
    if (text.empty()) {
        out = false;
        return true;
    }
    const auto value = ValueBytes(text, "System.Boolean", PrimitiveBoolean, 1, error);
    if (!value) return false;
    // Tested before `out` is written, so a byte such as 2 leaves the caller's value alone.
    if ((*value)[0] > 1) {
        error = "a boolean byte of " + std::to_string((*value)[0]);
        return false;
    }
    out = (*value)[0] == 1;
    return true;
}

bool SavedValueRecord::Read(std::string_view text, float& out, std::string& error) {
    if (text.empty()) {
        out = 0;
        return true;
    }
    const auto value = ValueBytes(text, "System.Single", PrimitiveSingle, 4, error);
    if (!value) return false;
    std::uint32_t bits = 0;
    // Reverses PutInt32: 00 00 80 3F becomes 0x3F800000, which is 1.0f. Any four bytes are
    // accepted, NaN and infinities included, so a range check is up to the caller.
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{(*value)[static_cast<std::size_t>(i)]} << (8 * i);
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

}  // namespace Ruvo
