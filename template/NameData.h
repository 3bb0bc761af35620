#pragma once
// Where the rivals' name lists live: up to four shipped text assets (Engine::TextAsset paths),
// each a tree in the tagged binary JSON form whose member path content.names is an array of
// texts. An empty path means the list is not set. Loaded by NameGeneratorLoader from
// "Kestrune/NameData".
#include <string>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Kestrune {

class NameData : public Engine::DataAsset {
public:
    std::string names;
    std::string firstNames;
    std::string middleNames;
    std::string places;

    static void DescribeFields(Engine::FieldTable<NameData>& t) {
        t.Field("names", &NameData::names)
            .Field("firstNames", &NameData::firstNames)
            .Field("middleNames", &NameData::middleNames)
            .Field("places", &NameData::places);
    }
};

}  // namespace Kestrune
