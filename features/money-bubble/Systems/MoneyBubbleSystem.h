#pragma once
// The money bubble cycle. After the opening switch has ended, a bubble spawns at the end of
// each cooldown, regular or golden, and stays catchable for its duration. A regular catch
// pays at once: gold by chance, else money by the area, the money bubble upgrade and the base
// money reward. A golden catch chooses its reward by two weighted draws (with a memory of the
// last chosen types) and leaves it pending; the golden ad signals pay it. While a screen is
// shown or a narrative scene plays, an active bubble is missed and no timer runs. The timer
// gathers time away too, so an absence shortens the cooldown.
//
// Draws come from the random stream handed in (the shared one by default); golden groups and
// items are sorted stably by weight, so a seeded game repeats its choices. The golden choice
// allocates nothing once the system is initialised.

#include <memory>
#include <vector>

#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/money-bubble/Commands/MoneyBubbleInteractCmd.h"
#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "features/money-bubble/Events/MoneyBubbleCatchEvent.h"
#include "features/money-bubble/Events/MoneyBubbleInteractEvent.h"
#include "features/money-bubble/Events/MoneyBubbleMissEvent.h"
#include "features/money-bubble/Events/MoneyBubbleSpawnEvent.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"
#include "platform/random/Random.h"

namespace tapcast::shell {
class ITimer;
class ScreensService;
}  // namespace tapcast::shell

namespace tapcast::features {

class AreaService;
class MoneyBubbleService;
class NarrativeService;
class RewardsService;
class UpgradesService;

class MoneyBubbleSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    MoneyBubbleSystem() : MoneyBubbleSystem(platform::Random::Shared()) {}
    explicit MoneyBubbleSystem(platform::Random& random) : _random(&random) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The golden reward choice on its own (tests): the reward of the chosen group's chosen
    // item; null when no group is left.
    std::shared_ptr<shell::RewardBase> SelectGoldenBubbleReward();
    EBubbleType CurrentBubbleType() const { return _currentBubbleType; }
    float GoldenBubbleIntervalTimer() const { return _goldenBubbleIntervalTimer; }
    float GoldenBubbleForceDisplayStopwatch() const { return _goldenBubbleForceDisplayStopwatch; }

private:
    void ProduceBubbleSpawnEvent();
    void GenerateRegularBubbleInteractionEvents();
    void GenerateGoldBubbleInteractionEvents();
    void GenerateGoldBubbleAdViewedEvents();
    bool IsForceGoldenBubbleDisplay() const;
    bool IsRegularGoldenBubbleDisplay();
    int CalculateGoldAmount() const;
    float CalculateMoneyAmount(float multiplier);
    void Miss();
    // The entry whose running weight first passes a draw from 0 to the weight sum, both
    // ends (the first one when the draw is the sum). `sorted` is in ascending weight order.
    template <class T>
    const T* DrawByWeight(const std::vector<const T*>& sorted);

    plix::Pool<MoneyBubbleInteractCmd, plix::Consume> _interactCmd{this};
    plix::Pool<shell::StartupSwitchEndedEvent, plix::Consume> _startupSwitchEndedEvent{this};
    plix::Pool<AdWatchedEvent, plix::Consume> _adWatchedEvent{this};
    plix::Pool<AdSkipTicketUsedEvent, plix::Consume> _adSkipTicketUsedEvent{this};
    plix::Pool<AdOfferAcceptWithoutAdCmd, plix::Consume> _acceptWithoutAdCmd{this};
    plix::Pool<shell::AudioPlayCmd, plix::Produce> _audioPlayCmd{this};
    plix::Pool<MoneyBubbleSpawnEvent, plix::Produce> _spawnEvent{this};
    plix::Pool<MoneyBubbleCatchEvent, plix::Produce> _catchEvent{this};
    plix::Pool<MoneyBubbleMissEvent, plix::Produce> _missEvent{this};
    plix::Pool<MoneyBubbleInteractEvent, plix::Produce> _interactEvent{this};
    plix::Pool<RewardApplyCmd, plix::Produce> _rewardApplyCmd{this};

    platform::Random* _random;
    const ConfigMoneyBubble* _config = nullptr;
    MoneyBubbleService* _service = nullptr;
    AreaService* _area = nullptr;
    UpgradesService* _upgrades = nullptr;
    RewardsService* _rewards = nullptr;
    NarrativeService* _narrative = nullptr;
    shell::ScreensService* _screens = nullptr;
    shell::ITimer* _timer = nullptr;

    bool _isStartupSwitchEnded = false;
    float _goldenBubbleIntervalTimer = 0;
    float _goldenBubbleForceDisplayStopwatch = 0;
    EBubbleType _currentBubbleType = EBubbleType::Regular;
    // Scratch lists of the golden choice, sized at init: pointers into the config.
    std::vector<const ConfigMoneyBubble::GoldenBubbleRewardSelectionItemData*> _goldenBubbleRewardsSelection;
    std::vector<const ConfigMoneyBubble::FixedRewardsGroupItem*> _goldenBubbleGroupItems;
    // The recent golden choices, oldest first.
    std::vector<EGoldenBubbleRewardType> _goldenBubbleRewardsMemory;
};

}  // namespace tapcast::features
