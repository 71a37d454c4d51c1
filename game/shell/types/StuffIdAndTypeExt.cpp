/*
 * Maps equipment items to groups and products to offers by arithmetic on enum values instead of
 * listing each member. The group functions share one table of id ranges indexed by type, and the
 * product functions test ranges of EDonateId. Both depend on related members staying contiguous
 * and in order, so adding or renumbering a member means checking the ranges here.
 */
#include "game/shell/types/StuffIdAndTypeExt.h"

#include <array>

#include "game/shell/types/ArgumentOutOfRange.h"

namespace tapcast::shell {

namespace {

struct GroupRow {
    EStuffId first;
    EStuffId last;
    std::string_view screen;
};

// Rows stand in EStuffType order, since the type is used directly as the index, and their ranges
// follow one another without gaps from 0 to 16.
constexpr std::array<GroupRow, StuffIdAndTypeExt::TypesCount> GROUPS = {{
    {EStuffId::House, EStuffId::Statue, "UiStuffsPropertiesScreen"},
    {EStuffId::Cam, EStuffId::Light, "UiStuffsEquipmentsScreen"},
    {EStuffId::Clothes, EStuffId::Watch, "UiStuffsStyleScreen"},
    {EStuffId::Skill0, EStuffId::Skill4, "UiStuffsSkillsScreen"},
}};

int Num(auto e) { return static_cast<int>(e); }

const GroupRow& RowOfType(EStuffType type) {
    const int t = Num(type);
    if (t < 0 || t >= StuffIdAndTypeExt::TypesCount) ThrowArgumentOutOfRange("type", t);
    return GROUPS[static_cast<std::size_t>(t)];
}

EStuffType TypeOfId(EStuffId id) {
    const int i = Num(id);
    if (i < 0 || i >= StuffIdAndTypeExt::IdsCount) ThrowArgumentOutOfRange("stuff", i);
    // Testing only the upper ends works because the rows ascend: Mic (7) passes Statue (4) and
    // stops at Light (8), giving Equipment.
    for (std::size_t t = 0; t < GROUPS.size(); ++t)
        if (i <= Num(GROUPS[t].last)) return static_cast<EStuffType>(t);
    ThrowArgumentOutOfRange("stuff", i);  // unreachable: the groups cover every id
}

bool InRange(EDonateId id, EDonateId first, EDonateId last) {
    return Num(id) >= Num(first) && Num(id) <= Num(last);
}

}  // namespace

int StuffIdAndTypeExt::CountInType(EStuffType type) {
    const GroupRow& row = RowOfType(type);
    // Both ends belong to the group: Cam (5) to Light (8) makes 4 items.
    return Num(row.last) - Num(row.first) + 1;
}

std::pair<EStuffId, EStuffId> StuffIdAndTypeExt::GetRange(EStuffType type) {
    const GroupRow& row = RowOfType(type);
    return {row.first, row.last};
}

EStuffId StuffIdAndTypeExt::Get(EStuffType type, int indexInType) {
    return static_cast<EStuffId>(Num(RowOfType(type).first) + indexInType);
}

EStuffType StuffIdAndTypeExt::ToType(EStuffId id) { return TypeOfId(id); }

// The inverse of Get: Skill2 is 14 and its group starts at 12, so its index is 2.
int StuffIdAndTypeExt::ToIndexInType(EStuffId id) { return Num(id) - Num(RowOfType(TypeOfId(id)).first); }

std::string_view StuffIdAndTypeExt::GetScreenTypeName(EStuffId id) { return RowOfType(TypeOfId(id)).screen; }

std::optional<EOfferId> StuffIdAndTypeExt::ToOfferId(EDonateId donateId) {
    if (InRange(donateId, EDonateId::Money1A, EDonateId::Money8C)) return EOfferId::DonateMoney;
    if (donateId == EDonateId::StarterPack) return EOfferId::DonateStarterPack;
    if (donateId == EDonateId::Welcome) return EOfferId::DonateWelcome;
    if (InRange(donateId, EDonateId::Special1, EDonateId::Special9b)) return EOfferId::DonateSpecial;
    if (InRange(donateId, EDonateId::Triple1_A, EDonateId::Triple4_All)) return EOfferId::DonateTriple;
    // The gold packs, the piggy, the no-ads products and the ticket packs end here.
    return std::nullopt;
}

std::optional<EDonateId> StuffIdAndTypeExt::ToTripleMainDonateId(EDonateId donateId) {
    if (!InRange(donateId, EDonateId::Triple1_A, EDonateId::Triple4_All)) return std::nullopt;
    // Each track is A, B, C, All in a row of four.
    const int offset = Num(donateId) - Num(EDonateId::Triple1_A);
    // The whole-track product is the last of its four and gets no result.
    if (offset % 4 == 3) return std::nullopt;
    // Integer division finds the start of the track: Triple2_B has offset 5, and 5 / 4 * 4 + 3 is
    // 7, which leads to Triple2_All (75).
    return static_cast<EDonateId>(Num(EDonateId::Triple1_A) + offset / 4 * 4 + 3);
}

}  // namespace tapcast::shell
