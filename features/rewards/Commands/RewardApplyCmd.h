#pragma once
// Grants a fixed reward. Kept across frames until the reward application system, the first
// of the main group, applies it at its next run.

#include <memory>
#include <optional>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/RewardBase.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EOfferId.h"
#include "game/shell/types/ESource.h"

namespace tapcast::features {

struct RewardApplyCmd : plix::IPlixSignal, plix::IPlixNotOneFrame {
    std::shared_ptr<const shell::IRewardFixed> Reward;
    shell::ESource Source = shell::ESource::None;
    std::optional<shell::EOfferId> SourceOfferId;    // the offer that granted it
    std::optional<shell::EAdId> SourceAdId;          // the rewarded-video placement that granted it
    std::optional<shell::EDonateId> SourceDonateId;  // the product that granted it
};

}  // namespace tapcast::features
