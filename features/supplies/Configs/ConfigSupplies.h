#pragma once
// The supplies of an A/B mode (ConfigsContext::Supplies): one entry per ESupplyId, in id
// order. Values come with the asset.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

private:
    std::vector<ConfigSupply> _all;
};

}  // namespace tapcast::features
