#pragma once
// The stored form of one saved sound setting: the Base64 text of a binary serialisation stream
// holding one boxed boolean or single-precision value. Layout (integers little-endian):
//
//   00                      serialisation header record
//   01 00 00 00             root id 1
//   FF FF FF FF             header id -1
//   01 00 00 00 00 00 00 00 format version 1.0
//   04                      system class with members and types
//   01 00 00 00             object id 1
//   0E "System.Boolean"     class name, length-prefixed ("System.Single" with 0D)
//   01 00 00 00             one member
//   07 "m_value"            member name
//   00                      member kind: primitive
//   01 | 0B                 primitive type: Boolean | Single
//   value                   one byte 0 or 1 | four bytes IEEE 754 single
//   0B                      message end
//
// 53 bytes for a boolean, 55 for a single. The reader accepts exactly these layouts and nothing
// else (another class, another member, a boolean byte other than 0 or 1, bytes left over).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ruvo {

class SavedValueRecord {
public:
    SavedValueRecord() = delete;

    [[nodiscard]] static std::vector<std::uint8_t> Serialize(bool value);
    [[nodiscard]] static std::vector<std::uint8_t> Serialize(float value);

    // The Base64 text of Serialize(value).
    [[nodiscard]] static std::string Write(bool value);
    [[nodiscard]] static std::string Write(float value);

    // Decodes stored text. Empty text holds no record and reads as false / 0, as the stored form
    // of "nothing". False, with the reason in `error` and `out` untouched, for text that is not
    // strict Base64 or bytes that are not the record of that type.
    static bool Read(std::string_view text, bool& out, std::string& error);
    static bool Read(std::string_view text, float& out, std::string& error);
};

}  // namespace Ruvo
