#pragma once
// Wires the gameplay into the start-up and into the services of the layers below it. The app
// calls it once at start-up, before the start scene loads:
// - the start-up object's "GameManager" slot (the first GameManager of the loaded scenes) and
//   its game start (GameManager::CallEventGameStart);
// - the GameplayHooks the field reaches other layers through: pooled effects (AsyncPooler),
//   score labels (the flying-labels controller of Menu), block feedback (FeedbackController)
//   and sounds (SoundManager). The services come from the injection container at each call, so
//   a run without one of them skips that effect with one warning instead of failing.
// The game settings and the levels library are read by GameplayHooks' own defaults (the
// settings registry), so those two hooks stay unset.
namespace Scorvale {

void RegisterGameplayServices();

}  // namespace Scorvale
