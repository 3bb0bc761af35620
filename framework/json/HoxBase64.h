#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding) of byte strings.
#include <string>
#include <string_view>

namespace Hoxmire {

class HoxBase64 {
public:
    HoxBase64() = delete;

    static std::string Encode(std::string_view bytes);
    // Blanks and line breaks are ignored; throws HoxJSONError for any other character outside
    // the alphabet, misplaced padding or a length that is not a whole number of groups.
    static std::string Decode(std::string_view text);
};

}  // namespace Hoxmire
