#pragma once
// Keeps the listed fields of an object in the preferences store (Engine::Prefs), each under
// keyPrefix + "_" + key, in a text form chosen by the field's type:
//
//   string, integer, float     the store's own entry of that kind
//   bool                       integer entry 1 / 0; read back true when greater than 0
//   Vector2/3, Quaternion      "x y", "x y z", "x y z w" (SaverUtils)
//   Color                      "RRGGBB" (upper-case hex, alpha not kept: reading keeps the
//                              field's own alpha)
//   enumeration                the value's name; a text that names no value keeps the field
//   string array               the elements joined by "|"; an empty text reads as no elements
//   integer / float array      the elements joined by single blanks; a piece that does not
//                              parse reads as 0; an empty text reads as no elements
//
// Load leaves a field whose key is absent exactly as it is. Save writes every field, then
// flushes the store (every call, also when nothing was written).
#include <string>

#include "utilities/saving/ISaver.h"

namespace Scorvale::Utilities {

class AttributeSaver final : public ISaver {
public:
    void Load(ISavedFields& obj, const std::string& keyPrefix) override;
    void Save(ISavedFields& obj, const std::string& keyPrefix) override;
};

}  // namespace Scorvale::Utilities
