#pragma once
// The services of other layers the fighters and the duel reach: sounds, feedback, labels, the
// health-bar layer and the camera rig. Each lookup is null when the service is not running (a
// test scene, a headless level without the start scene), and the caller then skips its effect.
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace Ruvo {
class SoundManager;
}
namespace Scorvale::Utilities {
class CameraController;
class FeedbackController;
struct Feedback;
}  // namespace Scorvale::Utilities
namespace Scorvale::Screens {
class FlyingLabelsController;
class HealthBarController;
class InGameController;
}  // namespace Scorvale::Screens

namespace Scorvale::DuelServices {

Screens::HealthBarController* HealthBars();
Screens::FlyingLabelsController* Labels();
Screens::InGameController* InGame();
Utilities::CameraController* Cameras();
// A sound by name at volume proportion 1; an empty name plays nothing.
void PlaySound(const std::string& name);
// A random entry of the list; an empty list plays nothing.
void PlayRandomSound(const std::vector<std::string>& names);
void PlayFeedback(const Utilities::Feedback& feedback, Engine::Vector3 position);

}  // namespace Scorvale::DuelServices
