/*
 * Opens and closes the leaderboard popup and picks flag sprites from the content's list. Showing
 * connects the Next button and hides it before the opening animation starts; hiding disconnects it
 * before the closing one.
 */
#include "screens/leadboard/LeadboardView.h"

#include "framework/math/HoxRandom.h"
#include "platform/core/Application.h"

namespace Scorvale::Screens {

LeadboardView& LeadboardView::Show() {
    if (_handlers.Begin()) _handlers.Add(btnNext.Get(), [this] { RaiseIfHeard(EventNext); });
    // The button waits, hidden, until the climb has ended.
    _tweenNext.Kill();
    if (UIButtonTrigger* next = btnNext.Get()) next->SetActive(false);
    PlayShow();
    return *this;
}

LeadboardView& LeadboardView::Hide() {
    _handlers.RemoveAll();
    PlayHide();
    return *this;
}

std::string LeadboardView::GetRandomFlag() const {
    if (availableFlags.empty()) return "";
    // The upper bound is the last index: with four flags the range is 0 to 3.
    const int index = Hoxmire::HoxRandom::Range(0, static_cast<int>(availableFlags.size()) - 1);
    return availableFlags[static_cast<std::size_t>(index)].spriteName;
}

LanguageFlag LeadboardView::FlagOfLanguage(const std::string& systemLanguage) {
    if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified" || systemLanguage == "ChineseTraditional")
        return LanguageFlag::ChineseSimp;
    LanguageFlag flag = LanguageFlag::English;
    // Only names: a number is no language.
    if (!systemLanguage.empty() && (systemLanguage[0] < '0' || systemLanguage[0] > '9') &&
        Hoxmire::TryEnumFromText(systemLanguage, flag))
        return flag;
    // Returns the constant and not `flag`, so it does not matter what a failed parse left there.
    return LanguageFlag::English;
}

std::string LeadboardView::GetLocationFlag() const {
    if (availableFlags.empty()) return "";
    const LanguageFlag language = FlagOfLanguage(Engine::Application::SystemLanguage());
    // With two entries for one language the earlier one wins; entry 0 is the fallback when none
    // matches.
    for (const FlagItem& item : availableFlags)
        if (item.language == language) return item.spriteName;
    return availableFlags.front().spriteName;
}

}  // namespace Scorvale::Screens
