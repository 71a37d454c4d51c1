/*
 * Holds the game's audio parts together behind a music switch and a sounds switch, and silences
 * both while the SDK asks for a pause. Init checks the parts, prepares the two music players and
 * subscribes to the pause event; it has to run before the switches are used, as they reach the
 * parts without checking them. Free and the destructor both end the subscription.
 */
#include "features/audio/Services/AudioManager.h"

#include <stdexcept>
#include <string>

#include "modules/sdk/QLPCore.h"

namespace tapcast::features {

namespace {

void Require(const void* part, std::string_view name) {
    if (part == nullptr) throw std::logic_error("AudioManager: part is not set: " + std::string(name));
}

}  // namespace

AudioManager::~AudioManager() { Unsubscribe(); }

// NoSound and values outside the enum give null, so callers must check the result.
AudioSourceDisableable* AudioManager::SourceOf(shell::ESoundType type) const {
    using enum shell::ESoundType;
    switch (type) {
        case ButtonTap: return _parts.ButtonTap;
        case MoneyReward: return _parts.MoneyReward;
        case SubsScreenOpen: return _parts.SubsScreenOpen;
        case StuffsScreenOpen: return _parts.StuffsScreenOpen;
        case StuffsScreenPurchase: return _parts.StuffsScreenPurchase;
        case Pulse: return _parts.Pulse;
        case PiggyNotif: return _parts.PiggyNotif;
        case AreaScreenChange: return _parts.AreaScreenChange;
        case AreaScreenSlide: return _parts.AreaScreenSlide;
        case OfferAppear: return _parts.OfferAppear;
        case NoSound: break;
    }
    return nullptr;
}

void AudioManager::Init() {
    // The checks come before any work, so a missing part throws with its name before a player is
    // initialised or the event subscribed.
    Require(_parts.BackgroundMusic, "BackgroundMusic");
    Require(_parts.ButtonTap, "ButtonTap");
    Require(_parts.StuffsScreenOpen, "StuffsScreenOpen");
    Require(_parts.StuffsScreenPurchase, "StuffsScreenPurchase");
    Require(_parts.Pulse, "Pulse");
    Require(_parts.SubsScreenOpen, "SubsScreenOpen");
    Require(_parts.PiggyNotif, "PiggyNotif");
    Require(_parts.AreaScreenChange, "AreaScreenChange");
    Require(_parts.AreaScreenSlide, "AreaScreenSlide");
    Require(_parts.OfferAppear, "OfferAppear");
    Require(_parts.MoneyReward, "MoneyReward");
    Require(_parts.StuffSwitch, "StuffSwitch");
    Require(_parts.Fireboost, "Fireboost");
    Require(_parts.TapHold, "TapHold");

    Fireboost().Init(_volumeChangeSpeed);
    BackgroundMusic().Init(_volumeChangeSpeed);
    // A zero handle means not subscribed, which keeps a repeated Init from handling each pause
    // twice. The handler captures this, so the subscription must not outlive the manager.
    if (_pauseHandler == 0)
        _pauseHandler = modules::QLPCore::PauseGameMusicEvent().Subscribe([this](bool pause) { OnPauseGameMusic(pause); });
}

void AudioManager::Free() {
    // Free may run when Init failed or never ran, hence the null check.
    if (_parts.Fireboost != nullptr) Fireboost().FireboostStop();
    Unsubscribe();
}

void AudioManager::Unsubscribe() {
    if (_pauseHandler == 0) return;
    modules::QLPCore::PauseGameMusicEvent().Unsubscribe(_pauseHandler);
    // Clearing the handle makes a second call do nothing and lets a later Init subscribe again.
    _pauseHandler = 0;
}

void AudioManager::TurnMusic(bool on) {
    Fireboost().Turn(on);
    BackgroundMusic().Turn(on);
    isTurnMusicOn = on;
}

void AudioManager::TurnSounds(bool on) {
    for (AudioSourceDisableable* source :
         {_parts.ButtonTap, _parts.StuffsScreenOpen, _parts.StuffsScreenPurchase, _parts.Pulse, _parts.SubsScreenOpen,
          _parts.PiggyNotif, _parts.AreaScreenChange, _parts.AreaScreenSlide, _parts.OfferAppear, _parts.MoneyReward})
        source->SetSourceEnabled(on);
    StuffSwitch().Turn(on);
    TapHold().Turn(on);
    isTurnSoundsOn = on;
}

// A second pause before the resume keeps the switches saved at the first; saving again
// would save the silence and the resume could never bring the sound back.
void AudioManager::OnPauseGameMusic(bool pauseGameMusic) {
    if (pauseGameMusic) {
        isFirstPauseEvent = true;
        if (!_isSdkPaused) {
            // Saved before the switches are turned off, because TurnMusic and TurnSounds overwrite
            // these fields. With music on and sounds off, the pause saves that pair, silences
            // both, and the resume brings back music only.
            isTurnMusicOnTemp = isTurnMusicOn;
            isTurnSoundsOnTemp = isTurnSoundsOn;
            _isSdkPaused = true;
        }
        TurnMusic(false);
        TurnSounds(false);
        return;
    }
    // A resume that arrives before the first pause has no saved switches to restore and is
    // ignored.
    if (!isFirstPauseEvent) return;
    _isSdkPaused = false;
    TurnMusic(isTurnMusicOnTemp);
    TurnSounds(isTurnSoundsOnTemp);
}

}  // namespace tapcast::features
