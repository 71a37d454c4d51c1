#pragma once
// Reads a trigger asset written in place as a member of the config that holds it:
//
//   "Trigger": {"AssetKind": "ConfigTriggerAreaProgress",
//               "_trigger": {"CompareType": "GreaterOrEqual", "Progress": 0.5}}
//
// A composite's "_configs" lists its nested assets in place, so no composite can list
// itself. "CompareType" is optional (GreaterOrEqual), by name or number. Every fault throws
// std::runtime_error naming the file and the field path (ConfigJsonReader).

#include <memory>
#include <string_view>

#include "features/triggers/Configs/ConfigTrigger.h"

namespace tapcast::shell {
class ConfigJsonReader;
}

namespace tapcast::features {

struct TriggerAssets {
    // The asset the reader stands on.
    static std::shared_ptr<ConfigTrigger> ReadAsset(const shell::ConfigJsonReader& asset);
    // The asset written as the member `name` of a config object.
    static std::shared_ptr<ConfigTrigger> ReadAssetField(const shell::ConfigJsonReader& config, std::string_view name);
};

}  // namespace tapcast::features
