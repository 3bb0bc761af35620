#pragma once
// Registers the audio package's content types (SoundManager, AudioLibrary) and fills the start-up
// object's "SoundManager" service slot. The app calls it once at start-up, after the template's
// types and before the start scene loads.
namespace Ruvo {

void RegisterAudioTypes();

}  // namespace Ruvo
