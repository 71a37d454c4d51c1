#pragma once
// The configs and saved game the equipment services share, taken once at initialisation;
// a missing one is a set-up fault.

#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features::detail {

const ConfigArea& NeedAreaConfig(const shell::ConfigsContext& configs, const char* service);
const ConfigStuffs& NeedStuffsConfig(const shell::ConfigsContext& configs, const char* service);
shell::ModelGame& NeedGame(shell::ModelsContext& models, const char* service);

}  // namespace tapcast::features::detail
