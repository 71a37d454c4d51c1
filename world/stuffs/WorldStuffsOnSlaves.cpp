/*
 * Shows and hides equipment on side characters in two layers: the character object, and the item
 * animated on it. Show brings in the character first and then plays the item; Hide plays the item
 * out and lets the character go only if its instance is being released. Both take the animation
 * track from the shared _tracks map, keyed by the item's short animation name.
 */
#include "world/stuffs/WorldStuffsOnSlaves.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/ObjectTemplate.h"
#include "world/scene/WorldTemplates.h"

namespace tapcast::world {

namespace {

auto SameRecord(const WorldSlaveAsset& record) {
    return [&record](const WorldStuffsOnSlaves::Instance& i) { return i.SlaveAsset == &record; };
}

}  // namespace

std::string WorldStuffsOnSlavesInstance::DebugStr() const { return fmt::format("({0}, {1})", Area, SlaveAsset->Id); }

WorldStuffsOnSlaves::WorldStuffsOnSlaves(std::shared_ptr<const WorldAssets> worldAssets, platform::scene::SceneObject& root)
    : WorldLoadingPart(std::move(worldAssets), root,
                       [](const platform::ObjectTemplate& t, platform::scene::SceneObject& parent) -> WorldSceneObject& {
                           // WorldStuffsOnSlavesInstance::Slave() downcasts without a check, so
                           // the objects created here must be of type WorldSlave.
                           return WorldTemplates::CreateSlave(t, parent);
                       }) {}

void WorldStuffsOnSlaves::StartLoadingArea(int area) {
    StartLoadingRecords(area, _worldAssets->EnumerateSlaves(area), SameRecord,
                        [area](const WorldSlaveAsset& r) { return std::make_unique<Instance>(area, r); });
}

void WorldStuffsOnSlaves::Show(const shell::WorldStuffDesc& desc) {
    const auto [slaveRecord, stuff] = _worldAssets->FindSlaveStuff(desc);
    if (slaveRecord == nullptr) throw std::invalid_argument(desc.ToString() + " is not for slaves");
    Instance* instance = _instances.ForceLoadOrCreate(SameRecord(*slaveRecord), [&] {
        return std::make_unique<Instance>(desc.Area, *slaveRecord);
    });
    if (instance == nullptr) throw std::runtime_error("slave " + slaveRecord->Id + " not loaded after force loading");
    WorldSlave& slave = *instance->Slave();
    if (!slave.IsShownOrShowing()) slave.PlayShow();
    // Runs even if the character was already visible, since it may be getting another item. With
    // short names a, b, a in turn, the tracks are 1, 2, 1, so a later Hide of an item lands on the
    // track its Show used.
    slave.PlayStuffShow(stuff->SpineItem, stuff->SpineItemHighlightA, _tracks.Get(stuff->SpineAnimShortName),
                        stuff->AppearAnimName);
}

void WorldStuffsOnSlaves::Hide(const shell::WorldStuffDesc& desc) {
    const auto [slaveRecord, stuff] = _worldAssets->FindSlaveStuff(desc);
    if (stuff == nullptr) throw std::invalid_argument(desc.ToString() + " is not for slaves");
    Instance* instance = _instances.FindLoadedOrReleasingWithObj(SameRecord(*slaveRecord));
    if (instance == nullptr) return;
    WorldSlave& slave = *instance->Slave();
    slave.PlayStuffHide(stuff->SpineItem, stuff->SpineItemHighlightB, _tracks.Get(stuff->SpineAnimShortName),
                        stuff->SwitchAnimName);
    // The character stays while its instance is kept, because other items may share it.
    if (_instances.IsReleasing(SameRecord(*slaveRecord)) && !slave.IsHiddenOrHiding()) slave.PlayHide();
}

void WorldStuffsOnSlaves::SetRenderersEnabled(bool isEnabled) {
    _instances.EnumerateAllWithObj([isEnabled](const Instance& i) { i.Slave()->SetRendererEnabled(isEnabled); });
}

}  // namespace tapcast::world
