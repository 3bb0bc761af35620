/*
 * Turns world points into rising, fading texts drawn from a fixed pool. AddedToEngine injects the
 * game, creates the layer view and fills the pool; a spawn then picks a label through FindLabel
 * and writes its text, and Spawn places it, registers its entity and starts its show tweens.
 * Execute moves the registered labels, counts their lifetimes down and starts the fade, whose
 * completion handler makes the label invisible so that the walk can unregister it. The free and
 * visible flags of a label carry this state between the spawn path, the tween and the walk.
 */
#include "screens/flying_labels/FlyingLabelsController.h"

#include <string>

#include "framework/debug/HoxDebug.h"
#include "framework/core/HoxEngine.h"
#include "framework/inject/HoxInject.h"
#include "framework/math/HoxMath.h"
#include "platform/render/Camera.h"
#include "platform/motion/Ease.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/common/UILabelExtension.h"
#include "template/ObjectFactory.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[FlyingLabelsController]";
constexpr float SHOW_FADE = 0.5f;
constexpr float SHOW_SCALE = 0.25f;
constexpr float HIDE_FADE = 1.0f;
constexpr float ANCHOR_LEFT = -10, ANCHOR_TOP = 10, ANCHOR_RIGHT = 10, ANCHOR_BOTTOM = -10;
}  // namespace

Engine::UIRoot* FlyingLabelsController::UiRoot() const {
    return _game ? dynamic_cast<Engine::UIRoot*>(_game->UiRoot()) : nullptr;
}

// Injection has to come first, since UiRoot reads the injected _game. On either early return the
// pool stays empty, so later spawns only log FindLabel's warning.
void FlyingLabelsController::AddedToEngine() {
    if (Hoxmire::HoxInject::Injector())
        Hoxmire::HoxInject::Inject(this);
    else
        Hoxmire::HoxDebug::Error("No injector is set: the flying labels have no game to show on", SENDER);
    _worldCamera = Engine::Camera::Main();
    _labelNodes = Hoxmire::HoxEngine::GetNodes<LabelNode>();

    Engine::UIRoot* root = UiRoot();
    if (!root) {
        Hoxmire::HoxDebug::Error("There is no UI root: the flying labels are not built", SENDER);
        return;
    }
    _view = Kestrune::ObjectFactory::Create<FlyingLabelsView>(VIEW_PATH, &root->GetTransform());
    if (!_view) return;  // the factory has named the path
    _view->SetAnchor(&root->GetSceneObject(), ANCHOR_LEFT, ANCHOR_TOP, ANCHOR_RIGHT, ANCHOR_BOTTOM);
    BuildPools();
}

// A faulty item is logged and skipped while the others are still built. A copy lacking a component
// ends its item, as further copies of the same template would lack it too.
void FlyingLabelsController::BuildPools() {
    const std::vector<LabelItem>& items = _view->labels;
    if (items.empty()) {
        Hoxmire::HoxDebug::Error("The flying-label view has no label items: no label can be shown", SENDER);
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LabelItem& item = items[i];
        const std::string where = "Label item " + std::to_string(i) + " (`" + item.kind + "`)";
        if (item.quantity <= 0) {
            Hoxmire::HoxDebug::Error(where + " has no copies to make", SENDER);
            continue;
        }
        auto original = Engine::Resources::LoadTemplate(item.labelTemplate);
        if (!original) {
            Hoxmire::HoxDebug::Error(where + " has no template at `" + item.labelTemplate + "`", SENDER);
            continue;
        }
        for (std::int32_t n = 0; n < item.quantity; ++n) {
            Engine::SceneObject* copy = Engine::Instantiate(*original, &_view->GetTransform());
            if (!copy) break;
            auto* label = copy->GetComponent<FlyingLabel>();
            if (!label || !copy->GetComponent<Hoxmire::HoxEntity>()) {
                Hoxmire::HoxDebug::Error(where + ": its template needs a FlyingLabel and a HoxEntity", SENDER);
                Engine::Destroy(copy);
                break;
            }
            copy->SetActive(false);
            label->kind = item.kind;
            _labelsPool.emplace_back(label);
        }
    }
}

// Clearing _game makes UiRoot return null from here on, and dropping the node list makes Execute
// return at once.
void FlyingLabelsController::RemovedFromEngine() {
    for (const auto& label : _labelsPool)
        if (label) Engine::Destroy(&label->GetSceneObject());
    _labelsPool.clear();
    _labelNodes.reset();
    if (_view) Engine::Destroy(&_view->GetSceneObject());
    _view.Reset();
    _worldCamera.Reset();
    _game = nullptr;
}

// Fails to the zero vector, which Spawn still uses as a position: the label then shows at the
// layer's origin.
Engine::Vector3 FlyingLabelsController::ConvertToUICoordinates(Engine::Vector3 worldPosition) {
    // The camera of a reloaded level replaces the one first seen.
    if (!_worldCamera) _worldCamera = Engine::Camera::Main();
    Engine::UIRoot* root = UiRoot();
    if (!_worldCamera || !root) {
        Hoxmire::HoxDebug::Error("There is no main camera or UI root to place a flying label with", SENDER);
        return {};
    }
    return root->WorldToLayerPosition(*_worldCamera, worldPosition);
}

FlyingLabel* FlyingLabelsController::FindLabel(const std::string& kind, Engine::Vector3 worldPosition,
                                               bool& reused) const {
    const Engine::Vector2 point{worldPosition.x, worldPosition.y};
    // Visible includes labels already fading, so a hit during the fade revives the label. The
    // first match in pool order wins, not the nearest, and a distance of exactly 0.75 doesn't
    // count.
    for (const auto& handle : _labelsPool) {
        FlyingLabel* label = handle.Get();
        if (!label || !label->IsVisible() || label->kind != kind) continue;
        const Engine::Vector3 last = label->WorldPosition();
        if (Hoxmire::HoxMath::Distance(Engine::Vector2{last.x, last.y}, point) < REUSE_DISTANCE) {
            reused = true;
            return label;
        }
    }
    // A fading label is already marked free, so the visibility test keeps it from being pulled
    // away to a distant point.
    for (const auto& handle : _labelsPool) {
        FlyingLabel* label = handle.Get();
        if (label && label->IsFree() && !label->IsVisible() && label->kind == kind) {
            reused = false;
            return label;
        }
    }
    Hoxmire::HoxDebug::Warning("Can't spawn label `" + kind + "`", SENDER);
    return nullptr;
}

void FlyingLabelsController::SpawnLabel(const std::string& value, Engine::Vector3 worldPosition,
                                        const std::string& kind) {
    bool reused = false;
    FlyingLabel* label = FindLabel(kind, worldPosition, reused);
    if (!label) return;
    label->SetCaption(value);
    Spawn(*label, worldPosition);
}

void FlyingLabelsController::SpawnLabel(std::int32_t value, Engine::Vector3 worldPosition, const std::string& kind,
                                        ValueMode valueMode) {
    bool reused = false;
    FlyingLabel* label = FindLabel(kind, worldPosition, reused);
    if (!label) return;
    // With 10 showing, a nearby 5 in Add mode gives 15. A label fresh from the pool still holds
    // the number of its last use, so the sum is limited to reused ones.
    label->SetValue(reused && valueMode == ValueMode::Add ? value + label->Value() : value);
    Spawn(*label, worldPosition);
}

// A reused label jumps back to the new point, and later spawns measure their distance from there.
// ShowLabel comes last because it sets the visible flag that decides whether the entity needs
// registering.
void FlyingLabelsController::Spawn(FlyingLabel& label, Engine::Vector3 worldPosition) {
    label.SetWorldPosition(worldPosition);
    label.GetTransform().SetLocalPosition(ConvertToUICoordinates(worldPosition));
    label.SetActive(true);
    // Registered once: a label that finished its fade this frame is still in the engine until
    // the next walk takes it out.
    auto* entity = label.GetComponent<Hoxmire::HoxEntity>();
    if (!label.IsVisible() && entity && !entity->IsAddedToEngine()) Hoxmire::HoxEngine::AddEntity(entity);
    ShowLabel(label);
}

void FlyingLabelsController::ShowLabel(FlyingLabel& label) {
    label.SetIsVisible(true);
    label.SetIsFree(false);
    label.SetLifeTime(label.initialLifeTime);
    // A fade still running must be stopped here: its completion would deactivate the label that
    // has just been shown again.
    label._tweenAlpha.Kill();
    label._tweenScale.Kill();
    if (Engine::UILabel* text = label.Label()) {
        label._tweenAlpha = UILabelExtension::DoAlpha(*text, 0.0f, 1.0f, SHOW_FADE).SetEase(Engine::Ease::OutCirc);
        label._tweenScale = UILabelExtension::DoScale(*text, Engine::Vector3{0, 0, 0}, Engine::Vector3{1, 1, 1}, SHOW_SCALE)
                                .SetEase(Engine::Ease::OutBack);
    }
    if (Engine::ParticleSystem* effect = label.effect.Get()) {
        for (Engine::ParticleSystem* part : effect->GetSceneObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
            part->Stop();
        for (Engine::ParticleSystem* part : effect->GetSceneObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
            part->Play();
    }
}

// Only the free flag changes at once; the visible flag stays until the fade completes, which keeps
// the label registered, rising and open to reuse. Without a text widget there is nothing to fade,
// so the label is switched off here and Execute unregisters it in the same pass.
void FlyingLabelsController::HideLabel(FlyingLabel& label) {
    label.SetIsFree(true);
    label._tweenAlpha.Kill();
    Engine::UILabel* text = label.Label();
    if (!text) {
        label.GetSceneObject().SetActive(false);
        label.SetIsVisible(false);
        return;
    }
    Engine::Handle<FlyingLabel> handle(&label);
    label._tweenAlpha = UILabelExtension::DoAlpha(*text, 0.0f, HIDE_FADE)
                            .SetEase(Engine::Ease::InCubic)
                            .OnComplete([handle] {
                                if (!handle) return;
                                handle->GetSceneObject().SetActive(false);
                                handle->SetIsVisible(false);
                            });
}

void FlyingLabelsController::Execute() {
    if (!_labelNodes) return;
    const float dt = Engine::Time::DeltaTime();
    // Walked from the end because RemoveEntity can take the current node out of the list; lower
    // indexes then keep their places.
    for (std::int32_t i = _labelNodes->Count() - 1; i >= 0; --i) {
        if (i >= _labelNodes->Count()) continue;  // a completion handler may have shortened it
        LabelNode* node = (*_labelNodes)[i];
        FlyingLabel* label = node->Component1.Get();
        if (!label) continue;
        Engine::Transform& t = label->GetTransform();
        Engine::Vector3 p = t.LocalPosition();
        // At speed 10 and a frame of 0.02 s the label rises 0.2 units, and it goes on rising while
        // it fades.
        p.y += dt * label->flyingSpeed;
        t.SetLocalPosition(p);
        label->SetLifeTime(label->LifeTime() - dt);
        // The free test lets the fade start once; without it, each frame after the lifetime ran
        // out would restart it.
        if (label->LifeTime() <= 0 && !label->IsFree()) HideLabel(*label);
        if (label->IsFree() && !label->IsVisible()) Hoxmire::HoxEngine::RemoveEntity(node->Entity.Get());
    }
}

}  // namespace Scorvale::Screens
