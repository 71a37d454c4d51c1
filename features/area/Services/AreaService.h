#pragma once
// Areas and relocation: the current area, the money spent and levels bought in it, the area
// progress, the postponed relocation to the next area and the reward after a relocation.

#include <chrono>
#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigArea;
class NarrativeService;
class StuffsCostService;

class AreaService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AreaService";

    int Area() const;
    float CachedProgress() const { return _cachedProgress; }
    // Progress 1, not in the last area and the next area not held back by the narrative.
    bool IsRelocAvailable();

    // Spending, area price and progress, in this order.
    void ForceUpdateAll();
    // Recounts the money spent on levels above the area's base level and the levels bought
    // in the current area; called after every paid purchase and every free raise. The
    // progress is left as it was.
    void ForceUpdateCurrSpentMoneyAndCurrLvlsPurchased();
    void UpdateProgress();

    // The sum of the prices of an area's levels (its top ReqLvlOffset left out), times the
    // number of items.
    float GetTotalMoneyInArea(int area);
    float CurrSpentMoney() const { return _currSpentMoney; }
    float TotalMoneyInArea() const { return _totalMoneyInArea; }
    int CurrLvlsPurchased() const { return _currLvlsPurchased; }
    int TotalLvlsInArea() const { return _totalLvlsInArea; }
    // An earlier area, or this one at no more than the current progress.
    bool IsCurrProgressBiggerOrEqualThan(int area, float progress) const;

    // Completes a relocation: the next area, its reward pending, the counts of the new area.
    void Relocate();

    bool IsPostponedRelocate() const;
    void PostponeRelocate(int duration);
    // Lowers a running wait by secs, never below 0.
    void UpdatePostponedRelocate(int secs);
    // Ends a wait without relocating.
    void ForceStopPostponedRelocate();
    void AddRelocateRVWatched();
    int GetRelocateRVsCount() const;
    int GetPostponedRelocateDuration() const;
    // The relocation time still to wait: the saved timer's seconds.
    std::chrono::seconds PostponedRelocateTimer() const;
    // 1 − timer / duration; 1 while no wait has a length (0 or less).
    float PostponedRelocateProgress() const;

    // The reward for relocating into `area`: the price of its first level to buy times the
    // area's factor (the last factor past the end).
    float GetMoneyForAreaRelocate(int area);
    void PrepareRelocateReward() { _relocateRewardMoney = GetMoneyForAreaRelocate(Area()); }
    float RelocateRewardMoney() const { return _relocateRewardMoney; }
    bool IsRelocateRewardGiven() const;
    void SetRelocateRewardGiven();

protected:
    // Keeps the saved area within the configured areas, sets ModelGame.IsRelocateRewardGiven
    // while the area is 0 and counts the current area.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    void UpdateTotalMoneyAndLvlsInArea();

    const ConfigArea* _config = nullptr;
    shell::ModelGame* _game = nullptr;
    Lazy<StuffsCostService> _stuffsCost;
    Lazy<NarrativeService> _narrative;
    float _currSpentMoney = 0;
    float _totalMoneyInArea = 0;
    int _currLvlsPurchased = 0;
    int _totalLvlsInArea = 0;
    float _cachedProgress = 0;
    float _relocateRewardMoney = 0;
};

}  // namespace tapcast::features
