#pragma once
// The staged opponent search (engine UI): a searching text for a random one to three seconds,
// a wait for the level's block field, then a small chance of a lost connection. Found: the
// found text, a pause, then EventClick(true). Lost: the lost-connection text and, after a
// second, the button offers another search (the player is never left on a dead screen).
#include <string>

#include "framework/inject/InjectTable.h"
#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/canvas/UIText.h"
#include "screens/effects/AnimatedText.h"

namespace Scorvale::Screens {

class MatchMakingView : public Engine::Component {
public:
    static constexpr const char* CANCEL_TEXT = "Cancel";
    static constexpr const char* RETRY_TEXT = "Search again";

    Engine::Event<bool> EventClick;

    std::string findOpponentsText = "Search for worthy opponents...";
    std::string serverErrorText = "Connection lost...";
    std::string opponentFoundText = "Opponent found.";
    Engine::Vector2 searchDuration{1, 3};
    int errorChance = 1;
    float fightDelay = 1;
    Engine::Color searchColor = Engine::Color::White();
    Engine::Color successColor = Engine::Color::Green();
    Engine::Color failColor = Engine::Color::Red();
    Engine::Handle<AnimatedText> animatedText;
    Engine::Handle<Engine::UIButton> button;
    Engine::Handle<Engine::UIText> buttonText;
    Engine::Handle<Engine::UIText> matchmakingText;
    Engine::Handle<Engine::UIText> matchmakingCompleteText;
    Engine::Handle<Engine::UIImage> leagueIcon;
    Engine::Handle<Engine::UIText> rankText;

    void Show(bool instant);
    void Hide(bool instant);
    void SetLeague(const std::string& icon, const std::string& leagueName);
    void StartMatchmaking();
    void ButtonHandler();
    [[nodiscard]] bool Active() const { return _active; }
    [[nodiscard]] bool IsSearching() const { return static_cast<bool>(_search); }
    [[nodiscard]] bool Failed() const { return _failed; }

    static void DescribeFields(Engine::FieldTable<MatchMakingView>& t);

protected:
    void Awake() override;

private:
    Engine::Routine Matchmaking();
    void SetButton(bool visible, const char* caption);

    bool _isHasHandlers = false;
    Engine::SubscriptionId _onButton = 0;
    bool _active = true;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    bool _success = false;
    bool _failed = false;
    Engine::RoutineHandle _search{};
    Engine::TweenHandle _fade, _pulse;
};

}  // namespace Scorvale::Screens
