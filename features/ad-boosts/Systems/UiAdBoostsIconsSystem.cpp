/*
 * Carries the boost state from the service to the two side icons, and the config's offers to the
 * icons and the boost screens. Init looks up the icons and does the first fill; if either icon
 * can't be had, both pointers stay null and Run does nothing. Run asks about ownership each frame,
 * so a purchase during play moves it from refreshing timers to RunOwner, which handles the info
 * labels, without another Init. The boost seconds are only read here.
 */
#include "features/ad-boosts/Systems/UiAdBoostsIconsSystem.h"

#include <exception>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-boosts/UI/UiAdBoostIcon.h"
#include "features/ad-boosts/UI/UiAdBoostScreen.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/no-ads-full/Services/NoAdsFullService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ConfigReward.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

using shell::EIconId;

namespace {

// The seconds of a fixed ad boost reward. A null reward, a null instance or a reward of another
// kind gives 0, which the offer screen then words as 0 minutes.
float DurationOf(const std::shared_ptr<shell::ConfigReward>& reward) {
    const std::shared_ptr<shell::RewardBase> inst = reward ? reward->GetInst() : nullptr;
    const auto* boost = dynamic_cast<const shell::RewardAdBoostFixed*>(inst.get());
    return boost != nullptr ? boost->Duration : 0;
}

}  // namespace

void UiAdBoostsIconsSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _adBoostsService = &context.Services().Get<AdBoostsService>();
    _noAdsFullService = &context.Services().Get<NoAdsFullService>();
    _frameHost = &platform::FrameHost::Require();
    _scene = &platform::scene::Scene::Require();
    // Cleared before the lookups, so a repeated Init carries over no icon pointers, shown label or
    // refresh time.
    _nextTimerUpdateTime = 0;
    _infoShownIcon.reset();
    _uiPassiveIcon = _uiTapIcon = nullptr;
    ui::UiIconsPanel* panel = nullptr;
    try {
        // The accessor is an empty function by default, and calling an empty std::function throws,
        // hence the test.
        panel = _mainPanels ? _mainPanels(context).OffersLeftPanel.Get() : nullptr;
        if (panel != nullptr) {
            _uiPassiveIcon = &panel->Get<UiAdBoostIcon>(EIconId::AdPassiveBoost);
            _uiTapIcon = &panel->Get<UiAdBoostIcon>(EIconId::AdTapBoost);
        }
    } catch (const std::exception&) {
        // If the second lookup throws, the passive pointer is already set. Clearing both keeps the
        // pair either complete or null, and Run relies on that by testing only the passive one.
        _uiPassiveIcon = _uiTapIcon = nullptr;
    }
    if (_uiPassiveIcon == nullptr || _uiTapIcon == nullptr) {
        _uiPassiveIcon = _uiTapIcon = nullptr;
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "UiAdBoostsIconsSystem: the scene has no ad boost icons; the system stays idle");
        return;
    }
    // The first fill is needed even for boosts that are off: Run refreshes a timer only on an
    // event or while its boost has seconds left, and for an owner it doesn't refresh the timers at
    // all.
    RefreshGoing();
    RefreshTimer(false);
    RefreshTimer(true);
    const ConfigAdOffers* config = context.Configs().AdOffers.get();
    // The screens are optional: with no accessor, or when the lookup throws, only their offer
    // texts stay unset and the icons are still shown and filled below.
    if (config != nullptr && _screensAccess) {
        try {
            ui::IScreensLookup& lookup = _screensAccess(context);
            if (auto* passive = ui::FindScreen<UiAdPassiveBoostScreen>(lookup))
                passive->Set(DurationOf(config->AdBoostPassiveReward), config->AdBoostPassiveMult);
            if (auto* tap = ui::FindScreen<UiAdTapBoostScreen>(lookup))
                tap->Set(DurationOf(config->AdBoostTapReward), config->AdBoostTapMult);
        } catch (const std::exception&) {  // a game without screens
        }
    }
    panel->Show(EIconId::AdTapBoost, true);
    panel->Show(EIconId::AdPassiveBoost, true);
    if (config != nullptr) {
        _uiPassiveIcon->SetInfo(config->AdBoostPassiveMult);
        _uiTapIcon->SetInfo(config->AdBoostTapMult);
    }
}

// Any id other than the tap boost's gives the passive icon, so callers pass just the two boost
// ids. Both icons must have been found.
UiAdBoostIcon& UiAdBoostsIconsSystem::Icon(EIconId id) const {
    return id == EIconId::AdTapBoost ? *_uiTapIcon : *_uiPassiveIcon;
}

void UiAdBoostsIconsSystem::RefreshGoing() const {
    const bool purchased = _noAdsFullService->IsPurchased();
    _uiPassiveIcon->SetGoing(_adBoostsService->IsPassiveBoostGoing(), purchased);
    _uiTapIcon->SetGoing(_adBoostsService->IsTapBoostGoing(), purchased);
}

void UiAdBoostsIconsSystem::RefreshTimer(bool isTap) const {
    if (isTap) _uiTapIcon->SetTime(_adBoostsService->TapBoostSecsLeft());
    else _uiPassiveIcon->SetTime(_adBoostsService->PassiveBoostSecsLeft());
}

void UiAdBoostsIconsSystem::Run() {
    if (_uiPassiveIcon == nullptr) return;
    if (_noAdsFullService->IsPurchased()) {
        RunOwner();
        return;
    }
    // An event skips the wait for the next timed refresh, so a started or ended boost changes its
    // look and its time in the same pass.
    if (!_startedEvent->IsEmpty() || !_endedEvent->IsEmpty()) {
        RefreshGoing();
        RefreshTimer(false);
        RefreshTimer(true);
        return;
    }
    const double now = _frameHost->Time();
    if (now < _nextTimerUpdateTime) return;
    // Counted from now, not from the missed mark: a refresh at 10.2 sets the next to 10.7, and a
    // long frame is followed by one refresh, not several.
    _nextTimerUpdateTime = now + kTimerRefreshSecs;
    // A boost at 0 needs no timed refresh, as its end event has already set the timer.
    if (_adBoostsService->PassiveBoostSecsLeft() > 0) RefreshTimer(false);
    if (_adBoostsService->TapBoostSecsLeft() > 0) RefreshTimer(true);
}

void UiAdBoostsIconsSystem::RunOwner() {
    // Run comes here before it looks at the start events, so the purchase itself has to trigger
    // the switch to the no-ads look.
    if (!_noAdsFullPurchased->IsEmpty()) RefreshGoing();
    if (!_iconTappedEvent->IsEmpty()) {
        const EIconId tapped = _iconTappedEvent->GetAny().Id;
        if (tapped == EIconId::AdPassiveBoost || tapped == EIconId::AdTapBoost) {
            // A second tap on the icon whose label is out changes nothing. A tap on the other icon
            // hides the first label before showing its own, so at most one is out.
            if (_infoShownIcon != tapped) {
                if (_infoShownIcon) Icon(*_infoShownIcon).HideInfo();
                _infoShownIcon = tapped;
                Icon(tapped).ShowInfo();
            }
            // Leaves before the pointer check below; otherwise a pointer lifted in the same frame
            // as the tap would hide the label just shown.
            return;
        }
    }
    // Taps on other icons fall through to here, so they close the label too. The sound plays only
    // when a label was really out.
    if (_infoShownIcon && _scene->GetInput().PointerUp()) {
        Icon(*_infoShownIcon).HideInfo();
        _infoShownIcon.reset();
        _audioPlayCmd->Add().SoundType = shell::ESoundType::ButtonTap;
    }
}

}  // namespace tapcast::features
