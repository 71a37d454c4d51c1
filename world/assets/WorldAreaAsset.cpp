/*
 * Looks up one area's records by linear search over its arrays. The finders hand out pointers into
 * those vectors, so the results hold only until the vectors are changed or destroyed, and a null
 * pointer means no match.
 */
#include "world/assets/WorldAreaAsset.h"

namespace tapcast::world {

namespace {

template <class Record>
bool Matches(const Record& r, const shell::WorldStuffDesc& desc) {
    return r.Id == desc.Id && r.Tier == desc.Tier && r.Variant == desc.Variant;
}

// Shared by scene, character and side-character items, whose records all have Id, Tier and
// Variant. Of duplicates the first wins.
template <class Record>
const Record* FindMatch(const std::vector<Record>& records, const shell::WorldStuffDesc& desc) {
    for (const Record& r : records)
        if (Matches(r, desc)) return &r;
    return nullptr;
}

}  // namespace

const WorldSceneStuffAsset* WorldAreaAsset::FindSceneStuff(const shell::WorldStuffDesc& desc) const {
    return FindMatch(_sceneStuffs, desc);
}

const WorldPersonStuffAsset* WorldAreaAsset::FindPersonStuff(const shell::WorldStuffDesc& desc) const {
    return FindMatch(_personStuffs, desc);
}

std::pair<const WorldSlaveAsset*, const WorldSlaveStuffAsset*> WorldAreaAsset::FindSlaveStuff(
    const shell::WorldStuffDesc& desc) const {
    // Order of the characters decides before order of the items: a match late in the first
    // character's list beats one at the head of the second's.
    for (const WorldSlaveAsset& slave : _slaves)
        if (const WorldSlaveStuffAsset* stuff = FindMatch(slave.Stuffs, desc)) return {&slave, stuff};
    return {nullptr, nullptr};
}

const WorldSceneOtherAsset* WorldAreaAsset::FindOther(shell::EWorldSceneOtherId id, int index) const {
    for (const WorldSceneOtherAsset& other : _sceneOthers)
        if (other.Id == id && other.Index == index) return &other;
    return nullptr;
}

std::vector<const WorldStuffCondition*> WorldAreaAsset::EnumerateConditionsForDepended(
    const shell::WorldStuffDesc& desc) const {
    // The predicates are not evaluated here; the caller gets every candidate in record order, or
    // an empty list.
    std::vector<const WorldStuffCondition*> found;
    for (const WorldStuffCondition& c : _conditions)
        if (c.DependedId == desc.Id && c.DependedTier == desc.Tier) found.push_back(&c);
    return found;
}

}  // namespace tapcast::world
