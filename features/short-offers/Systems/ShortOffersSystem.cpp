/*
 * Keeps each offer's state in arrays indexed by its id: open or not, seconds left, and which icon
 * it has. Init fills the icon tables, which Create later checks before opening anything. Run
 * handles create commands, then remove commands, then the once-a-second countdown. Close is shared
 * by removal and timeout and raises no event itself; the caller adds the one that fits.
 */
#include "features/short-offers/Systems/ShortOffersSystem.h"

#include <stdexcept>
#include <utility>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/types/OfferIdExtensions.h"
#include "platform/frame/FrameHost.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {

// The arrays are indexed directly by id, so the count has to be one more than the last id:
// DonateTriple is 18 and the count 19.
static_assert(static_cast<int>(shell::EOfferId::DonateTriple) + 1 == ShortOffersSystem::kOffersCount);

ShortOffersSystem::ShortOffersSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanels(std::move(mainPanels)) {
    if (!_mainPanels) throw std::invalid_argument("ShortOffersSystem needs the main panels");
}

void ShortOffersSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _uiIconsPanel = &_mainPanels(context).OffersRightPanel.Require();
    _frameHost = &platform::FrameHost::Require();
    // Cleared here as well as in the declarations, so running Init again also starts with no offer
    // open.
    _isGoingById.fill(false);
    _secsLeftsById.fill(0);
    for (int i = 0; i < kOffersCount; ++i) {
        const auto id = static_cast<shell::EOfferId>(i);
        try {
            _iconById[Index(id)] = shell::OfferIdExtensions::ToIcon(id);
            _hasSideIconById[Index(id)] = true;
            _hasIconById[Index(id)] = _uiIconsPanel->Holds(_iconById[Index(id)]);
        } catch (const std::out_of_range&) {
            _hasSideIconById[Index(id)] = false;  // an offer kind without a side icon
            _hasIconById[Index(id)] = false;
        }
    }
    _nextTimeoutCheckTime = _frameHost->Time() + 1;
}

void ShortOffersSystem::Run() {
    // Creates go before removes: an offer created and removed in the same frame ends closed, with
    // both events raised.
    for (const ShortOfferCreateCmd& cmd : _offerCreateCmd) Create(cmd);
    for (const ShortOfferRemoveCmd& cmd : _offerRemoveCmd) {
        if (!IsGoing(cmd.Id)) continue;
        Close(cmd.Id);
        _offerRemovedEvent->Add().Id = cmd.Id;
    }
    const double now = _frameHost->Time();
    if (now < _nextTimeoutCheckTime) return;
    // Counted from now and not from the missed deadline: a check due at 10 but reached at 13.4
    // takes one second and sets the next for 14.4.
    _nextTimeoutCheckTime = now + 1;
    for (int i = 0; i < kOffersCount; ++i) {
        const auto id = static_cast<shell::EOfferId>(i);
        if (!IsGoing(id)) continue;
        // One second per step, however long the frame: a stall does not eat an offer.
        _secsLeftsById[Index(id)] -= 1;
        // A duration of 2.5 goes to 1.5, 0.5 and -0.5, so the offer closes at the third check. The
        // schedule is shared by all offers, so the first check may come less than a second after
        // opening.
        if (_secsLeftsById[Index(id)] > 0) continue;
        Close(id);
        _offerTimeoutEvent->Add().Id = id;
    }
}

void ShortOffersSystem::Create(const ShortOfferCreateCmd& cmd) {
    const auto index = static_cast<int>(cmd.Id);
    // The range is tested first, as a signed number, because the array lookup after it is valid
    // only for an index from 0 to 18.
    if (index < 0 || index >= kOffersCount || !_hasSideIconById[Index(cmd.Id)]) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "ShortOffersSystem: {} has no side icon; not opened", plix::EnumToString(cmd.Id));
        return;
    }
    if (!_hasIconById[Index(cmd.Id)]) {
        // A kind whose icon this scene does not lay out yet (its feature comes later).
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "ShortOffersSystem: the offers column has no {} icon; {} not opened",
                               plix::EnumToString(_iconById[Index(cmd.Id)]), plix::EnumToString(cmd.Id));
        return;
    }
    if (IsGoing(cmd.Id)) return;  // an open offer keeps its time
    _isGoingById[Index(cmd.Id)] = true;
    _secsLeftsById[Index(cmd.Id)] = cmd.Duration;
    _uiIconsPanel->Show(_iconById[Index(cmd.Id)], false);
    _offerCreatedEvent->Add().Id = cmd.Id;
}

void ShortOffersSystem::Close(shell::EOfferId id) {
    _isGoingById[Index(id)] = false;
    _uiIconsPanel->Hide(_iconById[Index(id)]);
}

}  // namespace tapcast::features
