#pragma once
// The donation shop's button on the bottom panel: a tap opens the shop; its badge counts the
// free gifts ready to take (hidden at 0).

#include "platform/scene/SceneObject.h"
#include "ui/panels/UiScreenOpenButton.h"

namespace tapcast::features {

class UiDonateShopScreen;

class UiDonateShopButton final : public ui::UiScreenOpenButton {
public:
    UiDonateShopButton() : UiScreenOpenButton(shell::ScreenType::Of<UiDonateShopScreen>()) {}

    void SetVisible(bool isVisible) { Owner().SetActive(isVisible); }
};

}  // namespace tapcast::features
