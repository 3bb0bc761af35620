/*
 * Scrolls a long list with a small pool of rows: each frame Update finds the indexes in view,
 * gives them rows and releases the rest. The scroll comes from a drag, a fling, a spring at the
 * ends or the animated climb. For a climb, ToPlace enlarges the separate current row, StepClimb
 * moves the scroll, and EndClimb shrinks that row and hands its texts to the list row at the
 * target. The move indexes stay set until then, because Refresh uses them to hide the rows that
 * the current row stands for.
 */
#include "screens/leadboard/LeadboardList.h"

#include <algorithm>
#include <cmath>

#include "framework/debug/HoxDebug.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/motion/Ease.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/widgets/UIRoot.h"
#include "screens/common/UIWidgetExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr const char* SENDER = "[LeadboardList]";
constexpr float CURRENT_SCALE = 1.25f;
constexpr float SCALE_TIME = 0.25f;
constexpr float SCALE_DELAY = 0.25f;
constexpr float SPRING = 4;
constexpr float SAMPLE_GAP = 0.01f;

// Index 0 of 1000 reads #1000 and index 999 reads #1, so a higher index is a better place.
std::string PlaceText(int count, int index) { return Engine::Format("#{0}", count - index); }
}  // namespace

void LeadboardList::Awake() {
    UIElement::Awake();
    if (UIButtonTrigger* area = trigger.Get()) {
        // The handlers only set flags, which Update reads; a press and release that both arrive
        // between two updates start no drag.
        _onDown = area->EventDown.Subscribe([this] {
            _isPressed = true;
            _isReleased = false;
        });
        _onUp = area->EventUp.Subscribe([this] {
            _isPressed = false;
            _isReleased = true;
        });
    }
}

void LeadboardList::OnDestroy() {
    if (UIButtonTrigger* area = trigger.Get()) {
        area->EventDown.Unsubscribe(_onDown);
        area->EventUp.Unsubscribe(_onUp);
    }
    _tweenCurrentScale.Kill();
}

LeadboardList& LeadboardList::UpdateContent() {
    _moveFromIndex = _moveToIndex = -1;
    const int count = Quantity();
    const float h = container ? static_cast<float>(container->Height()) : 0.0f;
    _scrollTopBound = -rowHeight / 2;
    // With 1000 rows of 100 and a container of 800, the top bound is -50, the bottom bound 800 -
    // 100 x 1001 = -99300 and the list height 100000. The list stands at the bottom bound until
    // SetPlace or ToPlace moves it.
    _scrollY = _scrollBottomBound = h - rowHeight * static_cast<float>(count + 1);
    _visibleHeight = h;
    _listHeight = rowHeight * static_cast<float>(count);
    // A list that fits gets a fixed position and cannot be dragged: three rows of 100 in 800 give
    // -50 + 400 - 150 = 200.
    if (h >= _listHeight) _scrollY = -rowHeight / 2 + h / 2 - _listHeight / 2;
    return *this;
}

LeadboardList& LeadboardList::SetPlace(int aIndex) {
    // Mirrors the row offset in Refresh: with rows of 100, index 5 lies at 400 and gets a scroll
    // of -400.
    _scrollY = -rowHeight * static_cast<float>(aIndex - 1);
    return *this;
}

LeadboardList& LeadboardList::ToPlace(int aFromIndex, int aToIndex) {
    _moveFromIndex = aFromIndex;
    _moveToIndex = aToIndex;
    _scrollY = -rowHeight * static_cast<float>(aFromIndex - 1);
    LeadboardRow* row = currentRow.Get();
    if (!row) return *this;
    row->SetIsUsed(true);
    row->HideIndicators();
    _tweenCurrentScale.Kill();
    Engine::Handle<LeadboardList> self(this);
    // The climb waits for this tween, so it starts about 0.5 s after the call: 0.25 s of delay and
    // 0.25 s of growth.
    _tweenCurrentScale = UIWidgetExtension::DoScale(*row->Widget(), Engine::Vector3::One() * CURRENT_SCALE, SCALE_TIME)
                             .SetDelay(SCALE_DELAY)
                             .SetEase(Engine::Ease::OutBack)
                             .OnComplete([self, aFromIndex, aToIndex] {
                                 if (!self || !self->currentRow) return;
                                 LeadboardRow& current = *self->currentRow;
                                 current.ShowUpIndicator(aFromIndex < aToIndex);
                                 current.ShowDownIndicator(aFromIndex >= aToIndex);
                                 self->_isScrollTo = true;
                                 self->_scrollTime = 0;
                                 // The start is read when the climb begins and not in ToPlace, so
                                 // a scroll that moved in the meantime does not jump.
                                 self->_startScrollY = self->_scrollY;
                                 self->_endScrollY = -self->rowHeight * static_cast<float>(aToIndex - 1);
                             });
    return *this;
}

LeadboardList& LeadboardList::OnCompleteAnimation(std::function<void()> callback) {
    _completeCallback.Set(std::move(callback));
    return *this;
}

LeadboardRow* LeadboardList::CreateRow() {
    const auto original = itemTemplate.empty() ? nullptr : Engine::Resources::LoadTemplate(itemTemplate);
    if (!original || !container) {
        Hoxmire::HoxDebug::Error("No row template at `" + itemTemplate + "`: the list shows nothing", SENDER);
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Instantiate(*original, &container->GetTransform());
    auto* row = copy ? copy->GetComponent<LeadboardRow>() : nullptr;
    if (!row) {
        Hoxmire::HoxDebug::Error("The row template `" + itemTemplate + "` has no LeadboardRow", SENDER);
        // A copy without the component is destroyed, so that no stray object stays in the
        // container.
        if (copy) Engine::Destroy(copy);
        return nullptr;
    }
    _rows.emplace_back(row);
    return row;
}

// Takes the first unused row and grows the pool only when none is free.
LeadboardRow* LeadboardList::GetRow() {
    for (const auto& row : _rows)
        if (row && !row->IsUsed()) return row.Get();
    return CreateRow();
}

int LeadboardList::UsedRowCount() const {
    return static_cast<int>(std::count_if(_rows.begin(), _rows.end(), [](const auto& r) { return r && r->IsUsed(); }));
}

LeadboardRow* LeadboardList::RowShowing(int index) const {
    for (const auto& row : _rows)
        if (row && row->IsUsed() && row->Index() == index) return row.Get();
    return nullptr;
}

float LeadboardList::PointerY() const {
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    const Engine::UIRoot* root = Engine::UIRoot::Find();
    return root ? root->ScreenToUI({pointer.x, pointer.y}).y : pointer.y;
}

void LeadboardList::Refresh(int index, float stamp) {
    // A row already showing this index is only stamped again; data is requested just when an index
    // is given a row.
    if (LeadboardRow* shown = RowShowing(index)) {
        shown->SetTime(stamp);
        return;
    }
    LeadboardRow* row = GetRow();
    if (!row) return;
    row->SetIsUsed(true);
    row->SetIndex(index);
    row->SetTime(stamp);
    row->SetPosition(rowHeight * static_cast<float>(index - 1));
    row->HideIndicators();
    const Row data = OnRequestData ? OnRequestData(index) : Row{};
    row->SetTexts(data.name, PlaceText(Quantity(), data.place), data.flag);
    row->SetHighlight(data.isPlayer);
    // The climbing row stands for the player's own row while it moves.
    row->SetAlpha(index == _moveFromIndex || index == _moveToIndex ? 0.0f : 1.0f);
}

void LeadboardList::StepClimb(float dt) {
    _scrollTime += dt;
    // A duration of 0 counts as finished, which avoids dividing by zero and ends the climb in its
    // first step.
    const float a = curve.Evaluate(scrollDuration > 0 ? _scrollTime / scrollDuration : 1.0f);
    _scrollY = (1 - a) * _startScrollY + a * _endScrollY;
    if (LeadboardRow* row = currentRow.Get()) {
        // Halfway from 845 to 875 the index is 860, which reads #140 on a board of 1000.
        const float index = (1 - a) * static_cast<float>(_moveFromIndex) + a * static_cast<float>(_moveToIndex);
        if (row->lblPlace) row->lblPlace->SetText(PlaceText(Quantity(), Engine::Mathf::RoundToInt(index)));
    }
    if (_scrollTime >= scrollDuration) EndClimb();
}

void LeadboardList::EndClimb() {
    _isScrollTo = false;
    LeadboardRow* row = currentRow.Get();
    if (!row) {
        _completeCallback.Invoke();
        _moveFromIndex = _moveToIndex = -1;
        return;
    }
    row->HideIndicators();
    _tweenCurrentScale.Kill();
    Engine::Handle<LeadboardList> self(this);
    _tweenCurrentScale =
        UIWidgetExtension::DoScale(*row->Widget(), Engine::Vector3::One(), SCALE_TIME)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([self] {
                if (!self) return;
                LeadboardRow* current = self->currentRow.Get();
                if (current) {
                    current->SetIsUsed(false);
                    // The list row at the target takes over the texts and becomes visible as the
                    // current row is put away, so the player's row stays in sight.
                    if (LeadboardRow* target = self->RowShowing(self->_moveToIndex)) {
                        target->SetTexts(current->Name(), current->Place(), current->Flag());
                        target->SetAlpha(1);
                    }
                }
                self->_completeCallback.Invoke();
                self->_moveFromIndex = self->_moveToIndex = -1;
            });
}

// Reads the touch area's state and the pointer; carries the drag samples, the fling velocity and
// the climb; produces the scroll, the set of used rows for this frame and their positions.
void LeadboardList::Update() {
    const float now = Engine::Time::TimeSinceStart();
    const float dt = Engine::Time::DeltaTime();
    if (_isPressed && !_isDrag) {
        _y1 = _y2 = _scrollY;
        _t1 = _t2 = now;
        _isDrag = true;
        // The offset keeps the list from jumping to the pointer: pressing at 300 with a scroll of
        // -400 stores 700, and moving to 320 then gives -380.
        _dragOffset = PointerY() - _scrollY;
    }
    if (_isReleased && _isDrag) {
        _isDrag = false;
        // A release in the very frame of the press has no elapsed time to divide by: no fling.
        const float elapsed = (now - _t2) * ACCEL_FACTOR;
        _velocity = elapsed > 0 ? (_scrollY - _y2) / elapsed : 0.0f;
    }
    float next = _scrollY;
    if (_isDrag && _listHeight > _visibleHeight) {
        next = PointerY() - _dragOffset;
        // Two samples are kept so that the fling speed is measured from the older one and not from
        // the last small movement alone.
        if (now - _t2 > SAMPLE_GAP) {
            _y2 = _y1;
            _t2 = _t1;
            _y1 = _scrollY;
            _t1 = now;
        }
    } else if (std::abs(_velocity) > 0.00001f) {
        next = _scrollY + _velocity * dt;
        _velocity *= DECAY_FACTOR;
        if (std::abs(_velocity) <= 0.1f) _velocity = 0;
    }
    _scrollY = next;

    // The climb runs after the drag and the fling, so its scroll replaces theirs.
    if (_isScrollTo) StepClimb(dt);

    const float h = container ? static_cast<float>(container->Height()) : 0.0f;
    // Past an end, 4 x frame time of the overshoot is taken back each frame; during a drag or a
    // climb the spring is off.
    if (!_isScrollTo && _isReleased && !_isDrag && _listHeight > h) {
        if (_scrollY > _scrollTopBound) _scrollY += (_scrollTopBound - _scrollY) * SPRING * dt;
        if (_scrollY < _scrollBottomBound) _scrollY += (_scrollBottomBound - _scrollY) * SPRING * dt;
    }

    const int count = Quantity();
    // At a scroll of -400 with rows of 100, a height of 800 and no padding, low is 350 and high
    // 1150: indexes 2 to 12 are walked and 3 to 10 kept.
    const float w = std::abs(_scrollY) + _scrollTopBound;
    const float low = w - padding, high = w + _visibleHeight + padding;
    _stamp += 1;
    // Index i is kept while low < (i + 1) x rowHeight < high; only that span is walked.
    if (rowHeight > 0 && count > 0) {
        const int first = std::max(0, static_cast<int>(std::floor(low / rowHeight)) - 1);
        const int last = std::min(count - 1, static_cast<int>(std::ceil(high / rowHeight)));
        for (int i = first; i <= last; ++i) {
            const float y = static_cast<float>(i + 1) * rowHeight;
            if (low < y && y < high) Refresh(i, _stamp);
        }
    }
    for (const auto& row : _rows) {
        // A row not refreshed in this frame still carries an older stamp, which marks it as out of
        // view and returns it to the pool.
        if (!row || !row->IsUsed() || std::abs(row->Time() - _stamp) <= 0.00001f) continue;
        row->SetIsUsed(false);
        if (OnReleaseData) OnReleaseData(row->Index());
    }
    // This comes last, so rows taken in this frame already get the final scroll.
    for (const auto& row : _rows)
        if (row && row->IsUsed()) row->SetScroll(_scrollY);
}

}  // namespace Scorvale::Screens
