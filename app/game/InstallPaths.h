#pragma once
// Where an installed or a built game finds its content and font. An installed copy keeps its
// content beside the binary's prefix (<prefix>/bin/scorvale and <prefix>/share/scorvale), so a
// copy moved to another prefix still runs; a binary in the build tree falls back to the source
// tree's assets folder it was built from.
#include <filesystem>
#include <optional>
#include <string>

namespace Scorvale::App {

// The folder of the running executable, or empty where the system does not say.
[[nodiscard]] std::filesystem::path ExecutableDir();

// The content folder: `requested` when given (--assets), else <exe>/../share/scorvale when it
// holds the start scene, else the build tree's folder. Empty when none of them holds the start
// scene; `tried` then lists where it looked, for the error line.
[[nodiscard]] std::filesystem::path FindAssetsDir(const std::string& requested, const std::filesystem::path& exeDir,
                                                  const std::filesystem::path& buildTreeDir, std::string* tried = nullptr);

// The font the window draws with: the copy installed with the content ("fonts/DejaVuSans.ttf"
// under the content folder), else the system's DejaVu Sans.
[[nodiscard]] std::filesystem::path FindFontPath(const std::filesystem::path& assetsDir);

}  // namespace Scorvale::App
