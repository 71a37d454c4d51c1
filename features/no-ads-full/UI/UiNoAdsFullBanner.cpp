/*
 * Init ties the button to the show-screen signal, so a click adds a command naming the product's
 * screen; without a button the banner can still be shown and hidden.
 */
#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"

#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

void UiNoAdsFullBanner::Init(const shell::IContextForUi& context) {
    _showCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    if (ui::UiButton* button = _showButton.Get()) {
        button->Init(context);
        // The handler captures this and reads _showCmd at click time, so the banner must outlive
        // its use.
        button->UpdateOnClick([this] { _showCmd->Add().ScreenType = shell::ScreenType::Of<UiNoAdsFullScreen>(); });
    }
}

void UiNoAdsFullBanner::SetVisible(bool visible) { Owner().SetActive(visible); }

void UiNoAdsFullBanner::RemapReferences(const platform::scene::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(_showButton);
}

}  // namespace tapcast::features
