#pragma once
// The leaderboard's scrolling list, virtualised: only the rows near the visible window exist,
// taken from a pool of row objects and filled through the data callbacks. It scrolls by dragging
// the touch area, keeps moving with a fling that decays by DECAY_FACTOR per frame, springs back
// past its ends and, for the player's climb, scrolls itself from one place to another while the
// highlighted `currentRow` stands for the player.
//
// Places: data index i shows as "#" + (count - i): a higher index is a better place. Row i sits
// at y = rowHeight x (i - 1) + scroll in the container, so scroll = -rowHeight x (i - 1) puts
// row i at the container's origin, where `currentRow` stands.
#include <functional>
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "platform/ui/widgets/UIWidget.h"
#include "screens/common/AnimationCurve.h"
#include "screens/common/UIButtonTrigger.h"
#include "screens/common/UIElement.h"
#include "screens/leadboard/LeadboardRow.h"

namespace Scorvale::Screens {

class LeadboardList : public UIElement {
public:
    struct Row {
        std::string name;
        std::string flag;  // a sprite name
        int place = 0;     // the data index
        bool isPlayer = false;  // drawn in the highlight colour
    };
    using LeadboardQuantityDelegate = std::function<int()>;
    using LeadboardRequestDelegate = std::function<Row(int index)>;
    using LeadboardReleaseDelegate = std::function<void(int index)>;

    static inline float ACCEL_FACTOR = 1;
    static inline float DECAY_FACTOR = 0.9f;

    LeadboardQuantityDelegate OnQuantity;
    LeadboardRequestDelegate OnRequestData;
    LeadboardReleaseDelegate OnReleaseData;

    // Content fields.
    Engine::Handle<Engine::UIWidget> container;  // parent of the rows; its height is the window's
    Engine::Handle<UIButtonTrigger> trigger;     // the touch area
    std::string itemTemplate;                    // template path of one row
    float rowHeight = 140;
    float padding = 130;
    Engine::Handle<LeadboardRow> currentRow;
    AnimationCurve curve;
    float scrollDuration = 3;

    // Fresh bounds for the current quantity; the list starts at its top (or centred when it fits).
    LeadboardList& UpdateContent();
    LeadboardList& SetPlace(int aIndex);
    // Puts the player's row at aFromIndex, grows it, then scrolls to aToIndex over scrollDuration.
    LeadboardList& ToPlace(int aFromIndex, int aToIndex);
    // Run once when the climb has ended.
    LeadboardList& OnCompleteAnimation(std::function<void()> callback);

    // The first free pooled row, or a new one from the template; null without a template.
    LeadboardRow* GetRow();
    LeadboardRow* CreateRow();

    [[nodiscard]] float Scroll() const { return _scrollY; }
    [[nodiscard]] float Velocity() const { return _velocity; }
    [[nodiscard]] bool IsClimbing() const { return _isScrollTo; }
    [[nodiscard]] const std::vector<Engine::Handle<LeadboardRow>>& Rows() const { return _rows; }
    [[nodiscard]] int UsedRowCount() const;
    // The used row showing a data index, or null.
    [[nodiscard]] LeadboardRow* RowShowing(int index) const;

    static void DescribeFields(Engine::FieldTable<LeadboardList>& t) {
        t.Base<UIElement>()
            .Field("container", &LeadboardList::container)
            .Field("trigger", &LeadboardList::trigger)
            .Field("itemTemplate", &LeadboardList::itemTemplate)
            .Field("rowHeight", &LeadboardList::rowHeight)
            .Field("padding", &LeadboardList::padding)
            .Field("currentRow", &LeadboardList::currentRow)
            .Field("curve", &LeadboardList::curve)
            .Field("scrollDuration", &LeadboardList::scrollDuration);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    [[nodiscard]] int Quantity() const { return OnQuantity ? OnQuantity() : 0; }
    [[nodiscard]] float PointerY() const;
    void StepClimb(float dt);
    void EndClimb();
    void Refresh(int index, float stamp);

    std::vector<Engine::Handle<LeadboardRow>> _rows;
    bool _isPressed = false;
    bool _isReleased = true;
    bool _isDrag = false;
    float _scrollY = 0;
    float _dragOffset = 0;
    float _y1 = 0, _y2 = 0, _t1 = 0, _t2 = 0;
    float _velocity = 0;
    float _scrollTopBound = 0, _scrollBottomBound = 0;
    float _visibleHeight = 0, _listHeight = 0;
    bool _isScrollTo = false;
    float _startScrollY = 0, _endScrollY = 0, _scrollTime = 0;
    int _moveFromIndex = -1, _moveToIndex = -1;
    Engine::TweenHandle _tweenCurrentScale;
    Engine::OneShot<> _completeCallback;
    Engine::SubscriptionId _onDown = 0, _onUp = 0;
    // Rows kept by a refresh carry its stamp; a plain counter, so frames without time still tell
    // one refresh from the next.
    float _stamp = 0;
};

}  // namespace Scorvale::Screens
