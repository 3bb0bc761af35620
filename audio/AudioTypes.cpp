/*
 * Binds the audio classes to the names they are registered under, one asset type and otherwise
 * components, and then looks up the sound manager for its service slot.
 */
#include "audio/AudioTypes.h"

#include "audio/AudioExamples.h"
#include "audio/AudioLibrary.h"
#include "audio/SceneMusic.h"
#include "audio/SoundControls.h"
#include "audio/SoundPoint.h"
#include "audio/SoundManager.h"
#include "platform/content/TypeRegistry.h"
#include "template/GameServices.h"

namespace Ruvo {

void RegisterAudioTypes() {
    // The names are literals, independent of the C++ identifiers: renaming a class leaves its
    // registered name as it was.
    Engine::TypeRegistry::RegisterComponent<SoundManager>("SoundManager");
    Engine::TypeRegistry::RegisterAsset<AudioLibrary>("AudioLibrary");
    Engine::TypeRegistry::RegisterComponent<MusicControl>("MusicControl");
    Engine::TypeRegistry::RegisterComponent<SoundControl>("SoundControl");
    Engine::TypeRegistry::RegisterComponent<SceneMusic>("SceneMusic");
    Engine::TypeRegistry::RegisterComponent<SoundPoint>("SoundPoint");
    // The example components are registered like the others, under names without their namespace.
    Engine::TypeRegistry::RegisterComponent<Examples::LoadNextScene>("LoadNextScene");
    Engine::TypeRegistry::RegisterComponent<Examples::PlayMusic>("PlayMusic");
    Engine::TypeRegistry::RegisterComponent<Examples::PlayRandomSound>("PlayRandomSound");
    Kestrune::GameServices::FindInScenes<SoundManager>("SoundManager");
}

}  // namespace Ruvo
