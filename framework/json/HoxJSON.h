#pragma once
// Entry points of the JSON library: the text reader, the tagged binary loaders and the record
// mapping.
//
// Text reader (Parse). A character loop: '"' toggles quoting; line feeds and carriage returns are
// skipped everywhere; inside quotes \b \f \n \r \t and \uXXXX are escapes (a UTF-16 surrogate
// pair becomes one character, a lone surrogate U+FFFD) and any other escaped character stands for
// itself; outside quotes blanks and control characters are skipped, a backslash skips the next
// character and everything that is not a bracket, ':' or ',' belongs to the current token. Every
// value is kept as its text: true, 12.5 and null become the texts true, 12.5 and null, and a
// quoted "" is the empty text. Bracket kinds are not matched against each other ("[1}" closes the
// array); after the outermost container closes the reader stays in it, so later text adds to it.
// Member names are kept exactly as written, blanks included.
//
// It throws HoxJSONError for:
//   a closing bracket with nothing open        "HoxJSON Parse: To many closing brackets."
//   an unbalanced quotation mark at the end    "HoxJSON Parse: Quotation marks seems to be missed up."
//   text that ends inside a nested container   "HoxJSON Parse: Closing brackets seem to be missing."
//   a \u escape without four hex digits         "HoxJSON Parse: Bad \u escape."
//   nesting deeper than MaxDepth               "HoxJSON Parse: Nesting deeper than 512 levels."
//   text longer than MaxTextBytes              "HoxJSON Parse: Text longer than 268435456 bytes."
// Text that ends while only an outermost array is open still returns that array as read so far
// ("[1,2" gives [1]: the pending token is dropped), as callers of the old reader rely on.
// Work is linear in the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/json/HoxJSONArray.h"
#include "framework/json/HoxJSONData.h"
#include "framework/json/HoxJSONError.h"
#include "framework/json/HoxJSONItem.h"
#include "framework/json/HoxJSONObject.h"
#include "framework/json/JsonFieldAttribute.h"
#include "framework/math/EnumNames.h"
#include "framework/math/HoxLayerMask.h"

namespace Engine {
class TextAsset;
}

namespace Hoxmire {

class HoxJSON {
public:
    HoxJSON() = delete;

    static constexpr int MaxDepth = 512;
    static constexpr std::size_t MaxTextBytes = std::size_t{256} << 20;

    // The root container, or empty when the text holds none.
    static HoxJSONNode Parse(std::string_view aJSON);

    // The tagged binary form of the asset's bytes; its text through Parse.
    static HoxJSONNode LoadFromAsStream(const Engine::TextAsset& aAsset);
    static HoxJSONNode LoadFromAsText(const Engine::TextAsset& aAsset);
    // The same for a shipped text asset loaded by path; throws HoxJSONError when it is missing.
    static HoxJSONNode LoadFromResourcesAsStream(std::string_view aFileName);
    static HoxJSONNode LoadFromResourcesAsText(std::string_view aFileName);
    static HoxJSONNode LoadFromFileAsStream(const std::string& aFileName);
    static HoxJSONNode LoadFromFileAsText(const std::string& aFileName);

    // A new object holding the record's listed fields.
    template <HasJsonFields T>
    static HoxJSONNode Serialize(const T& aObject) {
        HoxJSONNode data = HoxJSONNode::Make<HoxJSONObject>();
        std::apply([&](const auto&... field) { (WriteField(data, field, aObject.*(field.member)), ...); },
                   T::JsonFields());
        return data;
    }
    // Fills the listed fields from aData. Reads go through the indexer, so a missing member is
    // added to aData with its default (value "" or 0, or an empty array) and the field takes that
    // default. An enumeration member that names no value leaves its field alone.
    template <HasJsonFields T>
    static T& Deserialize(const HoxJSONNode& aData, T& aObject) {
        std::apply([&](const auto&... field) { (ReadField(aData, field, aObject.*(field.member)), ...); },
                   T::JsonFields());
        return aObject;
    }

private:
    template <class F, class M>
    static void WriteField(const HoxJSONNode& data, const F& field, const M& value) {
        HoxJSONNode member = data[field.Key()];
        if constexpr (std::is_same_v<M, std::string>) {
            member->SetValue(value);
        } else if constexpr (std::is_same_v<M, bool>) {
            member->SetAsBool(value);
        } else if constexpr (std::is_same_v<M, std::uint32_t>) {
            if (field.layerMask) WriteNames(data, field.Key(), HoxLayerMask::MaskToNames(value));
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            member->SetAsInt(value);
        } else if constexpr (std::is_same_v<M, float>) {
            member->SetAsFloat(value);
        } else if constexpr (std::is_same_v<M, Engine::Vector2>) {
            member->SetAsVector2(value);
        } else if constexpr (std::is_same_v<M, Engine::Vector3>) {
            member->SetAsVector3(value);
        } else if constexpr (std::is_same_v<M, Engine::Quaternion>) {
            member->SetAsQuaternion(value);
        } else if constexpr (std::is_same_v<M, Engine::Color>) {
            member->SetAsColor(value);
        } else if constexpr (NamedEnum<M>) {
            member->SetValue(EnumToText(value));
        } else if constexpr (std::is_same_v<M, std::vector<float>>) {
            HoxJSONNode list = member.AsArray();
            for (float element : value) list->Add(HoxJSONNode::Make<HoxJSONData>(element));
        } else if constexpr (std::is_same_v<M, std::vector<std::int32_t>>) {
            HoxJSONNode list = member.AsArray();
            for (std::int32_t element : value) list->Add(HoxJSONNode::Make<HoxJSONData>(element));
        }
    }

    template <class F, class M>
    static void ReadField(const HoxJSONNode& data, const F& field, M& value) {
        HoxJSONNode member = data[field.Key()];
        if constexpr (std::is_same_v<M, std::string>) {
            value = member->Value();
        } else if constexpr (std::is_same_v<M, bool>) {
            value = member->AsBool();
        } else if constexpr (std::is_same_v<M, std::uint32_t>) {
            if (field.layerMask) value = HoxLayerMask::NamesToMask(ReadNames(member));
        } else if constexpr (std::is_same_v<M, std::int32_t>) {
            value = member->AsInt();
        } else if constexpr (std::is_same_v<M, float>) {
            value = member->AsFloat();
        } else if constexpr (std::is_same_v<M, Engine::Vector2>) {
            value = member->AsVector2();
        } else if constexpr (std::is_same_v<M, Engine::Vector3>) {
            value = member->AsVector3();
        } else if constexpr (std::is_same_v<M, Engine::Quaternion>) {
            value = member->AsQuaternion();
        } else if constexpr (std::is_same_v<M, Engine::Color>) {
            value = member->AsColor();
        } else if constexpr (NamedEnum<M>) {
            M read{};
            if (TryEnumFromText(member->Value(), read)) value = read;
        } else if constexpr (std::is_same_v<M, std::vector<float>>) {
            value.clear();
            HoxJSONNode list = member.AsArray();
            for (int i = 0; list.Get() && i < list->NumChildren(); ++i) value.push_back(list[i]->AsFloat());
        } else if constexpr (std::is_same_v<M, std::vector<std::int32_t>>) {
            value.clear();
            HoxJSONNode list = member.AsArray();
            for (int i = 0; list.Get() && i < list->NumChildren(); ++i) value.push_back(list[i]->AsInt());
        }
    }

    static void WriteNames(const HoxJSONNode& data, std::string_view key, const std::vector<std::string>& names);
    static std::vector<std::string> ReadNames(const HoxJSONNode& member);
};

}  // namespace Hoxmire
