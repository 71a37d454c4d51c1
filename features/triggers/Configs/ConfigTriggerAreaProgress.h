/*
 * Makes the area-progress configuration an asset whose Inst() returns the `_trigger` stored inside
 * it.
 */
#pragma once

#include "features/triggers/Configs/ConfigTrigger.h"
#include "features/triggers/Configs/TriggerAreaProgress.h"

namespace tapcast::features {

class ConfigTriggerAreaProgress final : public ConfigTriggerT<TriggerAreaProgress> {};

}  // namespace tapcast::features
