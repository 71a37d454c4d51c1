#include "features/audio/Systems/AudioSystem.h"

#include <stdexcept>

#include "features/audio/Services/AudioManager.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

bool AudioSystem::ShouldPlayForDonate(shell::EDonateId id) {
    using enum shell::EDonateId;
    const auto value = static_cast<int>(id);
    return (value >= static_cast<int>(ShopGoldA) && value <= static_cast<int>(Money8C)) ||
           (value >= static_cast<int>(Special1) && value <= static_cast<int>(Special9b));
}

void AudioSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _audioManager = &context.AudioManager();
    // The settings feature keeps its switches in the saved settings; they are read there.
    // A model without settings has every switch on.
    static const shell::ModelSettings kDefaults;
    const shell::ModelsContext& models = context.Services().Models();
    _settings = models.Settings ? &*models.Settings : &kDefaults;
    _audioManager->TurnMusic(_settings->IsMusicOn);
    _audioManager->TurnSounds(_settings->IsSoundsOn);
}

void AudioSystem::Run() {
    RunSettings();
    RunPlayCommands();
    RunTapHold();
    RunFireboost();
    if (!_singleSwitchPlayCmd->IsEmpty()) _audioManager->StuffSwitch().PlaySingleSwitch();
    for (const shell::DonateDoneEvent& done : _donateDoneEvent)
        if (ShouldPlayForDonate(done.Id)) _audioManager->SourceOf(shell::ESoundType::MoneyReward)->Play();
    RunBackgroundMusic();
}

void AudioSystem::RunSettings() {
    for (const SettingsOptionChangedEvent& changed : _settingsOptionChangedEvent) {
        if (changed.SettingType == ESettingType::Music)
            _audioManager->TurnMusic(_settings->IsMusicOn);
        else if (changed.SettingType == ESettingType::Sound)
            _audioManager->TurnSounds(_settings->IsSoundsOn);
    }
}

// Several commands of one kind restart the same source, so one sound is heard.
void AudioSystem::RunPlayCommands() {
    for (const shell::AudioPlayCmd& cmd : _audioPlayCmd)
        if (AudioSourceDisableable* source = _audioManager->SourceOf(cmd.SoundType)) source->Play();
}

void AudioSystem::RunTapHold() {
    if (!_tapHoldEndedEvent->IsEmpty())
        _audioManager->TapHold().OnHoldStopped();
    else if (!_tapHoldStartedEvent->IsEmpty())
        _audioManager->TapHold().OnHoldStarted();
}

void AudioSystem::RunFireboost() {
    if (_fireboostStateChangedEvent->IsEmpty()) return;
    // The last change of the frame is the state the boost is in now.
    for (const shell::FireboostStateChangedEvent& changed : _fireboostStateChangedEvent) _isFireboostGoing = changed.IsGoing;
    if (_isFireboostGoing)
        _audioManager->Fireboost().FireboostStart();
    else
        _audioManager->Fireboost().FireboostStop();
    _audioManager->TapHold().SetFireboostActive(_isFireboostGoing);
}

void AudioSystem::RunBackgroundMusic() {
    const bool narrativeChanged = !_narrativeStartedEvent->IsEmpty() || !_narrativeEndedEvent->IsEmpty();
    // A scene that starts is going, even when another ended in the same frame.
    if (!_narrativeStartedEvent->IsEmpty())
        _isNarrativeGoing = true;
    else if (!_narrativeEndedEvent->IsEmpty())
        _isNarrativeGoing = false;

    AudioBackgroundMusic& music = _audioManager->BackgroundMusic();
    if (narrativeChanged && _isNarrativeGoing)
        music.TransitVolumeToMax();
    else if (narrativeChanged || !_fireboostStateChangedEvent->IsEmpty())
        music.TransitVolumeTo(_isFireboostGoing ? 0.f : 1.f);
}

}  // namespace tapcast::features
