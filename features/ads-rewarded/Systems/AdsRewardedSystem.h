#pragma once
// The one place that asks the ads module for rewarded videos: one request at a time, for the
// placement of the first start command it accepts; a rewarded finish becomes AdWatchedEvent
// of that placement. Every request's loading-end callback is called once it is over, refused
// or turned away, so the button that asked stops spinning.

#include <functional>
#include <memory>
#include <optional>

#include "features/ads-rewarded/Commands/AdRewardedStartCmd.h"
#include "features/ads-rewarded/Commands/AdRewardedStopCmd.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::modules {
class AdsManager;
}

namespace tapcast::features {

class AdsRewardedSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    AdsRewardedSystem() = default;
    AdsRewardedSystem(const AdsRewardedSystem&) = delete;
    // A result that arrives after the system is gone (a restart) is dropped.
    ~AdsRewardedSystem() override { *_self = nullptr; }

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsProcessing() const { return _processingId.has_value(); }

private:
    void OnResult(bool shouldReward);
    void EndProcessing();

    plix::Pool<AdRewardedStartCmd, plix::Consume> _requestStartCmd{this};
    plix::Pool<AdRewardedStopCmd, plix::Consume> _requestStopCmd{this};
    plix::Pool<AdWatchedEvent, plix::Produce> _adWatchedEvent{this};

    modules::AdsManager* _adsManager = nullptr;
    std::optional<shell::EAdId> _processingId;
    std::function<void()> _processingCbVisualLoadingEnd;
    std::shared_ptr<AdsRewardedSystem*> _self = std::make_shared<AdsRewardedSystem*>(this);
};

}  // namespace tapcast::features
