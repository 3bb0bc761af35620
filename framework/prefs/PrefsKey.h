#pragma once
// The member table of a record saved through HoxPrefs: which public fields are saved, under which
// store keys. A record lists them in a static member function PrefsFields() returning a tuple of
// PrefsKey entries, in declaration order:
//
//   struct Record {
//       int level = 0;
//       bool tutorialDone = false;
//       static constexpr auto PrefsFields() {
//           return std::tuple{Hoxmire::PrefsKey("level", &Record::level),
//                             Hoxmire::PrefsKey("tutorialDone", &Record::tutorialDone)};
//       }
//   };
//
// The key is used verbatim as the store key: no prefix, no record name. A field that is not
// listed is neither written nor read. Listing a field of a type HoxPrefs has no stored form for
// does not compile.
#include <string_view>
#include <tuple>

namespace Hoxmire {

template <class Owner, class Member>
struct PrefsField {
    std::string_view key;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr PrefsField<Owner, Member> PrefsKey(std::string_view key, Member Owner::*member) {
    return {key, member};
}

template <class T>
concept HasPrefsFields = requires { std::tuple_size<decltype(T::PrefsFields())>::value; };

}  // namespace Hoxmire
