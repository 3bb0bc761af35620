#pragma once
// The leaderboard popup: the dimmer (`background`, the "fade" of the design), the dialog body with
// the list of players and the Next button. It opens and closes on the shared popup tables with a
// 0.25 s wait before the dimmer leaves; the flags it offers are content (`availableFlags`).
#include <string>
#include <vector>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/motion/TweenHandle.h"
#include "screens/common/PopupView.h"
#include "screens/leadboard/LanguageFlag.h"
#include "screens/leadboard/LeadboardList.h"

namespace Scorvale::Screens {

class LeadboardView : public PopupView {
public:
    struct FlagItem {
        LanguageFlag language = LanguageFlag::English;
        std::string spriteName;

        static void DescribeFields(Engine::FieldTable<FlagItem>& t) {
            t.Field("language", &FlagItem::language).Field("spriteName", &FlagItem::spriteName);
        }
    };

    Engine::Event<> EventNext;

    Engine::Handle<LeadboardList> list;
    std::vector<FlagItem> availableFlags;
    Engine::Handle<UIButtonTrigger> btnNext;

    LeadboardView& Show();
    LeadboardView& Hide();
    void ShowNextButton(bool show) { FadeButton(btnNext.Get(), _tweenNext, show); }

    // "" without flags, else the sprite of a random entry.
    [[nodiscard]] std::string GetRandomFlag() const;
    // The flag of the system language (the three Chinese ones are ChineseSimp; a language
    // without a flag is English), or entry 0 when no entry has it; "" without flags.
    [[nodiscard]] std::string GetLocationFlag() const;
    // The flag entry a system language name picks, by the rule above.
    [[nodiscard]] static LanguageFlag FlagOfLanguage(const std::string& systemLanguage);

    static void DescribeFields(Engine::FieldTable<LeadboardView>& t) {
        t.Base<PopupView>()
            .Field("list", &LeadboardView::list)
            .Field("availableFlags", &LeadboardView::availableFlags)
            .Field("btnNext", &LeadboardView::btnNext);
    }

protected:
    [[nodiscard]] PopupTimings Timings() const override { return {0.75f, 0.25f, 0.25f, false}; }

private:
    Engine::TweenHandle _tweenNext;
};

}  // namespace Scorvale::Screens
