#pragma once
// What the engine tells about the running application: its version string (shown on the
// settings screen's version line). The app may set it at start-up; it defaults to the version
// this build was made as.
#include <string>
#include <utility>

namespace Engine {

class Application {
public:
    Application() = delete;
    static constexpr const char* DefaultVersion = "1.0.0";

    [[nodiscard]] static const std::string& Version() { return VersionText(); }
    static void SetVersion(std::string version) { VersionText() = std::move(version); }

private:
    static std::string& VersionText() {
        static std::string version = DefaultVersion;
        return version;
    }
};

}  // namespace Engine
