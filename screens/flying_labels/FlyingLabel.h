#pragma once
// One pooled rising text of the flying-label layer. Its object also carries a toolkit label (the
// text) and a HoxEntity: while shown or fading, the entity is registered and the label is in the
// engine's FlyingLabel node list, which FlyingLabelsController walks each frame.
//
// States: pooled (free, invisible, off) -> shown (visible, rising, lifetime running) -> fading
// (free but still visible, still reusable by a nearby spawn of its kind) -> pooled again.
#include <cstdint>
#include <string>

#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UILabel.h"
#include "platform/math/Vector3.h"
#include "screens/common/UIElement.h"

namespace Scorvale::Screens {

class FlyingLabelsController;

class FlyingLabel : public UIElement {
public:
    // Content fields.
    std::string kind = "Default";  // set from the view's label item when pooled
    float initialLifeTime = 1.0f;  // seconds shown before the fade starts
    float flyingSpeed = 10.0f;     // layer units per second, upwards
    std::string prefix;            // framing of a number
    std::string postfix;
    Engine::Handle<Engine::ParticleSystem> effect;  // restarted at every show; may be empty

    [[nodiscard]] float LifeTime() const { return _lifeTime; }
    void SetLifeTime(float seconds) { _lifeTime = seconds; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool visible) { _isVisible = visible; }
    [[nodiscard]] bool IsFree() const { return _isFree; }
    void SetIsFree(bool free) { _isFree = free; }
    // The world point it was last spawned at.
    [[nodiscard]] Engine::Vector3 WorldPosition() const { return _worldPosition; }
    void SetWorldPosition(Engine::Vector3 world) { _worldPosition = world; }

    [[nodiscard]] std::int32_t Value() const { return _value; }
    // Stores the value and shows prefix + value (the current culture's text) + postfix.
    void SetValue(std::int32_t value);
    // The text itself; empty without a label. Setting it without a label is an error line.
    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& caption);

    // The text widget on the same object (fetched when created), or null.
    [[nodiscard]] Engine::UILabel* Label() const { return _label.Get(); }

    static void DescribeFields(Engine::FieldTable<FlyingLabel>& t) {
        t.Base<UIElement>()
            .Field("kind", &FlyingLabel::kind)
            .Field("initialLifeTime", &FlyingLabel::initialLifeTime)
            .Field("flyingSpeed", &FlyingLabel::flyingSpeed)
            .Field("prefix", &FlyingLabel::prefix)
            .Field("postfix", &FlyingLabel::postfix)
            .Field("effect", &FlyingLabel::effect);
    }

protected:
    void Awake() override;

private:
    friend class FlyingLabelsController;

    Engine::Handle<Engine::UILabel> _label;
    std::int32_t _value = 0;
    Engine::TweenHandle _tweenAlpha;
    Engine::TweenHandle _tweenScale;
    float _lifeTime = 0;
    bool _isVisible = false;
    bool _isFree = true;
    Engine::Vector3 _worldPosition{};
};

}  // namespace Scorvale::Screens
