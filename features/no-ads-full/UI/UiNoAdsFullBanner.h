#pragma once
// The advert for the no-ads-full product that ad-offer screens carry: its button opens the
// product's screen. Its screen shows it only while the product is on sale and not owned.

#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiNoAdsFullBanner final : public platform::scene::Cloneable<UiNoAdsFullBanner, platform::scene::Component> {
public:
    // Scene field.
    platform::scene::Ref<ui::UiButton> _showButton;

    void Init(const shell::IContextForUi& context);
    void SetVisible(bool visible);

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    plix::PlixSignal<shell::ScreenShowCmd>* _showCmd = nullptr;
};

}  // namespace tapcast::features
