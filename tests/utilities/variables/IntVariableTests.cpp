/*
 * Checks an integer variable that keeps its value in a preferences store, and the UI components
 * that show it as text, icon, fill or counting number. A shared fixture gives each test a store in
 * its own temporary folder, a wallet variable and, on request, a scene object carrying one binder.
 * Tests change the wallet, advance the runtime by hand where something is animated, then read the
 * UI component or the store. Closing and reopening the store on the same file stands for a program
 * restart. The store must be the current one before the wallet is made, and a binder must be wired
 * before its object is activated.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/canvas/UIText.h"
#include "utilities/variables/IntVariable.h"
#include "utilities/variables/IntVariableUI.h"

using namespace Scorvale::Utilities;
namespace fs = std::filesystem;

namespace {

// A wallet asset over a file-backed store in a fresh folder, and a runtime for the binders.
class Wallet : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in the string itself, so the folder name is read
        // back from pattern afterwards; the ASSERT ends the set-up if no folder could be made.
        std::string pattern = (fs::temp_directory_path() / "scorvale-wallet-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        Open();
        _wallet = MakeWallet();
    }
    // The order matters: the binder's object goes while the store is still current, the current
    // pointer is cleared before the store it points to is freed, and the folder is removed last,
    // once the store is closed. A test that made no binder leaves _object empty.
    void TearDown() override {
        if (_object) Engine::Destroy(_object.Get());
        Engine::Prefs::SetCurrent(nullptr);
        _store.reset();
        fs::remove_all(_dir);
    }
    void Open() {
        _store = Engine::PrefsStore::OpenFile(_dir / "prefs.json");
        Engine::Prefs::SetCurrent(_store.get());
    }
    // Reopens the same prefs.json, so just what reached the file survives. The existing _wallet
    // object is kept, which is why tests read the saved value through a new MakeWallet().
    void Restart() {
        Engine::Prefs::SetCurrent(nullptr);
        _store.reset();
        Open();
    }
    // The name decides the store key: "Money" is saved under "Money_value", the key the tests look
    // up.
    static std::shared_ptr<IntVariable> MakeWallet(int initial = 10) {
        auto wallet = std::make_shared<IntVariable>();
        wallet->SetName("Money");
        wallet->initialValue = initial;
        return wallet;
    }
    // Builds the one object a test uses, with a text and an image for the binder to drive. It is
    // deactivated before the binder is added, so the test can fill in the binder's remaining
    // fields first and then start it with SetActive(true).
    template <class B>
    B& Binder() {
        _object = Engine::Handle<Engine::SceneObject>(Engine::SceneObject::Create("Binder"));
        _object->AddComponent<Engine::UIText>();
        _object->AddComponent<Engine::UIImage>();
        _object->SetActive(false);
        auto* binder = _object->AddComponent<B>();
        binder->intVariable = _wallet;
        return *binder;
    }
    // Advances simulated time by n * dt seconds without waiting, so Frames(4, 0.1f) passes 0.4 s.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) _runtime.Tick(dt);
    }
    Engine::UIText& Text() { return *_object->GetComponent<Engine::UIText>(); }
    Engine::UIImage& Image() { return *_object->GetComponent<Engine::UIImage>(); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Engine::Runtime _runtime;
    fs::path _dir;
    std::unique_ptr<Engine::PrefsStore> _store;
    std::shared_ptr<IntVariable> _wallet;
    Engine::Handle<Engine::SceneObject> _object;
};

TEST_F(Wallet, FreshInstallationStartsAtTheInitialValueAndLaterRunsAtTheSavedOne) {
    EXPECT_EQ(_wallet->Value(), 10);
    // Reading the initial value must not write it: the key appears with the first assignment.
    EXPECT_FALSE(_store->HasKey("Money_value"));
    _wallet->SetValue(42);
    EXPECT_EQ(_store->GetInt("Money_value"), 42);
    Restart();
    EXPECT_EQ(MakeWallet()->Value(), 42);
}

TEST_F(Wallet, EveryAssignmentRaisesAndSavesEvenWhenTheValueStays) {
    int raised = 0;
    // Holds what the store returned during the first notification. No key exists then, so GetInt
    // gives its fallback of -1, which also tells "not saved yet" apart from a stored 10.
    int seen = -1;
    _wallet->OnValueChanged.Subscribe([&] {
        // Listeners run inside the setter, before the save.
        if (++raised == 1) seen = _store->GetInt("Money_value", -1);
    });
    _wallet->SetValue(10);
    _wallet->SetValue(10);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(seen, -1) << "the store still holds the old value while listeners run";
    EXPECT_EQ(_store->GetInt("Money_value"), 10);
    _wallet->SetValue(-5);  // no value is refused
    EXPECT_EQ(_store->GetInt("Money_value"), -5);
}

TEST_F(Wallet, TextBinderFollowsWhileEnabledAndCatchesUpWhenEnabledAgain) {
    auto& binder = Binder<IntVariableUIText>();
    binder.countText = Engine::Handle<Engine::UIText>(&Text());
    _object->SetActive(true);
    EXPECT_EQ(Text().Text(), "10") << "current as soon as it is enabled";
    _wallet->SetValue(25);
    EXPECT_EQ(Text().Text(), "25") << "inside the same assignment";
    _object->SetActive(false);
    // Changed while the binder is disabled: the text has to stay at 25 and jump to 30 on the next
    // activation, with no further assignment.
    _wallet->SetValue(30);
    EXPECT_EQ(Text().Text(), "25");
    _object->SetActive(true);
    EXPECT_EQ(Text().Text(), "30");
}

// One row of the table: the wallet's value, how many icons the binder gets, and the sprite
// expected afterwards.
struct IconCase {
    int value;
    int icons;
    std::string sprite;
};
class IconBinder : public Wallet, public ::testing::WithParamInterface<IconCase> {};

// The value acts as an index held within the list: with three icons, 2 gives icon2, 7 is cut to
// icon2 and -4 is raised to icon0. With no icons the expected sprite is empty.
TEST_P(IconBinder, ShowsTheIconAtTheValueOrTheLast) {
    const IconCase c = GetParam();
    auto& binder = Binder<IntVariableUIIcon>();
    binder.image = Engine::Handle<Engine::UIImage>(&Image());
    for (int i = 0; i < c.icons; ++i) binder.icons.push_back("icon" + std::to_string(i));
    // A starting sprite that no case expects, so a binder that leaves the image alone fails, the
    // empty list included.
    Image().SetSprite("before");
    _wallet->SetValue(c.value);
    _object->SetActive(true);
    EXPECT_EQ(Image().Sprite(), c.sprite);
}

INSTANTIATE_TEST_SUITE_P(Values, IconBinder,
                         ::testing::Values(IconCase{0, 3, "icon0"}, IconCase{2, 3, "icon2"}, IconCase{7, 3, "icon2"},
                                           IconCase{-4, 3, "icon0"}, IconCase{1, 0, ""}));

// The target fill is value / maxValue, here 5 / 10 = 0.5. After one frame (0.1 s of 0.3 s) the
// fill must lie strictly between 0 and 0.5; after five frames (0.5 s) the tween is over and the
// fill rests on the target.
TEST_F(Wallet, ProgressBinderTweensTheFillInThreeTenths) {
    auto& binder = Binder<IntVariableUIProgress>();
    binder.progressImage = Engine::Handle<Engine::UIImage>(&Image());
    binder.maxValue = 10;
    Image().SetFillAmount(0);
    _wallet->SetValue(5);
    _object->SetActive(true);
    Frames(1, 0.1f);
    EXPECT_GT(Image().FillAmount(), 0.0f);
    EXPECT_LT(Image().FillAmount(), 0.5f);
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(Image().FillAmount(), 0.5f);
}

TEST_F(Wallet, AddValueAtOnceWithoutADuration) {
    auto& binder = Binder<IntVariableUIEffect>();
    binder.countText = Engine::Handle<Engine::UIText>(&Text());
    _object->SetActive(true);
    // A duration of 0 skips the count: 10 + 5 = 15 is in the wallet, the store and the text
    // without a frame being run.
    binder.AddValue(5, 0);
    EXPECT_EQ(_wallet->Value(), 15);
    EXPECT_EQ(_store->GetInt("Money_value"), 15);
    EXPECT_EQ(Text().Text(), "15");
}

// Mended: the sum is stored at once; only the shown number counts up. Cutting the count short
// (the object destroyed, the program closed) loses no coin.
TEST_F(Wallet, AddValueStoresTheSumAtOnceAndOnlyTheDisplayCountsUp) {
    auto& binder = Binder<IntVariableUIEffect>();
    binder.countText = Engine::Handle<Engine::UIText>(&Text());
    _object->SetActive(true);
    binder.AddValue(5, 2.0f);
    EXPECT_EQ(_wallet->Value(), 15);
    EXPECT_EQ(_store->GetInt("Money_value"), 15);
    EXPECT_TRUE(binder.IsCounting());
    EXPECT_EQ(Text().Text(), "10");
    // Ten frames make 1.0 s of the 2.0 s count, so the text must be somewhere between 10 and 15;
    // the exact number is left open because it depends on the easing.
    Frames(10, 0.1f);
    const int shown = std::stoi(Text().Text());
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 15);
    // Eleven more frames bring the total to 2.1 s, one frame beyond the duration, so rounding in
    // the summed frame times can't leave the count unfinished.
    Frames(11, 0.1f);
    EXPECT_EQ(Text().Text(), "15");
    EXPECT_FALSE(binder.IsCounting());

    // 15 + 7 = 22 is stored at the call; the object is destroyed after 0.3 s of the 2.0 s count,
    // and the reopened store must still give 22.
    binder.AddValue(7, 2.0f);
    Frames(3, 0.1f);
    Engine::Destroy(_object.Get());
    Restart();
    EXPECT_EQ(MakeWallet()->Value(), 22) << "the cut count lost nothing";
}

}  // namespace
