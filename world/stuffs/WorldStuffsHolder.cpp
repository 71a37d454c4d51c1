/*
 * Keeps at most one shown desc per item id and routes each show or hide to the part whose records
 * list that desc: the scene, the main character or the side characters. Loading and releasing an
 * area goes to the scene, others and side character parts; the main character's part takes no
 * share in it. Init has to come first, as showing, hiding, loading and releasing throw
 * std::logic_error before it.
 */
#include "world/stuffs/WorldStuffsHolder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/AssetsContext.h"
#include "platform/console/Console.h"
#include "world/assets/WorldAssets.h"

namespace tapcast::world {

using plix::ELogTag;
using plix::PlixLogger;
using shell::EStuffId;
using shell::WorldStuffDesc;

void WorldStuffsHolder::Init(const shell::IContextForWorld& context, WorldPerson& person) {
    std::shared_ptr<const WorldAssets> assets = context.Assets().World;
    // Checked before anything is changed, so a failed Init leaves the earlier parts in place and
    // usable.
    if (!assets) throw std::logic_error("WorldStuffsHolder: the assets have no world set");
    // The replaced parts' objects would otherwise stay in the scene beside the new ones.
    if (_sceneStuffs) {
        // The parts are created together below, so a non-null `_sceneStuffs` means the other two
        // exist as well.
        _sceneStuffs->Clear();
        _sceneOthers->Clear();
        _slavesStuffs->Clear();
    }
    _worldAssets = assets;
    _sceneStuffs = std::make_unique<WorldStuffsOnScene>(assets, Owner());
    _sceneOthers = std::make_unique<WorldStuffsOnSceneOthers>(assets, Owner());
    _personStuffs = std::make_unique<WorldStuffsOnPerson>(assets, person);
    _slavesStuffs = std::make_unique<WorldStuffsOnSlaves>(assets, Owner());
}

void WorldStuffsHolder::RequireInited() const {
    if (!IsInited()) throw std::logic_error(kNotInited);
}

// Const, yet it hands out a mutable part, because a const unique_ptr does not make its target
// const. It stays private; the public accessors return const references.
WorldStuffsOnSceneOthers& WorldStuffsHolder::Others() const {
    RequireInited();
    return *_sceneOthers;
}

WorldStuffsOnSlaves& WorldStuffsHolder::Slaves() const {
    RequireInited();
    return *_slavesStuffs;
}

const WorldStuffsOnScene& WorldStuffsHolder::SceneStuffs() const {
    RequireInited();
    return *_sceneStuffs;
}

const WorldStuffsOnSceneOthers& WorldStuffsHolder::SceneOthers() const { return Others(); }
const WorldStuffsOnSlaves& WorldStuffsHolder::SlavesStuffs() const { return Slaves(); }

void WorldStuffsHolder::StartLoadingArea(int area) {
    RequireInited();
    _sceneStuffs->StartLoadingArea(area);
    _sceneOthers->StartLoadingArea(area);
    _slavesStuffs->StartLoadingArea(area);
}

bool WorldStuffsHolder::TryLoadPended() {
    RequireInited();
    return _sceneStuffs->TryLoadPended() && _sceneOthers->TryLoadPended() && _slavesStuffs->TryLoadPended();
}

void WorldStuffsHolder::StartReleasingExcept(int areaToKeep) {
    RequireInited();
    _sceneStuffs->StartReleasingExcept(areaToKeep);
    _sceneOthers->StartReleasingExcept(areaToKeep);
    _slavesStuffs->StartReleasingExcept(areaToKeep);
}

bool WorldStuffsHolder::TryReleasePended() {
    RequireInited();
    // Stops at the first part that returns false, so the later ones are not polled in that call.
    // The caller has to repeat the call until it returns true.
    return _sceneStuffs->TryReleasePended() && _sceneOthers->TryReleasePended() && _slavesStuffs->TryReleasePended();
}

// Returns a copy, which lets TryHide go on using the desc independently of the map entry it
// erases.
std::optional<WorldStuffDesc> WorldStuffsHolder::TryGetShown(EStuffId id) const {
    auto it = _shownStuffs.find(id);
    if (it == _shownStuffs.end()) return std::nullopt;
    return it->second;
}

// The order of the lookups decides: a desc listed for both the scene and the person counts as a
// scene one.
WorldStuffsHolder::EPart WorldStuffsHolder::PartOf(const WorldStuffDesc& desc) const {
    if (_worldAssets->FindSceneStuff(desc) != nullptr) return EPart::Scene;
    if (_worldAssets->FindPersonStuff(desc) != nullptr) return EPart::Person;
    if (_worldAssets->FindSlaveStuff(desc).first != nullptr) return EPart::Slaves;
    platform::Console::LogWarning(desc.ToString() + " does not belong to any");
    return EPart::None;
}

void WorldStuffsHolder::Show(const WorldStuffDesc& desc, bool withAnim) {
    RequireInited();
    // Only the id is compared, so showing the same desc twice throws too. Call TryHide for the id
    // before showing its next desc.
    if (auto shown = TryGetShown(desc.Id))
        throw std::logic_error(fmt::format("Attempt show {0}, but {1} is still shown", desc.ToString(), shown->ToString()));
    PlixLogger::Verb(ELogTag::Stuffs, "show {0}", desc.ToString());
    switch (PartOf(desc)) {
        case EPart::Scene: _sceneStuffs->Show(desc, withAnim); break;
        case EPart::Person: _personStuffs->Show(desc, withAnim); break;
        case EPart::Slaves: _slavesStuffs->Show(desc); break;
        case EPart::None: break;
    }
    // Reached only if the part did not throw. A desc that belongs to no part is recorded as well,
    // so it blocks the next Show of that id until TryHide removes it.
    _shownStuffs.insert_or_assign(desc.Id, desc);
    _sceneOthers->OnStuffShown(desc);
}

// Does nothing for an id that is not shown, so callers need not check first.
void WorldStuffsHolder::TryHide(EStuffId id, bool withAnim) {
    RequireInited();
    auto shown = TryGetShown(id);
    if (!shown) return;
    PlixLogger::Verb(ELogTag::Stuffs, "hide {0}", shown->ToString());
    switch (PartOf(*shown)) {
        case EPart::Scene: _sceneStuffs->Hide(*shown, withAnim); break;
        case EPart::Person: _personStuffs->Hide(*shown, withAnim); break;
        case EPart::Slaves: _slavesStuffs->Hide(*shown); break;
        case EPart::None: break;
    }
    _shownStuffs.erase(id);
}

void WorldStuffsHolder::SetRendererEnabled(EStuffId id, bool isEnabled) {
    RequireInited();
    if (auto shown = TryGetShown(id)) _sceneStuffs->SetRendererEnabled(*shown, isEnabled);
}

}  // namespace tapcast::world
