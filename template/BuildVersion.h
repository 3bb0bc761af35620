#pragma once
// The build number of this build as content ("Kestrune/BuildVersion"): shown on the settings
// screen's version line after the application version.
#include <string>

#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"

namespace Kestrune {

class BuildVersion : public Engine::DataAsset {
public:
    std::string value = "0";

    static void DescribeFields(Engine::FieldTable<BuildVersion>& t) { t.Field("value", &BuildVersion::value); }
};

}  // namespace Kestrune
