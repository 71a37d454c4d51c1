#pragma once
// One reward line of an offer screen: the reward's picture and its amount. The offer screens
// fill their lines from a reward's displays in order; a line with nothing to show is hidden.

#include <functional>
#include <span>
#include <string>

#include "features/rewards/Services/RewardsService.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"

namespace tapcast::features {

class RewardsDisplaysAsset;

class UiRewardLineView : public platform::scene::Behaviour {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::Image> _icon;
    platform::scene::Ref<platform::scene::Label> _countText;

    void SetIcon(const std::string& sprite);
    void SetCountText(std::string text);
    // Shows or hides the line's object.
    void SetActive(bool active);

    using CountTextOf = std::string (*)(float amount);
    // Line i shows display i while both last; the lines filled are shown and the rest hidden
    // (displays beyond the lines are not shown). Null lines are skipped over as if filled.
    template <class TView>
    static void Fill(std::span<const platform::scene::Ref<TView>> views,
                     std::span<const RewardsService::DisplayData> displays, const RewardsDisplaysAsset* icons,
                     CountTextOf countText) {
        for (std::size_t i = 0; i < views.size(); ++i) {
            TView* view = views[i].Get();
            if (view == nullptr) continue;
            view->FillLine(i < displays.size() ? &displays[i] : nullptr, icons, countText);
        }
    }

    // The line for `display`, or hidden for none.
    void FillLine(const RewardsService::DisplayData* display, const RewardsDisplaysAsset* icons, CountTextOf countText);
};

}  // namespace tapcast::features
