#pragma once
// Every audio source of the game and the music and sound switches. A scene object that
// outlives a game restart: Init runs at every game initialisation (after the UI), Free when
// the game is freed. While the publisher SDK pauses the game music (an ad shows), music and
// sounds are off; its resume brings back the switches as they were before.

#include <string_view>

#include "features/audio/Services/AudioBackgroundMusic.h"
#include "features/audio/Services/AudioFireboost.h"
#include "features/audio/Services/AudioSourceDisableable.h"
#include "features/audio/Services/AudioStuffSwitch.h"
#include "features/audio/Services/AudioTapHold.h"
#include "framework/events/PlixEvent.h"
#include "game/shell/signals/ESoundType.h"
#include "platform/scene/Component.h"

namespace tapcast::features {

// The parts as the scene sets them.
struct AudioManagerParts {
    AudioBackgroundMusic* BackgroundMusic = nullptr;
    AudioSourceDisableable* ButtonTap = nullptr;
    AudioSourceDisableable* StuffsScreenOpen = nullptr;
    AudioSourceDisableable* StuffsScreenPurchase = nullptr;
    AudioSourceDisableable* Pulse = nullptr;
    AudioSourceDisableable* SubsScreenOpen = nullptr;
    AudioSourceDisableable* PiggyNotif = nullptr;
    AudioSourceDisableable* AreaScreenChange = nullptr;
    AudioSourceDisableable* AreaScreenSlide = nullptr;
    AudioSourceDisableable* OfferAppear = nullptr;
    AudioSourceDisableable* MoneyReward = nullptr;
    AudioStuffSwitch* StuffSwitch = nullptr;
    AudioFireboost* Fireboost = nullptr;
    AudioTapHold* TapHold = nullptr;
};

class AudioManager final : public platform::scene::Component {
public:
    ~AudioManager() override;

    const AudioManagerParts& Parts() const { return _parts; }
    void SetParts(const AudioManagerParts& parts) { _parts = parts; }
    float VolumeChangeSpeed() const { return _volumeChangeSpeed; }
    void SetVolumeChangeSpeed(float speed) { _volumeChangeSpeed = speed; }

    AudioBackgroundMusic& BackgroundMusic() const { return *_parts.BackgroundMusic; }
    AudioStuffSwitch& StuffSwitch() const { return *_parts.StuffSwitch; }
    AudioFireboost& Fireboost() const { return *_parts.Fireboost; }
    AudioTapHold& TapHold() const { return *_parts.TapHold; }
    // The source of a sound kind; null for NoSound and for values without a source.
    AudioSourceDisableable* SourceOf(shell::ESoundType type) const;

    // Throws std::logic_error naming the first part the scene left unset. Subscribes to the
    // SDK's pause event once, however often the game is initialised.
    void Init();
    // Leaves the boost sound off and the SDK's pause event unsubscribed.
    void Free();

    void TurnMusic(bool on);
    void TurnSounds(bool on);
    // The handler of the SDK's pause-game-music event.
    void OnPauseGameMusic(bool pauseGameMusic);

    bool IsTurnMusicOn() const { return isTurnMusicOn; }
    bool IsTurnSoundsOn() const { return isTurnSoundsOn; }
    bool IsSdkPaused() const { return _isSdkPaused; }

private:
    void Unsubscribe();

    AudioManagerParts _parts;
    float _volumeChangeSpeed = 0;
    bool isFirstPauseEvent = false;
    bool isTurnMusicOn = false;
    bool isTurnSoundsOn = false;
    bool isTurnMusicOnTemp = false;
    bool isTurnSoundsOnTemp = false;
    bool _isSdkPaused = false;
    plix::PlixEvent<bool>::HandlerId _pauseHandler = 0;
};

}  // namespace tapcast::features
