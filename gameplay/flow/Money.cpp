/*
 * Turns a ball's touch on a coin's trigger into a money event for the hub. OnTriggerEnter filters
 * the touch and marks the coin, then the collect mode picks the route: pay at once, or hand a
 * callback to the coin's DropItem that pays later. Both routes meet in Pay, the one place here
 * that reaches the hub. Callbacks hold a Handle to the coin and test it, because they may run
 * after the coin is gone.
 */
#include "gameplay/flow/Money.h"

#include <stdexcept>

#include "audio/SoundManager.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameManager.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/motion/TweenEngine.h"
#include "platform/render/Camera.h"
#include "platform/text/Log.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/in_game/InGameController.h"
#include "utilities/extensions/CommonExtensions.h"
#include "utilities/extensions/SceneObjectExtensions.h"
#include "utilities/feedback/SimpleHaptic.h"
#include "utilities/settings/ServiceLookup.h"
#include "utilities/settings/Settings.h"

namespace Scorvale {

namespace {
constexpr const char* MONEY_SOUND = "money";
}

void Money::Awake() {
    _dropItem = Engine::Handle<Utilities::DropItem>(GetComponent<Utilities::DropItem>());
    if (auto visual = Utilities::Settings::GetReference<VisualSettings>())
        _moneySettings = visual->money;
    else
        Engine::Log::Warning("Money: there are no VisualSettings; coins are collected at once");
}

// Without a DropItem this returns before the trigger is touched, so the coin stays collectable
// where it is.
void Money::Drop(Engine::Transform& target, float moneyDropRadius) {
    if (!_dropItem) return;
    // Off during the throw, so a ball cannot collect the coin in mid-air; the callback turns it on
    // again.
    if (collider) collider->SetEnabled(false);
    Engine::Handle<Money> self(this);
    _dropItem->Drop(target, moneyDropRadius, [self] {
        if (self && self->collider) self->collider->SetEnabled(true);
    });
}

void Money::Pay() {
    // Without a hub the amount is dropped.
    if (GameManager* hub = GameManager::Instance()) hub->CallEventMoneyChange(amount);
}

void Money::OnTriggerEnter(Engine::Collider& other) {
    if (_collected || !Utilities::SceneObjectExtensions::IsInLayerMask(other.GetSceneObject(), collectMask)) return;
    // Set before anything is paid: a second touch during the flight returns at the test above, so
    // the amount is not paid twice.
    _collected = true;
    if (auto sounds = Utilities::ResolveOptional<Ruvo::SoundManager>()) sounds->PlayAudioClip(MONEY_SOUND, 1);
    const Engine::Vector2 delays = _moneySettings.collectDelayRange;
    Engine::Handle<Money> self(this);
    auto pay = [self] {
        if (self) self->Pay();
    };
    switch (_moneySettings.collectMode) {
        case CollectMode::Instant:
            Pay();
            // Tweens on this transform end before its object is destroyed, so none is left driving
            // it.
            Engine::TweenEngine::Kill(&GetTransform());
            Engine::Destroy(&GetSceneObject());
            return;
        case CollectMode::Magnet:
            Utilities::SimpleHaptic::Vibrate(Utilities::VibrateType::Soft);
            if (!_dropItem) break;
            // The start is delayed by a random time within the range, so coins touched together do
            // not all fly at once.
            _dropItem->Collect(Utilities::CommonExtensions::GetRandom(delays.x, delays.y), other.GetTransform(),
                               {0, _moneySettings.magnetTargetHeight, 0}, pay);
            return;
        case CollectMode::MoveToUI:
            CollectToUI();
            return;
        default:
            throw std::out_of_range("Money: unknown collect mode");
    }
    // A coin without its motion still pays.
    Pay();
}

void Money::CollectToUI() {
    auto* hud = FlowScreen<Screens::InGameController>("InGameController");
    Engine::Camera* camera = Engine::Camera::Main();
    auto* root = Engine::FindObjectOfType<Engine::UIRoot>();
    // A flight needs all four; lacking one, the amount is paid directly instead of being lost.
    if (!hud || !camera || !root || !_dropItem) {
        Pay();
        return;
    }
    // The counter's point in the HUD's units, as screen pixels (origin bottom-left), at the main
    // camera's near plane.
    const Engine::Vector3 point = hud->GetCashBarPosition();
    const float unitsPerPixel = root->PixelSizeAdjustment();
    // HUD units count from the screen's centre, hence the half size. With 2 units per pixel and a
    // width of 1080, x = 300 becomes 300 / 2 + 540 = 690.
    const Engine::Vector3 screen{point.x / unitsPerPixel + static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                 point.y / unitsPerPixel + static_cast<float>(Engine::Screen::Height()) * 0.5f,
                                 camera->NearClipPlane()};
    const Engine::Vector2 delays = _moneySettings.collectDelayRange;
    Engine::Handle<Money> self(this);
    _dropItem->CollectToUI(Utilities::CommonExtensions::GetRandom(delays.x, delays.y), screen, *camera, [self] {
        if (self) self->Pay();
    });
}

}  // namespace Scorvale
