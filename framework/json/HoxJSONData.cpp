#include "framework/json/HoxJSONData.h"

#include <cstring>

#include "framework/json/HoxJSONBinary.h"
#include "platform/text/TextFormat.h"

namespace Hoxmire {

void HoxJSONData::WriteCompact(std::string& out) const {
    if (IsCanonicalInt(_value)) {
        out += _value;
        return;
    }
    out += '"';
    AppendEscaped(out, _value);
    out += '"';
}

void HoxJSONData::Serialize(HoxBinaryWriter& aWriter) const {
    const std::string& text = _value;
    // The narrowest numeric tag whose text is exactly the stored text. Texts that cannot be a
    // number's text (empty, or not starting with a digit or a minus sign) skip the number tests.
    if (IsCanonicalInt(text)) {
        aWriter.WriteTag(HoxJSONBinaryTag::IntValue);
        aWriter.WriteInt32(Engine::ParseIntInvariant(text));
        return;
    }
    const char first = text.empty() ? '\0' : text[0];
    if ((first >= '0' && first <= '9') || first == '-' || first == 'N' || first == 'I') {
        const float asFloat = ParseFloat(text);
        if (Engine::ToText(asFloat) == text) {
            aWriter.WriteTag(HoxJSONBinaryTag::FloatValue);
            aWriter.WriteFloat(asFloat);
            return;
        }
        const double asDouble = ParseDouble(text);
        if (Engine::ToText(asDouble) == text) {
            aWriter.WriteTag(HoxJSONBinaryTag::DoubleValue);
            aWriter.WriteDouble(asDouble);
            return;
        }
    }
    if (text == "True" || text == "False") {
        aWriter.WriteTag(HoxJSONBinaryTag::BoolValue);
        aWriter.WriteByte(text[0] == 'T' ? 1 : 0);
        return;
    }
    aWriter.WriteTag(HoxJSONBinaryTag::Value);
    aWriter.WriteString(text);
}

}  // namespace Hoxmire
