/*
 * Init applies the stored music and sound switches to the audio manager, and each Run then turns
 * the signals of the frame into calls on it. Signals mostly say that something changed, while the
 * current state is read from the settings, fireboost and narrative services. Settings are handled
 * first, so a switch flipped in this frame already governs the sounds requested in it. The music
 * fade comes last and looks at the fireboost and narrative events together.
 */
#include "features/audio/Systems/AudioSystem.h"

#include <stdexcept>

#include "features/audio/Services/AudioManager.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/settings/Services/SettingsService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

bool AudioSystem::ShouldPlayForDonate(shell::EDonateId id) {
    using enum shell::EDonateId;
    // Both ranges are inclusive and compare numeric values, so they rest on the order of the enum:
    // an id placed between two end points counts as paying out.
    const auto value = static_cast<int>(id);
    return (value >= static_cast<int>(ShopGoldA) && value <= static_cast<int>(Money8C)) ||
           (value >= static_cast<int>(Special1) && value <= static_cast<int>(Special9b));
}

void AudioSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _audioManager = &context.AudioManager();
    shell::ServicesContext& services = context.Services();
    _settingsService = &services.Get<SettingsService>();
    _narrativeService = &services.Get<NarrativeService>();
    _fireboostService = &services.Get<FireboostService>();
    _audioManager->TurnMusic(_settingsService->IsMusicOn());
    _audioManager->TurnSounds(_settingsService->IsSoundsOn());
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
            _audioManager->TurnMusic(_settingsService->IsMusicOn());
        else if (changed.SettingType == ESettingType::Sound)
            _audioManager->TurnSounds(_settingsService->IsSoundsOn());
    }
}

// Several commands of one kind restart the same source, so one sound is heard.
void AudioSystem::RunPlayCommands() {
    for (const shell::AudioPlayCmd& cmd : _audioPlayCmd)
        if (AudioSourceDisableable* source = _audioManager->SourceOf(cmd.SoundType)) source->Play();
}

void AudioSystem::RunTapHold() {
    // The end wins when both events arrive in one frame, so a hold that short makes no click and
    // leaves nothing running.
    if (!_tapHoldEndedEvent->IsEmpty())
        _audioManager->TapHold().OnHoldStopped();
    else if (!_tapHoldStartedEvent->IsEmpty())
        _audioManager->TapHold().OnHoldStarted();
}

void AudioSystem::RunFireboost() {
    // Acts only on a change; several changes in one frame collapse into the state the service
    // reports now.
    if (_fireboostStateChangedEvent->IsEmpty()) return;
    const bool isGoing = _fireboostService->IsGoing();
    if (isGoing)
        _audioManager->Fireboost().FireboostStart();
    else
        _audioManager->Fireboost().FireboostStop();
    _audioManager->TapHold().SetFireboostActive(isGoing);
}

void AudioSystem::RunBackgroundMusic() {
    const bool narrativeChanged = !_narrativeStartedEvent->IsEmpty() || !_narrativeEndedEvent->IsEmpty();
    AudioBackgroundMusic& music = _audioManager->BackgroundMusic();
    // A narrative that has just started takes precedence over the boost. Otherwise the boost
    // decides: a narrative ending during a boost fades the music to 0, and one ending without a
    // boost fades it to 1.
    if (narrativeChanged && _narrativeService->IsGoing())
        music.TransitVolumeToMax();
    else if (narrativeChanged || !_fireboostStateChangedEvent->IsEmpty())
        music.TransitVolumeTo(_fireboostService->IsGoing() ? 0.f : 1.f);
}

}  // namespace tapcast::features
