#include "world/scene/WorldSlave.h"

#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"

namespace tapcast::world {

using platform::scene::Renderer;

void WorldSlave::PlayStuffShow(const std::string& spineItem, const std::string& spineHighlightItem, int spineAnimTrack,
                               const std::string& spineAnimName) {
    (void)spineAnimTrack;
    (void)spineAnimName;
    SetSpineItem(spineItem, true);
    SetSpineItem(spineHighlightItem, true);
}

void WorldSlave::PlayStuffHide(const std::string& spineItem, const std::string& spineHighlightItem, int spineAnimTrack,
                               const std::string& spineAnimName) {
    (void)spineAnimTrack;
    (void)spineAnimName;
    SetSpineItem(spineHighlightItem, true);
    SetSpineItem(spineItem, false);
    SetSpineItem(spineHighlightItem, false);
}

void WorldSlave::SetSpineItem(const std::string& spineItem, bool isOn) {
    if (!_spineMap) throw std::logic_error("WorldSlave has no spine map");
    for (const SlotAttPair& pair : _spineMap->GetPairs(spineItem)) {
        plix::PlixLogger::Verb(plix::ELogTag::SkeletalAnim,
                               "WorldSlave:: SetSpineItem -> spineItem {0} | isOn = {1} | Slot = {2} | Att = {3}", spineItem,
                               isOn ? "True" : "False", pair.Slot, pair.Att);
        if (isOn) _slots.SetAttachment(pair.Slot, pair.Att);
        else _slots.Clear(pair.Slot);
    }
}

void WorldSlave::SetRendererEnabled(bool isEnabled) {
    Renderer* renderer = MainRenderer();
    if (renderer == nullptr) return;
    if (!isEnabled) {
        if (_cachedRendererSortingLayerId == -1) _cachedRendererSortingLayerId = renderer->SortingLayerId();
        renderer->SetSortingLayerId(Renderer::SortingLayerNameToId("Default"));
    } else if (_cachedRendererSortingLayerId != -1) {
        renderer->SetSortingLayerId(_cachedRendererSortingLayerId);
    }
}

void WorldSlave::Update() {
    if (State != EState::Showing && State != EState::Hiding) return;
    if (Renderer* renderer = MainRenderer(); renderer != nullptr && renderer->Enabled() != AnimatorIsRendererOn)
        renderer->SetEnabled(AnimatorIsRendererOn);
}

}  // namespace tapcast::world
