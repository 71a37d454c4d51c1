/*
 * Moves purchase offers through their life cycle with systems that talk through commands and
 * events. A created offer waits for its trigger, then for its delay, then for its first showing,
 * then counts down, and on time-out goes to its last show or straight to removal. The state and
 * the seconds left are kept in the offers' service, so they are saved; the systems' own lists are
 * rebuilt from them at start. A purchase, a relocation or a replacement asks for removal by
 * command, and the removed event tells the waiting systems to forget the key.
 */
#include "features/donate-offers-core/Systems/DonateOfferSystems.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "features/area/Services/AreaService.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"
#include "features/triggers/Services/TriggersService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/ITimer.h"
#include "game/shell/time/TimeService.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

namespace {

using plix::ELogTag;
using plix::PlixLogger;
using shell::EDonateOfferState;
using shell::StuffIdAndTypeExt;

// The engine's approximate float comparison with zero.
bool IsZero(float value) { return std::abs(value) < 8.0f * std::numeric_limits<float>::denorm_min(); }

}  // namespace

// ---- the shared base ----

void DonateOfferSystemBase::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    if (!context.Configs().Donates) throw std::logic_error("the purchase offers need ConfigDonates");
    _config = context.Configs().Donates.get();
    _offers = &context.Services().Get<DonateOffersService>();
    // Called last, so that a derived system can already use _config and _offers in its own set-up.
    OnInit(context);
}

// Appends in the order of ActiveOffers and does not clear the list first. States are not changed
// and no events are sent: a restored offer simply goes on waiting where it was.
void DonateOfferSystemBase::RestoreInState(EDonateOfferState state, std::vector<DonateOfferDesc>& list) const {
    for (const DonateOfferDesc& desc : _offers->ActiveOffers()) {
        if (_offers->GetState(desc) != state) continue;
        list.push_back(desc);
        PlixLogger::Verb(ELogTag::DonateOffer, "{0} restored on {1}", desc.ToString(), plix::EnumToString(state));
    }
}

// A key that is not in the list is no error, so each system can pass every removed offer here
// without asking whether it held it.
void DonateOfferSystemBase::Drop(std::vector<DonateOfferDesc>& list, const DonateOfferDesc& desc) {
    list.erase(std::remove(list.begin(), list.end(), desc), list.end());
}

bool DonateOfferSystemBase::Holds(const std::vector<DonateOfferDesc>& list, const DonateOfferDesc& desc) {
    return std::find(list.begin(), list.end(), desc) != list.end();
}

// ---- removal on purchase ----

void DonateOfferPurchasedSystem::Run() {
    for (const RewardAppliedEvent& applied : _rewardAppliedEvent) {
        if (!applied.SourceDonateId) continue;
        // Finds the offer when the product bought is the one the offer is keyed by, a triple's
        // main product included.
        if (const std::optional<DonateOfferDesc> desc = _offers->FindDesc(*applied.SourceDonateId)) {
            _removeCmd->Add().Desc = *desc;
            continue;
        }
        // A triple's track is sold under its own product, which is no active key. The track is
        // mapped to the triple's main product, and the removal is asked for under that key.
        if (applied.SourceOfferId != shell::EOfferId::DonateTriple) continue;
        const std::optional<shell::EDonateId> main = StuffIdAndTypeExt::ToTripleMainDonateId(*applied.SourceDonateId);
        if (!main) continue;
        // The command may name an offer that is no longer active; TryRemoveOffer then returns
        // false and no removed event follows.
        _removeCmd->Add().Desc = {StuffIdAndTypeExt::ToOfferId(*main).value_or(shell::EOfferId::DonateTriple), *main};
    }
}

// ---- first fill and relocation ----

void DonateOfferAreaSystem::OnInit(shell::IContextForSystems& context) {
    _area = &context.Services().Get<AreaService>();
    // A save that already had an offer list, even an empty one, is not filled again, so offers
    // bought or timed out earlier do not come back at a restart.
    if (!_offers->IsInitialFillRequired()) return;
    const auto fill = [this](const std::vector<std::shared_ptr<ConfigDonateOffer>>& offers) {
        for (const auto& offer : offers) {
            if (!_config->UseExtendedAdSkipTicketDonateShop && _config->HasAdSkipReward(offer->DonateId.Val())) continue;
            _createCmd->Add().Config = offer;
        }
    };
    // The order matters: creations are carried out in command order, so the area's offers come
    // before the global ones in ActiveOffers.
    fill(_config->GetOffersForArea(_area->Area()));
    fill(_config->GetGlobalOffers());
}

void DonateOfferAreaSystem::Run() {
    if (_relocatedEvent->IsEmpty()) return;
    const int area = _area->Area();
    _copy = _offers->ActiveOffers();
    for (const DonateOfferDesc& desc : _copy) {
        const int offerArea = _offers->GetConfig(desc).Area;
        // Area -1 marks an offer that is not tied to an area and outlives a move. Going from area
        // 2 to 3, an offer of area 2 is removed, while those of -1 and 3 stay.
        if (offerArea != -1 && offerArea != area) _removeCmd->Add().Desc = desc;
    }
    for (const auto& offer : _config->GetOffersForArea(area)) _createCmd->Add().Config = offer;
}

// ---- creations and removals ----

void DonateOfferCreateRemoveSystem::Run() {
    for (const DonateOfferCreateCmd& create : _createCmd) {
        if (!create.Config) continue;
        // A save made under other data may already hold the product a relocation creates.
        if (const std::optional<DonateOfferDesc> active = _offers->FindDesc(create.Config->DonateId.Val())) {
            PlixLogger::Warn(ELogTag::DonateOffer, "offer {} is already active; its creation is skipped",
                             active->ToString());
            continue;
        }
        _createdEvent->Add().Desc = _offers->CreateOffer(*create.Config);
    }
    // Two commands for the same offer in one frame give a single removed event, because the second
    // attempt finds the key inactive.
    for (const DonateOfferRemoveCmd& remove : _removeCmd)
        if (_offers->TryRemoveOffer(remove.Desc)) _removedEvent->Add().Desc = remove.Desc;
}

// ---- WaitTrigger ----

void DonateOfferTriggerSystem::OnInit(shell::IContextForSystems& context) {
    _triggers = &context.Services().Get<TriggersService>();
    for (const DonateOfferDesc& desc : _offers->ActiveOffers()) {
        if (_offers->GetState(desc) != EDonateOfferState::WaitTrigger) continue;
        // Reuses the saved token where a new offer gets a freshly built one, so the trigger keeps
        // its identity across restarts.
        CreateTrigger(desc, _offers->GetTriggerToken(desc));
        PlixLogger::Verb(ELogTag::DonateOffer, "{0} restored on {1}", desc.ToString(),
                         plix::EnumToString(EDonateOfferState::WaitTrigger));
    }
}

// Writes the token to the saved record and to both maps. The maps lead from a removed offer to its
// trigger and from a finished trigger back to its offer, so they must always be filled and emptied
// as a pair.
void DonateOfferTriggerSystem::CreateTrigger(const DonateOfferDesc& desc, std::int32_t token) {
    _offers->SetTriggerToken(desc, token);
    TriggerCreateCmd& cmd = _triggerCreateCmd->Add();
    // The command carries an address and not a copy, so what Trigger() refers to has to outlive
    // the command.
    cmd.Trigger = &_offers->GetConfig(desc).Trigger();
    cmd.Token = token;
    cmd.IsSavable = true;
    cmd.IsOnlyManualRemove = false;
    cmd.DebugInfo = fmt::format("donate_offer {0}", plix::EnumToString(desc.DonateId));
    cmd.DebugDonateId = desc.DonateId;
    _offerToTriggerToken[desc] = token;
    _triggerTokenToOffer[token] = desc;
}

void DonateOfferTriggerSystem::DropPair(const DonateOfferDesc& desc) {
    const auto it = _offerToTriggerToken.find(desc);
    if (it == _offerToTriggerToken.end()) return;
    _triggerTokenToOffer.erase(it->second);
    _offerToTriggerToken.erase(it);
}

void DonateOfferTriggerSystem::Run() {
    for (const DonateOfferCreatedEvent& created : _createdEvent) CreateTrigger(created.Desc, _triggers->BuildToken());
    // Handled before the finished triggers: when an offer is removed in the very frame its trigger
    // fires, its token is already forgotten and the offer does not move on to its delay.
    for (const DonateOfferRemovedEvent& removed : _removedEvent) {
        const auto it = _offerToTriggerToken.find(removed.Desc);
        if (it == _offerToTriggerToken.end()) continue;
        _triggerRemoveCmd->Add().Token = it->second;
        DropPair(removed.Desc);
    }
    for (const TriggerDoneEvent& done : _triggerDoneEvent) {
        const auto it = _triggerTokenToOffer.find(done.Token);
        // The event also reports triggers that belong to no offer here; an unknown token is
        // ignored.
        if (it == _triggerTokenToOffer.end()) continue;
        const DonateOfferDesc desc = it->second;
        // Once the trigger has fired there is nothing left to cancel, so a later removal of the
        // offer sends no trigger removal.
        DropPair(desc);
        _triggerDoneOfferEvent->Add().Desc = desc;
    }
}

// ---- Delay ----

void DonateOfferDelaySystem::OnInit(shell::IContextForSystems& context) {
    _timer = &context.Services().Get<shell::TimeService>().CreateTimerWithOffline();
    RestoreInState(EDonateOfferState::Delay, _delayedOffers);
}

void DonateOfferDelaySystem::Run() {
    for (const DonateOfferTriggerDoneEvent& done : _triggerDoneEvent) {
        _offers->SetState(done.Desc, EDonateOfferState::Delay);
        const float delay = _offers->GetConfig(done.Desc).DelayBeforeReady;
        // An offer without a delay is announced at once. It must not enter the list, because a
        // countdown starting at 0 never reports its end.
        if (IsZero(delay)) {
            _delayDoneEvent->Add().Desc = done.Desc;
            continue;
        }
        _delayedOffers.push_back(done.Desc);
        _offers->SetSecsLeft(done.Desc, delay);
    }
    // Has to come before the countdown: TryPopSecsLeft throws for a key that is no longer active.
    for (const DonateOfferRemovedEvent& removed : _removedEvent) Drop(_delayedOffers, removed.Desc);
    // Popped on every run, even with nothing delayed, so that idle time does not pile up and get
    // charged to an offer that joins later.
    const auto secs = static_cast<float>(_timer->PopAndReset());
    for (std::size_t i = 0; i < _delayedOffers.size();) {
        const DonateOfferDesc desc = _delayedOffers[i];
        if (_offers->TryPopSecsLeft(desc, secs)) {
            _delayDoneEvent->Add().Desc = desc;
            // The index stays put after an erase, as the next offer has moved into this place.
            _delayedOffers.erase(_delayedOffers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// ---- WaitFirstShown ----

void DonateOfferFirstShowSystem::OnInit(shell::IContextForSystems&) {
    RestoreInState(EDonateOfferState::WaitFirstShown, _pendedOffers);
}

void DonateOfferFirstShowSystem::Run() {
    for (const DonateOfferDelayDoneEvent& done : _delayDoneEvent) {
        _pendedOffers.push_back(done.Desc);
        _offers->SetState(done.Desc, EDonateOfferState::WaitFirstShown);
    }
    // Dropped before the request below, so the screen of a removed offer is not asked for.
    for (const DonateOfferRemovedEvent& removed : _removedEvent) Drop(_pendedOffers, removed.Desc);
    if (_pendedOffers.empty()) return;
    for (const DonateOfferScreenShownEvent& shown : _screenShownEvent) {
        if (!Holds(_pendedOffers, shown.Desc)) continue;
        Drop(_pendedOffers, shown.Desc);
        _firstShownEvent->Add().Desc = shown.Desc;
    }
    // One screen is requested per run, for the offer that joined last, and again on each run until
    // it is shown. With A and B waiting, B is asked for first and A once B has been shown. The
    // saved state stays WaitFirstShown until the countdown system takes the offer over.
    if (!_pendedOffers.empty()) _screenShowCmd->AddNextFrame().Desc = _pendedOffers.back();
}

// ---- Going ----

void DonateOfferTimeoutSystem::OnInit(shell::IContextForSystems&) {
    std::vector<DonateOfferDesc> restored;
    RestoreInState(EDonateOfferState::Going, restored);
    for (const DonateOfferDesc& desc : restored) {
        // An offer saved between its time-out and its removal has no time left: a countdown
        // at 0 never ends, so it times out in the first frame instead of running for ever.
        if (_offers->GetSecsLeft(desc) <= 0 && _offers->GetConfig(desc).Duration > 0)
            _timedOutAtRestore.push_back(desc);
        else
            _goingOffers.push_back(desc);
    }
}

void DonateOfferTimeoutSystem::Run() {
    for (const DonateOfferFirstShownEvent& shown : _firstShownEvent) {
        const DonateOfferDesc& k = shown.Desc;
        if (_config->IsReplaceOffers) {
            for (const DonateOfferDesc& other : _offers->ActiveOffers()) {
                // Only offers of the same kind compete, and only those already shown: one still
                // waiting for its trigger, delay or first show keeps its turn.
                if (other == k || other.OfferId != k.OfferId) continue;
                const EDonateOfferState state = _offers->GetState(other);
                if (state != EDonateOfferState::Going && state != EDonateOfferState::LastChance) continue;
                _removeCmd->AddNextFrame().Desc = other;
                PlixLogger::Verb(ELogTag::DonateOffer, "offer {0} replaced with {1}", plix::EnumToString(other.DonateId),
                                 plix::EnumToString(k.DonateId));
            }
        }
        _goingOffers.push_back(k);
        _offers->SetState(k, EDonateOfferState::Going);
        // A duration of 0 makes an offer without a time limit, since a countdown at 0 is never
        // reported as finished.
        _offers->SetSecsLeft(k, _offers->GetConfig(k).Duration);
    }
    // As in the delay system, removed keys must leave the lists before the countdown reads their
    // records.
    for (const DonateOfferRemovedEvent& removed : _removedEvent) {
        Drop(_goingOffers, removed.Desc);
        Drop(_timedOutAtRestore, removed.Desc);
    }
    if (!_timedOutAtRestore.empty()) {
        // Sent from the first run and not from OnInit, after the removals, so an offer removed in
        // that same frame does not time out as well.
        for (const DonateOfferDesc& desc : _timedOutAtRestore) _timeoutEvent->Add().Desc = desc;
        _timedOutAtRestore.clear();
    }
    const double now = platform::FrameHost::Require().Time();
    // The countdown goes in whole-second steps, while everything above runs each frame. The time
    // of the next step is kept by the system and not per offer, so all going offers tick together.
    if (now < _nextTimerChangeTime) return;
    _nextTimerChangeTime = now + 1;
    for (std::size_t i = 0; i < _goingOffers.size();) {
        const DonateOfferDesc desc = _goingOffers[i];
        // A duration of 2.5 goes to 1.5, then 0.5, and runs out on the third step.
        if (_offers->TryPopSecsLeft(desc, 1)) {
            _timeoutEvent->Add().Desc = desc;
            _goingOffers.erase(_goingOffers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// ---- LastChance ----

void DonateOfferLastShowSystem::OnInit(shell::IContextForSystems& context) {
    _screens = &context.Services().Get<shell::ScreensService>();
    // DonateOfferRemoveOnTimeoutSystem takes the opposite of this flag, so a time-out is handled
    // by exactly one of the two systems.
    _shouldRun = _config->IsLastChanceOn;
    RestoreInState(EDonateOfferState::LastChance, _pendedLastShowOffers);
    if (_shouldRun) return;
    // Saved while last chance was on: with it off nothing would ever move them on.
    for (const DonateOfferDesc& desc : _pendedLastShowOffers) _removeCmd->Add().Desc = desc;
    _pendedLastShowOffers.clear();
}

// Tells a removal caused by a purchase from one with another cause, using the rewards applied in
// the same frame. A triple counts as bought when the product is one of its tracks, which map to
// its main product.
bool DonateOfferLastShowSystem::IsBoughtThisFrame(const DonateOfferDesc& desc) const {
    for (const RewardAppliedEvent& applied : _rewardAppliedEvent) {
        if (!applied.SourceDonateId) continue;
        if (*applied.SourceDonateId == desc.DonateId) return true;
        if (StuffIdAndTypeExt::ToTripleMainDonateId(*applied.SourceDonateId) == desc.DonateId) return true;
    }
    return false;
}

// A timed-out offer passes through two lists. It waits in _pendedLastShowOffers until its own
// screen is shown once more, then in _pendedLastChanceOffers until that screen is hidden; then the
// last-chance screen opens and the offer's removal is queued for the next frame.
void DonateOfferLastShowSystem::Run() {
    if (!_shouldRun) return;
    for (const DonateOfferTimeoutEvent& timeout : _timeoutEvent) {
        _pendedLastShowOffers.push_back(timeout.Desc);
        _offers->SetState(timeout.Desc, EDonateOfferState::LastChance);
    }
    for (const DonateOfferRemovedEvent& removed : _removedEvent) {
        Drop(_pendedLastShowOffers, removed.Desc);
        // Bought on its last show: the last-chance screen must not offer it again.
        if (IsBoughtThisFrame(removed.Desc)) Drop(_pendedLastChanceOffers, removed.Desc);
    }
    if (!_pendedLastShowOffers.empty()) {
        for (const DonateOfferScreenShownEvent& shown : _screenShownEvent) {
            if (!Holds(_pendedLastShowOffers, shown.Desc)) continue;
            Drop(_pendedLastShowOffers, shown.Desc);
            // Moved on at showing and not at hiding, so the offer's screen is no longer requested
            // while the player looks at it.
            _pendedLastChanceOffers.push_back(shown.Desc);
        }
        if (!_pendedLastShowOffers.empty()) _offerScreenShowCmd->AddNextFrame().Desc = _pendedLastShowOffers.back();
    }
    const shell::ScreenType lastChanceScreen = shell::ScreenType::Of<UiDonateOfferLastChanceScreen>();
    // Closes the last-chance screen after a purchase of the very product it offers. The key is
    // kept in _lastChanceDesc because the offer itself leaves the active list a frame after the
    // screen was requested.
    if (_lastChanceDesc && !_rewardAppliedEvent->IsEmpty() && _screens->ShownScreenType() == lastChanceScreen) {
        for (const RewardAppliedEvent& applied : _rewardAppliedEvent) {
            if (!applied.SourceDonateId || *applied.SourceDonateId != _lastChanceDesc->DonateId) continue;
            _screenHideCmd->Add().ScreenType = lastChanceScreen;
            _lastChanceDesc.reset();
            break;
        }
    }
    if (_pendedLastChanceOffers.empty()) return;
    std::optional<DonateOfferDesc> chosen;
    for (const DonateOfferScreenHiddenEvent& hidden : _screenHiddenEvent) {
        // Screens of offers that are not on their last show are hidden all the time; those events
        // must not open the last-chance screen.
        if (!Holds(_pendedLastChanceOffers, hidden.Desc)) continue;
        Drop(_pendedLastChanceOffers, hidden.Desc);
        PlixLogger::Verb(ELogTag::DonateOffer, "show last chance");
        chosen = hidden.Desc;
    }
    if (!chosen) return;
    shell::ScreenShowCmd& show = _screenShowCmd->Add();
    show.ScreenType = lastChanceScreen;
    show.OnlyIfNothingShown = false;
    _lastChanceDesc = chosen;
    _lastChanceShowEvent->Add().Desc = *chosen;
    // Queued for the next frame, so the offer is still active while this frame's last-chance event
    // is handled.
    _removeCmd->AddNextFrame().Desc = *chosen;
}

// ---- removal on time-out without last chance ----

void DonateOfferRemoveOnTimeoutSystem::OnInit(shell::IContextForSystems&) { _shouldRun = !_config->IsLastChanceOn; }

// Without last chance a time-out ends the offer. It is still active, in state Going, for the rest
// of this frame and goes when the next frame's removal command is handled.
void DonateOfferRemoveOnTimeoutSystem::Run() {
    if (!_shouldRun) return;
    for (const DonateOfferTimeoutEvent& timeout : _timeoutEvent) _removeCmd->AddNextFrame().Desc = timeout.Desc;
}

}  // namespace tapcast::features
