#pragma once
// The config readers of the features share one JSON field reader.

#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

using ConfigJsonReader = shell::ConfigJsonReader;

}  // namespace tapcast::features
