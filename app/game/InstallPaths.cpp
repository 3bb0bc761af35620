/*
 * Finds the game's content and font by probing the disk. A folder counts as the content folder
 * when it holds Scenes/Start.json, and the first candidate that does wins. A failed lookup of the
 * executable or the content comes back as an empty path, which callers must test for.
 */
#include "app/game/InstallPaths.h"

#include <system_error>

namespace Scorvale::App {

namespace {

// The error_code overload makes a missing or unreadable path count as false instead of throwing.
bool HoldsStartScene(const std::filesystem::path& dir) {
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_regular_file(dir / "Scenes" / "Start.json", ec);
}

}  // namespace

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path FindAssetsDir(const std::string& requested, const std::filesystem::path& exeDir,
                                    const std::filesystem::path& buildTreeDir, std::string* tried) {
    // An explicit folder is taken as given: a wrong one must fail loudly, not fall back.
    if (!requested.empty()) return requested;
    // An unknown executable folder must stay empty here: joined with "..", it would become a path
    // relative to the working directory.
    const std::filesystem::path candidates[] = {
        exeDir.empty() ? std::filesystem::path() : exeDir / ".." / "share" / "scorvale", buildTreeDir};
    for (const auto& dir : candidates)
        if (HoldsStartScene(dir)) return dir.lexically_normal();
    if (tried) {
        tried->clear();
        for (const auto& dir : candidates) {
            if (dir.empty()) continue;
            if (!tried->empty()) *tried += ", ";
            *tried += dir.lexically_normal().string();
        }
    }
    return {};
}

std::filesystem::path FindFontPath(const std::filesystem::path& assetsDir) {
    std::error_code ec;
    const auto bundled = assetsDir / "fonts" / "DejaVuSans.ttf";
    if (!assetsDir.empty() && std::filesystem::is_regular_file(bundled, ec)) return bundled;
    // Returned without checking that the file exists.
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace Scorvale::App
