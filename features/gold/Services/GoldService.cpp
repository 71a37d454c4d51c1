/*
 * Works directly on the saved game model for the balance and the piggy's base gold and number,
 * while the piggy's maximum and bonus are derived from them and cached here. The cached values do
 * not follow the model by themselves: a change of base or number has to be followed by
 * UpdatePiggyBonus, and a change of number, area or upgrade by UpdatePiggyMax. The methods that
 * change the piggy do this themselves and then compare the totals before and after to decide
 * whether to announce a change.
 */
#include "features/gold/Services/GoldService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/Events/PiggyGoldChangedEvent.h"
#include "features/upgrades/Services/UpgradesService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/texts/MathExtension.h"

namespace tapcast::features {

namespace {

// Gold is a 32-bit int: a sum past its range stops at the end instead of wrapping.
int SaturatedSum(int a, int b) {
    // Added in 64 bits, where two ints cannot overflow: 2147483647 + 1 gives 2147483648, which is
    // then clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void GoldService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) {
    if (configs.Donates == nullptr) throw std::logic_error("GoldService needs ConfigDonates");
    if (!models.Game) throw std::logic_error("GoldService needs a game model");
    _configDonates = configs.Donates.get();
    _game = &*models.Game;
    // UpdatePiggyMax below already asks for an upgrade value, so the upgrades service must be able
    // to answer during this init.
    _upgrades = Lazy<UpgradesService>(services);
    // A save with less than the configured start is raised to it, and a fuller piggy keeps its
    // gold. This comes before the bonus, which is computed from the base.
    _game->PiggyGoldBase = std::max(_game->PiggyGoldBase, _configDonates->Piggy.GoldBase);
    UpdatePiggyMax();
    UpdatePiggyBonus();
}

int GoldService::Gold() const { return _game->Gold; }

void GoldService::Change(int delta, shell::ESource source, plix::PlixSignal<shell::GoldChangedEvent>& changed) {
    if (delta == 0) return;
    _game->Gold = SaturatedSum(_game->Gold, delta);
    shell::GoldChangedEvent& event = changed.Add();
    event.Delta = delta;
    event.Source = source;
}

int GoldService::PiggyNumber() const { return _game->PiggyNumber; }
int GoldService::PiggyGoldBase() const { return _game->PiggyGoldBase; }
int GoldService::GoldInPiggyTotal() const { return SaturatedSum(_game->PiggyGoldBase, _goldInPiggyBonusOnly); }
bool GoldService::IsPiggyFull() const { return _game->PiggyGoldBase == _goldInPiggyMax; }

void GoldService::UpdatePiggyMax() {
    const ConfigDonates::ConfigPiggy& piggy = _configDonates->Piggy;
    const int area = _game->Area;
    float m = static_cast<float>(piggy.GoldMaxBase);
    if (area > 0) {
        const float step = static_cast<float>(piggy.GoldMaxStepPerArea);
        const float areaF = static_cast<float>(area);
        // With a step of 10 in area 3, the incremental form adds 10 + 20 + 30 = 10 * 3 * 4 / 2 =
        // 60, the plain form 10 * 3 = 30. Area 0 adds nothing.
        m += piggy.IsGoldMaxIncremental ? step * areaF * (areaF + 1) / 2 : step * areaF;
    }
    // The piggy number stops raising the maximum at the cap. With 160 so far, a factor of 0.25 per
    // number, number 5 and a cap of 3, the result is 160 * (0.25 * 3 + 1) = 280, before the
    // upgrade multiplies it.
    const float k = std::min(static_cast<float>(_game->PiggyNumber), _configDonates->GoldKPiggyCountMax);
    m = m * (_configDonates->GoldKPerPiggyNumber * k + 1) * _upgrades.Inst().GetValue(shell::EUpgradeId::PiggyMax);
    _goldInPiggyMax = shell::MathExtension::RoundToIntHalfEven(m);
}

void GoldService::UpdatePiggyBonus() {
    const std::vector<float>& mults = _configDonates->Piggy.GoldMultsByNumber;
    if (mults.empty()) {
        _goldInPiggyBonusOnly = 0;  // a config without factors gives no bonus rather than failing
        return;
    }
    // Numbers past the end keep the last factor: with 3 factors, piggy 7 uses index 2. A negative
    // number uses index 0, and the empty test above keeps size() - 1 from wrapping around.
    const auto i = std::min(static_cast<std::size_t>(std::max(_game->PiggyNumber, 0)), mults.size() - 1);
    // The product is the bonus alone: a factor of 0.5 on a base of 100 gives 50, for a total of
    // 150.
    _goldInPiggyBonusOnly = shell::MathExtension::RoundToIntHalfEven(mults[i] * static_cast<float>(_game->PiggyGoldBase));
}

void GoldService::AddGoldToPiggy(int delta, plix::PlixSignal<PiggyGoldChangedEvent>& changed) {
    const int totalBefore = GoldInPiggyTotal();
    _game->PiggyGoldBase = std::min(SaturatedSum(_game->PiggyGoldBase, delta), _goldInPiggyMax);
    // The total includes the cached bonus, so it must be refreshed before the comparison below.
    UpdatePiggyBonus();
    if (GoldInPiggyTotal() != totalBefore) changed.Add();
}

void GoldService::ResetPiggyAndMoveToNextNumber(plix::PlixSignal<PiggyGoldChangedEvent>& changed) {
    const int totalBefore = GoldInPiggyTotal();
    _game->PiggyGoldBase = _configDonates->Piggy.GoldBase;
    // The number moves before the two updates because both read it. In the other order the new
    // piggy would keep the maximum and bonus of the old one.
    _game->PiggyNumber = SaturatedSum(_game->PiggyNumber, 1);
    UpdatePiggyMax();
    UpdatePiggyBonus();
    if (GoldInPiggyTotal() != totalBefore) changed.Add();
}

}  // namespace tapcast::features
