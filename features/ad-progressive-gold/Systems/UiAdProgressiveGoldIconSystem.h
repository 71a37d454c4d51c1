#pragma once
// A tap on the progressive gold offer's side icon closes the timed icon and opens the
// offer's screen, whether or not the offer runs.

#include "features/short-offers/Commands/ShortOfferRemoveCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "ui/icons/IconTappedEvent.h"

namespace tapcast::features {

class UiAdProgressiveGoldIconSystem final : public plix::IPlixRunSystem {
public:
    void Run() override;

private:
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<ShortOfferRemoveCmd, plix::Produce> _offerRemoveCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
};

}  // namespace tapcast::features
