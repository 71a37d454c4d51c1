#pragma once
// The area settings of an A/B mode (ConfigsContext::Area): how levels split into areas and
// tiers, the per-area income multipliers and the relocation settings. Values come with the
// mode's asset; the class gives none of its own. Remote tuning forces postponed relocation
// on and then lets its key decide.
//
// JSON form (<mode folder>/ConfigArea.json): every field below by its name; IncomeMults as
// "IncomeMults". A per-area array must hold one entry per area.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tapcast::features {

class ConfigArea {
public:
    static constexpr std::string_view kFileName = "ConfigArea.json";

    int Count = 0;         // number of areas
    int LvlsInArea = 0;    // levels per area
    int LvlsInTier = 0;    // levels per tier
    int ReqLvlOffset = 0;  // levels of an area's end left out of its price
    std::vector<float> RewardForAreaChangeStuffMinCostCountByArea;  // per area
    bool IsPostponedAreaRelocateEnabled = false;                    // relocation waits on a timer
    std::vector<int> AreaRelocateDurations;                         // per area, seconds
    std::vector<int> RelocateDurationDecreaseAmountPerRV;           // per area, seconds

    // Area multiplier of income and of prices, one per area.
    const std::vector<float>& IncomeMults() const { return _incomeMults; }
    void SetIncomeMults(std::vector<float> mults) { _incomeMults = std::move(mults); }

    // The last level of the game: Count * LvlsInArea - 1.
    int MaxLvl() const { return Count * LvlsInArea - 1; }

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field, a
    // count or level split that is not positive, an offset not below LvlsInArea and a
    // per-area array without Count entries.
    static std::shared_ptr<ConfigArea> FromJson(const nlohmann::json& json, std::string_view file);

private:
    std::vector<float> _incomeMults;
};

// For the mode loader's json.get<ConfigArea>(): FromJson under kFileName.
void from_json(const nlohmann::json& json, ConfigArea& config);

}  // namespace tapcast::features
