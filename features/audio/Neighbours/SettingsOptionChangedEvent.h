#pragma once
// One-frame: the player flipped a switch (the saved setting already holds the new value).
// Owned by the settings feature; declared here until its folder exists.

#include "features/audio/Neighbours/ESettingType.h"
#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct SettingsOptionChangedEvent : plix::IPlixSignal {
    ESettingType SettingType{};
};

}  // namespace tapcast::features
