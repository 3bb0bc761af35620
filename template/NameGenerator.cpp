/*
 * Draws names from four JSON lists that the constructor brings to array form, so that later reads
 * need no kind check.
 */
#include "template/NameGenerator.h"

#include "framework/json/HoxJSONArray.h"
#include "framework/math/HoxRandom.h"

namespace Kestrune {

namespace {

Hoxmire::HoxJSONNode ListOrEmpty(Hoxmire::HoxJSONNode list) {
    if (list.Array()) return list;
    return Hoxmire::HoxJSONNode::Make<Hoxmire::HoxJSONArray>();
}

}  // namespace

NameGenerator::NameGenerator(Hoxmire::HoxJSONNode aNames, Hoxmire::HoxJSONNode aFirstNames,
                             Hoxmire::HoxJSONNode aMiddleNames, Hoxmire::HoxJSONNode aPlaces)
    : _names(ListOrEmpty(std::move(aNames))),
      _firstNames(ListOrEmpty(std::move(aFirstNames))),
      _middleNames(ListOrEmpty(std::move(aMiddleNames))),
      _places(ListOrEmpty(std::move(aPlaces))) {}

// Counts the names list only, not the other three.
int NameGenerator::NameCount() const { return _names->NumChildren(); }

// Dereferences Array() untested, which holds because ListOrEmpty has replaced whatever was not an
// array.
std::string NameGenerator::Pick(const Hoxmire::HoxJSONNode& list) {
    const auto& items = list.Array()->Items();
    if (items.empty()) return "";
    // The upper bound is inclusive, hence the - 1; a single entry gives Range(0, 0).
    const int index = Hoxmire::HoxRandom::Range(0, static_cast<int>(items.size()) - 1);
    return items[static_cast<std::size_t>(index)]->Value();
}

}  // namespace Kestrune
