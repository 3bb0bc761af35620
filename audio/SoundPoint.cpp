#include "audio/SoundPoint.h"

#include "audio/InjectSoundManager.h"
#include "platform/core/Transform.h"

namespace Ruvo {

void SoundPoint::Awake() { InjectSoundManager(this, "SoundPoint"); }

void SoundPoint::OnEnable() {
    if (SoundManager* manager = _soundManager.Get())
        _audioId = manager->PlayAudioClipLoop(sound, GetTransform().Position(), volume, minDistance, maxDistance);
}

void SoundPoint::OnDisable() {
    // Stopping a playback whose clip still loads cancels it: nothing is heard when it arrives.
    if (SoundManager* manager = _soundManager.Get(); manager && _audioId != -1) manager->StopPlayingClip(_audioId, 0);
    _audioId = -1;
}

}  // namespace Ruvo
