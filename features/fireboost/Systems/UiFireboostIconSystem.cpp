/*
 * Turns fireboost state events into showing or hiding the icon, and icon taps into commands for
 * the screen and the short offer. Run handles the state event first, then the taps, then the
 * periodic timer text, reading the seconds from FireboostService each time.
 */
#include "features/fireboost/Systems/UiFireboostIconSystem.h"

#include <stdexcept>
#include <utility>

#include "features/fireboost/Services/FireboostService.h"
#include "features/fireboost/UI/UiFireboostIcon.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

using shell::EIconId;

UiFireboostIconSystem::UiFireboostIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels)
    : _mainPanels(std::move(mainPanels)) {
    if (!_mainPanels) throw std::invalid_argument("UiFireboostIconSystem needs the main panels");
}

void UiFireboostIconSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _panel = &_mainPanels(context).OffersRightPanel.Require();
    _fireboost = &context.Services().Get<FireboostService>();
    _frameHost = &platform::FrameHost::Require();
}

void UiFireboostIconSystem::Run() {
    if (!_stateChangedEvent->IsEmpty()) {
        const bool isGoing = _stateChangedEvent->GetAny().IsGoing;
        auto& icon = _panel->Get<UiFireboostIcon>(EIconId::Fireboost);
        icon.SetGoing(isGoing);
        if (isGoing) {
            _panel->Show(EIconId::Fireboost, false);
            // Set at once, since the refresh below may not be due for up to half a second.
            icon.SetTime(_fireboost->CurrentSecsLeft());
        } else {
            _panel->Hide(EIconId::Fireboost);
        }
    }
    for (const ui::IconTappedEvent& tapped : _iconTappedEvent) {
        // A paused fireboost counts as not going, so a tap then opens the screen too.
        if (tapped.Id != EIconId::Fireboost || _fireboost->State() == FireboostService::EState::Going) continue;
        _screenShowCmd->Add().ScreenType = kScreen;
        _shortOfferRemoveCmd->Add().Id = shell::EOfferId::AdFireboost;
    }
    const double now = _frameHost->Time();
    // The state is read from the service, not the event, so the text is refreshed in frames
    // without events. A refresh at 10.0 makes the next one due at 10.5.
    if (now >= _nextRefresh && _fireboost->IsGoing()) {
        _nextRefresh = now + kRefreshSecs;
        _panel->Get<UiFireboostIcon>(EIconId::Fireboost).SetTime(_fireboost->CurrentSecsLeft());
    }
}

}  // namespace tapcast::features
