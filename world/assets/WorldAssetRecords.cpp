/*
 * Holds the comparison rule and the animation naming shared by the asset records.
 */
#include "world/assets/WorldAssetRecords.h"

#include <stdexcept>

#include <fmt/format.h>

namespace tapcast::world {

namespace {

// Both relation enums are cast to these numbers, so their values have to stay in step with the
// cases. Current tier 2 against record tier 3 satisfies 1 and 2, but not 0 or 3.
bool Holds(int32_t relation, int32_t current, int32_t recordTier) {
    switch (relation) {
        case 0: return current == recordTier;
        case 1: return current < recordTier;
        case 2: return current <= recordTier;
        case 3: return current > recordTier;
        default: throw std::out_of_range(fmt::format("relation {} is out of range", relation));
    }
}

}  // namespace

// "hat" with "_appear" gives "SWITCH/hat_appear".
std::string SwitchAnimName(const std::string& shortName, std::string_view suffix) {
    std::string name = "SWITCH/";
    name += shortName;
    name += suffix;
    return name;
}

bool RelationHolds(ESceneOtherRelation relation, int32_t current, int32_t recordTier) {
    return Holds(static_cast<int32_t>(relation), current, recordTier);
}

bool RelationHolds(EStuffConditionRelation relation, int32_t current, int32_t recordTier) {
    return Holds(static_cast<int32_t>(relation), current, recordTier);
}

}  // namespace tapcast::world
