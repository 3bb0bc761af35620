#pragma once
// A looping positional sound that plays while its object is enabled, from where the object was
// when it was enabled (it does not follow the object).
#include "audio/SoundManager.h"
#include "framework/inject/InjectTable.h"
#include "platform/content/AssetReference.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Ruvo {

class SoundPoint : public Engine::Component {
public:
    // A sound-effect clip of the libraries.
    Engine::AssetReference sound;
    float minDistance = 2;
    float maxDistance = 6;
    float volume = 0.2f;

    static void DescribeFields(Engine::FieldTable<SoundPoint>& t) {
        t.Field("sound", &SoundPoint::sound)
            .Field("minDistance", &SoundPoint::minDistance)
            .Field("maxDistance", &SoundPoint::maxDistance)
            .Field("volume", &SoundPoint::volume);
    }
    static void DescribeInjections(Hoxmire::InjectTable<SoundPoint>& t) { t.Field(&SoundPoint::_soundManager); }

    // The playback id while playing, -1 otherwise.
    [[nodiscard]] int AudioId() const { return _audioId; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<SoundManager> _soundManager;
    int _audioId = -1;
};

}  // namespace Ruvo
