#include "app/game/InstallPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using Scorvale::App::FindAssetsDir;
using Scorvale::App::FindFontPath;

// A prefix laid out as an install (bin/, share/scorvale/Scenes/Start.json) and a build tree's
// content folder, each made only when a case asks for it.
class InstallPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = fs::temp_directory_path() / ("scorvale-install-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_root);
        fs::create_directories(_root / "prefix" / "bin");
    }
    void TearDown() override { fs::remove_all(_root); }
    static void Touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "{}";
    }
    fs::path Bin() const { return _root / "prefix" / "bin"; }
    fs::path Installed() const { return _root / "prefix" / "share" / "scorvale"; }
    fs::path BuildTree() const { return _root / "src" / "assets"; }
    fs::path _root;
};

TEST_F(InstallPathsTest, PrefersTheFolderGivenThenTheInstalledContentThenTheBuildTree) {
    Touch(Installed() / "Scenes" / "Start.json");
    Touch(BuildTree() / "Scenes" / "Start.json");
    // Given on the command line: taken as it is, even where it holds nothing (its load then fails loudly).
    EXPECT_EQ(FindAssetsDir("/somewhere/else", Bin(), BuildTree()), fs::path("/somewhere/else"));
    EXPECT_EQ(FindAssetsDir("", Bin(), BuildTree()), Installed().lexically_normal());
    fs::remove_all(Installed());
    EXPECT_EQ(FindAssetsDir("", Bin(), BuildTree()), BuildTree().lexically_normal());
    // A folder without the start scene is not content.
    fs::create_directories(Installed() / "Scenes");
    EXPECT_EQ(FindAssetsDir("", Bin(), BuildTree()), BuildTree().lexically_normal());
}

TEST_F(InstallPathsTest, NoContentAnywhereSaysWhereItLooked) {
    std::string tried;
    EXPECT_TRUE(FindAssetsDir("", Bin(), BuildTree(), &tried).empty());
    EXPECT_NE(tried.find(Installed().lexically_normal().string()), std::string::npos) << tried;
    EXPECT_NE(tried.find(BuildTree().lexically_normal().string()), std::string::npos) << tried;
    // Without a known executable folder only the build tree is tried.
    EXPECT_TRUE(FindAssetsDir("", fs::path(), BuildTree(), &tried).empty());
    EXPECT_EQ(tried, BuildTree().lexically_normal().string());
}

TEST_F(InstallPathsTest, TheFontInstalledWithTheContentWinsOverTheSystemOne) {
    EXPECT_EQ(FindFontPath(Installed()), fs::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    Touch(Installed() / "fonts" / "DejaVuSans.ttf");
    EXPECT_EQ(FindFontPath(Installed()), Installed() / "fonts" / "DejaVuSans.ttf");
}

}  // namespace
