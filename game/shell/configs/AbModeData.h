#pragma once
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/types/EAbMode.h"

namespace tapcast::shell {

// The configs and assets of one A/B mode.
struct AbModeData {
    EAbMode AbMode{};
    ConfigsContext Configs;
    AssetsContext Assets;
};

}  // namespace tapcast::shell
