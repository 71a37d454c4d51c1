/*
 * Turns taps into commands for one placement and follows their callbacks. OnTap goes by _state,
 * which UpdateButtonState picks, either to a video request or to a spent ticket. A video request
 * starts the spinner and marks this button as its initiator until OnLoadingEnd clears both. Init
 * with a placement must come before the first tap, as it fetches the signals and the ticket
 * service.
 */
#include "features/ads-rewarded/UI/UiAdButton.h"

#include <utility>

#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/scene/CloneMap.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenEngine.h"

namespace tapcast::features {

// Copies only the scene fields and events. Signals, placement, states and spinner start at their
// defaults, so a clone needs its own Init. _self is left out on purpose: a shared cell would send
// the clone's callbacks to the original button.
UiAdButton::UiAdButton(const UiAdButton& other)
    : UiButton(other),
      _bodyGO(other._bodyGO),
      _loadingGO(other._loadingGO),
      _btnStateRegular(other._btnStateRegular),
      _btnStateAdSkipTicket(other._btnStateAdSkipTicket),
      _onTapRV(other._onTapRV),
      _onTapSkipTicket(other._onTapSkipTicket),
      _onRVLoaded(other._onRVLoaded) {}

UiAdButton::~UiAdButton() { *_self = nullptr; }

std::unique_ptr<platform::scene::Component> UiAdButton::Clone() const { return std::make_unique<UiAdButton>(*this); }

// A fresh clone still refers to the original's objects; the map turns those references to the
// cloned ones.
void UiAdButton::RemapReferences(const platform::scene::CloneMap& map) {
    UiButton::RemapReferences(map);
    map.Remap(_bodyGO);
    map.Remap(_loadingGO);
    map.Remap(_btnStateRegular);
    map.Remap(_btnStateAdSkipTicket);
}

void UiAdButton::OnDestroy() {
    *_self = nullptr;
    // The spinner is stopped while its scene object is still to be torn down by the base.
    _spinner.Kill();
    UiButton::OnDestroy();
}

// Binds no placement and fetches no signals: on a button that had no other Init, OnTapDelayed does
// nothing.
void UiAdButton::Init(const shell::IContextForUi& context) { UiButton::Init(context); }

void UiAdButton::Init(const shell::IContextForUi& context, shell::EAdId id) {
    UiButton::Init(context);
    _contextForSystems = &dynamic_cast<const shell::IContextForSystems&>(context);
    _adSkipTicketService = &_contextForSystems->Services().Get<AdSkipTicketService>();
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _requestStopCmd = &signals.Get<AdRewardedStopCmd>();
    _requestStartCmd = &signals.Get<AdRewardedStartCmd>();
    _adSkipTicketClickedCmd = &signals.Get<AdSkipTicketClickedCmd>();
    _id = id;
    _spinner.Build(_loadingGO.Get(), platform::LoopType::Restart);
    _rvState = ERVState::None;
    UpdateOnClick([this] { OnTap(); });
}

void UiAdButton::UpdateButtonState() {
    platform::scene::SceneObject* regular = _btnStateRegular.Get();
    platform::scene::SceneObject* ticket = _btnStateAdSkipTicket.Get();
    // Returns before either SetActive, so when one look is missing the other stays as the scene
    // has it.
    if (regular == nullptr || ticket == nullptr) {
        _state = EAdButtonState::RV;
        return;
    }
    // A ticket look that nothing would answer is not offered.
    const bool hasTicket = _adSkipTicketService != nullptr && _adSkipTicketService->IsSpendingOn() &&
                           _adSkipTicketService->AdSkipTicket() > 0;
    _state = hasTicket ? EAdButtonState::AdSkipTicket : EAdButtonState::RV;
    regular->SetActive(!hasTicket);
    ticket->SetActive(hasTicket);
}

void UiAdButton::OnTap() {
    if (_state == EAdButtonState::AdSkipTicket)
        OnTapAdSkipTicketState();
    else
        OnTapRvState();
}

void UiAdButton::OnTapRvState() {
    // The turning spinner blocks a second tap, so a double tap adds one start command.
    if (IsLoading() || _requestStartCmd == nullptr) return;
    SetRvButtonLoading(true);
    _rvState = ERVState::RvLoadingInitiator;
    AdRewardedStartCmd& cmd = _requestStartCmd->Add();
    cmd.Id = _id;
    // The command may be answered in a later frame, when the button can be gone, so the callback
    // goes through the shared cell instead of capturing this.
    cmd.CbVisualLoadingEnd = [self = _self] {
        if (*self != nullptr) (*self)->OnLoadingEnd();
    };
    _onTapRV.Invoke();
}

void UiAdButton::OnTapAdSkipTicketState() {
    if (_adSkipTicketClickedCmd == nullptr) return;
    AdSkipTicketClickedCmd& cmd = _adSkipTicketClickedCmd->Add();
    cmd.Id = _id;
    // Lets the look follow the balance after the spend: when the last ticket goes, from 1 to 0,
    // the button turns to its video look.
    cmd.CbVisualUpdateButtonState = [self = _self] {
        if (*self != nullptr) (*self)->UpdateButtonState();
    };
    _onTapSkipTicket.Invoke();
}

void UiAdButton::SetRvButtonLoading(bool isRvLoading) {
    _spinner.Show(_bodyGO.Get(), _loadingGO.Get(), isRvLoading);
}

void UiAdButton::OnLoadingEnd() {
    // Both the state and the spinner are reset before the event, so a listener finds the button
    // ready for another tap.
    _rvState = ERVState::None;
    SetRvButtonLoading(false);
    _onRVLoaded.Invoke();
}

void UiAdButton::OnScreenClosed() {
    // Only the spinner is stopped here. _rvState keeps its value for the check below and is reset
    // by OnLoadingEnd, which an accepted stop brings about through the request's callback.
    if (IsLoading()) SetRvButtonLoading(false);
    // Screens hide at the screen manager's place, after the rewarded-video system has run this
    // frame: the stop is for the next frame, so that it reaches the module.
    if (_rvState == ERVState::RvLoadingInitiator && _requestStopCmd != nullptr) _requestStopCmd->AddNextFrame().Id = _id;
}

}  // namespace tapcast::features
