// The base gold reward and the fixing of rewards that are already fixed; the sizing of the
// computed kinds comes with the rest of the rewards service.

#include "features/rewards/Services/RewardsService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/area/Services/AreaService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardJson.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/texts/MathExtension.h"

namespace tapcast::features {

void RewardsService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) {
    if (!models.Game) throw std::logic_error("RewardsService needs a game model");
    _configAdOffers = configs.AdOffers.get();
    _game = &*models.Game;
    _area = Lazy<AreaService>(services);
}

std::shared_ptr<shell::IRewardFixed> RewardsService::MakeFixed(const std::shared_ptr<shell::RewardBase>& reward, int) {
    if (!reward) throw std::invalid_argument("no reward is not supported");
    if (auto fixed = std::dynamic_pointer_cast<shell::IRewardFixed>(reward)) return fixed;
    throw std::invalid_argument(std::string(shell::RewardKindName(reward->Type())) + " is not supported");
}

int RewardsService::GetGoldRewardBase() {
    if (_configAdOffers == nullptr || _configAdOffers->GoldRewardBasePerArea.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "RewardsService: GoldRewardBasePerArea is empty");
        return 0;
    }
    const auto& table = _configAdOffers->GoldRewardBasePerArea;
    const auto index = std::min(static_cast<std::size_t>(std::max(_game->Area, 0)), table.size() - 1);
    const ConfigAdOffers::GoldMinMaxPair& pair = table[index];
    return shell::MathExtension::RoundToIntHalfEven(pair.Min + (pair.Max - pair.Min) * _area.Inst().CachedProgress());
}

}  // namespace tapcast::features
