#pragma once
// Applies supplies: a timed boost gains seconds (a running one is extended), the fireboost is
// handed to the fireboost, a rewind pays a share of the area's price in money at once (and,
// when the streamer competition allows it, the subscribers of its seconds). Then, once a
// second of play or time away has gathered, running boosts count down; each one that ends
// adds one timeout.

#include <vector>

#include "features/fireboost/Commands/FireboostStartCmd.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/supplies/Commands/SupplyApplyCmd.h"
#include "features/supplies/Events/SupplyAppliedEvent.h"
#include "features/supplies/Events/SupplyTimeoutEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/MoneyChangedEvent.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class AreaService;
class ConfigStreamerCompetition;
class MoneyService;
class SubsService;
class SuppliesService;

class SuppliesApplySystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Subscribers a rewind pays: the seconds of growth it stands for.
    static constexpr float kRewindSecs[3] = {600, 3600, 18000};

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // False for an id no supply has; the command is then dropped.
    bool Apply(const SupplyApplyCmd& cmd, float& value);
    float Rewind(int index, float share);
    void CountDown();
    bool IsSubsRewardAllowed() const;

    plix::Pool<SupplyApplyCmd, plix::Consume> _applyCmd{this};
    plix::Pool<SupplyAppliedEvent, plix::Produce> _appliedEvent{this};
    plix::Pool<SupplyTimeoutEvent, plix::Produce> _timeoutEvent{this};
    plix::Pool<FireboostStartCmd, plix::Produce> _fireboostStartCmd{this};
    plix::Pool<shell::MoneyChangedEvent, plix::Produce> _moneyChangedEvent{this};
    plix::Pool<SubsChangedEvent, plix::Produce> _subsChangedEvent{this};

    const ConfigStreamerCompetition* _competition = nullptr;
    SuppliesService* _supplies = nullptr;
    AreaService* _area = nullptr;
    MoneyService* _money = nullptr;
    SubsService* _subs = nullptr;
    shell::ITimer* _timer = nullptr;
    std::vector<bool> _cacheIsGoingByIds;  // running and counted down, by supply id
};

}  // namespace tapcast::features
