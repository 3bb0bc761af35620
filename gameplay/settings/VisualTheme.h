#pragma once
// A named collection of animation presets and feedbacks. The game carries it but looks nothing up.
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "gameplay/settings/AnimationName.h"
#include "gameplay/settings/FeedbackName.h"
#include "platform/content/DataAsset.h"
#include "platform/content/FieldTable.h"
#include "utilities/feedback/Feedback.h"

namespace Scorvale {

struct AnimationItem {
    AnimationName name = AnimationName::None;
    std::shared_ptr<Engine::DataAsset> animation;  // an animation preset (CakeJumpAnimation, CakeShakeAnimation)

    static void DescribeFields(Engine::FieldTable<AnimationItem>& t) {
        t.Field("name", &AnimationItem::name).Field("animation", &AnimationItem::animation);
    }
};

struct FeedbackItem {
    FeedbackName name = FeedbackName::None;
    Utilities::Feedback feedback;

    static void DescribeFields(Engine::FieldTable<FeedbackItem>& t) {
        t.Field("name", &FeedbackItem::name).Field("feedback", &FeedbackItem::feedback);
    }
};

class VisualTheme : public Engine::DataAsset {
public:
    std::vector<AnimationItem> animations;
    std::vector<FeedbackItem> feedbacks;

    // The preset of the first item with that name, or null.
    [[nodiscard]] std::shared_ptr<Engine::DataAsset> GetActiveAnimation(AnimationName animationName) const {
        for (const AnimationItem& item : animations)
            if (item.name == animationName) return item.animation;
        return nullptr;
    }
    // The same as a T; a preset of another type throws std::bad_cast, none gives null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetActiveAnimation(AnimationName animationName) const {
        std::shared_ptr<Engine::DataAsset> preset = GetActiveAnimation(animationName);
        if (!preset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(preset);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    // The feedback of the first item with that name, or null.
    [[nodiscard]] const Utilities::Feedback* GetFeedback(FeedbackName feedbackName) const {
        for (const FeedbackItem& item : feedbacks)
            if (item.name == feedbackName) return &item.feedback;
        return nullptr;
    }

    static void DescribeFields(Engine::FieldTable<VisualTheme>& t) {
        t.Field("animations", &VisualTheme::animations).Field("feedbacks", &VisualTheme::feedbacks);
    }
};

}  // namespace Scorvale
