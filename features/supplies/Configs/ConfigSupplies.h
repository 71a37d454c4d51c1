#pragma once
// The supplies of an A/B mode (ConfigsContext::Supplies): one entry per ESupplyId, in id
// order. Values come with the asset.
//
// JSON form (<mode folder>/ConfigSupplies.json):
//   {"CountInBulk": 5,
//    "All": [{"Id": "UnlimitedHold", "CostSingle": 20, "CostBulk": 80, "DurationSecs": 300,
//             "Value": 1, "ValueStepPerArea": 0}, ... one per ESupplyId, in id order]}

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shell/models/ESupplyId.h"

namespace tapcast::features {

class ConfigSupply {
public:
    int CostSingle = 0;          // gold price of one supply
    int CostBulk = 0;            // gold price of one bulk purchase
    float DurationSecs = 0;      // running seconds of one use (timed boosts and fireboost)
    float Value = 0;             // income factor, fireboost multiplier or rewind money share
    float ValueStepPerArea = 0;  // added to Value per area for uses from the inventory
};

class ConfigSupplies {
public:
    static constexpr std::string_view kFileName = "ConfigSupplies.json";

    ConfigSupplies() = default;
    ConfigSupplies(int countInBulk, std::vector<ConfigSupply> all) : CountInBulk(countInBulk), _all(std::move(all)) {}

    int CountInBulk = 0;  // supplies one bulk purchase adds

    // Throws std::out_of_range when the asset has no entry for the id.
    const ConfigSupply& Get(shell::ESupplyId id) const {
        const auto index = static_cast<std::size_t>(id);
        if (index >= _all.size())
            throw std::out_of_range("ConfigSupplies: no entry " + std::to_string(index) + " of " + std::to_string(_all.size()));
        return _all[index];
    }
    int Count() const { return static_cast<int>(_all.size()); }

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field, for
    // entries that are not one per supply in id order, and for values the supplies cannot
    // work with (no positive duration for a timed boost or the fireboost, an income factor or
    // fireboost multiplier not above 1, a rewind share outside 0..1, a negative price).
    static std::shared_ptr<ConfigSupplies> FromJson(const nlohmann::json& json, std::string_view file);

    // One line naming the ad offers' file and field when the ad supply pool `counts` (entries
    // per ESupplyId) is not one per supply or gives nothing but rewinds (early areas, where
    // rewinds are held back, would find the pool empty); empty when it fits.
    static std::string ValidateAdSuppliesCounts(const std::vector<int>& counts, std::string_view file);

private:
    std::vector<ConfigSupply> _all;
};

}  // namespace tapcast::features
