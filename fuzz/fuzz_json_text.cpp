// Arbitrary text must never crash the JSON text reader; whatever it accepts must print to a text
// that reads back to the same model, in both text forms and through the tagged binary form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/json/HoxJSON.h"
#include "framework/json/HoxJSONBinary.h"

using namespace Hoxmire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    HoxJSONNode root;
    try {
        root = HoxJSON::Parse(text);
    } catch (const HoxJSONError&) {
        return 0;
    }
    if (root.IsEmpty()) return 0;
    const std::string compact = root->ToString();
    if (HoxJSON::Parse(compact)->ToString() != compact) std::abort();
    if (HoxJSON::Parse(root->Export("  "))->ToString() != compact) std::abort();
    HoxBinaryWriter writer;
    root->Serialize(writer);
    HoxBinaryReader reader(writer.Bytes());
    if (reader.ReadNode()->ToString() != compact) std::abort();
    return 0;
}
