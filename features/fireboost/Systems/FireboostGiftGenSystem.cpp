/*
 * Counts frame time down and, at each expiry, either issues a command for a short fireboost offer
 * or switches itself off. Init copies the delays from the ad offers config and decides whether the
 * countdown runs at all; the gift flag it watches is the one UiFireboostScreenSystem sets when the
 * offer screen first shows.
 */
#include "features/fireboost/Systems/FireboostGiftGenSystem.h"

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

void FireboostGiftGenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _fireboost = &context.Services().Get<FireboostService>();
    _narrative = &context.Services().Get<NarrativeService>();
    _frameHost = &platform::FrameHost::Require();
    const ConfigAdOffers* config = context.Configs().AdOffers.get();
    _shouldRun = !_fireboost->IsGiftActivated() && config != nullptr;
    if (config == nullptr) return;
    _nextGen = config->FireboostGiftDelay;
    _interval = config->FireboostGiftInterval;
    _offerDuration = config->AdOfferDuration;
}

void FireboostGiftGenSystem::Run() {
    // A narrative scene freezes the countdown rather than resetting it.
    if (!_shouldRun || _narrative->IsGoing()) return;
    // Frame time: the time the app was closed does not bring the offer closer.
    _nextGen -= static_cast<float>(_frameHost->DeltaTime());
    if (_nextGen > 0) return;
    _nextGen = _interval;
    // The flag is read again because the gift may have been taken since Init; it is looked at just
    // on expiry, before another offer goes out.
    if (_fireboost->IsGiftActivated()) {
        _shouldRun = false;
        return;
    }
    ShortOfferCreateCmd& create = _shortOfferCreateCmd->Add();
    create.Id = shell::EOfferId::AdFireboost;
    create.Duration = _offerDuration;
}

}  // namespace tapcast::features
