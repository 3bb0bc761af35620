#pragma once
// The member table of a record mapped to and from a JSON object by HoxJSON::Serialize and
// Deserialize: which public fields take part, under which member names, in declaration order.
//
//   struct Profile {
//       std::string name;
//       int level = 0;
//       std::uint32_t hitLayers = 0;
//       static constexpr auto JsonFields() {
//           return std::tuple{Hoxmire::JsonField("name", &Profile::name),
//                             Hoxmire::JsonField("level", &Profile::level),
//                             Hoxmire::JsonLayerMaskField("hitLayers", &Profile::hitLayers)};
//       }
//   };
//
// A listed field of a type the mapping has no form for is skipped, as an unmarked field is.
#include <cstdint>
#include <string_view>
#include <tuple>

namespace Hoxmire {

template <class Owner, class Member>
struct JsonFieldAttribute {
    std::string_view _key;
    Member Owner::*member;
    // A 32-bit layer mask written as the names of its layers.
    bool layerMask = false;

    [[nodiscard]] constexpr std::string_view Key() const { return _key; }
};

template <class Owner, class Member>
constexpr JsonFieldAttribute<Owner, Member> JsonField(std::string_view key, Member Owner::*member) {
    return {key, member, false};
}

template <class Owner>
constexpr JsonFieldAttribute<Owner, std::uint32_t> JsonLayerMaskField(std::string_view key,
                                                                       std::uint32_t Owner::*member) {
    return {key, member, true};
}

template <class T>
concept HasJsonFields = requires { std::tuple_size<decltype(T::JsonFields())>::value; };

}  // namespace Hoxmire
