#pragma once
// The upgrades screen between levels (engine UI): the health, kick and punch offers, the league
// icon with the player's rank, and the Fight button. The first time on an installation a short
// tutorial makes the player buy a health upgrade before Fight shows.
#include <string>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/canvas/UIText.h"
#include "screens/common/UpgradeButton.h"

namespace Scorvale::Screens {

class LevelingView : public Engine::Component {
public:
    static constexpr const char* RANK_FORMAT = "Rank {0}";

    Engine::Event<> EventFight;
    Engine::Event<> EventUpgradePunch;
    Engine::Event<> EventUpgradeKick;
    Engine::Event<> EventUpgradeHealth;

    Engine::Handle<Engine::UIButton> btnFight;
    Engine::Handle<UpgradeButton> btnUpgradePunch;
    Engine::Handle<UpgradeButton> btnUpgradeKick;
    Engine::Handle<UpgradeButton> btnUpgradeHealth;
    Engine::Handle<Engine::UIImage> leagueIcon;
    Engine::Handle<Engine::UIText> rankText;
    Engine::Handle<Engine::SceneObject> tutorialHand;
    Engine::Handle<Engine::SceneObject> tutorialText;

    void Show();
    void Hide(bool instant);
    void SetLeague(const std::string& icon, int rank);
    void ShowTutorial();
    [[nodiscard]] bool Active() const { return _active; }

    static void DescribeFields(Engine::FieldTable<LevelingView>& t);

protected:
    void Awake() override;

private:
    void AddHandlers();
    void RemoveHandlers();
    void ShowHand();
    void TutorialComplete();

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    bool _isHasHandlers = false;
    bool _active = true;
    Engine::SubscriptionId _onFight = 0, _onHealth = 0, _onKick = 0, _onPunch = 0, _onTutorial = 0;
    // Set once the tutorial's purchase is made: the hand's delayed appearance is then dropped.
    bool _tutorialDone = true;
    Engine::TweenHandle _fade;
};

}  // namespace Scorvale::Screens
