/*
 * Keeps the panel icons of one offer kind in step with the offers' life, with _shownOffers as the
 * record of which offers have one. Init fills that list from the saved states; each Run then takes
 * removals, taps, screen shows and last the countdown, so the timer pass works on the list as this
 * frame left it. The kind's overrides choose the icons, while this base owns the list and the
 * timing.
 */
#include "features/donate-offers-core/Systems/UiDonateOfferIconSystemBase.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

using shell::EDonateOfferState;
using shell::EOfferId;

UiDonateOfferIconSystemBase::UiDonateOfferIconSystemBase(ui::UiPanelsAccess::MainPanelsAccess mainPanels)
    : _mainPanels(std::move(mainPanels)) {}

void UiDonateOfferIconSystemBase::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    if (!context.Configs().Donates) throw std::logic_error("the offer icons need ConfigDonates");
    _configDonates = context.Configs().Donates.get();
    _donateOffersService = &context.Services().Get<DonateOffersService>();
    _frameHost = &platform::FrameHost::Require();
    _uiIconsPanel = _mainPanels ? _mainPanels(context).OffersLeftPanel.Get() : nullptr;
    _shownOffers.clear();
    _nextTimerUpdateTime = 0;
    // Runs before the panel check, so an override must cope with a null _uiIconsPanel, and before
    // the restore loop, whose ShowIcon already calls the kind's overrides.
    InitImpl(context);
    if (_uiIconsPanel == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::DonateOffer, "offer icons of {0}: no left offers column; they stay idle",
                               plix::EnumToString(OfferId()));
        return;
    }
    for (const DonateOfferDesc& desc : _donateOffersService->ActiveOffers()) {
        if (KindOf(desc) != OfferId()) continue;
        const EDonateOfferState state = _donateOffersService->GetState(desc);
        // Offers in the earlier states have not had their first screen show yet; Run gives them an
        // icon when that comes.
        if (state == EDonateOfferState::Going || state == EDonateOfferState::LastChance) ShowIcon(desc);
    }
}

void UiDonateOfferIconSystemBase::Run() {
    if (_uiIconsPanel == nullptr) return;
    for (const DonateOfferRemovedEvent& removed : _offerRemovedEvent) {
        if (!IsShownHere(removed.Desc)) continue;
        // The icon is looked up and hidden before OnAfterIconHidden, which may give it back and
        // leave GetIcon without an answer. The erase below relies on the IsShownHere test, since
        // erasing end() is undefined.
        if (const std::optional<shell::EIconId> icon = GetIcon(removed.Desc)) _uiIconsPanel->Hide(*icon);
        OnAfterIconHidden(removed.Desc);
        _shownOffers.erase(std::find(_shownOffers.begin(), _shownOffers.end(), removed.Desc));
    }
    for (const ui::IconTappedEvent& tapped : _iconTappedEvent) {
        const std::optional<DonateOfferDesc> offer = FindOfferByIcon(tapped.Id);
        if (!offer) continue;
        shell::ScreenShowCmd& cmd = _screenShowCmd->Add();
        cmd.ScreenType = ScreenType();
        cmd.Data.Int = static_cast<std::int32_t>(offer->DonateId);
    }
    for (const shell::ScreenShownEvent& shown : _screenShownEvent) {
        if (shown.ScreenType != ScreenType()) continue;
        const std::optional<DonateOfferDesc> desc =
            _donateOffersService->FindDesc(static_cast<shell::EDonateId>(shown.Data.Int));
        // Reopening the screen raises the same event again, so the test keeps an offer from
        // entering the list twice.
        if (desc && !IsShownHere(*desc)) ShowIcon(*desc);
    }
    const double now = _frameHost->Time();
    if (_nextTimerUpdateTime <= now) {
        // Counted from now and not from the missed due time, so a long frame costs one refresh and
        // no catch-up: due at 10, reached at 13.4, next at 14.4.
        _nextTimerUpdateTime = now + kTimerRefreshSecs;
        for (const DonateOfferDesc& desc : _shownOffers) UpdateIconTimer(desc);
    }
}

void UiDonateOfferIconSystemBase::UpdateIconTimer(const DonateOfferDesc& desc) {
    const std::optional<shell::EIconId> icon = GetIcon(desc);
    if (!icon) return;
    _uiIconsPanel->Get<UiDonateOfferIcon>(*icon).SetTime(_donateOffersService->GetSecsLeft(desc));
}

EOfferId UiDonateOfferIconSystemBase::KindOf(const DonateOfferDesc& desc) const {
    // With the flag on, a money offer matches the system of DonateSpecial and no longer that of
    // DonateMoney, so the restore in Init does not show it in both.
    if (desc.OfferId == EOfferId::DonateMoney && _configDonates->UseSpecialOfferUIForDonateMoney)
        return EOfferId::DonateSpecial;
    return desc.OfferId;
}

void UiDonateOfferIconSystemBase::ShowIcon(const DonateOfferDesc& desc) {
    // A failed show is tried again later, so the override can be called more than once for the
    // same offer.
    OnBeforeIconShown(desc);
    const std::optional<shell::EIconId> icon = GetIcon(desc);
    // No icon free: the offer stays out of the shown list, so a later show tries again.
    if (!icon) return;
    _uiIconsPanel->Show(*icon, false);
    _shownOffers.push_back(desc);
    // Sets the time at once; otherwise the new icon could wait up to a second for the next
    // refresh.
    UpdateIconTimer(desc);
}

bool UiDonateOfferIconSystemBase::IsShownHere(const DonateOfferDesc& desc) const {
    return std::find(_shownOffers.begin(), _shownOffers.end(), desc) != _shownOffers.end();
}

}  // namespace tapcast::features
