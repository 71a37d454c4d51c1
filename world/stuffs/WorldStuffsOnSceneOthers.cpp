/*
 * Shows area backs and boxes, both loaded from the same per-area list of records. OnStuffShown
 * checks the boxes of one area against the tripod just shown, while ShowAreaBack and HideAllExcept
 * together switch the visible area. Showing forces a missing object to load; hiding and renderer
 * switches touch only objects that exist.
 */
#include "world/stuffs/WorldStuffsOnSceneOthers.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/ObjectTemplate.h"
#include "world/scene/WorldTemplates.h"

namespace tapcast::world {

using shell::EWorldSceneOtherId;

namespace {

// Records are matched by address, so callers must pass the element held by the assets, not a copy,
// and it must stay alive as long as the predicate.
auto SameRecord(const WorldSceneOtherAsset& record) {
    return [&record](const WorldStuffsOnSceneOthers::Instance& i) { return i.Asset == &record; };
}

}  // namespace

std::string WorldStuffsOnSceneOthersInstance::DebugStr() const {
    return fmt::format("({0}, {1}, {2})", Area, plix::EnumToString(Asset->Id), Asset->Index);
}

WorldStuffsOnSceneOthers::WorldStuffsOnSceneOthers(std::shared_ptr<const WorldAssets> worldAssets,
                                                   platform::scene::SceneObject& root)
    : WorldLoadingPart(std::move(worldAssets), root,
                       [](const platform::ObjectTemplate& t, platform::scene::SceneObject& parent) -> WorldSceneObject& {
                           return WorldTemplates::CreateSceneObject(t, parent);
                       }) {}

void WorldStuffsOnSceneOthers::StartLoadingArea(int area) {
    StartLoadingRecords(area, _worldAssets->EnumerateOthers(area), SameRecord,
                        [area](const WorldSceneOtherAsset& r) { return std::make_unique<Instance>(area, r); });
}

bool WorldStuffsOnSceneOthers::ShouldBeShown(const shell::WorldStuffDesc& desc, const WorldSceneOtherAsset& record) {
    if (record.PredStuffId != desc.Id) return false;
    // The tier of the shown stuff goes in first and the record's tier second; swapping them would
    // turn an ordering relation round.
    return RelationHolds(record.PredRelation, desc.Tier, record.PredStuffTier);
}

void WorldStuffsOnSceneOthers::OnStuffShown(const shell::WorldStuffDesc& desc) {
    if (desc.Id != shell::EStuffId::Tripod) return;
    // One pass both hides the boxes that do not fit the new tier and shows those that do, so no
    // earlier tier has to be remembered.
    for (const WorldSceneOtherAsset& record : _worldAssets->EnumerateOthers(desc.Area)) {
        if (record.Id != EWorldSceneOtherId::Box) continue;
        if (!ShouldBeShown(desc, record)) {
            Instance* instance = _instances.FindLoadedOrReleasingWithObj(SameRecord(record));
            if (instance != nullptr && !instance->GetObj()->IsHiddenOrHiding()) instance->GetObj()->PlayHide();
            continue;
        }
        Instance* instance = _instances.ForceLoadOrCreate(SameRecord(record), [&] { return std::make_unique<Instance>(desc.Area, record); });
        if (instance == nullptr)
            throw std::runtime_error(fmt::format("({0}, {1}) not loaded after force loading", plix::EnumToString(record.Id), record.Index));
        if (!instance->GetObj()->IsShownOrShowing()) instance->GetObj()->PlayShow();
    }
}

void WorldStuffsOnSceneOthers::ShowAreaBack(int area) {
    const auto anyBackOfArea = [area](const Instance& i) { return i.Area == area && i.Asset->Id == EWorldSceneOtherId::Back; };
    Instance* instance = _instances.TryForceLoadExisting(anyBackOfArea);
    // A null result can also mean that an instance exists but did not load; a new one is started
    // only when there is none at all, which avoids a duplicate back.
    if (instance == nullptr && !_instances.IsAny(anyBackOfArea)) {
        if (const WorldSceneOtherAsset* record = _worldAssets->FindOther(area, EWorldSceneOtherId::Back, 0)) {
            _instances.StartLoading(std::make_unique<Instance>(area, *record));
            instance = _instances.TryForceLoadExisting(anyBackOfArea);
        }
    }
    if (instance == nullptr) throw std::runtime_error(fmt::format("area back {0} not loaded after force loading", area));
    if (!instance->GetObj()->IsShownOrShowing()) instance->GetObj()->PlayShow();
}

void WorldStuffsOnSceneOthers::HideAllExcept(int area) {
    _instances.EnumerateAllWithObj([area](const Instance& i) {
        // Boxes of the other areas are hidden along with their backs, as the record's Id is not
        // checked here.
        if (i.Area != area && !i.GetObj()->IsHiddenOrHiding()) i.GetObj()->PlayHide();
    });
}

void WorldStuffsOnSceneOthers::SetRendererEnabled(EWorldSceneOtherId id, bool isEnabled) {
    _instances.EnumerateAllWithObj([id, isEnabled](const Instance& i) {
        if (i.Asset->Id == id) i.GetObj()->SetRendererEnabled(isEnabled);
    });
}

}  // namespace tapcast::world
