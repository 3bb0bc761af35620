/*
 * Ties a toggle and a slider to the sound manager: Awake injects the manager, then Initialize
 * reads its current state and hands Bind two callbacks. A user's change travels from the UI event
 * through a callback to the control's own setter and on to the manager. The handles and
 * subscription ids that Bind stores are what OnDestroy later passes to Unbind. MusicControl and
 * SoundControl follow the same steps and differ in the manager values they read and set.
 */
#include "audio/SoundControls.h"

#include "audio/InjectSoundManager.h"

namespace Ruvo {

namespace {
// Binds the toggle and slider of the control's object: their changes call the setters, and
// they show the manager's values now without raising a change.
template <class Control, class OnToggle, class OnSlide>
void Bind(Control& control, Engine::Handle<Engine::UIToggle>& toggle, Engine::Handle<Engine::UISlider>& slider,
          Engine::SubscriptionId& toggleId, Engine::SubscriptionId& sliderId, bool enabled, float volume,
          OnToggle onToggle, OnSlide onSlide) {
    toggle = Engine::Handle<Engine::UIToggle>(control.template GetComponent<Engine::UIToggle>());
    // Either component may be absent: its handle is then null, its id stays 0 and Unbind skips it.
    if (toggle) {
        toggleId = toggle->ValueChanged.Subscribe(onToggle);
        toggle->SetIsOnWithoutNotify(enabled);
    }
    slider = Engine::Handle<Engine::UISlider>(control.template GetComponent<Engine::UISlider>());
    if (slider) {
        sliderId = slider->ValueChanged.Subscribe(onSlide);
        slider->SetValueWithoutNotify(volume);
    }
}

void Unbind(Engine::Handle<Engine::UIToggle>& toggle, Engine::Handle<Engine::UISlider>& slider,
            Engine::SubscriptionId toggleId, Engine::SubscriptionId sliderId) {
    if (toggle) toggle->ValueChanged.Unsubscribe(toggleId);
    if (slider) slider->ValueChanged.Unsubscribe(sliderId);
}
}  // namespace

void MusicControl::Awake() {
    // Injection comes first, because Initialize reads soundManager and binds nothing when it is
    // null.
    InjectSoundManager(this, "MusicControl");
    Initialize();
}

// Bind at most once per object: a second binding would overwrite the ids that Unbind needs.
void MusicControl::Initialize() {
    SoundManager* manager = soundManager.Get();
    if (!manager) return;
    Bind(
        *this, _toggle, _slider, _toggleId, _sliderId, manager->MusicEnabled(), manager->MusicVolume(),
        [self = Engine::Handle<MusicControl>(this)](bool v) {
            // The callback holds a handle, not a bare pointer, so a change raised after the
            // component is gone is dropped.
            if (self) self->ToggleMusic(v);
        },
        [self = Engine::Handle<MusicControl>(this)](float v) {
            if (self) self->ChangeMusicVolume(v);
        });
}

void MusicControl::ToggleMusic(bool value) {
    // The manager is looked up at each change, so one that has gone since binding is simply
    // skipped.
    if (SoundManager* manager = soundManager.Get()) manager->SetMusicEnabled(value);
}

void MusicControl::ChangeMusicVolume(float value) {
    if (SoundManager* manager = soundManager.Get()) manager->SetMusicVolume(value);
}

void MusicControl::OnDestroy() { Unbind(_toggle, _slider, _toggleId, _sliderId); }

void SoundControl::Awake() {
    InjectSoundManager(this, "SoundControl");
    Initialize();
}

void SoundControl::Initialize() {
    SoundManager* manager = soundManager.Get();
    if (!manager) return;
    Bind(
        *this, _toggle, _slider, _toggleId, _sliderId, manager->SoundEnabled(), manager->SoundVolume(),
        [self = Engine::Handle<SoundControl>(this)](bool v) {
            if (self) self->ToggleSound(v);
        },
        [self = Engine::Handle<SoundControl>(this)](float v) {
            if (self) self->ChangeSoundVolume(v);
        });
}

void SoundControl::ToggleSound(bool value) {
    if (SoundManager* manager = soundManager.Get()) manager->SetSoundEnabled(value);
}

void SoundControl::ChangeSoundVolume(float value) {
    if (SoundManager* manager = soundManager.Get()) manager->SetSoundVolume(value);
}

void SoundControl::OnDestroy() { Unbind(_toggle, _slider, _toggleId, _sliderId); }

}  // namespace Ruvo
