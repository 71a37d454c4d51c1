#pragma once
// Forward declarations of everything the context views hand out. The views live in the shell
// but name module managers, UI, world and feature types of higher layers; naming them here keeps
// the include graph one-way. Each type is defined by its own layer in the namespace given here.

#include <functional>

namespace plix {
class PlixSignalsContext;
}

namespace tapcast::modules {
class OfflineManager;
class NotificationManager;
class AdsManager;
class PaymentsManager;
class CulturesManager;
}  // namespace tapcast::modules

namespace tapcast::ui {
class IScreenHelper;
}

namespace tapcast::world {
class WorldContext;
}

namespace tapcast::features {
class AudioManager;
class VibrationManager;
class AnalyticsManager;
class LocalizationNarrative;
}  // namespace tapcast::features

namespace tapcast::root {
class PlixContext;
class UiContext;
}  // namespace tapcast::root

namespace tapcast::shell {

class ConfigsContext;
class AssetsContext;
class ModelsContext;
class ServicesContext;

// Restarts the game; the argument is called once the new game is initialised.
using CbGameRestart = std::function<void(std::function<void()> onDone)>;
// Writes the whole model to the backup save.
using CbSaveModelsToBackup = std::function<void()>;
// Logs when the disk of the app files is nearly full.
using CbCheckAvailableDiskSpace = std::function<void()>;

}  // namespace tapcast::shell
