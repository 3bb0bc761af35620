/*
 * Looks up the configuration item named after a test id on each call and either compares its text
 * or parses it; nothing is cached here.
 */
#include "utilities/helpers/RemoteUtils.h"

#include <charconv>
#include <string>

#include "template/config/RemoteConfig.h"

namespace Scorvale::Utilities {

std::string_view RemoteUtils::Name(AbTestId key) {
    switch (key) {
        case AbTestId::InterShow: return "InterShow";
        case AbTestId::BannerShow: return "BannerShow";
        case AbTestId::None: break;
    }
    return "None";
}

bool RemoteUtils::Assert(AbTestId key, std::string_view value) { return Kestrune::RemoteConfig::GetConfig(Name(key)) == value; }

int RemoteUtils::GetInt(AbTestId key) {
    const std::string text = Kestrune::RemoteConfig::GetConfig(Name(key));
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text: "12a" stops at the "a" and gives -1, which a stored
    // "-1" gives too.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return -1;
    return value;
}

}  // namespace Scorvale::Utilities
