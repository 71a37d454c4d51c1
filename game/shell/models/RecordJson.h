#pragma once
// JSON form of the saved records: one member per field, named as the field. Reading leaves
// every field that the JSON lacks (or holds as null) at the value it already has, so a record
// read into a fresh object keeps its defaults for fields that an older build did not write.
//
//   struct ModelUpgrade { EUpgradeId Id{}; int32_t Lvl = 0; };
//   TAPCAST_RECORD_JSON(ModelUpgrade, Id, Lvl)
//
// declares to_json / from_json (found by argument-dependent lookup, so nlohmann and the
// binary serializer use them) and TapcastRecordFields, the list of (name, member) pairs.
// Stand at namespace scope, in the record's namespace. Enum fields are stored as their
// integer; optional fields as null when empty; time points as their tick count.
//
// A stored enum is read only when it is a member of its enum: any other value (a number no
// member has, a fraction, text) is logged under Saves and the field keeps the value it had
// (its default, in a fresh record). In a map or set keyed by an enum, or a list of enums, the
// entry of an unknown value is left out. Every enum field of a record must be a reflected
// enum (PLIX_ENUM) for that check; a plain enum does not compile.

#include <chrono>
#include <concepts>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"
#include "framework/values/SafeEnum.h"
#include "game/shell/models/RecordPack.h"

namespace tapcast::shell::record_json {

// The records' to_json / from_json are templates over this one type, so that a unit which
// includes a record without reading or writing it does not build its JSON code.
template <class J>
concept Json = std::same_as<J, nlohmann::json>;

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
};

template <class T>
void Write(nlohmann::json& out, const T& value) {
    out = value;
}

template <class Clock, class Duration>
void Write(nlohmann::json& out, const std::chrono::time_point<Clock, Duration>& value) {
    out = static_cast<std::int64_t>(value.time_since_epoch().count());
}

template <class T>
void Write(nlohmann::json& out, const std::optional<T>& value) {
    if (value)
        Write(out, *value);
    else
        out = nullptr;
}

template <class T>
void Write(nlohmann::json& out, const std::vector<std::optional<T>>& values) {
    out = nlohmann::json::array();
    for (const auto& v : values) Write(out.emplace_back(), v);
}

// Logs a stored enum value that is no member; `kept` says what the field holds instead.
void LogUnknownEnum(std::string_view typeName, const nlohmann::json& stored, std::string_view kept);

// The member a stored value names, or nothing when it names none.
template <plix::ReflectedEnum E>
std::optional<E> StoredMember(const nlohmann::json& in) {
    using U = std::underlying_type_t<E>;
    std::int64_t number = 0;
    if (in.is_number_integer() && !in.is_number_unsigned()) {
        number = in.get<std::int64_t>();
    } else if (in.is_number_unsigned()) {
        const auto u = in.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        number = static_cast<std::int64_t>(u);
    } else if (in.is_number_float()) {
        const double d = in.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.0e15) return std::nullopt;
        number = static_cast<std::int64_t>(d);
    } else {
        return std::nullopt;
    }
    if (number < static_cast<std::int64_t>(std::numeric_limits<U>::min())) return std::nullopt;
    if (number > 0 && static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(std::numeric_limits<U>::max()))
        return std::nullopt;
    const E value = static_cast<E>(static_cast<U>(number));
    if (!plix::EnumIsDefined(value)) return std::nullopt;
    return value;
}

// Enums read as stored, member or not, because the code that reads their records checks
// them itself (the older save layout, whose conversion skips ids out of range).
template <class E>
inline constexpr bool kReadAsStored = false;

// Shipped data is refused when it names what does not exist, never repaired: a reader of it
// holds this scope, within which every enum is read as stored and left to that reader's
// own checks.
class EnumsAsStoredScope {
public:
    EnumsAsStoredScope() : previous_(active) { active = true; }
    ~EnumsAsStoredScope() { active = previous_; }
    EnumsAsStoredScope(const EnumsAsStoredScope&) = delete;
    EnumsAsStoredScope& operator=(const EnumsAsStoredScope&) = delete;

    static inline thread_local bool active = false;

private:
    bool previous_;
};

template <class T>
void Read(const nlohmann::json& in, T& value);

template <class E>
    requires std::is_enum_v<E>
void Read(const nlohmann::json& in, E& value) {
    if (kReadAsStored<E> || EnumsAsStoredScope::active) {
        in.get_to(value);
        return;
    }
    static_assert(plix::ReflectedEnum<E>, "a stored enum must be declared with PLIX_ENUM so its values can be checked");
    if (const std::optional<E> member = StoredMember<E>(in)) {
        value = *member;
        return;
    }
    LogUnknownEnum(plix::EnumTypeName<E>(), in, "the field keeps " + plix::EnumToString(value));
}

// A stored array of enums (a vector or a set): the members are kept, the rest logged and
// left out.
template <plix::ReflectedEnum E, class Container>
void ReadEnumItems(const nlohmann::json& in, Container& values) {
    if (EnumsAsStoredScope::active) {
        in.get_to(values);
        return;
    }
    if (!in.is_array()) throw nlohmann::json::type_error::create(302, "type must be array, but is " + std::string(in.type_name()), &in);
    values.clear();
    for (const auto& item : in) {
        if (const std::optional<E> member = StoredMember<E>(item)) values.insert(values.end(), *member);
        else LogUnknownEnum(plix::EnumTypeName<E>(), item, "the entry is left out");
    }
}

template <plix::ReflectedEnum E, class A>
    requires(!kReadAsStored<E>)
void Read(const nlohmann::json& in, std::vector<E, A>& values) {
    ReadEnumItems<E>(in, values);
}

template <plix::ReflectedEnum E, class C, class A>
    requires(!kReadAsStored<E>)
void Read(const nlohmann::json& in, std::set<E, C, A>& values) {
    ReadEnumItems<E>(in, values);
}

// The stored form of a map with enum keys: an array of [key, value] pairs. Each pair whose
// key is a member is handed to put(key, value) in stored order; the others are logged.
template <plix::ReflectedEnum E, class V, class Put>
void ReadEnumKeyedPairs(const nlohmann::json& in, Put&& put) {
    if (!in.is_array()) throw nlohmann::json::type_error::create(302, "type must be array, but is " + std::string(in.type_name()), &in);
    for (const auto& pair : in) {
        if (!pair.is_array() || pair.size() != 2)
            throw nlohmann::json::type_error::create(302, "a map entry must be a [key, value] pair", &pair);
        const std::optional<E> key = StoredMember<E>(pair[0]);
        if (!key) {
            LogUnknownEnum(plix::EnumTypeName<E>(), pair[0], "its entry is left out");
            continue;
        }
        V item{};
        Read(pair[1], item);
        put(*key, std::move(item));
    }
}

template <plix::ReflectedEnum E, class V, class C, class A>
    requires(!kReadAsStored<E>)
void Read(const nlohmann::json& in, std::map<E, V, C, A>& values) {
    if (EnumsAsStoredScope::active) {
        in.get_to(values);
        return;
    }
    std::map<E, V, C, A> read;
    ReadEnumKeyedPairs<E, V>(in, [&](E key, V&& item) { read.insert_or_assign(key, std::move(item)); });
    values = std::move(read);
}

// A product kept by name keeps the name it was stored with, member or not (readers skip
// names that are not valid); one that is no member is logged.
template <class E>
void Read(const nlohmann::json& in, plix::SafeEnum<E>& value) {
    in.get_to(value);
    if (!value.IsValid()) LogUnknownEnum(plix::EnumTypeName<E>(), in, "kept as stored and not used");
}

template <class E, class A>
void Read(const nlohmann::json& in, std::vector<plix::SafeEnum<E>, A>& values) {
    if (!in.is_array()) throw nlohmann::json::type_error::create(302, "type must be array, but is " + std::string(in.type_name()), &in);
    values.clear();
    values.reserve(in.size());
    for (const auto& item : in) Read(item, values.emplace_back());
}

// Reads a present, non-null value over `value`.
template <class T>
void Read(const nlohmann::json& in, T& value) {
    in.get_to(value);
}

template <class Clock, class Duration>
void Read(const nlohmann::json& in, std::chrono::time_point<Clock, Duration>& value) {
    value = std::chrono::time_point<Clock, Duration>(Duration(in.get<std::int64_t>()));
}

template <class T>
void Read(const nlohmann::json& in, std::optional<T>& value) {
    if (in.is_null()) {
        value.reset();
        return;
    }
    T item{};
    Read(in, item);
    value = std::move(item);
}

template <class T>
void Read(const nlohmann::json& in, std::vector<std::optional<T>>& values) {
    if (!in.is_array()) throw nlohmann::json::type_error::create(302, "type must be array, but is " + std::string(in.type_name()), &in);
    values.clear();
    values.reserve(in.size());
    for (const auto& item : in) Read(item, values.emplace_back());
}

template <class T>
void ReadField(const nlohmann::json& in, const char* name, T& value) {
    const auto it = in.find(name);
    if (it == in.end()) return;
    if constexpr (requires { value.reset(); value.has_value(); }) {
        Read(*it, value);  // optional: null means empty
    } else {
        if (it->is_null()) return;
        Read(*it, value);
    }
}

template <class R, class Fields>
void WriteAll(nlohmann::json& out, const R& record, const Fields& fields) {
    out = nlohmann::json::object();
    std::apply([&](const auto&... f) { (Write(out[f.name], record.*(f.member)), ...); }, fields);
}

template <class R, class Fields>
void ReadAll(const nlohmann::json& in, R& record, const Fields& fields) {
    if (!in.is_object())
        throw nlohmann::json::type_error::create(302, "type must be object, but is " + std::string(in.type_name()), &in);
    std::apply([&](const auto&... f) { (ReadField(in, f.name, record.*(f.member)), ...); }, fields);
}

}  // namespace tapcast::shell::record_json

namespace tapcast::shell::record_pack {

inline bool EnumsReadAsStored() { return record_json::EnumsAsStoredScope::active; }

template <class E>
constexpr bool ReadAsStored() {
    return record_json::kReadAsStored<E>;
}

template <class T>
void PackThroughTree(MsgPackWriter& w, const T& value) {
    nlohmann::json tree;
    record_json::Write(tree, value);
    w.Tree(tree);
}

template <class T>
bool UnpackThroughTree(MsgPackReader& r, T& value) {
    nlohmann::json tree;
    if (!r.ReadTree(tree)) return false;
    record_json::Read(tree, value);
    return true;
}

}  // namespace tapcast::shell::record_pack

#define TAPCAST_DETAIL_RECORD_PACK(T)                                                             \
    template <::tapcast::shell::record_pack::Writer W>                                            \
    void TapcastPack(W& w, const T& record) {                                                     \
        ::tapcast::shell::record_pack::PackRecord(w, record);                                     \
    }                                                                                             \
    template <::tapcast::shell::record_pack::Reader R>                                            \
    bool TapcastUnpack(R& r, T& record) {                                                         \
        return ::tapcast::shell::record_pack::UnpackRecord(r, record);                            \
    }

#define TAPCAST_DETAIL_RECORD_FIELD(T, m) \
    ::tapcast::shell::record_json::Field<T, decltype(T::m)> { #m, &T::m }

#define TAPCAST_RECORD_JSON(T, ...)                                                               \
    [[maybe_unused]] inline auto TapcastRecordFields(const T*) {                                  \
        return std::make_tuple(PLIX_DETAIL_FOR_EACH(TAPCAST_DETAIL_RECORD_FIELD, T, __VA_ARGS__)); \
    }                                                                                             \
    template <::tapcast::shell::record_json::Json J>                                              \
    void to_json(J& out, const T& record) {                                                       \
        ::tapcast::shell::record_json::WriteAll(out, record, TapcastRecordFields(&record));       \
    }                                                                                             \
    template <::tapcast::shell::record_json::Json J>                                              \
    void from_json(const J& in, T& record) {                                                      \
        ::tapcast::shell::record_json::ReadAll(in, record, TapcastRecordFields(&record));         \
    }                                                                                             \
    TAPCAST_DETAIL_RECORD_PACK(T)

// A record without stored fields.
#define TAPCAST_RECORD_JSON_EMPTY(T)                                                              \
    [[maybe_unused]] inline std::tuple<> TapcastRecordFields(const T*) { return {}; }             \
    template <::tapcast::shell::record_json::Json J>                                              \
    void to_json(J& out, const T& record) {                                                       \
        ::tapcast::shell::record_json::WriteAll(out, record, TapcastRecordFields(&record));       \
    }                                                                                             \
    template <::tapcast::shell::record_json::Json J>                                              \
    void from_json(const J& in, T& record) {                                                      \
        ::tapcast::shell::record_json::ReadAll(in, record, TapcastRecordFields(&record));         \
    }                                                                                             \
    TAPCAST_DETAIL_RECORD_PACK(T)
