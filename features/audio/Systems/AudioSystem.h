#pragma once
// Turns the frame's commands and game events into sounds: the switches of the settings, the
// sound-kind commands, the tap-and-hold clicks, the fireboost music, the equipment-switch
// sound, the reward sound of money purchases and the background music's fades.
//
// The switches, the fireboost's state and whether a narrative scene plays are read from their
// services when a change event of the frame asks for them.

#include "features/audio/Commands/AudioSingleSwitchPlayCmd.h"
#include "features/settings/Events/SettingsOptionChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/DonateDoneEvent.h"
#include "game/shell/signals/FireboostStateChangedEvent.h"
#include "game/shell/signals/NarrativeEndedEvent.h"
#include "game/shell/signals/NarrativeStartedEvent.h"
#include "game/shell/signals/TapHoldEndedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"

namespace tapcast::features {

class AudioManager;
class FireboostService;
class NarrativeService;
class SettingsService;

class AudioSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The purchases that pay out money or gold: the gold packs, the piggy, the money offers
    // and the special offers.
    static bool ShouldPlayForDonate(shell::EDonateId id);

private:
    void RunSettings();
    void RunPlayCommands();
    void RunTapHold();
    void RunFireboost();
    void RunBackgroundMusic();

    plix::Pool<shell::AudioPlayCmd, plix::Consume> _audioPlayCmd{this};
    plix::Pool<shell::TapHoldStartedEvent, plix::Consume> _tapHoldStartedEvent{this};
    plix::Pool<shell::TapHoldEndedEvent, plix::Consume> _tapHoldEndedEvent{this};
    plix::Pool<shell::FireboostStateChangedEvent, plix::Consume> _fireboostStateChangedEvent{this};
    plix::Pool<AudioSingleSwitchPlayCmd, plix::Consume> _singleSwitchPlayCmd{this};
    plix::Pool<SettingsOptionChangedEvent, plix::Consume> _settingsOptionChangedEvent{this};
    plix::Pool<shell::NarrativeStartedEvent, plix::Consume> _narrativeStartedEvent{this};
    plix::Pool<shell::NarrativeEndedEvent, plix::Consume> _narrativeEndedEvent{this};
    plix::Pool<shell::DonateDoneEvent, plix::Consume> _donateDoneEvent{this};

    AudioManager* _audioManager = nullptr;
    SettingsService* _settingsService = nullptr;
    NarrativeService* _narrativeService = nullptr;
    FireboostService* _fireboostService = nullptr;
};

}  // namespace tapcast::features
