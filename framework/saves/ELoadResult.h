#pragma once

#include <cstdint>

#include "framework/values/PlixEnum.h"

namespace plix {

// How a load went; the member names appear in the load log lines.
PLIX_ENUM(ELoadResult, std::int32_t,
          MainLoaded = 0,
          BackupNewerLoaded = 1,
          BackupNewerFailedMainLoaded = 2,
          MainFailedBackupLoaded = 3,
          MainFailedBackupFailed = 4,
          NoSaves = 5)

}  // namespace plix
