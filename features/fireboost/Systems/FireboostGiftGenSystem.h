#pragma once
// Until the fireboost's free first showing has happened, offers the fireboost as a short
// offer: first after FireboostGiftDelay seconds of play, then every FireboostGiftInterval,
// never while a narrative scene plays. It stops for good at the first expiry that finds the
// gift taken.

#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::features {

class FireboostService;
class NarrativeService;

class FireboostGiftGenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<ShortOfferCreateCmd, plix::Produce> _shortOfferCreateCmd{this};

    FireboostService* _fireboost = nullptr;
    NarrativeService* _narrative = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    float _interval = 0;
    float _offerDuration = 0;
    float _nextGen = 0;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
