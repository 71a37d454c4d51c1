#pragma once
// At most one vibration a frame, by priority: a relocation (heavy), an equipment purchase
// (heavy when a purchase ends on a tier boundary, else light), a tap-and-hold start or a
// caught money bubble (light), then any one vibration command. Nothing while the player's
// vibration switch is off; a switch change seen in the frame applies before anything else.

#include "features/settings/Events/SettingsOptionChangedEvent.h"
#include "features/money-bubble/Events/MoneyBubbleCatchEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"
#include "game/shell/signals/VibrationCmd.h"

namespace tapcast::features {

class SettingsService;
class VibrationManager;

class VibrationSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // A purchase that ends on a multiple of the tier size reached a new tier; a tier size of
    // 0 or less makes every purchase light.
    static bool IsNewTier(int lvlAfter, int lvlsInTier);
    // The tier size read at init.
    int LvlsInTier() const { return _lvlsInTier; }

private:
    plix::Pool<SettingsOptionChangedEvent, plix::Consume> _settingsChangedEvent{this};
    plix::Pool<shell::VibrationCmd, plix::Consume> _vibrationCmd{this};
    plix::Pool<MoneyBubbleCatchEvent, plix::Consume> _moneyBubbleCatchEvent{this};
    plix::Pool<shell::TapHoldStartedEvent, plix::Consume> _tapHoldStartedEvent{this};
    plix::Pool<StuffPurchasedEvent, plix::Consume> _stuffPurchasedEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaChangedFilter{this};

    int _lvlsInTier = 0;
    SettingsService* _settingsService = nullptr;
    VibrationManager* _vibrationManager = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
