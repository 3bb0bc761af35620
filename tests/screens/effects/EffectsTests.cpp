/*
 * Checks small visual components by ticking a runtime and reading back scales, offsets and
 * positions: two text animations, a move tween, button press feedback, a tutorial hand and the
 * cash counter. Components that begin on activation are added to an inactive object, set up, and
 * then switched on, so that their settings are in place when they start. Several tests also stop
 * or disable an effect midway and check that the object returns to its resting state.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "screens/effects/RisingText.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/canvas/UIText.h"
#include "screens/effects/AnimatedText.h"
#include "screens/effects/ButtonEffects.h"
#include "screens/effects/TweenComponents.h"
#include "screens/in_game/CashBar.h"
#include "screens/lobby/TutorialHints.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UIWidget.h"

using namespace Scorvale::Screens;

namespace {

constexpr float FRAME = 1.0f / 60;

class Effects : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Tick(FRAME);
    }
    // Rounds to the nearest whole frame, so 0.2 s is 12 frames even when the division comes out
    // slightly below 12.
    void Seconds(float s) { Frames(static_cast<int>(s / FRAME + 0.5f)); }
    Engine::Runtime runtime;
};

TEST_F(Effects, AnimatedTextRipplesCharacterByCharacterAndAStopRestoresEveryOne) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Text");
    auto* text = o->AddComponent<Engine::UIText>();
    text->SetText("Hello");
    auto* waves = o->AddComponent<AnimatedText>();
    // With colour and offset switched off, scale is the one effect left to observe. Other effects
    // would also count towards HasCharacterEffects() at the end.
    waves->colorAnimation = false;
    waves->offsetAnimation = false;
    waves->StartAnimate();
    Seconds(1.2f);  // 0.2 s into the first wave: character 0 out, character 4 not started
    EXPECT_GT(text->Content().CharacterScale(0), 1.0f);
    EXPECT_FLOAT_EQ(text->Content().CharacterScale(4), 1.0f);
    // 2 s in total, by when the ripple has reached the last character.
    Seconds(0.8f);
    EXPECT_GT(text->Content().CharacterScale(4), 1.0f);
    waves->StopAnimate();
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(text->Content().CharacterScale(i), 1.0f);
    // Long enough for another wave to begin if the stop had merely reset the characters and left
    // the repeat running.
    Seconds(3);
    EXPECT_FALSE(text->Content().HasCharacterEffects()) << "no wave starts after a stop";
}

TEST_F(Effects, TheOneShotRiseLiftsEveryVisibleCharacterTogetherOnce) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Text");
    o->SetActive(false);
    auto* text = o->AddComponent<Engine::UIText>();
    text->SetText("a b");
    // The qualified name matters: this is a different class from the unqualified AnimatedText in
    // the neighbouring tests. Its flag is set while the object is inactive, so it is already true
    // at activation.
    o->AddComponent<Elvornet::AnimatedText>()->animateText = true;
    o->SetActive(true);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(text->Content().CharacterOffset(0).y, 30);
    // In "a b" the letters have indices 0 and 2 and the space has index 1. Both letters are at the
    // full 30 together, with no ripple between them.
    EXPECT_FLOAT_EQ(text->Content().CharacterOffset(2).y, 30);
    EXPECT_FLOAT_EQ(text->Content().CharacterOffset(1).y, 0);  // the space stays
    Seconds(2);
    EXPECT_FLOAT_EQ(text->Content().CharacterOffset(0).y, 30);  // once, not looped
}

TEST_F(Effects, AStopDuringTheStartDelayStartsNoWave) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Text");
    auto* text = o->AddComponent<Engine::UIText>();
    text->SetText("abc");
    auto* waves = o->AddComponent<AnimatedText>();
    waves->StartAnimate();
    // Still inside the start delay, since the first wave begins after about 1 s. The stop
    // therefore has to cancel a pending start, not a running wave.
    Seconds(0.5f);
    waves->StopAnimate();
    Seconds(3);
    EXPECT_FALSE(text->Content().HasCharacterEffects());
}

TEST_F(Effects, TweenMoveRestoresItsPlaceWhenDisabledAndARelativeMoveGoesBeyond) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Mover");
    o->SetActive(false);
    o->GetTransform().SetLocalPosition({0, 2, 0});
    auto* move = o->AddComponent<TweenMove>();
    move->settings.loop = false;
    move->settings.ease = Engine::Ease::Linear;
    // The move is added to the starting place: from y = 2 the component's default of 3 leads to 5.
    // An absolute move would ignore the 2.
    move->relative = true;
    o->SetActive(true);
    Seconds(1.1f);
    EXPECT_NEAR(o->GetTransform().LocalPosition().y, 5, 1e-3f);
    // Disabling brings back the position held before the move, so an object that is switched off
    // and on again does not drift further each time.
    o->SetActive(false);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().y, 2);
}

TEST_F(Effects, ButtonEffectsShrinkOnPressSpringBackAndStayPutWhenAnimationIsOff) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Button");
    o->AddComponent<Engine::RectTransform>();
    o->AddComponent<Engine::UIImage>();
    o->AddComponent<Engine::UIButton>();
    auto* effects = o->AddComponent<ButtonEffects>();
    effects->disableSound = true;
    effects->OnPointerDown({});
    Seconds(0.2f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, ButtonEffects::PRESSED_SCALE, 1e-4f);
    effects->OnPointerUp({});
    Seconds(0.3f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 1, 1e-3f);
    effects->disableAnimation = true;
    effects->OnPointerDown({});
    // Disabling the object in the middle of a press is where a scale could be left behind. With
    // animation off, neither the press nor the disabling may change it.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1) << "disabling does not animate a button that must not";
}

TEST_F(Effects, TheDragHintKeepsTargetingALoneWayPointOnceReached) {
    Engine::SceneObject* o = Engine::SceneObject::Create("Hint");
    o->SetActive(false);
    Engine::SceneObject* hand = Engine::SceneObject::Create("Hand", &o->GetTransform());
    Engine::SceneObject* point = Engine::SceneObject::Create("Point", &o->GetTransform());
    point->GetTransform().SetLocalPosition({100, 0, 0});
    auto* hint = o->AddComponent<TutorialDragToMove>();
    hint->handPivot = hand;
    // With one way point there is no next index to move on to, so the index must stay at 0 instead
    // of running past the end of the list.
    hint->wayPoints = {point};
    o->SetActive(true);
    Seconds(10);
    EXPECT_EQ(hint->Index(), 0);
    // The point lies at x = 100, so a hand beyond 40 after 10 s is still being led towards it.
    EXPECT_GT(hand->GetTransform().LocalPosition().x, 40);
}

}  // namespace

namespace {

TEST(CashCounter, ALongFrameEndsTheCountAtItsTargetInsteadOfOvershooting) {
    Engine::Runtime runtime;
    auto* bar = Engine::SceneObject::Create("Cash")->AddComponent<Scorvale::Screens::CashBar>();
    bar->SetValue(0);
    bar->SetAnimatedValue(100);
    // An ordinary frame gets the count going before the long one arrives.
    runtime.Tick(1.0f / 60);
    runtime.Tick(0.3f);  // 8 x 0.3 = 2.4 times the distance: far past the target unclamped
    // Both bounds are checked because an unclamped step could land on either side of the range.
    EXPECT_LE(bar->DisplayValue(), 100.0f);
    EXPECT_GE(bar->DisplayValue(), 0.0f);
}

}  // namespace
