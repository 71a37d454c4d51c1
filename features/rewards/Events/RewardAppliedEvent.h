#pragma once
// One applied reward command, with the fields of the command. One-frame: the systems after
// the reward application read it in the frame that applied it.

#include <memory>
#include <optional>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/models/RewardBase.h"
#include "game/shell/types/EAdId.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EOfferId.h"
#include "game/shell/types/ESource.h"

namespace tapcast::features {

struct RewardAppliedEvent : plix::IPlixSignal {
    std::shared_ptr<const shell::IRewardFixed> Reward;
    shell::ESource Source = shell::ESource::None;
    std::optional<shell::EOfferId> SourceOfferId;
    std::optional<shell::EAdId> SourceAdId;
    std::optional<shell::EDonateId> SourceDonateId;
};

}  // namespace tapcast::features
