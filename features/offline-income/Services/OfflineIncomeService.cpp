#include "features/offline-income/Services/OfflineIncomeService.h"

#include <algorithm>
#include <stdexcept>

#include "features/ad-boosts/Services/AdBoostsService.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/area/Services/AreaService.h"
#include "features/income/Services/IncomeService.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void OfflineIncomeService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models,
                                    shell::ServicesContext& services) {
    if (!configs.Offline || !configs.AdOffers) throw std::logic_error("OfflineIncomeService needs ConfigOffline and ConfigAdOffers");
    if (!models.Game) throw std::logic_error("OfflineIncomeService needs a game model");
    _config = configs.Offline.get();
    _adOffers = configs.AdOffers.get();
    _game = &*models.Game;
    _income = Lazy<IncomeService>(services);
    _area = Lazy<AreaService>(services);
    _adBoosts = Lazy<AdBoostsService>(services);
}

float OfflineIncomeService::GetMoneyRewardForSecs(float secs) {
    const int area = _area.Inst().Area();
    if (area < 0 || area >= static_cast<int>(_config->MoneyByArea.size())) return 0;
    const auto& pieces = _config->MoneyByArea[static_cast<size_t>(area)].SecsAndKPairs;
    float boostedLeft = _game->IsNoAdsFullPurchased ? secs : _adBoosts.Inst().PassiveBoostSecsLeft();
    const float passive = _income.Inst().PassiveUpgraded();
    const float mult = _adOffers->AdBoostPassiveMult;
    float sum = 0;
    float remaining = secs;
    for (const ConfigOffline::OfflineSecsAndK& piece : pieces) {
        if (piece.Secs >= remaining) {
            const float boosted = std::min(boostedLeft, remaining);
            return sum + ((remaining + boosted * (mult - 1)) * passive) * piece.K;
        }
        const float boosted = std::min(boostedLeft, piece.Secs);
        sum += ((piece.Secs + boosted * (mult - 1)) * passive) * piece.K;
        remaining -= piece.Secs;
        boostedLeft -= boosted;
    }
    return sum;  // seconds beyond the table earn nothing
}

}  // namespace tapcast::features
