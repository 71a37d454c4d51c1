#pragma once
// The level view of an upgrade row: the bar filled by level / levels count and the percent
// reached so far (level x the per-level percent).

#include "game/shell/types/EUpgradeId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/numbers/UiNumbPercents.h"
#include "ui/widgets/UiProgressBars.h"

namespace tapcast::features {

class UiUpgradeItemLvl final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiNumbPercents> _percentNumb;
    platform::scene::Ref<ui::UiProgressBar> _lvlBar;

    void Init(shell::EUpgradeId id) { _id = id; }
    void SetLvl(int lvl, int lvlsCount, float visualPercentDelta);

    shell::EUpgradeId Id() const { return _id; }

private:
    shell::EUpgradeId _id{};
};

}  // namespace tapcast::features
