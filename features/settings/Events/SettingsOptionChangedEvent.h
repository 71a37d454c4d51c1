#pragma once
// One-frame: the player flipped a switch (the saved setting already holds the new value).

#include "features/settings/Events/ESettingType.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SettingsOptionChangedEvent : plix::IPlixSignal {
    ESettingType SettingType{};
};

}  // namespace tapcast::features
