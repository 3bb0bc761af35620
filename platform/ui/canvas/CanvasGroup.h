#pragma once
// Fades and gates a branch of the engine UI. Groups nest: alphas multiply, and a branch is
// interactable (or blocks raycasts) only when every group above it says so.
//
// A branch whose group alpha is 0.001 or less takes no pointer input at all: its graphics are
// skipped by raycasts, so a view fading out or faded out cannot be pressed, and the pointer
// reaches what lies below it.
#include "platform/core/Component.h"
#include "platform/content/FieldTable.h"

namespace Engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

    // Over the enabled groups on the object and above it.
    [[nodiscard]] static float GroupAlpha(const SceneObject& object);
    [[nodiscard]] static bool GroupsInteractable(const SceneObject& object);
    [[nodiscard]] static bool GroupsBlockRaycasts(const SceneObject& object);

    static void DescribeFields(FieldTable<CanvasGroup>& t);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
