/*
 * Runs the tween helpers for widgets, sprites, labels and buttons against a runtime that the tests
 * step by hand. A helper starts a tween on a component and returns something that can be chained
 * or kept as a handle; the runtime's ticks then move the value. The forms with a start value write
 * it during the call, whereas the form with just an end value reads its start when the tween
 * begins. Kill and destruction of the target are checked as the two early ends.
 */
#include <gtest/gtest.h>

#include "platform/motion/Ease.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/ui/widgets/UISprite.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIButtonTriggerExtension.h"
#include "screens/common/UILabelExtension.h"
#include "screens/common/UISpriteExtension.h"
#include "screens/common/UIWidgetExtension.h"

using namespace Engine;
using namespace Scorvale::Screens;

namespace {

constexpr float FRAME = 0.05f;

class WidgetTweens : public ::testing::Test {
protected:
    template <class T>
    T* Make(const char* name) {
        return SceneObject::Create(name)->AddComponent<T>();
    }
    // Steps whole frames until the time is covered. The small margin absorbs the rounding error of
    // adding 0.05 repeatedly, so 0.2 s is 4 ticks and not 5.
    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += FRAME) runtime.Tick(FRAME);
    }
    Runtime runtime;
};

TEST_F(WidgetTweens, FromToWritesTheStartAtTheCallSoADelayedFadeWaitsInvisible) {
    auto* popup = Make<UIWidget>("Popup");
    UIWidgetExtension::DoAlpha(*popup, 0.0f, 1.0f, 0.25f).SetDelay(0.25f).SetEase(Ease::OutSine);
    EXPECT_FLOAT_EQ(popup->Alpha(), 0.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(popup->Alpha(), 0.0f);
    // 0.55 s have now passed, beyond the 0.25 s delay plus the 0.25 s fade. The check before it,
    // at 0.2 s, still lies inside the delay.
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(popup->Alpha(), 1.0f);
}

TEST_F(WidgetTweens, TheToFormStartsFromTheValueWhenTheTweenStarts) {
    auto* sprite = Make<UISprite>("Back");
    sprite->SetAlpha(0.6f);
    // The cast is needed to reach StartValue(), which belongs to the typed tweener. It is read
    // after two ticks, 0.1 s into a 0.25 s tween, while the tween is still running.
    auto& tween = static_cast<Tweener<float>&>(UISpriteExtension::DoAlpha(*sprite, 0.0f, 0.25f));
    runtime.Tick(FRAME);
    runtime.Tick(FRAME);
    EXPECT_FLOAT_EQ(tween.StartValue(), 0.6f);
    EXPECT_LT(sprite->Alpha(), 0.6f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
}

TEST_F(WidgetTweens, ScaleAndPositionMoveTheLocalTransformAsOneValue) {
    auto* label = Make<UILabel>("Title");
    UILabelExtension::DoScale(*label, Vector3{0.5f, 0.5f, 0.5f}, Vector3{1, 1, 1}, 0.25f);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().x, 0.5f);  // at once
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().z, 0.5f);

    auto* bar = Make<UISprite>("Bar");
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({100, 0, 0});
    // Puts the bar under a parent at x = 100. A tween that wrote world positions would bring the
    // bar to world x = 0, so the last check tells local from world.
    bar->GetTransform().SetParent(&parent->GetTransform(), false);
    UISpriteExtension::DoPosition(*bar, Vector3{0, 50, 0}, Vector3{0, -50, 0}, 0.5f).SetEase(Ease::OutCubic);
    EXPECT_FLOAT_EQ(bar->GetTransform().LocalPosition().y, 50.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(label->GetTransform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(bar->GetTransform().LocalPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(bar->GetTransform().Position().x, 100.0f);  // local, under its parent
}

TEST_F(WidgetTweens, AZeroDurationEndsAtTheEndValueOnTheFirstUpdate) {
    auto* w = Make<UIWidget>("W");
    UIWidgetExtension::DoScale(*w, Vector3{2, 2, 2}, 0.0f);
    UIWidgetExtension::DoPosition(*w, Vector3{3, 4, 0}, 0.0f);
    runtime.Tick(FRAME);
    EXPECT_FLOAT_EQ(w->GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(w->GetTransform().LocalPosition().y, 4.0f);
}

TEST_F(WidgetTweens, ButtonFadesGoThroughItsAlphaAndAKillNeverCompletes) {
    SceneObject* o = SceneObject::Create("Skip");
    o->AddComponent<UISprite>();
    auto* button = o->AddComponent<UIButtonTrigger>();
    bool completed = false;
    TweenHandle fade = UIButtonTriggerExtension::DoAlpha(*button, 0.0f, 1.0f, 0.25f).OnComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(button->Alpha(), 0.0f);
    // Two ticks, so the kill comes partway through the 0.25 s fade. The 0.3 s after it would be
    // enough for the fade to finish and call back if it were still running.
    Seconds(0.1f);
    fade.Kill();
    const float stopped = button->Alpha();
    Seconds(0.3f);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(button->Alpha(), stopped);
}

TEST_F(WidgetTweens, ATweenOfADestroyedWidgetEndsQuietly) {
    auto* w = Make<UIWidget>("Gone");
    TweenHandle fade = UIWidgetExtension::DoAlpha(*w, 0.0f, 1.0f);
    TweenHandle move = UIWidgetExtension::DoPosition(*w, Vector3{0, 100, 0}, 1.0f);
    Destroy(&w->GetSceneObject());
    // Both tweens last 1 s, so after 0.2 s they can be inactive only because their target is gone.
    // The handles stay usable for asking.
    Seconds(0.2f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
