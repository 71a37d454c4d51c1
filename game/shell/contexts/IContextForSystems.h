#pragma once
#include "framework/systems/IPlixSystem.h"
#include "game/shell/contexts/ContextTypes.h"
#include "game/shell/contexts/EGameLaunchType.h"
#include "game/shell/contexts/IPlixContext.h"
#include "game/shell/types/EAbMode.h"

namespace tapcast::shell {

// What systems see of the game context; handed to every system's Init as its init data.
class IContextForSystems : public plix::IPlixSystemsInitData {
public:

    virtual ConfigsContext& Configs() const = 0;
    virtual AssetsContext& Assets() const = 0;
    virtual IPlixContext& Plix() const = 0;
    virtual ServicesContext& Services() const = 0;
    virtual root::UiContext& Ui() const = 0;
    virtual world::WorldContext& World() const = 0;
    virtual modules::OfflineManager& OfflineManager() const = 0;
    virtual ui::IScreenHelper& ScreenHelper() const = 0;
    // Read through the current game model on every call, never cached.
    virtual EAbMode AbMode() const = 0;
    virtual features::AudioManager& AudioManager() const = 0;
    virtual features::VibrationManager& VibrationManager() const = 0;
    virtual modules::NotificationManager& NotificationManager() const = 0;
    virtual features::AnalyticsManager& AnalyticsManager() const = 0;
    virtual modules::AdsManager& AdsManager() const = 0;
    virtual modules::PaymentsManager& PaymentsManager() const = 0;
    virtual modules::CulturesManager& CulturesManager() const = 0;
    virtual const CbGameRestart& GameRestart() const = 0;
    virtual EGameLaunchType GameLaunchType() const = 0;
    virtual features::LocalizationNarrative& LocalizationNarrative() const = 0;
    virtual const CbSaveModelsToBackup& SaveModelsToBackup() const = 0;
    virtual const CbCheckAvailableDiskSpace& CheckAvailableDiskSpace() const = 0;
};

// The cast every system's Init makes; a wrong init data is a logic error, never a null.
IContextForSystems& AsContextForSystems(plix::IPlixSystemsInitData& initData);

}  // namespace tapcast::shell
