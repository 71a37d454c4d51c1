#pragma once
// The tutorial's saved progress: the seven fields of the game model that make a finished hint
// stay finished, read and written by the tutorial systems (and the stuffs rows, which pulse
// their buy buttons until the pulse is done). Without a tutorial config every hint counts as
// off and the pulse as done.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigTutorial;

class TutorialService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "TutorialService";

    int HoldPurchasesCount() const;
    void SetHoldPurchasesCount(int count);
    bool IsHoldPurchaseWaitShown() const;
    void SetHoldPurchaseWaitShown(bool isShown);
    bool IsHoldAtStartShown() const;
    void SetHoldAtStartShown(bool isShown);
    bool IsHoldSecsFromStartShown() const;
    void SetHoldSecsFromStartShown(bool isShown);
    bool IsStuffsBulkSwitchDone() const;
    void SetStuffsBulkSwitchDone();
    bool IsStuffsOpenButtonsAnimShown() const;
    void SetStuffsOpenButtonsAnimShown(bool isShown);
    int AllStuffsPurchasedCount() const;
    void SetAllStuffsPurchasedCount(int count);

    // Every hold hint was asked for and the purchases were counted up to the config's.
    bool IsHoldDone() const;
    // The rows stop pulsing once the player has bought everything often enough.
    bool IsStuffsPurchaseButtonPulseDone() const;
    const ConfigTutorial& Config() const { return *_configTutorial; }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigTutorial* _configTutorial = nullptr;
    shell::ModelGame* _modelGame = nullptr;
};

}  // namespace tapcast::features
