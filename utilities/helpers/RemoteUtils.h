#pragma once
// Shortcuts to the A/B test values of the remote configuration, by test id.
#include <string_view>

#include "utilities/camera/VirtualCameraName.h"

namespace Scorvale::Utilities {

class RemoteUtils {
public:
    RemoteUtils() = delete;
    // Whether the configuration item named after key holds exactly value.
    static bool Assert(AbTestId key, std::string_view value);
    // That value as a decimal integer; -1 when it is not one.
    static int GetInt(AbTestId key);
    // The configuration item's name: "InterShow", "BannerShow" ("None" for none).
    static std::string_view Name(AbTestId key);
};

}  // namespace Scorvale::Utilities
