#pragma once

#include "framework/logger/ELogType.h"

namespace plix {

struct PlixLoggerConfig {
    ELogType MinimalLogType = ELogType::Verbose;
    bool IsWriteIntoFile = false;
    float WriteIntoFileInterval = 0;  // seconds of scaled frame time; 0: only SaveToFile writes
    int CustomListenersCount = 0;
    bool UseEngineConsoleLevels = false;
};

}  // namespace plix
