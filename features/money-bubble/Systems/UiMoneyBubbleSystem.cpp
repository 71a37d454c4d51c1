/*
 * Turns the signals of the money bubble cycle into calls on two bubble widgets, a reward popup and
 * the golden screen; the timing itself is read from the service. Init resolves services and
 * widgets and sets _isOn only when all four scene pieces are found, and Run does nothing without
 * it. A run handles the spawn first, then the time bar, the interactions, the catch or miss, and
 * the golden screen last. These steps share _currentBubble, set by a spawn and cleared by a catch
 * or miss, so whatever needs the bubble must come between the two.
 */
#include "features/money-bubble/Systems/UiMoneyBubbleSystem.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "features/money-bubble/Services/MoneyBubbleService.h"
#include "features/money-bubble/UI/UiMoneyBubbleBase.h"
#include "features/money-bubble/UI/UiMoneyBubbleGoldScreen.h"
#include "features/money-bubble/UI/UiMoneyBubbleReward.h"
#include "features/rewards/Services/RewardLocalizationHelper.h"
#include "features/supplies/Services/SuppliesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ERewardType.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

namespace {

constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiMoneyBubbleGoldScreen>();

// Null both for an unset slot and for a widget of another type, so one null test in Init covers
// either case.
template <class T, class TSlot>
T* WidgetOf(const TSlot& slot) {
    if (!slot.IsSet()) return nullptr;
    return dynamic_cast<T*>(slot.Widget.Get());
}

}  // namespace

void UiMoneyBubbleSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _service = &services.Get<MoneyBubbleService>();
    _rewards = &services.Get<RewardsService>();
    _supplies = &services.Get<SuppliesService>();
    _configSupplies = context.Configs().Supplies.get();
    std::string missing;
    // An exception from either accessor leaves the pointers not yet assigned null, so the test
    // below turns it into one warning and Init still returns normally.
    try {
        if (_mainPanels) {
            const ui::UiMainPanels& panels = _mainPanels(context);
            _regular = WidgetOf<UiMoneyBubbleBase>(panels.MoneyBubbleRegular);
            _gold = WidgetOf<UiMoneyBubbleBase>(panels.MoneyBubbleGold);
            _reward = WidgetOf<UiMoneyBubbleReward>(panels.MoneyBubbleReward);
        }
        if (_screensAccess) _screen = dynamic_cast<UiMoneyBubbleGoldScreen*>(&_screensAccess(context).GetScreen(kScreen));
    } catch (const std::exception& e) {
        missing = e.what();
    }
    if (_regular == nullptr || _gold == nullptr || _reward == nullptr || _screen == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed,
                               "UiMoneyBubbleSystem: the scene lacks the bubble widgets or the golden bubble screen{}{}; "
                               "the bubbles are not shown",
                               missing.empty() ? "" : ": ", missing);
        return;
    }
    _isOn = true;
}

// A null reward gives the default display without a log line.
RewardsService::DisplayData UiMoneyBubbleSystem::GoldenDisplay(RewardsService& rewards, const shell::RewardBase* reward) {
    RewardsService::DisplayData display;
    if (reward == nullptr) return display;
    try {
        if (reward->Type() == shell::ERewardType::Combined) {
            std::vector<RewardsService::DisplayData> displays;
            rewards.ExtractDisplays(reward, displays);
            plix::PlixLogger::Err(plix::ELogTag::Mixed,
                                  "UiMoneyBubbleSystem: a combined golden reward shows its first part only");
            if (!displays.empty()) display = displays.front();
            return display;
        }
        rewards.TryExtractDisplay(reward, display);
    } catch (const std::exception& e) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "UiMoneyBubbleSystem: the golden reward cannot be shown: {}", e.what());
        // Drops whatever was filled in before the exception, so the caller gets a default display
        // and not half of one.
        display = {};
    }
    return display;
}

// One matching entry in any of the three pools is enough; entries for other ads are passed over.
bool UiMoneyBubbleSystem::IsGoldenPayout() {
    const auto golden = [](auto& pool) {
        for (const auto& e : pool)
            if (e.Id == shell::EAdId::AdGoldenBubble) return true;
        return false;
    };
    return golden(_adWatchedEvent) || golden(_adSkipTicketUsedEvent) || golden(_acceptWithoutAdCmd);
}

void UiMoneyBubbleSystem::Run() {
    if (!_isOn) return;
    if (!_spawnEvent->IsEmpty()) {
        // One spawn is taken per run, and any kind other than Golden falls to the regular widget.
        _currentBubble = _spawnEvent->GetAny().BubbleType == EBubbleType::Golden ? _gold : _regular;
        _currentBubble->ShowBubble();
    }
    if (_service->CurrentState() == MoneyBubbleService::State::Active && _currentBubble != nullptr) {
        const float duration = _service->CurrentDuration();
        // The share of time left: a duration of 10 with the timer at 4 gives 0.6. A timer of 12
        // gives -0.2, which the clamp below raises to 0, and a zero duration gives 0 without
        // dividing.
        const float left = duration > 0 ? (duration - _service->CurrentTimer()) / duration : 0;
        _currentBubble->SyncTimeProgress(std::clamp(left, 0.0f, 1.0f));
    }
    for (const MoneyBubbleInteractEvent& e : _interactEvent) {
        // A golden catch only asks for the screen here; its reward is read from the service once
        // the screen has shown.
        if (e.BubbleType == EBubbleType::Golden) {
            _screenShowCmd->Add().ScreenType = kScreen;
            continue;
        }
        RewardsService::DisplayData display;
        _rewards->TryExtractDisplay(e.Reward.get(), display);
        // Read before the catch below starts the burst and the pointer is cleared; with no current
        // bubble the popup starts at the origin.
        const platform::scene::Vector3 at = _currentBubble != nullptr ? _currentBubble->Position() : platform::scene::Vector3{};
        _reward->ShowReward(at, display);
    }
    const bool caught = !_catchEvent->IsEmpty();
    const bool missed = !_missEvent->IsEmpty();
    if (_currentBubble != nullptr) {
        if (caught) _currentBubble->CatchBubble();
        if (missed) _currentBubble->MissBubble();
    }
    // Cleared after both calls, so a catch and a miss in one run reach the same widget. From then
    // on the time bar is left alone until the next spawn.
    if (caught || missed) _currentBubble = nullptr;

    for (const shell::ScreenShownEvent& shown : _screenShownEvent) {
        if (shown.ScreenType != kScreen) continue;
        const RewardsService::DisplayData display = GoldenDisplay(*_rewards, _service->CurrentGoldenBubbleReward().get());
        std::string description;
        if (_configSupplies != nullptr)
            description = RewardLocalizationHelper::GetDisplayText(display.Id, *_configSupplies, *_supplies);
        _screen->SetDisplayData(display, description);
    }
    // Comes after the fill, so a payout in the same run as the screen's showing still ends with it
    // hidden.
    if (IsGoldenPayout()) _screen->PerformHideCmd();
}

}  // namespace tapcast::features
