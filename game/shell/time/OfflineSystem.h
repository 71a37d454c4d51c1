#pragma once
// Turns the absences measured by the offline manager into one OfflineTimePassedEvent a frame,
// early in the main group, so every reader of time away sees one sum.
//
// Time spent in a shown ad is not time away: the ads manager tells when an ad really
// starts, and the first batch of absence after that is dropped. An ad that closes without
// the app having paused brings no absence, so its close clears the skip and the next real
// absence is paid in full. A paused ad whose absence was measured at zero or less (the
// network clock stood before the stored moment) clears the skip just as a positive one does:
// that was the ad's absence, and the next one is the player's.

#include <cstdint>

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "modules/ads/EAdFormat.h"

namespace tapcast::modules {
class AdsManager;
class OfflineManager;
struct AdClosedInfo;
}  // namespace tapcast::modules

namespace tapcast::shell {

class OfflineSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    OfflineSystem() = default;
    // The ads manager outlives the systems (a restart makes new ones): leave its events.
    ~OfflineSystem() override;

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    void OnAdBeforeStart(modules::EAdFormat format);
    void OnAdClosed(const modules::AdClosedInfo& info);

    bool IsNextOfflineSkipped() const { return _skipNextOffline; }

private:
    plix::Pool<OfflineTimePassedEvent, plix::Produce> _offlineTimePassedEvent{this};

    modules::OfflineManager* _offlineManager = nullptr;
    modules::AdsManager* _adsManager = nullptr;
    std::uint64_t _adBeforeStartHandler = 0;
    std::uint64_t _adClosedHandler = 0;
    bool _skipNextOffline = false;
    std::uint64_t _measuredAbsences = 0;  // the manager's count at the last look
};

}  // namespace tapcast::shell
