/*
 * Watches the frame's events and recomputes only the part of the income chain they affect. Run
 * first refreshes the equipment, subscriber and upgrade stages from the earliest one touched, then
 * the temporary factors if a boost started or ended, and finishes with RecalcFull and one
 * IncomeChangedEvent. A frame without a relevant event leaves the service untouched.
 */
#include "features/income/Systems/IncomeSystem.h"

#include "features/income/Services/IncomeService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void IncomeSystem::Init(plix::IPlixSystemsInitData& initData) {
    _income = &shell::AsContextForSystems(initData).Services().Get<IncomeService>();
}

bool IncomeSystem::IsIncomeUpgrade(shell::EUpgradeId id) {
    using shell::EUpgradeId;
    return id == EUpgradeId::PassiveIncome0 || id == EUpgradeId::TapIncome0 || id == EUpgradeId::PassiveIncome1 ||
           id == EUpgradeId::TapIncome1;
}

bool IncomeSystem::IsIncomeSupply(shell::ESupplyId id) {
    return id == shell::ESupplyId::TapIncomeBoost || id == shell::ESupplyId::PassiveIncomeBoost;
}

// Fireboost and ad boost events count whatever they carry, while supply events count only for the
// two income supplies, since the others do not enter the factors.
bool IncomeSystem::IsTempMultsChanged() const {
    if (!_fireboostStateChangedEvent->IsEmpty() || !_adBoostStartedEvent->IsEmpty() || !_adBoostEndedEvent->IsEmpty())
        return true;
    for (const SupplyAppliedEvent& applied : _supplyAppliedEvent)
        if (IsIncomeSupply(applied.Id)) return true;
    for (const SupplyTimeoutEvent& timeout : _supplyTimeoutEvent)
        if (IsIncomeSupply(timeout.Id)) return true;
    return false;
}

void IncomeSystem::Run() {
    bool isChanged = false;
    // The branches go from the earliest stage to the latest. A purchase already recomputes the
    // subscriber and upgrade stages, so events for those in the same frame need no second pass.
    if (!_stuffPurchasedEvent->IsEmpty()) {
        _income->RecalcStuffs();
        _income->RecalcSubs();
        _income->RecalcUpgrades();
        isChanged = true;
    } else if (!_subsChangedEvent->IsEmpty()) {
        _income->RecalcSubs();
        _income->RecalcUpgrades();
        isChanged = true;
    } else {
        for (const UpgradePurchasedEvent& purchased : _upgradePurchasedEvent) {
            if (IsIncomeUpgrade(purchased.Id)) {
                _income->RecalcUpgrades();
                isChanged = true;
                // One matching purchase is enough, because RecalcUpgrades reads the values of the
                // four income upgrades together.
                break;
            }
        }
    }

    // Checked apart from the chain above, as both can change in one frame; RecalcFull then runs
    // once, after both.
    if (IsTempMultsChanged()) {
        _income->RecalcTempMults();
        _income->RecalcFull();
        _incomeChangedEvent->Add();
    } else if (isChanged) {
        _income->RecalcFull();
        _incomeChangedEvent->Add();
    }
}

}  // namespace tapcast::features
