#include "audio/AudioTypes.h"

#include "audio/AudioLibrary.h"
#include "audio/SoundManager.h"
#include "platform/content/TypeRegistry.h"
#include "template/GameServices.h"

namespace Ruvo {

void RegisterAudioTypes() {
    Engine::TypeRegistry::RegisterComponent<SoundManager>("SoundManager");
    Engine::TypeRegistry::RegisterAsset<AudioLibrary>("AudioLibrary");
    Kestrune::GameServices::FindInScenes<SoundManager>("SoundManager");
}

}  // namespace Ruvo
