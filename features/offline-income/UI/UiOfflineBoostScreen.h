#pragma once
// Announces the passive-income boost given for a long absence; one take button. Hiding the
// screen by any means gives the boost (the offline income system acts on its hide).

#include <string_view>

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

class UiOfflineBoostScreen : public ui::UiScreenBase {
public:
    // Scene fields.
    platform::scene::Ref<ui::UiButton> _takeButton;
    platform::scene::Ref<platform::LocalizedTextComponent> _descLocalize;  // string variable "MINS"

    // The boost's length in whole minutes into "MINS".
    void SetDuration(float secs);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
};

}  // namespace tapcast::features
