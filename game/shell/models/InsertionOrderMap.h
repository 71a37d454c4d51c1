#pragma once
// A small map with enum keys that keeps its entries in the order each key was first added,
// for saved counters whose report lists them in that order. Lookups are linear: the keys are
// the few members of one enum.
//
//   InsertionOrderMap<ETaskType, TasksMoneyData> map;
//   map[ETaskType::GetGold].Count += 1;   // added at the end when missing
//
// Stored as std::map with enum keys is (an array of [key, value] pairs), in the map's order,
// so a map saved sorted by key loads in that order. Reading goes through the saved records'
// enum check: a pair whose key is no member is logged and left out; a later pair with a key
// already read replaces its value and keeps its place.

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"
#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

template <plix::ReflectedEnum K, class V>
class InsertionOrderMap {
public:
    using Entry = std::pair<K, V>;
    using value_type = Entry;

    InsertionOrderMap() = default;
    InsertionOrderMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) (*this)[e.first] = e.second;
    }

    // The value of `key`, added value-initialised at the end when missing.
    V& operator[](K key) {
        if (V* found = Find(key)) return *found;
        return _entries.emplace_back(key, V{}).second;
    }
    V* Find(K key) {
        for (Entry& e : _entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(K key) const {
        for (const Entry& e : _entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Contains(K key) const { return Find(key) != nullptr; }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // Keeps the room, so refilling after a reset does not allocate again.
    void clear() { _entries.clear(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    friend bool operator==(const InsertionOrderMap&, const InsertionOrderMap&) = default;

    template <record_json::Json J>
    friend void to_json(J& out, const InsertionOrderMap& map) {
        out = J::array();
        for (const Entry& e : map._entries) {
            J pair = J::array();
            pair.push_back(J(e.first));
            record_json::Write(pair.emplace_back(), e.second);
            out.push_back(std::move(pair));
        }
    }

    template <record_json::Json J>
    friend void from_json(const J& in, InsertionOrderMap& map) {
        InsertionOrderMap read;
        record_json::ReadEnumKeyedPairs<K, V>(in, [&](K key, V&& item) { read[key] = std::move(item); });
        map = std::move(read);
    }

private:
    std::vector<Entry> _entries;
};

}  // namespace tapcast::shell
