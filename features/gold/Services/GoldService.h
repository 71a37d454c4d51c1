#pragma once
// The gold balance (saved ModelGame.Gold) with the one way to change it, and the piggy bank:
// the gold filled into the current piggy (saved PiggyGoldBase), its number (saved
// PiggyNumber), and the cached maximum and bonus of that piggy.

#include <string_view>

#include "features/gold/Events/PiggyGoldChangedEvent.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/types/ESource.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigDonates;
class UpgradesService;

class GoldService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "GoldService";

    int Gold() const;
    // Adds delta to the balance (no clamping: spenders test Gold first) and announces it in
    // `changed`; a delta of 0 does nothing.
    void Change(int delta, shell::ESource source, plix::PlixSignal<shell::GoldChangedEvent>& changed);

    int PiggyNumber() const;
    int PiggyGoldBase() const;
    int GoldInPiggyMax() const { return _goldInPiggyMax; }
    int GoldInPiggyBonusOnly() const { return _goldInPiggyBonusOnly; }
    // What a purchase of the piggy gives: the filled gold and its bonus.
    int GoldInPiggyTotal() const;
    // Exactly at the maximum; a base above it (a GoldBase larger than the maximum) is not full.
    bool IsPiggyFull() const;

    // The maximum over the area, the piggy number and the PiggyMax upgrade; called again when
    // that upgrade is bought.
    void UpdatePiggyMax();
    void UpdatePiggyBonus();
    // Fills by delta, never past the maximum; announces a change of the total.
    void AddGoldToPiggy(int delta, plix::PlixSignal<PiggyGoldChangedEvent>& changed);
    // After a purchase: the next number, starting again from GoldBase.
    void ResetPiggyAndMoveToNextNumber(plix::PlixSignal<PiggyGoldChangedEvent>& changed);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigDonates* _configDonates = nullptr;
    shell::ModelGame* _game = nullptr;
    Lazy<UpgradesService> _upgrades;
    int _goldInPiggyMax = 0;
    int _goldInPiggyBonusOnly = 0;
};

}  // namespace tapcast::features
