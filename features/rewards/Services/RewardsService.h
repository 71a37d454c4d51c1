#pragma once
// Sizes rewards: turns any reward into a fixed one when the prize is granted (MakeFixed),
// tells what a reward stands for before it is taken (the extract operations and the display
// pairs), gives the base money and gold rewards that other prizes scale by, draws the supply
// of an ad supply reward from its pool and keeps the two ad denial counters (saved in
// ModelGame). Amounts are computed on demand; only the ad supply pool is kept, in memory.
//
// A combined reward of either form is summed (or walked) over its nested rewards; empty
// slots give nothing.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/shell/models/ESupplyId.h"
#include "game/shell/models/RewardBase.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/ERewardDisplayId.h"
#include "game/shell/types/EStuffSpecialOfferId.h"
#include "platform/random/Random.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AreaService;
class ConfigAdOffers;
class ConfigDonates;
class ConfigMoney;
class GoldService;
class IncomeService;
class StuffsCostService;
class StuffsService;
class SubsService;
class SuppliesService;
class UpgradesService;

class RewardsService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "RewardsService";

    struct DisplayData {
        shell::ERewardDisplayId Id = shell::ERewardDisplayId::Money;
        float Amount = 0;
        friend bool operator==(const DisplayData&, const DisplayData&) = default;
    };
    struct ExtractedStuffData {
        shell::EStuffSpecialOfferId Id = shell::EStuffSpecialOfferId::House;
        int Count = 0;
        friend bool operator==(const ExtractedStuffData&, const ExtractedStuffData&) = default;
    };
    struct ExtractedSupplyData {
        shell::ESupplyId Id = shell::ESupplyId::UnlimitedHold;
        int Count = 0;
        bool IsGain = false;           // the reward's IsActivate
        bool IsBoosterReward = false;  // the reward's AddToInventory
        bool IsUse = false;
        float Value = 0;
        float Duration = 0;
        friend bool operator==(const ExtractedSupplyData&, const ExtractedSupplyData&) = default;
    };

    // The ad supply draws come from the engine's shared stream.
    RewardsService() : RewardsService(platform::Random::Shared()) {}
    // A test or a replay hands in its own seeded stream.
    explicit RewardsService(platform::Random& random) : _random(&random) {}

    // A fixed reward is returned itself; a computed one becomes a new fixed reward of its
    // value now. `rewardMult` multiplies money only, and never the parts of a combined
    // reward. Throws std::invalid_argument "{kind} is not supported" for a kind without a
    // rule, and for no reward.
    std::shared_ptr<shell::IRewardFixed> MakeFixed(const std::shared_ptr<shell::RewardBase>& reward, int rewardMult);

    // No reward, or a kind of another currency, gives 0.
    float ExtractMoney(const shell::RewardBase* reward);
    int ExtractGold(const shell::RewardBase* reward);
    float ExtractSubs(const shell::RewardBase* reward);
    // (multiplier, duration in seconds). A combined reward sums the multipliers and keeps the
    // duration of the first fireboost inside it.
    std::pair<float, float> ExtractFireboost(const shell::RewardBase* reward);
    int ExtractAdSkipTicket(const shell::RewardBase* reward);

    // A fixed, shop or no supply reward; throws std::logic_error for an ad supply reward,
    // whose supply is drawn only when it is made fixed.
    bool TryExtractSupply(const shell::RewardBase* reward, ExtractedSupplyData& data);
    // The supplies of a reward, or of the direct parts of a combined one, in list order.
    std::vector<ExtractedSupplyData> ExtractSupplies(const shell::RewardBase* reward);
    bool TryExtractStuff(const shell::RewardBase* reward, ExtractedStuffData& data);

    // Stable passive income times the configured seconds.
    float GetMoneyRewardBase();
    // The area's range over its progress, rounded; the last entry serves later areas.
    int GetGoldRewardBase();

    void ReportAdMoneyAccepted();
    void ReportAdMoneyDeniedOrTimeout();
    void ReportAdGoldAccepted();
    void ReportAdGoldDeniedOrTimeout();

    // The one icon and amount of a reward: the first of its money, gold, subscribers,
    // fireboost and supply that it gives. std::logic_error for a configured combined reward
    // (a fixed combined one gives its parts' first sum); false with (Money, 0) when it gives
    // nothing to show.
    bool TryExtractDisplay(const shell::RewardBase* reward, DisplayData& data);
    // The pairs of a reward, nested combined rewards walked where they stand; `list` is
    // cleared first.
    void ExtractDisplays(const shell::RewardBase* reward, std::vector<DisplayData>& list);
    // Throws std::out_of_range naming "supplyType" for an id outside ESupplyId.
    static shell::ERewardDisplayId GetDisplayTypeForSupply(shell::ESupplyId supplyType);

    // The ad supply pool as it stands (for tests and the QA report).
    const std::vector<shell::ESupplyId>& AdSuppliesPool() const { return _adSuppliesPool; }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    float GetMoneyAd(const shell::RewardBase& reward);
    float GetMoneyAdMinReward(int lvlsCount);
    int GetGoldAdReward(const shell::RewardBase& reward);
    int GetGoldDonateShop(int amount) const;
    float GetFireboostAdMult(const shell::RewardBase& reward);
    float GetFireboostAdDuration(const shell::RewardBase& reward, float mult);
    shell::ESupplyId GetAdSupplyId();
    void FillAdSuppliesPool();
    // The first non-rewind supply the pool is configured with, else the passive boost.
    shell::ESupplyId FallbackAdSupply() const;

    const ConfigAdOffers* _configAdOffers = nullptr;
    const ConfigDonates* _configDonates = nullptr;
    const ConfigMoney* _configMoney = nullptr;
    shell::ModelGame* _game = nullptr;
    Lazy<GoldService> _gold;
    Lazy<IncomeService> _income;
    Lazy<AreaService> _area;
    Lazy<StuffsService> _stuffs;
    Lazy<StuffsCostService> _stuffsCost;
    Lazy<UpgradesService> _upgrades;
    Lazy<SubsService> _subs;
    Lazy<SuppliesService> _supplies;
    std::vector<shell::ESupplyId> _adSuppliesPool;
    platform::Random* _random;
};

}  // namespace tapcast::features
