/*
 * Counts frame time down to the next timed offer, draws one from a weighted bag and sends the
 * command that opens it. Init must come first: it fetches the services, builds the bag over the
 * configured pool and sets the first interval. When the countdown ends, Run sets a new interval,
 * draws, lets ReplaceOffer adjust the result to what is active, then adds the command. The bag
 * remembers the last offer drawn, not the one shown, and leaves that out of the next draw.
 */
#include "features/random-offers/Systems/RandomOffersCreateSystem.h"

#include <algorithm>
#include <stdexcept>

#include "features/ad-progressive-gold/Services/AdProgressiveService.h"
#include "features/area/Services/AreaService.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "platform/random/Random.h"

namespace tapcast::features {

// ---- the bag ----

RandomOffersBag::RandomOffersBag(const std::vector<ConfigAdOffers::OfferAndCountPair>& pool, platform::Random& random)
    : _config(&pool), _random(&random) {
    std::size_t room = 0;
    // A negative count is taken as 0, since cast to an unsigned size it would ask for an enormous
    // room.
    for (const auto& entry : pool) room += static_cast<std::size_t>(std::max(entry.Count, 0));
    _pool.reserve(room);
}

void RandomOffersBag::Refill() {
    _pool.clear();
    // Copies of one entry land side by side, which lets the draw skip them as a single span.
    for (const auto& entry : *_config)
        for (int i = 0; i < entry.Count; ++i) _pool.push_back(entry.Id);
}

shell::EOfferId RandomOffersBag::Take(std::size_t index) {
    const shell::EOfferId id = _pool[index];
    // Erasing in place, not swapping with the back, keeps the copies of an offer together.
    _pool.erase(_pool.begin() + static_cast<std::ptrdiff_t>(index));
    _lastOfferId = id;
    return id;
}

std::optional<shell::EOfferId> RandomOffersBag::GetNextOfferId() {
    bool refilled = false;
    if (_pool.empty()) {
        Refill();
        refilled = true;
    }
    if (_pool.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "RandomOffersBag: the offers pool has no offer to draw; none offered");
        return std::nullopt;
    }
    for (;;) {
        // The last offer starts as Gift, so a new bag holds Gift back while it has something else
        // to give.
        const auto first = std::find(_pool.begin(), _pool.end(), _lastOfferId);
        if (first == _pool.end())
            return Take(static_cast<std::size_t>(_random->Range(0, static_cast<int>(_pool.size()))));
        const auto a = static_cast<std::size_t>(first - _pool.begin());
        const auto b = static_cast<std::size_t>(_pool.rend() - std::find(_pool.rbegin(), _pool.rend(), _lastOfferId)) - 1;
        if (a == 0 && b == _pool.size() - 1) {
            // Only the last offer is left. A fresh bag of it alone has nothing else to give.
            if (refilled) return Take(static_cast<std::size_t>(_random->Range(0, static_cast<int>(_pool.size()))));
            // Drops the leftover copies. With A three times and B once, after A, B, A the
            // remaining A is discarded and the new bag gives B. The second pass is sure to return.
            Refill();
            refilled = true;
            continue;
        }
        // Draws as if the last offer's span were cut out, then shifts past it. For A A B C C C
        // after B, a and b are 2, so r comes from 0 to 4, and 2 to 4 become 3 to 5.
        const std::size_t span = b - a + 1;
        auto r = static_cast<std::size_t>(_random->Range(0, static_cast<int>(_pool.size() - span)));
        if (r >= a) r += span;
        return Take(r);
    }
}

// ---- the system ----

float RandomOffersCreateSystem::GetNextGenTime(const ConfigAdOffers& config, int area, float progress) {
    if (config.IntervalsByAreas.empty()) return 0;
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(area, 0)), config.IntervalsByAreas.size() - 1);
    const auto& pairs = config.IntervalsByAreas[index].Intervals;
    if (pairs.empty()) return 0;
    if (progress <= pairs.front().AreaProgress) return pairs.front().IntervalSecs;
    if (progress > pairs.back().AreaProgress) return pairs.back().IntervalSecs;
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
        if (progress > pairs[i + 1].AreaProgress) continue;
        const float span = pairs[i + 1].AreaProgress - pairs[i].AreaProgress;
        // Two points at the same progress would divide by zero, so the later one's interval is
        // used.
        const float t = span > 0 ? std::clamp((progress - pairs[i].AreaProgress) / span, 0.f, 1.f) : 1.f;
        return pairs[i].IntervalSecs + (pairs[i + 1].IntervalSecs - pairs[i].IntervalSecs) * t;
    }
    return pairs.back().IntervalSecs;
}

void RandomOffersCreateSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    if (!context.Configs().AdOffers) throw std::logic_error("RandomOffersCreateSystem needs ConfigAdOffers");
    _configAdOffers = context.Configs().AdOffers.get();
    _areaService = &context.Services().Get<AreaService>();
    _adProgressiveService = &context.Services().Get<AdProgressiveService>();
    _narrativeService = &context.Services().Get<NarrativeService>();
    _fireboostService = &context.Services().Get<FireboostService>();
    _frameHost = &platform::FrameHost::Require();
    // The bag keeps a pointer to the configured pool, so the configuration must outlive it.
    _bag.emplace(_configAdOffers->OffersPool, platform::Random::Shared());
    _nextGenTime = GetNextGenTime(*_configAdOffers, _areaService->Area(), _areaService->CachedProgress());
}

void RandomOffersCreateSystem::Run() {
    if (_narrativeService->IsGoing()) return;
    _nextGenTime -= static_cast<float>(_frameHost->DeltaTime());
    if (_nextGenTime > 0) return;
    // Set before the draw, so a draw that gives nothing also waits a full interval instead of
    // trying again at the next frame.
    _nextGenTime = GetNextGenTime(*_configAdOffers, _areaService->Area(), _areaService->CachedProgress());
    std::optional<shell::EOfferId> id = _bag->GetNextOfferId();
    ReplaceOffer(id);
    if (!id) return;
    ShortOfferCreateCmd& cmd = _createCmd->Add();
    cmd.Id = *id;
    cmd.Duration = _configAdOffers->AdOfferDuration;
}

void RandomOffersCreateSystem::ReplaceOffer(std::optional<shell::EOfferId>& id) {
    // Comes before the gold check, so gold drawn in place of a fireboost can still become the
    // progressive chain.
    if (id && *id == shell::EOfferId::AdFireboost && _fireboostService->IsGoing()) id = _bag->GetNextOfferId();
    if (id && *id == shell::EOfferId::AdGold && _adProgressiveService->IsActive() && _adProgressiveService->IsAnyRewardLeft())
        id = shell::EOfferId::AdGoldProgressive;
}

}  // namespace tapcast::features
