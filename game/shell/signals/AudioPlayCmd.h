#pragma once
// Plays the sound of one kind once. One-frame; added by game buttons on pointer down and by
// features; read by the audio system. Lives here because the UI kit adds it and sits below
// the features.

#include "framework/signals/IPlixSignal.h"
#include "game/shell/signals/ESoundType.h"

namespace tapcast::shell {

struct AudioPlayCmd : plix::IPlixSignal {
    ESoundType SoundType = ESoundType::NoSound;
};

}  // namespace tapcast::shell
