#pragma once
// After a won level (engine UI): the progress towards the next skin (a filling icon and a
// percentage counting up), the league rank moving up by one (with the league icon changing on a
// promotion) and a flattering line. Ok ("Wear" when the skin is complete) and Cancel close it.
#include <string>

#include "platform/content/FieldTable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/motion/Ease.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/UIButton.h"
#include "platform/ui/canvas/UIImage.h"
#include "platform/ui/canvas/UIText.h"

namespace Scorvale::Screens {

class BattleCompleteView : public Engine::Component {
public:
    static constexpr const char* BETTER_FORMAT = "You better then {0}% of players";
    static constexpr const char* RANK_FORMAT = "RANK {0}";

    Engine::Event<> EventOk;
    Engine::Event<> EventCancel;

    float rankMoveDistance = 200;
    Engine::Ease rankMoveEase = Engine::Ease::OutBack;
    float rankMoveDuration = 1.3f;
    float rankMoveDelay = 1;
    Engine::Handle<Engine::UIButton> btnOk;
    Engine::Handle<Engine::UIText> btnOkText;
    Engine::Handle<Engine::UIButton> btnCancel;
    Engine::Handle<Engine::UIImage> skinImage;
    Engine::Handle<Engine::UIImage> skinImageBack;
    Engine::Handle<Engine::UIText> skinProgressText;
    Engine::Handle<Engine::UIText> comeBackText;
    Engine::Handle<Engine::UIImage> rankImage;
    Engine::Handle<Engine::UIText> rankText;
    Engine::Handle<Engine::UIText> rank2Text;
    Engine::Handle<Engine::SceneObject> newRankEffect;
    Engine::Handle<Engine::UIText> betterText;

    void Show();
    void Hide(bool instant);
    // With a skin sprite: its icon filling from prevValue to value; without (every skin
    // unlocked): the come-back text and Ok alone.
    BattleCompleteView& SetSkin(const std::string* skinSprite, float value, float prevValue);
    BattleCompleteView& SetSkinProgress(float value, float prevValue);
    BattleCompleteView& SetRank(const std::string& leagueIcon, const std::string& leagueOldIcon, int rank, int oldRank);
    [[nodiscard]] bool Active() const { return _active; }

    static void DescribeFields(Engine::FieldTable<BattleCompleteView>& t);

protected:
    void Awake() override;

private:
    void ShowObject(Engine::Component* c, bool shown) const;

    bool _isHasHandlers = false;
    bool _active = true;
    Engine::SubscriptionId _onOk = 0, _onCancel = 0;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::TweenHandle _fade, _fill, _count, _rankMove, _rank2Move, _icon;
    int _showing = 0;  // counts hides, so a delayed call of an earlier showing does nothing
};

}  // namespace Scorvale::Screens
