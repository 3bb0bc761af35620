#pragma once
// Binders of an engine-UI toggle and slider on the same object to the sound manager's music
// (MusicControl) or sound (SoundControl) switch and volume. At creation the controls show the
// manager's values without sending a change; afterwards they only send: later changes made
// elsewhere are not followed.
#include "audio/SoundManager.h"
#include "framework/inject/InjectTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/canvas/UISlider.h"
#include "platform/ui/canvas/UIToggle.h"

namespace Ruvo {

class MusicControl : public Engine::Component {
public:
    void Initialize();
    void ToggleMusic(bool value);
    void ChangeMusicVolume(float value);

    static void DescribeInjections(Hoxmire::InjectTable<MusicControl>& t) { t.Field(&MusicControl::soundManager); }
    Engine::Handle<SoundManager> soundManager;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UIToggle> _toggle;
    Engine::Handle<Engine::UISlider> _slider;
    Engine::SubscriptionId _toggleId = 0, _sliderId = 0;
};

class SoundControl : public Engine::Component {
public:
    void Initialize();
    void ToggleSound(bool value);
    void ChangeSoundVolume(float value);

    static void DescribeInjections(Hoxmire::InjectTable<SoundControl>& t) { t.Field(&SoundControl::soundManager); }
    Engine::Handle<SoundManager> soundManager;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UIToggle> _toggle;
    Engine::Handle<Engine::UISlider> _slider;
    Engine::SubscriptionId _toggleId = 0, _sliderId = 0;
};

}  // namespace Ruvo
