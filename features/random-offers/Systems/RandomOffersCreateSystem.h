#pragma once
// Random timed offers: at intervals of frame time that follow the progress through the area
// (paused while a narrative scene plays), draws an offer from a weighted bag that never gives
// the same offer twice in a row and opens it for AdOfferDuration seconds. Nothing is saved: a
// start begins a full interval with an empty bag.
//
// The bag is filled with each configured offer as many times as its count and drawn from
// without putting back. When what is left is only the last offer given, the bag starts over;
// a fresh bag of only that offer gives it again (nothing else could come), and an empty
// configuration skips the draw with an error line.

#include <optional>
#include <vector>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/types/EOfferId.h"

namespace tapcast::platform {
class FrameHost;
class Random;
}  // namespace tapcast::platform

namespace tapcast::features {

class AdProgressiveService;
class AreaService;
class FireboostService;
class NarrativeService;

// The weighted bag without repetition.
class RandomOffersBag {
public:
    RandomOffersBag(const std::vector<ConfigAdOffers::OfferAndCountPair>& pool, platform::Random& random);

    // The next offer; none when the configuration gives nothing to draw.
    std::optional<shell::EOfferId> GetNextOfferId();

    const std::vector<shell::EOfferId>& Left() const { return _pool; }
    shell::EOfferId LastOfferId() const { return _lastOfferId; }

private:
    void Refill();
    shell::EOfferId Take(std::size_t index);

    const std::vector<ConfigAdOffers::OfferAndCountPair>* _config;
    platform::Random* _random;
    std::vector<shell::EOfferId> _pool;
    shell::EOfferId _lastOfferId = shell::EOfferId::Gift;
};

class RandomOffersCreateSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The interval for `progress` through `area` (later areas than the table use its last).
    static float GetNextGenTime(const ConfigAdOffers& config, int area, float progress);
    float NextGenTime() const { return _nextGenTime; }

private:
    // A fireboost is not offered while one runs: drawn once more (the bag never repeats). A
    // gold offer gives way to the progressive gold chain while it has rewards left; the bag
    // still counts it as the gold offer.
    void ReplaceOffer(std::optional<shell::EOfferId>& id);

    plix::Pool<ShortOfferCreateCmd, plix::Produce> _createCmd{this};

    const ConfigAdOffers* _configAdOffers = nullptr;
    AreaService* _areaService = nullptr;
    const AdProgressiveService* _adProgressiveService = nullptr;
    NarrativeService* _narrativeService = nullptr;
    FireboostService* _fireboostService = nullptr;
    const platform::FrameHost* _frameHost = nullptr;
    std::optional<RandomOffersBag> _bag;
    float _nextGenTime = 0;
};

}  // namespace tapcast::features
