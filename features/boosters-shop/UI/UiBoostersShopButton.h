#pragma once
// The boosters shop's button on the bottom panel: a tap opens the shop; its badge counts what
// the gold can buy now (hidden at 0).

#include "ui/panels/UiScreenOpenButton.h"

namespace tapcast::features {

class UiBoostersShopScreen;

class UiBoostersShopButton final : public ui::UiScreenOpenButton {
public:
    UiBoostersShopButton() : UiScreenOpenButton(shell::ScreenType::Of<UiBoostersShopScreen>()) {}
};

}  // namespace tapcast::features
