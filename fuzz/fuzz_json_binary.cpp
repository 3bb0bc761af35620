// Arbitrary bytes must never crash the tagged binary JSON reader; whatever tree it reads must
// write back to bytes that read to the same tree, and print to a text that reads back to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/json/HoxJSON.h"
#include "framework/json/HoxJSONBinary.h"

using namespace Hoxmire;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HoxJSONNode root;
    try {
        HoxBinaryReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
        root = reader.ReadNode();
    } catch (const HoxJSONError&) {
        return 0;
    }
    const std::string compact = root->ToString();
    HoxBinaryWriter writer;
    root->Serialize(writer);
    HoxBinaryReader again(writer.Bytes());
    if (again.ReadNode()->ToString() != compact) std::abort();
    // A lone value has no text form of its own; containers read back from their text.
    if (root.Array() || root.Object()) {
        if (HoxJSON::Parse(compact)->ToString() != compact) std::abort();
    }
    return 0;
}
