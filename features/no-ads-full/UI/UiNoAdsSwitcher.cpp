/*
 * Drives two object lists in opposition from one flag: false activates the first and deactivates
 * the second, true does the reverse. Unset references are skipped.
 */
#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"

#include "platform/scene/CloneMap.h"

namespace tapcast::features {

void UiNoAdsSwitcher::SetState(bool isNoAdsPurchased) {
    // Before the first call the flag reads false, while the objects keep whatever activity the
    // scene gave them.
    _isNoAds = isNoAdsPurchased;
    for (auto& object : _adsOnGOes)
        if (platform::scene::SceneObject* o = object.Get()) o->SetActive(!isNoAdsPurchased);
    for (auto& object : _adsOffGOes)
        if (platform::scene::SceneObject* o = object.Get()) o->SetActive(isNoAdsPurchased);
}

void UiNoAdsSwitcher::RemapReferences(const platform::scene::CloneMap& map) {
    for (auto& object : _adsOnGOes) map.Remap(object);
    for (auto& object : _adsOffGOes) map.Remap(object);
}

}  // namespace tapcast::features
