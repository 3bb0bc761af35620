/*
 * Looks up screen controllers through the menu, and sounds, feedback and the camera rig through
 * the optional service lookup. No result is cached here, so each call asks again for what is
 * running at that moment, and a missing service gives null or makes the play functions do nothing.
 */
#include "gameplay/fighters/DuelServices.h"

#include "audio/SoundManager.h"
#include "framework/core/HoxEngine.h"
#include "screens/flying_labels/FlyingLabelsController.h"
#include "screens/health_bar/HealthBarController.h"
#include "screens/in_game/InGameController.h"
#include "template/Menu.h"
#include "utilities/camera/CameraController.h"
#include "utilities/extensions/CommonExtensions.h"
#include "utilities/feedback/FeedbackController.h"
#include "utilities/settings/ServiceLookup.h"

namespace Scorvale::DuelServices {

namespace {
// A missing menu and a menu without such a controller both end as null, so callers need a single
// check.
template <class T>
T* Controller() {
    auto* menu = Hoxmire::HoxEngine::Get<Kestrune::Menu>();
    return menu ? menu->GetController<T>() : nullptr;
}
}  // namespace

Screens::HealthBarController* HealthBars() { return Controller<Screens::HealthBarController>(); }
Screens::FlyingLabelsController* Labels() { return Controller<Screens::FlyingLabelsController>(); }
Screens::InGameController* InGame() { return Controller<Screens::InGameController>(); }
Utilities::CameraController* Cameras() { return Utilities::ResolveOptional<Utilities::CameraController>().Get(); }

void PlaySound(const std::string& name) {
    if (name.empty()) return;
    if (auto* sounds = Utilities::ResolveOptional<Ruvo::SoundManager>().Get()) sounds->PlayAudioClip(name, 1);
}

void PlayRandomSound(const std::vector<std::string>& names) {
    // The list is checked before the draw, as an empty one has no entry to pick. A picked name
    // that is itself empty is dropped by PlaySound().
    if (!names.empty()) PlaySound(Utilities::CommonExtensions::GetRandom(names));
}

void PlayFeedback(const Utilities::Feedback& feedback, Engine::Vector3 position) {
    if (auto* controller = Utilities::ResolveOptional<Utilities::FeedbackController>().Get())
        controller->PlayAllFeedbacks(feedback, position);
}

}  // namespace Scorvale::DuelServices
