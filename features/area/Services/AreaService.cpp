/*
 * Keeps the area state of the game model and derives from it the numbers that relocation depends
 * on. The current area, the wait's timer and the reward flag live in the model, while spending,
 * totals and progress are cached here and go stale until an update method is called. A purchase
 * needs a recount of the spending, a change of money only UpdateProgress, and a new area all of it
 * through ForceUpdateAll. The service neither charges money nor decides when to relocate; its
 * callers do.
 */
#include "features/area/Services/AreaService.h"

#include <algorithm>
#include <stdexcept>

#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/helpers/ArraysHelper.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void AreaService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) {
    if (configs.Area == nullptr) throw std::logic_error("AreaService needs ConfigArea");
    if (!models.Game) throw std::logic_error("AreaService needs a game model");
    _config = configs.Area.get();
    _game = &*models.Game;
    // A config with fewer areas (or a damaged save) must not leave the area past the last one.
    const int clamped = std::clamp(_game->Area, 0, std::max(_config->Count - 1, 0));
    if (clamped != _game->Area) {
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "saved area {} is outside 0..{}, set to {}", _game->Area,
                               _config->Count - 1, clamped);
        _game->Area = clamped;
    }
    services.GetWithLazyInit<StuffsService>();
    _stuffsCost = Lazy<StuffsCostService>(services);
    _narrative = Lazy<NarrativeService>(services);
    // No relocation leads into area 0, so no reward can be pending there.
    if (_game->Area == 0) _game->IsRelocateRewardGiven = true;
    ForceUpdateAll();
}

int AreaService::Area() const { return _game->Area; }

bool AreaService::IsRelocAvailable() {
    // Tests the cached progress, so it is only as fresh as the last UpdateProgress. With 5 areas
    // the last index is 4, and from there the answer is no.
    return _cachedProgress >= 1 && _game->Area < _config->Count - 1 && !_narrative.Inst().IsAreaLocked();
}

void AreaService::ForceUpdateAll() {
    ForceUpdateCurrSpentMoneyAndCurrLvlsPurchased();
    UpdateTotalMoneyAndLvlsInArea();
    // Has to come last, as it divides the counts made by the two calls before it.
    UpdateProgress();
}

void AreaService::ForceUpdateCurrSpentMoneyAndCurrLvlsPurchased() {
    const int base = _game->Area * _config->LvlsInArea;
    StuffsCostService& cost = _stuffsCost.Inst();
    float money = 0;
    int lvls = 0;
    for (const shell::ModelStuff& stuff : _game->Stuffs) {
        // With 25 levels per area and area 1 the base is 25, so an item at level 28 adds the
        // prices of levels 26, 27 and 28. An item at or below the base adds nothing.
        for (int l = base + 1; l <= stuff.Lvl; ++l) money += cost.GetLvlCost(l);
        lvls += stuff.Lvl - base - 1;
    }
    _currSpentMoney = money;
    _currLvlsPurchased = lvls;
}

void AreaService::UpdateTotalMoneyAndLvlsInArea() {
    _totalMoneyInArea = GetTotalMoneyInArea(_game->Area);
    _totalLvlsInArea = _config->LvlsInArea * static_cast<int>(_game->Stuffs.size());
}

void AreaService::UpdateProgress() {
    // Unspent money counts as progress: 300 spent and 200 in hand against a price of 1000 give
    // 0.5. The larger of this and the level share wins, capped at 1.
    const float m = (_currSpentMoney + _game->Money) / _totalMoneyInArea;
    const float v = static_cast<float>(_currLvlsPurchased) / static_cast<float>(_totalLvlsInArea);
    _cachedProgress = std::min(m > v ? m : v, 1.0f);
}

float AreaService::GetTotalMoneyInArea(int area) {
    StuffsCostService& cost = _stuffsCost.Inst();
    float sum = 0;
    // For area 1 with 25 levels per area and an offset of 3 the last level is 47, so the prices of
    // levels 26 to 47 are summed for one item and then multiplied by the number of items.
    const int last = (area + 1) * _config->LvlsInArea - _config->ReqLvlOffset;
    for (int l = area * _config->LvlsInArea + 1; l <= last; ++l) sum += cost.GetLvlCost(l);
    return sum * static_cast<float>(_game->Stuffs.size());
}

bool AreaService::IsCurrProgressBiggerOrEqualThan(int area, float progress) const {
    return area < _game->Area || (area == _game->Area && progress <= _cachedProgress);
}

// Checks nothing: the caller must know that the move is due. The area is raised before the
// recount, so the counts and the progress are those of the new area.
void AreaService::Relocate() {
    _game->RelocateRVs = 0;
    _game->IsRelocateRewardGiven = false;
    _game->IsRelocationInProgress = false;
    ++_game->Area;
    ForceUpdateAll();
}

// A timer above 0 is the only sign of a running wait; the duration keeps its value afterwards.
bool AreaService::IsPostponedRelocate() const { return _game->CurrentRelocateTimer > 0; }

void AreaService::PostponeRelocate(int duration) {
    _game->CurrentRelocateDuration = duration;
    _game->CurrentRelocateTimer = duration;
}

// Only lowers the timer. Starting the relocation when it reaches 0 is left to AreaRelocateSystem.
void AreaService::UpdatePostponedRelocate(int secs) {
    if (_game->CurrentRelocateTimer <= 0) return;
    _game->CurrentRelocateTimer = std::max(_game->CurrentRelocateTimer - secs, 0);
}

void AreaService::ForceStopPostponedRelocate() { _game->CurrentRelocateTimer = 0; }

void AreaService::AddRelocateRVWatched() { ++_game->RelocateRVs; }

int AreaService::GetRelocateRVsCount() const { return _game->RelocateRVs; }

int AreaService::GetPostponedRelocateDuration() const { return _game->CurrentRelocateDuration; }

std::chrono::seconds AreaService::PostponedRelocateTimer() const {
    return std::chrono::seconds(_game->CurrentRelocateTimer);
}

float AreaService::PostponedRelocateProgress() const {
    // No wait has a length yet (a new game, an area without waits): nothing is left to wait.
    if (_game->CurrentRelocateDuration <= 0) return 1.0f;
    // With 150 of 600 seconds left this gives 0.75.
    return 1.0f - static_cast<float>(_game->CurrentRelocateTimer) / static_cast<float>(_game->CurrentRelocateDuration);
}

float AreaService::GetMoneyForAreaRelocate(int area) {
    const float factor = shell::ArraysHelper::ByIndexOrLast(_config->RewardForAreaChangeStuffMinCostCountByArea, area);
    // For area 2 with 25 levels per area this is the price of level 51 times the factor at index
    // 2.
    return _stuffsCost.Inst().GetLvlCost(area * _config->LvlsInArea + 1) * factor;
}

bool AreaService::IsRelocateRewardGiven() const { return _game->IsRelocateRewardGiven; }

void AreaService::SetRelocateRewardGiven() { _game->IsRelocateRewardGiven = true; }

}  // namespace tapcast::features
