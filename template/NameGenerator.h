#pragma once
// Random entries of four name lists. Each getter returns "" for an empty list, else the Value of
// the element at HoxRandom::Range(0, count - 1), so the first and the last entry come out half as
// often as each other one.
#include <string>

#include "framework/json/HoxJSONNode.h"

namespace Kestrune {

class NameGenerator {
public:
    // Each argument is a JSON array of value nodes; anything else (empty, a placeholder, another
    // kind) stands for an empty list.
    NameGenerator(Hoxmire::HoxJSONNode aNames, Hoxmire::HoxJSONNode aFirstNames, Hoxmire::HoxJSONNode aMiddleNames,
                  Hoxmire::HoxJSONNode aPlaces);

    [[nodiscard]] std::string GetName() const { return Pick(_names); }
    [[nodiscard]] std::string GetFirstName() const { return Pick(_firstNames); }
    [[nodiscard]] std::string GetMiddleName() const { return Pick(_middleNames); }
    [[nodiscard]] std::string GetPlace() const { return Pick(_places); }

    [[nodiscard]] int NameCount() const;

private:
    static std::string Pick(const Hoxmire::HoxJSONNode& list);

    Hoxmire::HoxJSONNode _names;
    Hoxmire::HoxJSONNode _firstNames;
    Hoxmire::HoxJSONNode _middleNames;
    Hoxmire::HoxJSONNode _places;
};

}  // namespace Kestrune
