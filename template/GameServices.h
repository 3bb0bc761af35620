#pragma once
// The services the start-up object registers, by slot, filled by the layers that define them.
// Game walks the slots in its fixed order (Slots()); each slot's finder looks its service up,
// registers it in the container and returns the component found (null when the scene has none).
// A slot nobody filled is skipped with a warning naming it. The layers fill their slots at
// start-up, before the start scene loads:
//
//     Kestrune::GameServices::FindInScenes<GameManager>("GameManager");
//     Kestrune::GameServices::FindOnGameObject<LevelManager>("LevelManager");
//     Kestrune::GameServices::SetGameStart([](Engine::Component& gm) {
//         static_cast<GameManager&>(gm).CallEventGameStart(); });
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/inject/IInjectContainer.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Kestrune {

class Game;
class IGameConfig;

class GameServices {
public:
    GameServices() = delete;

    enum class SlotKind {
        Required,  // the start scene must hold it: an error when the finder finds none
        Optional,  // registered only when the scene holds one
        Created,   // a new object: the finder's result is not checked
    };
    struct Slot {
        const char* name;
        SlotKind kind;
    };
    // The written order: UiRoot, Canvas (kept, not registered), UiCamera, LevelManager,
    // ResizeScreenHandler, GameManager, then CameraController, AsyncPooler, SoundManager,
    // FeedbackController where present, and a new SharedData.
    static const std::vector<Slot>& Slots();

    using Finder = std::function<Engine::Component*(Game& game, Hoxmire::IInjectContainer& container)>;
    static void SetFinder(std::string name, Finder finder);
    // Null when nobody filled the slot.
    static const Finder* FindFinder(std::string_view name);

    // The first T in the loaded scenes, registered under T.
    template <class T>
    static void FindInScenes(std::string name) {
        SetFinder(std::move(name), [](Game&, Hoxmire::IInjectContainer& c) -> Engine::Component* {
            T* found = Engine::FindObjectOfType<T>();
            if (found) c.RegisterSingleton<T>(found);
            return found;
        });
    }
    // The first T in the loaded scenes, kept by Game but not registered.
    template <class T>
    static void FindInScenesUnregistered(std::string name) {
        SetFinder(std::move(name), [](Game&, Hoxmire::IInjectContainer&) -> Engine::Component* {
            return Engine::FindObjectOfType<T>();
        });
    }
    // The T on the start-up object's own scene object, registered under T.
    template <class T>
    static void FindOnGameObject(std::string name);
    // A new T, built and owned by the container on its first resolve.
    template <class T>
    static void CreateNew(std::string name) {
        SetFinder(std::move(name), [](Game&, Hoxmire::IInjectContainer& c) -> Engine::Component* {
            c.RegisterSingleton<T>();
            return nullptr;
        });
    }

    // Starts the game on the game manager the "GameManager" slot found (its game-start event).
    using GameStart = std::function<void(Engine::Component& gameManager)>;
    static void SetGameStart(GameStart start);
    static const GameStart& GameStartCall();

    // The configuration component of the loaded scenes, or null.
    using ConfigLocator = std::function<IGameConfig*()>;
    static void SetConfigLocator(ConfigLocator locator);
    static const ConfigLocator& ConfigLocatorCall();

    // Applies the interstitial pacing (use a delay, delay in seconds) to the ad wrapper.
    using InterstitialPacing = std::function<void(bool useDelay, float delaySeconds)>;
    static void SetInterstitialPacing(InterstitialPacing pacing);
    static const InterstitialPacing& InterstitialPacingCall();

    // Forgets every finder and hook (tests).
    static void Clear();
};

}  // namespace Kestrune

#include "template/Game.h"

namespace Kestrune {
template <class T>
void GameServices::FindOnGameObject(std::string name) {
    SetFinder(std::move(name), [](Game& game, Hoxmire::IInjectContainer& c) -> Engine::Component* {
        T* found = game.template GetComponent<T>();
        if (found) c.RegisterSingleton<T>(found);
        return found;
    });
}
}  // namespace Kestrune
