/*
 * Turns rewards into JSON and MessagePack and back, choosing the concrete class through one table
 * of kinds. Writing finds the row by the reward's Type and adds the row's name under the kind key;
 * reading finds the row by that name and lets it build the object. Combined rewards go through the
 * same entry points for each nested reward, so lists may nest. JSON reading reports bad input by
 * throwing, while MessagePack reading returns false or null for a form it does not take and throws
 * only when a decoded field fails its check.
 */
#include "game/shell/models/RewardJson.h"

#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#include "game/shell/models/RewardHolder.h"
#include "game/shell/models/RewardKinds.h"

namespace tapcast::shell {

namespace {

using Json = nlohmann::json;

// One stored kind: its type and saved name, with plain function pointers that hide the concrete
// class. The write and pack functions cast without checking, so isExactly must have accepted the
// reward first.
struct KindRow {
    ERewardType type;
    std::string_view name;
    bool (*isExactly)(const RewardBase&);
    void (*write)(Json&, const RewardBase&);
    std::unique_ptr<RewardBase> (*read)(const Json&);
    // Straight as MessagePack, with "kind" among the fields in key order; read gives nothing
    // when the reader is not sure (see RecordPack.h).
    void (*pack)(platform::MsgPackWriter&, const RewardBase&, std::string_view name);
    std::unique_ptr<RewardBase> (*unpack)(platform::MsgPackReader&);
};

// What a save says is checked before anything acts on it: the kind it mirrors, the ids it
// names and the counts it adds. A reward that fails is refused like an unknown kind.
[[noreturn]] void ThrowBadField(const RewardBase& r, std::string_view field, std::string_view why) {
    // The prefix is the kind's saved name, so a RewardStuff with Count -1 reports
    // "RewardStuff.Count -1 must not be negative".
    throw std::runtime_error(fmt::format("{}.{} {}", RewardKindName(r.Type()), field, why));
}

// The message shows the raw number because an undefined value has no name to print.
template <class E>
void RequireDefined(const RewardBase& r, std::string_view field, E value) {
    if (!plix::EnumIsDefined(value))
        ThrowBadField(r, field, fmt::format("{} names no {}", static_cast<int>(value), plix::EnumTypeName<E>()));
}

// Zero passes; only values below it are refused.
void RequireNotNegative(const RewardBase& r, std::string_view field, std::int32_t value) {
    if (value < 0) ThrowBadField(r, field, fmt::format("{} must not be negative", value));
}

// Runs after a reward's fields are read, in both formats, and throws on the first bad one. Which
// checks apply is settled at compile time: a kind without a _type field, such as
// RewardCombinedFixed, skips the first check. A new kind that stores an id or a count gets no
// check until it is listed here.
template <class T>
void CheckStored(const T& r) {
    if constexpr (requires { r._type; }) {
        // The kind name chose the class, so a _type that disagrees would leave an object whose
        // field contradicts its Type().
        if (r._type != T::KIND)
            ThrowBadField(r, "_type", fmt::format("{} does not match the kind {}", static_cast<int>(r._type),
                                                  static_cast<int>(T::KIND)));
    }
    if constexpr (std::is_same_v<T, RewardSupplyFixed> || std::is_same_v<T, RewardSupplyShop> ||
                  std::is_same_v<T, RewardStuff>) {
        RequireDefined(r, "Id", r.Id);
        RequireNotNegative(r, "Count", r.Count);
    }
    if constexpr (std::is_same_v<T, RewardAdSkipTicketFixed>) RequireNotNegative(r, "TicketCount", r.TicketCount);
}

// Declared ahead because Row calls these, while their definitions pack nested rewards through the
// table that Row fills.
void PackCombined(platform::MsgPackWriter& w, const RewardCombined& reward, std::string_view kindName);
void PackCombined(platform::MsgPackWriter& w, const RewardCombinedFixed& reward, std::string_view kindName);
bool UnpackCombined(platform::MsgPackReader& r, RewardCombined& reward);
bool UnpackCombined(platform::MsgPackReader& r, RewardCombinedFixed& reward);

// Builds a default reward first, so a field that from_json leaves alone keeps its default.
template <class T>
std::unique_ptr<RewardBase> ReadKind(const Json& in) {
    auto r = std::make_unique<T>();
    from_json(in, *r);
    CheckStored(*r);
    return r;
}

// Builds the row of one kind. The lambdas capture nothing, which is what lets them become the
// function pointers of KindRow.
template <class T>
KindRow Row(std::string_view name) {
    // The values follow the member order of KindRow, so moving a member there means moving it
    // here.
    return {
        T::KIND,
        name,
        [](const RewardBase& r) { return typeid(r) == typeid(T); },
        [](Json& out, const RewardBase& r) { to_json(out, static_cast<const T&>(r)); },
        &ReadKind<T>,
        [](platform::MsgPackWriter& w, const RewardBase& r, std::string_view kindName) {
            // Kinds that record_pack can describe are packed from that description; the rest need
            // a PackCombined overload, and without one the row does not compile.
            if constexpr (record_pack::Record<T>)
                record_pack::PackRecord(w, static_cast<const T&>(r), REWARD_KIND_KEY, kindName);
            else
                PackCombined(w, static_cast<const T&>(r), kindName);
        },
        [](platform::MsgPackReader& rd) -> std::unique_ptr<RewardBase> {
            // Null means the bytes were not accepted and the caller gives up on this form; a value
            // that was read but breaks a rule throws from CheckStored instead.
            if constexpr (record_pack::Record<T>) {
                auto r = std::make_unique<T>();
                if (!record_pack::UnpackRecord(rd, *r)) return nullptr;
                CheckStored(*r);
                return r;
            } else {
                auto r = std::make_unique<T>();
                if (!UnpackCombined(rd, *r)) return nullptr;
                CheckStored(*r);
                return r;
            }
        },
    };
}

// Built on the first call and then shared. The names are what saves hold, so renaming one makes
// rewards saved under the old name unreadable. The array size must grow with each added row.
const std::array<KindRow, 23>& Kinds() {
    static const std::array<KindRow, 23> kinds = {
        Row<RewardCombined>("RewardCombined"),
        Row<RewardMoneyFixed>("RewardMoneyFixed"),
        Row<RewardMoneyGift>("RewardMoneyGift"),
        Row<RewardMoneyAd>("RewardMoneyAd"),
        Row<RewardMoneyAreaProgress>("RewardMoneyAreaProgress"),
        Row<RewardGoldFixed>("RewardGoldFixed"),
        Row<RewardGoldAd>("RewardGoldAd"),
        Row<RewardGoldDonateShop>("RewardGoldDonateShop"),
        Row<RewardGoldPiggy>("RewardGoldPiggy"),
        Row<RewardGoldGift>("RewardGoldGift"),
        Row<RewardSupplyFixed>("RewardSupplyFixed"),
        Row<RewardSupplyAd>("RewardSupplyAd"),
        Row<RewardAdBoostFixed>("RewardAdBoostFixed"),
        Row<RewardFireboostFixed>("RewardFireboostFixed"),
        Row<RewardFireboostAd>("RewardFireboostAd"),
        Row<RewardSubsFixed>("RewardSubsFixed"),
        Row<RewardSubsOffline>("RewardSubsOffline"),
        Row<RewardCombinedFixed>("RewardCombinedFixed"),
        Row<RewardSupplyShop>("RewardSupplyShop"),
        Row<RewardStuff>("RewardStuff"),
        Row<RewardAdSkipTicketFixed>("RewardAdSkipTicketFixed"),
        Row<RewardNoAds>("RewardNoAds"),
        Row<RewardNoAdsFull>("RewardNoAdsFull"),
    };
    return kinds;
}

// A linear scan that gives null for a type without a row; callers turn that into an error or an
// empty name.
const KindRow* FindByType(ERewardType type) {
    for (const KindRow& row : Kinds())
        if (row.type == type) return &row;
    return nullptr;
}

void RequireObject(const Json& in, std::string_view what) {
    if (!in.is_object())
        throw std::runtime_error(fmt::format("{} must be an object, but is {}", what, in.type_name()));
}

// Keeps an empty slot as an explicit null, so the positions in a nested list survive a save.
void WriteNullable(Json& out, const RewardBase* reward) {
    if (reward == nullptr)
        out = nullptr;
    else
        WriteReward(out, *reward);
}

// Absent and null both mean no list and give null; an empty array is a list and gives a pointer to
// it. Another type throws. The pointer refers into the given JSON and lives no longer than it
// does.
const Json* FindArray(const Json& in, const char* key) {
    const auto it = in.find(key);
    if (it == in.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw std::runtime_error(fmt::format("{} must be an array, but is {}", key, it->type_name()));
    return &*it;
}

void PackNullable(platform::MsgPackWriter& w, const RewardBase* reward) {
    if (reward == nullptr) {
        w.Nil();
        return;
    }
    const KindRow* row = FindByType(reward->Type());
    // The exact class matters, not just the type: a class that reports a listed Type without being
    // that row's class would make the row's static_cast invalid.
    if (row == nullptr || !row->isExactly(*reward))
        throw std::logic_error(fmt::format("reward class {} is not in the table of stored kinds", typeid(*reward).name()));
    row->pack(w, *reward, row->name);
}

// The two combined kinds as their to_json below writes them, keys in the tree's order
// ("_configs" < "_nesteds" < "_type" < "kind"); a save test holds the two forms to the same bytes.
void PackCombined(platform::MsgPackWriter& w, const RewardCombined& reward, std::string_view kindName) {
    // Nested rewards are written only when no asset list exists, since otherwise they can be
    // resolved again from the assets.
    const bool nesteds = !reward._configs && reward._nesteds;
    // The header states the entry count before the entries, so it must match what follows:
    // _configs, _type and kind make 3, and _nesteds makes 4. _configs counts even when it is nil.
    w.MapHeader(nesteds ? 4 : 3);
    w.Str("_configs");
    if (reward._configs) {
        w.ArrayHeader(reward._configs->size());
        for (const ConfigRewardRef& ref : *reward._configs) {
            if (ref.IsMissing())
                w.Nil();
            else
                w.Str(ref.Id());
        }
    } else {
        w.Nil();
    }
    if (nesteds) {
        w.Str("_nesteds");
        w.ArrayHeader(reward._nesteds->size());
        for (const auto& nested : *reward._nesteds) PackNullable(w, nested.get());
    }
    w.Str("_type");
    record_pack::Pack(w, reward._type);
    w.Str(REWARD_KIND_KEY);
    w.Str(kindName);
}

void PackCombined(platform::MsgPackWriter& w, const RewardCombinedFixed& reward, std::string_view kindName) {
    // Just _nesteds and kind: this class has no _type field and no asset list.
    w.MapHeader(2);
    w.Str("_nesteds");
    w.ArrayHeader(reward.Nesteds().size());
    for (const auto& nested : reward.Nesteds()) PackNullable(w, nested ? &AsReward(*nested) : nullptr);
    w.Str(REWARD_KIND_KEY);
    w.Str(kindName);
}

// Nested rewards as from_json below reads them: a list of rewards or nulls.
bool UnpackNesteds(platform::MsgPackReader& r, std::vector<std::shared_ptr<RewardBase>>& out) {
    std::size_t n = 0;
    if (!r.EnterArray(n)) return false;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A nil element leaves the holder empty, and releasing it adds a null pointer, so the slot
        // is kept rather than dropped.
        RewardHolder nested;
        if (!UnpackReward(r, nested)) return false;
        out.push_back(nested.Release());
    }
    r.Leave();
    return true;
}

// Keys may come in any order, so both lists are gathered in locals and the choice between them
// waits until the map is read. On false the reward may already have a new _type, so the caller
// must discard it, as the table's unpack does.
bool UnpackCombined(platform::MsgPackReader& r, RewardCombined& reward) {
    std::size_t n = 0;
    if (!r.EnterMap(n)) return false;
    bool seenType = false;
    bool seenConfigs = false;
    bool seenNesteds = false;
    std::optional<std::vector<ConfigRewardRef>> configs;
    std::optional<std::vector<std::shared_ptr<RewardBase>>> nesteds;
    for (std::size_t i = 0; i < n; ++i) {
        std::string_view key;
        if (!r.ReadStr(key)) return false;
        // Points at the flag of the key just read, and later tells which field to decode. Other
        // keys, including the kind that UnpackReward has already used, give null and are skipped.
        bool* seen = key == "_type" ? &seenType : key == "_configs" ? &seenConfigs : key == "_nesteds" ? &seenNesteds : nullptr;
        if (seen == nullptr) {
            if (!r.Skip()) return false;
            continue;
        }
        if (*seen) return false;  // a repeated name: the tree keeps the last
        *seen = true;
        // A nil value leaves the field at its default, yet the key already counts as seen, so a
        // second one is still refused.
        if (r.TakeNil()) continue;
        if (seen == &seenType) {
            if (!record_pack::Unpack(r, reward._type)) return false;
        } else if (seen == &seenConfigs) {
            std::size_t count = 0;
            if (!r.EnterArray(count)) return false;
            configs.emplace().reserve(count);
            for (std::size_t k = 0; k < count; ++k) {
                ConfigRewardRef& ref = configs->emplace_back();
                std::string_view id;
                // A nil entry takes no string and still adds a reference, so later entries keep
                // their index.
                if (!r.TakeNil() && !r.ReadStr(id)) return false;
                ref.AssetId.assign(id);
            }
            r.Leave();
        } else if (!UnpackNesteds(r, nesteds.emplace())) {
            return false;
        }
    }
    r.Leave();
    reward._configs = std::move(configs);
    reward._nesteds.reset();
    // An asset list wins even when it is empty; the nested rewards read beside it are then
    // dropped.
    if (!reward._configs) reward._nesteds = std::move(nesteds);  // else resolved from the assets
    return true;
}

// Reads the nested rewards as general ones first and narrows them to fixed ones afterwards,
// because the table knows only RewardBase.
bool UnpackCombined(platform::MsgPackReader& r, RewardCombinedFixed& reward) {
    std::size_t n = 0;
    if (!r.EnterMap(n)) return false;
    bool seenNesteds = false;
    std::vector<std::shared_ptr<RewardBase>> nesteds;
    for (std::size_t i = 0; i < n; ++i) {
        std::string_view key;
        if (!r.ReadStr(key)) return false;
        if (key != "_nesteds") {
            if (!r.Skip()) return false;
            continue;
        }
        if (seenNesteds) return false;
        seenNesteds = true;
        if (!r.TakeNil() && !UnpackNesteds(r, nesteds)) return false;
    }
    r.Leave();
    std::vector<std::shared_ptr<IRewardFixed>> fixed;
    fixed.reserve(nesteds.size());
    for (auto& nested : nesteds) {
        auto asFixed = std::dynamic_pointer_cast<IRewardFixed>(nested);
        // The cast gives null both for an empty slot and for a reward that is not fixed, so the
        // source pointer tells them apart: a null slot stays, while a nested RewardCombined is
        // refused.
        if (nested && !asFixed) return false;  // refused by the tree's reading
        fixed.push_back(std::move(asFixed));
    }
    // The list can only be set by the constructor, so the whole object is replaced.
    reward = RewardCombinedFixed(std::move(fixed));
    return true;
}

}  // namespace

// Gives an empty view for a type without a row. Otherwise the name refers to the static table and
// stays valid.
std::string_view RewardKindName(ERewardType type) {
    const KindRow* row = FindByType(type);
    return row != nullptr ? row->name : std::string_view{};
}

void WriteReward(Json& out, const RewardBase& reward) {
    const KindRow* row = FindByType(reward.Type());
    if (row == nullptr || !row->isExactly(reward))
        throw std::logic_error(fmt::format("reward class {} is not in the table of stored kinds", typeid(reward).name()));
    row->write(out, reward);
    // Added after the row's write, because the to_json functions below start by replacing the
    // output with a new object and would erase a kind set earlier.
    out[std::string(REWARD_KIND_KEY)] = row->name;
}

// Null is a valid empty reward and gives null. All other failures throw: a value that is not an
// object, a kind that is absent or not a string, an unknown name, or a field refused by the row's
// read.
std::unique_ptr<RewardBase> ReadReward(const Json& in) {
    if (in.is_null()) return nullptr;
    RequireObject(in, "a reward");
    const auto kind = in.find(REWARD_KIND_KEY);
    if (kind == in.end() || !kind->is_string()) throw std::runtime_error("a reward without its kind");
    const auto& name = kind->get_ref<const std::string&>();
    for (const KindRow& row : Kinds())
        if (row.name == name) return row.read(in);
    throw std::runtime_error(fmt::format("unknown reward kind \"{}\"", name));
}

// Goes through the same function as nested rewards, so an empty holder is written as nil at the
// top level too.
void PackReward(platform::MsgPackWriter& w, const RewardHolder& holder) {
    PackNullable(w, holder.get());
}

// Reads the map twice: the first pass finds the kind and skips the other values, the second
// decodes the fields with that kind's row. The holder changes only on success, nil included. After
// false the reader is left wherever it stopped, so a caller that wants to try again must seek back
// itself.
bool UnpackReward(platform::MsgPackReader& r, RewardHolder& holder) {
    if (r.TakeNil()) {
        holder.Reset();
        return true;
    }
    // The kind comes last in key order: find it, then read the fields from the start.
    const std::size_t start = r.Pos();
    std::size_t n = 0;
    if (!r.EnterMap(n)) return false;
    std::string_view kind;
    bool found = false;
    for (std::size_t i = 0; i < n; ++i) {
        std::string_view key;
        if (!r.ReadStr(key)) return false;
        if (key == REWARD_KIND_KEY) {
            // A second kind key is refused, since it would be unclear which class to build.
            if (found || !r.ReadStr(kind)) return false;
            found = true;
        } else if (!r.Skip()) {
            return false;
        }
    }
    r.Leave();
    if (!found) return false;
    for (const KindRow& row : Kinds()) {
        if (row.name != kind) continue;
        // Goes back to the map header, not to the first key, because the row's unpack enters the
        // map itself.
        r.Seek(start);
        auto reward = row.unpack(r);
        if (!reward) return false;
        holder.Reset(std::move(reward));
        return true;
    }
    return false;
}

// Writes _configs in every case, as null without an asset list. With neither list the result holds
// just _type and a null _configs, and reads back with both lists absent.
void to_json(Json& out, const RewardCombined& reward) {
    out = Json::object();
    out["_type"] = reward._type;
    if (reward._configs) {
        Json& configs = out["_configs"] = Json::array();
        for (const ConfigRewardRef& ref : *reward._configs) {
            if (ref.IsMissing())
                configs.emplace_back(nullptr);
            else
                configs.emplace_back(ref.Id());
        }
    } else {
        out["_configs"] = nullptr;
        if (reward._nesteds) {
            Json& nesteds = out["_nesteds"] = Json::array();
            // The new element starts as null and is filled in place before the next one is added,
            // as growing the array may move its elements.
            for (const auto& nested : *reward._nesteds) WriteNullable(nesteds.emplace_back(), nested.get());
        }
    }
}

// Both lists are cleared before reading, so nothing from an earlier use of the object remains. An
// absent or null _type keeps the current value.
void from_json(const Json& in, RewardCombined& reward) {
    RequireObject(in, "RewardCombined");
    if (const auto it = in.find("_type"); it != in.end() && !it->is_null()) record_json::Read(*it, reward._type);
    reward._configs.reset();
    reward._nesteds.reset();
    if (const Json* configs = FindArray(in, "_configs")) {
        reward._configs.emplace();
        for (const Json& item : *configs) {
            ConfigRewardRef& ref = reward._configs->emplace_back();
            if (!item.is_null()) ref.AssetId = item.get<std::string>();
        }
        return;  // the nested rewards are resolved from the assets
    }
    if (const Json* nesteds = FindArray(in, "_nesteds")) {
        reward._nesteds.emplace();
        for (const Json& item : *nesteds) reward._nesteds->push_back(ReadReward(item));
    }
}

void to_json(Json& out, const RewardCombinedFixed& reward) {
    out = Json::object();
    Json& nesteds = out["_nesteds"] = Json::array();
    for (const auto& nested : reward.Nesteds()) WriteNullable(nesteds.emplace_back(), nested ? &AsReward(*nested) : nullptr);
}

// An absent or null list gives an empty reward. The fixed list is built completely before the
// assignment, so a throw midway leaves the target unchanged.
void from_json(const Json& in, RewardCombinedFixed& reward) {
    RequireObject(in, "RewardCombinedFixed");
    std::vector<std::shared_ptr<IRewardFixed>> fixed;
    if (const Json* nesteds = FindArray(in, "_nesteds")) {
        for (const Json& item : *nesteds) {
            std::shared_ptr<RewardBase> nested = ReadReward(item);
            auto asFixed = std::dynamic_pointer_cast<IRewardFixed>(nested);
            if (nested && !asFixed)
                throw std::runtime_error(fmt::format("a fixed combined reward holds a {}, which is not fixed",
                                                     RewardKindName(nested->Type())));
            fixed.push_back(std::move(asFixed));
        }
    }
    reward = RewardCombinedFixed(std::move(fixed));
}

}  // namespace tapcast::shell
