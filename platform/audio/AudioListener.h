#pragma once
// The ears of the scene: 3D sources are attenuated by their distance to the listener.
#include "platform/core/Component.h"

namespace Engine {

// The first enabled listener (in enable order) is the one the mix hears from. Main thread only.
class AudioListener : public Component {
public:
    // The listener in use, or nullptr when none is enabled (3D sources are then heard from the
    // world origin).
    static AudioListener* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Engine
