#pragma once
// Two sets of objects of an offer screen: the ads-on ones (a video button) shown while the
// no-ads-full product is not owned, the ads-off ones (a take-free button) once it is.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

class UiNoAdsSwitcher final : public platform::scene::Cloneable<UiNoAdsSwitcher, platform::scene::Component> {
public:
    // Scene fields.
    std::vector<platform::scene::Ref<platform::scene::SceneObject>> _adsOnGOes;
    std::vector<platform::scene::Ref<platform::scene::SceneObject>> _adsOffGOes;

    void SetState(bool isNoAdsPurchased);
    bool IsNoAdsState() const { return _isNoAds; }

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    bool _isNoAds = false;
};

}  // namespace tapcast::features
