#pragma once
// A dictionary that is stored as two parallel arrays, `_keys` and `_values` (element i of one
// belongs to element i of the other), as hand-edited configuration keeps it. The arrays are
// the stored truth: AfterLoad rebuilds the dictionary from them, a later equal key overwriting
// an earlier one; BeforeStore leaves them as they are, so entries added to the dictionary at
// run time are not stored.
//
// Fewer values than keys cannot be rebuilt: AfterLoad (and so loading from JSON) throws
// std::runtime_error naming both counts and leaves the dictionary unchanged. Extra values
// without a key are ignored.
//
// JSON: {"_keys": [...], "_values": [...]}; a missing or null array loads as empty; anything
// but an object throws std::runtime_error.

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/values/ValueJson.h"

namespace plix {

template <class K, class V>
class EnumDict {
public:
    using Map = std::map<K, V>;

    EnumDict() = default;
    EnumDict(std::vector<K> keys, std::vector<V> values) { SetStored(std::move(keys), std::move(values)); }

    // Replaces the stored arrays and rebuilds the dictionary from them.
    void SetStored(std::vector<K> keys, std::vector<V> values) {
        Map rebuilt = Rebuild(keys, values);
        _keys = std::move(keys);
        _values = std::move(values);
        _dict = std::move(rebuilt);
    }

    const std::vector<K>& StoredKeys() const { return _keys; }
    const std::vector<V>& StoredValues() const { return _values; }

    void BeforeStore() {}
    void AfterLoad() { _dict = Rebuild(_keys, _values); }

    Map& Dict() { return _dict; }
    const Map& Dict() const { return _dict; }

    std::size_t Count() const { return _dict.size(); }
    bool ContainsKey(const K& key) const { return _dict.contains(key); }
    bool TryGetValue(const K& key, V& out) const {
        const auto it = _dict.find(key);
        if (it == _dict.end()) return false;
        out = it->second;
        return true;
    }
    // std::out_of_range when the key is missing.
    const V& At(const K& key) const { return _dict.at(key); }
    void Set(const K& key, V value) { _dict.insert_or_assign(key, std::move(value)); }
    bool Remove(const K& key) { return _dict.erase(key) > 0; }

    auto begin() const { return _dict.begin(); }
    auto end() const { return _dict.end(); }

    friend bool operator==(const EnumDict&, const EnumDict&) = default;

    template <class BasicJsonType>
    friend void to_json(BasicJsonType& j, const EnumDict& dict) {
        j = BasicJsonType::object();
        j["_keys"] = dict._keys;
        j["_values"] = dict._values;
    }

    template <class BasicJsonType>
    friend void from_json(const BasicJsonType& j, EnumDict& dict) {
        if (!j.is_object()) throw std::runtime_error("EnumDict: stored form is not an object");
        std::vector<K> keys;
        std::vector<V> values;
        detail::ReadMemberIfPresent(j, "_keys", keys);
        detail::ReadMemberIfPresent(j, "_values", values);
        dict.SetStored(std::move(keys), std::move(values));
    }

private:
    static Map Rebuild(const std::vector<K>& keys, const std::vector<V>& values) {
        if (values.size() < keys.size())
            throw std::runtime_error("EnumDict: " + std::to_string(keys.size()) + " keys but " +
                                     std::to_string(values.size()) + " values");
        Map map;
        for (std::size_t i = 0; i < keys.size(); ++i) map.insert_or_assign(keys[i], values[i]);
        return map;
    }

    Map _dict;
    std::vector<K> _keys;
    std::vector<V> _values;
};

}  // namespace plix
