#pragma once
// The saved records written and read straight as MessagePack, from the same field lists as
// their JSON form (RecordJson.h) and to the same bytes: a record is a map of every field by
// name in the tree's key order, enums their integers, optionals null when empty, maps with
// non-text keys arrays of [key, value] pairs. Reading keeps the JSON form's rules (a field
// missing or null keeps its value, an optional's null empties it, unknown names are passed
// over); whatever those rules would log or treat loosely (an enum that is no member, a
// number of another kind than the field's, a name twice) makes the reader give up, and the
// payload is then read through the tree.
//
// A value without a direct form here (a type with only to_json / from_json) goes through a
// small tree of its own.

#include <algorithm>
#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/values/PlixEnum.h"
#include "framework/values/SafeEnum.h"
#include "platform/serializer/MsgPack.h"

namespace tapcast::shell {

class RewardHolder;
template <plix::ReflectedEnum K, class V>
class InsertionOrderMap;

// RewardJson.cpp: a reward with its kind, like its JSON form.
void PackReward(platform::MsgPackWriter& w, const RewardHolder& holder);
bool UnpackReward(platform::MsgPackReader& r, RewardHolder& holder);

}  // namespace tapcast::shell

namespace tapcast::shell::record_pack {

using platform::MsgPackReader;
using platform::MsgPackWriter;

// Templates over these, like the JSON form, so a unit that never saves builds nothing.
template <class W>
concept Writer = std::same_as<W, MsgPackWriter>;
template <class R>
concept Reader = std::same_as<R, MsgPackReader>;

template <class T>
concept Record = requires { TapcastRecordFields(static_cast<const T*>(nullptr)); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class T, class C, class A>
struct IsSet<std::set<T, C, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsInsertionOrderMap : std::false_type {};
template <class K, class V>
struct IsInsertionOrderMap<InsertionOrderMap<K, V>> : std::true_type {};
template <class T>
struct IsSafeEnum : std::false_type {};
template <class E>
struct IsSafeEnum<plix::SafeEnum<E>> : std::true_type {};
template <class T>
struct IsTimePoint : std::false_type {};
template <class C, class D>
struct IsTimePoint<std::chrono::time_point<C, D>> : std::true_type {};

template <class R>
class Layout;

template <class T>
void Pack(MsgPackWriter& w, const T& value);
template <class T>
bool Unpack(MsgPackReader& r, T& value);

template <class R>
void PackRecord(MsgPackWriter& w, const R& record, std::string_view extraKey = {}, std::string_view extraText = {});
template <class R>
bool UnpackRecord(MsgPackReader& r, R& record);

// Defined in RecordJson.h: whether enums are read as stored just now.
inline bool EnumsReadAsStored();
// The tree fallbacks, in RecordJson.h (which knows the JSON form).
template <class T>
void PackThroughTree(MsgPackWriter& w, const T& value);
template <class T>
bool UnpackThroughTree(MsgPackReader& r, T& value);
template <class E>
constexpr bool ReadAsStored();

template <class T>
void Pack(MsgPackWriter& w, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        w.Int(static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            w.Int(value);
        else
            w.UInt(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        w.Float(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.Str(value);
    } else if constexpr (IsTimePoint<T>::value) {
        w.Int(static_cast<std::int64_t>(value.time_since_epoch().count()));
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Pack(w, *value);
        else
            w.Nil();
    } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
        w.ArrayHeader(value.size());
        for (const auto& item : value) Pack(w, static_cast<const typename T::value_type&>(item));
    } else if constexpr (IsMap<T>::value || IsInsertionOrderMap<T>::value) {
        w.ArrayHeader(value.size());
        for (const auto& [key, item] : value) {
            w.ArrayHeader(2);
            Pack(w, key);
            Pack(w, item);
        }
    } else if constexpr (IsSafeEnum<T>::value) {
        w.Str(value.BackingStr());
    } else if constexpr (std::is_same_v<T, RewardHolder>) {
        PackReward(w, value);
    } else if constexpr (Record<T>) {
        PackRecord(w, value);
    } else {
        PackThroughTree(w, value);
    }
}

// An integer within the range of T, converted as the tree converts it.
template <class T>
bool UnpackInteger(MsgPackReader& r, T& value) {
    MsgPackReader::Number n;
    if (!r.ReadNumber(n) || !n.IsInteger()) return false;
    value = n.As<T>();
    return true;
}

template <class E>
bool UnpackEnum(MsgPackReader& r, E& value) {
    using U = std::underlying_type_t<E>;
    MsgPackReader::Number n;
    if (!r.ReadNumber(n) || !n.IsInteger()) return false;
    if (ReadAsStored<E>()) {
        value = static_cast<E>(n.As<U>());
        return true;
    }
    // Only members: anything else is logged by the tree's reading.
    if (n.kind == MsgPackReader::Number::Kind::Unsigned
            ? n.u > static_cast<std::uint64_t>(std::numeric_limits<U>::max())
            : (n.i < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
               (n.i > 0 && static_cast<std::uint64_t>(n.i) > static_cast<std::uint64_t>(std::numeric_limits<U>::max()))))
        return false;
    const E member = static_cast<E>(n.As<U>());
    if (!plix::EnumIsDefined(member)) return false;
    value = member;
    return true;
}

template <class T>
bool Unpack(MsgPackReader& r, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return r.ReadBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        return UnpackEnum(r, value);
    } else if constexpr (std::is_integral_v<T>) {
        return UnpackInteger(r, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        MsgPackReader::Number n;
        if (!r.ReadNumber(n)) return false;
        value = n.As<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view text;
        if (!r.ReadStr(text)) return false;
        value.assign(text);
        return true;
    } else if constexpr (IsTimePoint<T>::value) {
        std::int64_t ticks = 0;
        if (!UnpackInteger(r, ticks)) return false;
        value = T(typename T::duration(ticks));
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (r.TakeNil()) {
            value.reset();
            return true;
        }
        return Unpack(r, value.emplace());
    } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
        using Item = typename T::value_type;
        std::size_t n = 0;
        if (!r.EnterArray(n)) return false;
        value.clear();
        if constexpr (IsVector<T>::value) value.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if constexpr (IsSet<T>::value || std::is_same_v<Item, bool>) {
                Item item{};
                if (!Unpack(r, item)) return false;
                value.insert(value.end(), std::move(item));
            } else {
                if (!Unpack(r, value.emplace_back())) return false;
            }
        }
        r.Leave();
        return true;
    } else if constexpr (IsMap<T>::value || IsInsertionOrderMap<T>::value) {
        using Key = std::remove_const_t<typename T::value_type::first_type>;
        using Item = typename T::value_type::second_type;
        std::size_t n = 0;
        if (!r.EnterArray(n)) return false;
        value.clear();
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t two = 0;
            if (!r.EnterArray(two) || two != 2) return false;
            Key key{};
            if (!Unpack(r, key)) return false;
            Item item{};
            if (!Unpack(r, item)) return false;
            r.Leave();
            if constexpr (IsInsertionOrderMap<T>::value) {
                value[key] = std::move(item);  // a repeated key keeps its place
            } else if constexpr (std::is_enum_v<Key>) {
                if (ReadAsStored<Key>()) {
                    if (!value.emplace(key, std::move(item)).second) return false;
                } else {
                    value.insert_or_assign(key, std::move(item));
                }
            } else if (!value.emplace(key, std::move(item)).second) {
                return false;  // the tree keeps the first of a repeated key
            }
        }
        r.Leave();
        return true;
    } else if constexpr (IsSafeEnum<T>::value) {
        std::string_view text;
        if (!r.ReadStr(text)) return false;
        value = T::FromString(std::string(text));
        return value.IsValid();  // a name that is no member is logged by the tree's reading
    } else if constexpr (std::is_same_v<T, RewardHolder>) {
        return UnpackReward(r, value);
    } else if constexpr (Record<T>) {
        return UnpackRecord(r, value);
    } else {
        return UnpackThroughTree(r, value);
    }
}

// A record's fields in the tree's key order, each with its writer and reader.
template <class R>
class Layout {
public:
    using Fields = decltype(TapcastRecordFields(static_cast<const R*>(nullptr)));
    static constexpr std::size_t N = std::tuple_size_v<Fields>;
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    struct Entry {
        std::string_view name;
        void (*pack)(MsgPackWriter&, const R&);
        bool (*unpack)(MsgPackReader&, R&);
    };

    static const Layout& Get() {
        static const Layout layout;
        return layout;
    }

    const std::array<Entry, N>& Sorted() const { return sorted_; }

    // The entry named `key`, trying `hint` first (fields are stored in this order).
    std::size_t Find(std::string_view key, std::size_t hint) const {
        if (hint < N && sorted_[hint].name == key) return hint;
        std::size_t lo = 0;
        std::size_t hi = N;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (sorted_[mid].name < key)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo < N && sorted_[lo].name == key ? lo : NONE;
    }

private:
    Layout() {
        Fill(std::make_index_sequence<N>{});
        std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    }

    template <std::size_t... I>
    void Fill(std::index_sequence<I...>) {
        [[maybe_unused]] const Fields fields = TapcastRecordFields(static_cast<const R*>(nullptr));
        ((sorted_[I] = Entry{std::get<I>(fields).name, &PackField<I>, &UnpackField<I>}), ...);
    }

    template <std::size_t I>
    static auto& Member(auto& record) {
        static const auto member = std::get<I>(TapcastRecordFields(static_cast<const R*>(nullptr))).member;
        return record.*member;
    }

    template <std::size_t I>
    static void PackField(MsgPackWriter& w, const R& record) {
        Pack(w, Member<I>(record));
    }

    template <std::size_t I>
    static bool UnpackField(MsgPackReader& r, R& record) {
        auto& value = Member<I>(record);
        if (r.TakeNil()) {
            if constexpr (requires { value.reset(); value.has_value(); }) value.reset();  // optional: null empties it
            return true;
        }
        return Unpack(r, value);
    }

    std::array<Entry, N> sorted_{};
};

template <class R>
void PackRecord(MsgPackWriter& w, const R& record, std::string_view extraKey, std::string_view extraText) {
    const auto& entries = Layout<R>::Get().Sorted();
    const bool extra = !extraKey.empty();
    w.MapHeader(entries.size() + (extra ? 1 : 0));
    bool extraDone = !extra;
    for (const auto& e : entries) {
        if (!extraDone && extraKey < e.name) {
            w.Str(extraKey);
            w.Str(extraText);
            extraDone = true;
        }
        w.Str(e.name);
        e.pack(w, record);
    }
    if (!extraDone) {
        w.Str(extraKey);
        w.Str(extraText);
    }
}

template <class R>
bool UnpackRecord(MsgPackReader& r, R& record) {
    using L = Layout<R>;
    if (EnumsReadAsStored()) return false;
    std::size_t n = 0;
    if (!r.EnterMap(n)) return false;
    const L& layout = L::Get();
    std::array<bool, L::N + 1> seen{};
    std::size_t hint = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::string_view key;
        if (!r.ReadStr(key)) return false;
        const std::size_t at = layout.Find(key, hint);
        if (at == L::NONE) {
            if (!r.Skip()) return false;
            continue;
        }
        if (seen[at]) return false;  // the tree keeps only the last of a repeated name
        seen[at] = true;
        hint = at + 1;
        if (!layout.Sorted()[at].unpack(r, record)) return false;
    }
    r.Leave();
    return true;
}

}  // namespace tapcast::shell::record_pack
