/*
 * Builds the row of stars and turns taps into a rating. Awake creates the stars; Show connects the
 * buttons and stars, and Hide disconnects them. A star's click goes to SelectUpTo, which fills
 * that star and those before it, and a press on Rate sends the number of filled stars through
 * EventRate. SpawnSmile is called from outside and plays its tweens on its own.
 */
#include "screens/rate_us/RateUsView.h"

#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/motion/Ease.h"
#include "platform/text/Log.h"
#include "screens/common/UISpriteExtension.h"

namespace Scorvale::Screens {

namespace {
constexpr float SMILE_POP = 0.25f;
constexpr float SMILE_RISE = 1.5f;
}  // namespace

void RateUsView::Awake() {
    PopupView::Awake();
    const auto star = starButtonTemplate.empty() ? nullptr : Engine::Resources::LoadTemplate(starButtonTemplate);
    Engine::UIWidget* parent = container.Get();
    if (!star || !parent) {
        Engine::Log::Error("RateUsView: no star template or container: the popup has no stars");
        return;
    }
    for (int i = 0; i < STAR_COUNT; ++i) {
        Engine::SceneObject* object = Engine::Instantiate(*star, &parent->GetTransform());
        if (!object) continue;
        // Centres five stars on x = 0: with interval 86 they stand at -172, -86, 0, 86 and 172.
        // The factor -2 fits STAR_COUNT = 5 and has to change with it.
        object->GetTransform().SetLocalPosition({-2 * interval + static_cast<float>(i) * interval, 0, 0});
        StarButton* button = object->GetComponent<StarButton>();
        if (!button) continue;
        button->SetIndex(i);
        _stars.emplace_back(button);
    }
    if (Engine::UISprite* smile = sprSmile.Get()) smile->GetSceneObject().SetActive(false);
}

RateUsView& RateUsView::Show() {
    if (_handlers.Begin()) {
        // The count is taken at the press, not at Show, so it reflects the stars selected by then.
        _handlers.Add(btnRate.Get(), [this] { RaiseIfHeard(EventRate, SelectedCount()); });
        _handlers.Add(btnMaybeLater.Get(), [this] { RaiseIfHeard(EventMaybeLater); });
        for (const auto& star : _stars) {
            if (!star) continue;
            const Engine::SubscriptionId id = star->EventClick.Subscribe([this](int index) { SelectUpTo(index); });
            // The remover checks its handle, as the star may be destroyed before the handlers are
            // removed.
            _handlers.AddRemover([star, id] {
                if (star) star->EventClick.Unsubscribe(id);
            });
        }
    }
    ResetButton(btnRate.Get(), _tweenRate);
    PlayShow();
    return *this;
}

RateUsView& RateUsView::Hide() {
    _handlers.RemoveAll();
    PlayHide();
    return *this;
}

void RateUsView::SelectUpTo(int index) {
    // Compares with the star's own index, so a tap on index 2 fills 0, 1 and 2, empties 3 and 4,
    // and SelectedCount then gives 3. A tap cannot go back to zero stars; Reset does that.
    for (const auto& star : _stars)
        if (star) star->SetActivity(star->Index() <= index);
}

int RateUsView::SelectedCount() const {
    int n = 0;
    for (const auto& star : _stars) n += star && star->IsSelected() ? 1 : 0;
    return n;
}

void RateUsView::Reset() {
    for (const auto& star : _stars)
        if (star) star->SetActivity(false);
}

void RateUsView::ShowMaybeLaterButton(bool show) { FadeButton(btnMaybeLater.Get(), _tweenMaybeLater, show); }

void RateUsView::SpawnSmile(int rating) {
    Engine::UISprite* smile = sprSmile.Get();
    // The rating indexes ratingSmiles directly, so a smile for five stars takes six entries.
    if (!smile || rating < 0 || rating >= static_cast<int>(ratingSmiles.size())) return;
    smile->SetSpriteName(ratingSmiles[static_cast<std::size_t>(rating)]);
    smile->GetSceneObject().SetActive(true);
    _tweenSmileAlpha.Kill();
    _tweenSmileScale.Kill();
    _tweenSmilePosition.Kill();
    const Engine::Handle<Engine::UISprite> handle(smile);
    _tweenSmileAlpha = UISpriteExtension::DoAlpha(*smile, 0, 1, SMILE_POP).SetEase(Engine::Ease::OutBack);
    _tweenSmileScale = UISpriteExtension::DoScale(*smile, {0, 0, 0}, {1, 1, 1}, SMILE_POP).SetEase(Engine::Ease::OutBack);
    // The rise waits out the 0.25 s pop, lasts 1.5 s and is followed by a 0.25 s fade: 2 s in all.
    _tweenSmilePosition = UISpriteExtension::DoPosition(*smile, {0, 90, 0}, {0, 500, 0}, SMILE_RISE)
                              .SetDelay(SMILE_POP)
                              .SetEase(Engine::Ease::InSine)
                              .OnComplete([this, handle] {
                                  if (!handle) return;
                                  _tweenSmileAlpha.Kill();
                                  _tweenSmileAlpha = UISpriteExtension::DoAlpha(*handle, 0, SMILE_POP)
                                                         .SetEase(Engine::Ease::InSine);
                              });
}

}  // namespace Scorvale::Screens
