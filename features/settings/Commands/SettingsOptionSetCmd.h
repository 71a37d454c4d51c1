#pragma once
// One-frame: a switch button asks for a value of one of the player's switches.

#include "features/settings/Events/ESettingType.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SettingsOptionSetCmd : plix::IPlixSignal {
    ESettingType SettingType{};
    bool IsOn = false;  // the value asked for
};

}  // namespace tapcast::features
