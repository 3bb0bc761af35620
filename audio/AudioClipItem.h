#pragma once
// One named clip of an audio library: its name, when its loaded clip is let go, and where it is
// loaded from; plus the run-time state of its load.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/AssetHandle.h"
#include "platform/content/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Handle.h"

namespace Ruvo {

// When a loaded clip is released: after the sound that used it has ended, at an active-scene
// change, or never.
enum class AudioClipLifeTime { DestroyOnSceneChange = 0, DestroyAfterPlay = 1, DontDestroy = 2 };

// Receives a loaded clip, or nullptr when the entry is unknown or its load failed.
using AudioClipCallback = std::function<void(Engine::AudioClip*)>;

struct AudioClipItem {
    // The name callers use.
    std::string audioClipName;
    AudioClipLifeTime lifeTime = AudioClipLifeTime::DestroyOnSceneChange;
    Engine::AssetReference audioClipReference;

    // --- run-time state, not content ---
    // The loaded clip; null until loaded and after a release.
    Engine::Handle<Engine::AudioClip> audioClip;
    // The load that holds the clip's reference, valid while loading or loaded; released exactly
    // once.
    Engine::AssetHandle asyncOperationHandle;
    // A load is running: further requests wait for it instead of starting their own.
    bool loading = false;
    std::vector<AudioClipCallback> waiting;

    static void DescribeFields(Engine::FieldTable<AudioClipItem>& t) {
        t.Field("audioClipName", &AudioClipItem::audioClipName)
            .Field("lifeTime", &AudioClipItem::lifeTime)
            .Field("audioClipReference", &AudioClipItem::audioClipReference);
    }
};

}  // namespace Ruvo

template <>
struct Engine::EnumNames<Ruvo::AudioClipLifeTime> {
    static std::vector<std::pair<Ruvo::AudioClipLifeTime, std::string_view>> Table() {
        return {{Ruvo::AudioClipLifeTime::DestroyOnSceneChange, "DestroyOnSceneChange"},
                {Ruvo::AudioClipLifeTime::DestroyAfterPlay, "DestroyAfterPlay"},
                {Ruvo::AudioClipLifeTime::DontDestroy, "DontDestroy"}};
    }
};
