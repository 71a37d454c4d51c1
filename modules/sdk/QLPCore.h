#pragma once
// The publisher SDK's core: its one set-up at start, and the music switch of shown ads.

#include "framework/events/PlixEvent.h"

namespace tapcast::modules {

class QLPCore {
public:
    // Once at start-up, after the ads manager has subscribed to both revenue-paid events;
    // later revenue-paid subscriptions are refused. A second call only logs a warning.
    static void Setup();
    static bool IsSetup();
    // True when an ad starts showing, false when it closes; the audio mutes and restores.
    static plix::PlixEvent<bool>& PauseGameMusicEvent();
};

}  // namespace tapcast::modules
