/*
 * Holds the finders and start-up hooks that other layers supply, in one static object shared by
 * all the functions here. The setters overwrite what was there, and the getters return references
 * or pointers into that object, not copies.
 */
#include "template/GameServices.h"

#include <map>

namespace Kestrune {

namespace {
struct Hooks {
    std::map<std::string, GameServices::Finder, std::less<>> finders;
    GameServices::GameStart gameStart;
    GameServices::ConfigLocator configLocator;
    GameServices::InterstitialPacing interstitialPacing;
};
Hooks& State() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

// Game walks this list from top to bottom, so the position of a slot decides when its service is
// registered.
const std::vector<GameServices::Slot>& GameServices::Slots() {
    static const std::vector<Slot> slots = {
        {"UiRoot", SlotKind::Required},
        {"Canvas", SlotKind::Required},
        {"UiCamera", SlotKind::Required},
        {"LevelManager", SlotKind::Required},
        {"ResizeScreenHandler", SlotKind::Required},
        {"GameManager", SlotKind::Required},
        {"CameraController", SlotKind::Optional},
        {"AsyncPooler", SlotKind::Optional},
        {"SoundManager", SlotKind::Optional},
        {"FeedbackController", SlotKind::Optional},
        {"SharedData", SlotKind::Created},
    };
    return slots;
}

void GameServices::SetFinder(std::string name, Finder finder) { State().finders[std::move(name)] = std::move(finder); }

const GameServices::Finder* GameServices::FindFinder(std::string_view name) {
    const auto& finders = State().finders;
    const auto it = finders.find(name);
    // An empty function counts as an unfilled slot, so a non-null result can be called without
    // another test.
    return it == finders.end() || !it->second ? nullptr : &it->second;
}

void GameServices::SetGameStart(GameStart start) { State().gameStart = std::move(start); }
const GameServices::GameStart& GameServices::GameStartCall() { return State().gameStart; }

void GameServices::SetConfigLocator(ConfigLocator locator) { State().configLocator = std::move(locator); }
const GameServices::ConfigLocator& GameServices::ConfigLocatorCall() { return State().configLocator; }

void GameServices::SetInterstitialPacing(InterstitialPacing pacing) { State().interstitialPacing = std::move(pacing); }
const GameServices::InterstitialPacing& GameServices::InterstitialPacingCall() { return State().interstitialPacing; }

// Replacing the whole struct empties the finders and the three hooks together; pointers obtained
// from FindFinder must not be used afterwards.
void GameServices::Clear() { State() = Hooks{}; }

}  // namespace Kestrune
