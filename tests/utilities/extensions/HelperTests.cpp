/*
 * Tests the helpers for cloning, pictures, scroll views, resource paths and asset references. The
 * picture tests use images whose colours encode their own coordinates, the scroll tests share one
 * fixed layout of viewport, content and item, and the asset tests read a real JSON file from a
 * temporary folder. Asynchronous loads report through callbacks, so those tests run a few frames
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/content/AssetLoader.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/CaptureSink.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/UIImage.h"
#include "utilities/extensions/AssetRefHelper.h"
#include "utilities/extensions/AssetUtils.h"
#include "utilities/extensions/CommonExtensions.h"
#include "utilities/extensions/TextureExtensions.h"
#include "utilities/extensions/UIExtensions.h"

using namespace Scorvale::Utilities;
using Engine::Color;
using Engine::Color32;

namespace {

// --- deep clone ---

struct CloneInner {
    std::vector<int> values;
    // Lists the fields by name and member pointer for the platform's field table.
    static void DescribeFields(Engine::FieldTable<CloneInner>& t) { t.Field("values", &CloneInner::values); }
};
struct CloneOuter {
    std::string name;
    std::vector<CloneInner> inners;
    static void DescribeFields(Engine::FieldTable<CloneOuter>& t) {
        t.Field("name", &CloneOuter::name).Field("inners", &CloneOuter::inners);
    }
};

TEST(DeepClone, CopiesEveryLevelAndSharesNothing) {
    CloneOuter source{"a", {{{1, 2}}, {{3}}}};
    CloneOuter copy = CommonExtensions::DeepClone(source);
    // The source is changed after the clone, at the deepest level and at the top; a list shared by
    // both would show the 9 in the copy.
    source.inners[0].values.push_back(9);
    source.name = "changed";
    EXPECT_EQ(copy.name, "a");
    ASSERT_EQ(copy.inners.size(), 2u);
    EXPECT_EQ(copy.inners[0].values, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy.inners[1].values, std::vector<int>{3});
}

// --- pictures and sprites ---

std::shared_ptr<PixelImage> Ramp(int w, int h) {
    auto image = std::make_shared<PixelImage>(w, h);
    // Red holds x and green holds y in 255ths, so a pixel read as 8-bit colour tells where it came
    // from: the pixel at (2, 1) has r = 2 and g = 1. This works for sizes up to 256.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->SetPixel(x, y, Color(x / 255.0f, y / 255.0f, 0, 1));
    return image;
}

TEST(TextureExtensions, SpriteToTextureCutsItsRectangleOrFallsBack) {
    const auto image = Ramp(8, 6);
    PixelSprite whole = TextureExtensions::ConvertToSprite(image);
    EXPECT_EQ(whole.rect.width, 8.0f);
    EXPECT_EQ(whole.rect.height, 6.0f);
    EXPECT_EQ(whole.pivot, Engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(whole.pixelsPerUnit, 100.0f);
    EXPECT_EQ(TextureExtensions::ConvertToTexture(whole), image);  // as wide as its picture: itself

    PixelSprite part = whole;
    // The cut starts at (2, 1), so its pixel (0, 0) is the picture's (2, 1) with red 2, and its
    // pixel (2, 3) is the picture's (4, 4) with green 4.
    part.rect = {2, 1, 3, 4};
    const auto cut = TextureExtensions::ConvertToTexture(part);
    ASSERT_NE(cut, image);
    EXPECT_EQ(cut->width, 3);
    EXPECT_EQ(cut->height, 4);
    EXPECT_EQ(Color32(cut->GetPixel(0, 0)).r, 2);
    EXPECT_EQ(Color32(cut->GetPixel(2, 3)).g, 4);

    // 6 + 4 = 10 is more than the width of 8. Such a rectangle is not clipped; the whole picture
    // comes back as the same shared object.
    part.rect = {6, 0, 4, 2};  // reaches past the right edge
    EXPECT_EQ(TextureExtensions::ConvertToTexture(part), image);
}

TEST(TextureExtensions, TintMultipliesInEightBitStepsAndKeepsAlpha) {
    PixelImage image(2, 1);
    image.SetPixel(0, 0, Color32{200, 255, 10, 77});
    image.SetPixel(1, 0, Color32{255, 0, 128, 255});
    // The tint's alpha of 0 must not reach the result: the first pixel keeps its 77.
    const PixelImage tinted = TextureExtensions::ApplyTint(image, Color32{128, 255, 100, 0});
    const Color32 a = tinted.GetPixel(0, 0), b = tinted.GetPixel(1, 0);
    // Integer division drops the remainder: 25600 / 255 gives 100, and for blue 1000 / 255 gives
    // 3.
    EXPECT_EQ(a.r, 200 * 128 / 255);
    EXPECT_EQ(a.g, 255);
    EXPECT_EQ(a.b, 10 * 100 / 255);
    EXPECT_EQ(a.a, 77);
    EXPECT_EQ(b.r, 128);
    EXPECT_EQ(b.b, 128 * 100 / 255);
    EXPECT_EQ(tinted.width, 2);
    // The last argument scales the picture's 2 x 1 size to 5 x 2.5; the first two are the
    // position.
    EXPECT_EQ(TextureExtensions::GetRect(image, 1, 2, 2.5f), Engine::Rect(1, 2, 5, 2.5f));
}

TEST(TextureExtensions, SetSpriteChangesOnlyADifferentSprite) {
    Engine::Runtime runtime;
    auto* image = Engine::SceneObject::Create("image")->AddComponent<Engine::UIImage>();
    TextureExtensions::SetSprite(*image, "coin");
    EXPECT_EQ(image->Sprite(), "coin");
    // Setting the same sprite again has to leave the name as it is.
    TextureExtensions::SetSprite(*image, "coin");
    EXPECT_EQ(image->Sprite(), "coin");
    TextureExtensions::SetSprite(*image, "");
    EXPECT_EQ(image->Sprite(), "");
}

// --- scroll views ---

class ScrollView : public ::testing::Test {
protected:
    // Nests item in content in viewport. The content is 1000 high and the viewport 200, which
    // leaves a scroll range of 800; both are 100 wide, so there is no range sideways.
    void SetUp() override {
        auto* root = Engine::SceneObject::Create("viewport");
        viewport = root->AddComponent<Engine::RectTransform>();
        viewport->SetSizeDelta({100, 200});
        auto* contentObject = Engine::SceneObject::Create("content", &root->GetTransform());
        content = contentObject->AddComponent<Engine::RectTransform>();
        content->SetSizeDelta({100, 1000});
        // Centred at -400, the content reaches from -900 to 100, and the viewport from -100 to
        // 100, so their top edges meet.
        content->SetAnchoredPosition({0, -400});  // the top row in view
        auto* itemObject = Engine::SceneObject::Create("item", &contentObject->GetTransform());
        item = itemObject->AddComponent<Engine::RectTransform>();
        item->SetSizeDelta({100, 50});
    }
    Engine::Runtime runtime;
    Engine::RectTransform* viewport = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* item = nullptr;
};

TEST_F(ScrollView, BoundsAndDistancesAreInTheViewportsSpace) {
    content->GetTransform().SetLocalScale({1, 1, 1});
    // The content's own edges at -500 and 500 are moved by its position of -400, giving -900 and
    // 100 in the viewport's space.
    const Engine::Bounds box = UIExtensions::TransformBoundsTo(content, viewport->GetTransform());
    EXPECT_FLOAT_EQ(box.min.y, -900);
    EXPECT_FLOAT_EQ(box.max.y, 100);
    EXPECT_FLOAT_EQ(box.Size().x, 100);
    // A null source is allowed and gives a box of no size.
    const Engine::Bounds none = UIExtensions::TransformBoundsTo(nullptr, viewport->GetTransform());
    EXPECT_EQ(none.Size(), Engine::Vector3::Zero());

    // Axis 1 is vertical: 400 / (1000 - 200) = 0.5.
    EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(*viewport, *content, 1, 400), 0.5f);
    EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(*viewport, *content, 0, 10), 0.0f);  // nothing to scroll
    // Only axes 0 and 1 exist; another one throws instead of reading past the two components.
    EXPECT_THROW(UIExtensions::NormalizeScrollDistance(*viewport, *content, 2, 1), std::out_of_range);
}

TEST_F(ScrollView, ScrollToCenterMovesTheTargetToTheMiddleNeverBelowZero) {
    // The item, in the content's middle, sits 400 below the viewport's centre: half the range of 800.
    item->SetAnchoredPosition({0, 0});
    // The result is the current scroll position less the normalized distance: 1.0 - 400 / 800 =
    // 0.5.
    EXPECT_FLOAT_EQ(UIExtensions::ScrollToCenter(1.0f, *viewport, *content, *item), 0.5f);
    // 0.2 - 0.5 = -0.3 is held at 0, the end of the scroll range.
    EXPECT_FLOAT_EQ(UIExtensions::ScrollToCenter(0.2f, *viewport, *content, *item), 0.0f);
}

// --- resource paths and asset references ---

struct PathAsset : Engine::DataAsset {
    int value = 0;
    // The name given here is the key under "fields" in the JSON that AssetFolder writes.
    static void DescribeFields(Engine::FieldTable<PathAsset>& t) { t.Field("value", &PathAsset::value); }
};

TEST(AssetUtils, CleanPathEndsWithOneForwardSlash) {
    EXPECT_EQ(AssetUtils::CleanPath("Levels"), "Levels/");
    // Backslashes become forward slashes and a doubled one counts as one; a path that already ends
    // in a separator gets no second one.
    EXPECT_EQ(AssetUtils::CleanPath("a\\\\b"), "a/b/");
    EXPECT_EQ(AssetUtils::CleanPath("a\\b\\"), "a/b/");
    EXPECT_EQ(AssetUtils::CleanPath(""), "/");
    // The last Resources folder counts when there are several, so Game is dropped as well.
    EXPECT_EQ(AssetUtils::BehindResources("Assets/Resources/Game/Resources/Levels"), "Levels");
    EXPECT_EQ(AssetUtils::BehindResources("Assets\\Resources\\Levels"), "Levels");
    // The folder name has to match as a whole; MyResources does not count, and no path is left.
    EXPECT_EQ(AssetUtils::BehindResources("Assets/MyResources/Levels"), "");
}

class AssetFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        _root = std::filesystem::temp_directory_path() / ("scorvale-assetutils-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "Levels");
        std::ofstream(_root / "Levels" / "first.json") << R"({"kind":"asset","type":"TestPathAsset","fields":{"value":5}})";
        // The name has to equal the "type" in the file, since that is what ties the JSON to
        // PathAsset.
        Engine::TypeRegistry::RegisterAsset<PathAsset>("TestPathAsset");
        Engine::Resources::SetRoot(_root);
    }
    void TearDown() override {
        // The resource root is global, so it is set back before the folder goes away.
        Engine::Resources::SetRoot("assets");
        std::error_code ec;
        // The overload with an error code does not throw, so a failed clean-up cannot fail the
        // test.
        std::filesystem::remove_all(_root, ec);
    }
    std::filesystem::path _root;
};

TEST_F(AssetFolder, ResourcesLoadByFolderAndFallBehindTheResourcesSegment) {
    Engine::Runtime runtime;
    Engine::CaptureSink log;
    const auto direct = AssetUtils::GetResource<PathAsset>("Levels", "first");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->value, 5);
    const auto editorPath = AssetUtils::LoadDataAsset<PathAsset>("first", "Assets/Game/Resources/Levels");
    // Both calls return the same object: the path up to and including Resources is cut off, and
    // the second load does not make another copy.
    EXPECT_EQ(editorPath, direct);
    // Counted before the load of the missing asset, so that whatever it logs does not matter here.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(AssetUtils::LoadDataAsset<PathAsset>("missing", "Levels"), nullptr);
}

TEST_F(AssetFolder, ReferenceLoadCallsBackOnceWithTheTypedAsset) {
    Engine::Runtime runtime;
    int calls = 0;
    PathAsset* seen = nullptr;
    // The callback captures locals by reference, so they have to live until the frames below have
    // run.
    const Engine::AssetHandle handle = AssetRefHelper::LoadAssetAsyncIfValid<PathAsset>(
        Engine::AssetReference("Levels/first"), [&](PathAsset* asset, const Engine::AssetHandle&) {
            ++calls;
            seen = asset;
        });
    runtime.RunFrames(3);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->value, 5);

    // A second load of the loaded asset calls back with the same asset and holds it once more.
    int again = 0;
    const Engine::AssetHandle second = AssetRefHelper::LoadAssetAsyncIfValid<PathAsset>(
        Engine::AssetReference("Levels/first"), [&](PathAsset* asset, const Engine::AssetHandle&) {
            ++again;
            EXPECT_EQ(asset, seen);
        });
    runtime.RunFrames(3);
    EXPECT_EQ(again, 1);
    // Each load holds the asset once. Releasing the first handle leaves the second one's hold, so
    // the asset stays loaded until that is released too.
    EXPECT_TRUE(handle.Release());
    EXPECT_TRUE(Engine::AssetLoader::Current().IsLoaded("Levels/first"));
    EXPECT_TRUE(second.Release());

    Engine::CaptureSink log;
    bool failed = false;
    const Engine::AssetHandle missing = AssetRefHelper::LoadAssetAsyncIfValid<PathAsset>(
        Engine::AssetReference("Levels/none"), [&](PathAsset* asset, const Engine::AssetHandle& h) {
            // A failed load also calls back, with a null asset and a handle in the Failed state,
            // so callbacks have to check the pointer.
            failed = asset == nullptr && h.Status() == Engine::AssetStatus::Failed;
        });
    runtime.RunFrames(3);
    EXPECT_TRUE(failed);
}

}  // namespace
