#pragma once
// Every watched ad of the frame, rewarded or interstitial, stamps the game time of the last ad.

#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class GameStatsService;

class GameStatsAdsSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<AdWatchedEvent, plix::Consume> _adWatchedEvent{this};
    GameStatsService* _gameStatsService = nullptr;
};

}  // namespace tapcast::features
