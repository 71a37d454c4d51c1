/*
 * Parses a skeleton's item-to-pairs map and answers look-ups from it by linear scan. FromJson
 * keeps the items in file order and does not reject repeated keys, so that order decides which
 * duplicate GetPairs finds.
 */
#include "world/assets/WorldSpineMapAsset.h"

#include <stdexcept>

#include "world/assets/WorldJsonReader.h"

namespace tapcast::world {

// The reference points into _items, so it lasts only as long as this asset and an unchanged list.
// A caller that must outlive either has to copy.
const std::vector<SlotAttPair>& WorldSpineMapAsset::GetPairs(std::string_view key) const {
    for (const SpineItem& item : _items)
        if (item.Key == key) return item.Pairs;
    throw std::out_of_range("No spine item with key " + std::string(key) + " found");
}

std::vector<SlotAttPair> WorldSpineMapAsset::GetAllPairs() const {
    std::vector<SlotAttPair> all;
    for (const SpineItem& item : _items) all.insert(all.end(), item.Pairs.begin(), item.Pairs.end());
    return all;
}

WorldSpineMapAsset WorldSpineMapAsset::FromJson(const nlohmann::json& json, std::string_view where) {
    const detail::JsonAt root(json, std::string(where));
    WorldSpineMapAsset map;
    if (root.Has("_skEditorPath")) map._skEditorPath = root.String("_skEditorPath");
    root.ForEach("_items", [&](const detail::JsonAt& at) {
        SpineItem item;
        item.Key = at.String("Key");
        // "Regexs" may be left out, while "Key" and "Pairs" are required; an empty "Pairs" array
        // is accepted.
        at.ForEach("Regexs", [&](const detail::JsonAt& r) {
            if (!r.Json().is_string()) r.Fail("expected a string");
            item.Regexs.push_back(r.Json().get<std::string>());
        }, true);
        // The braces fill SlotAttPair by position, so Att has to stay ahead of Slot here and in
        // the struct.
        at.ForEach("Pairs", [&](const detail::JsonAt& p) { item.Pairs.push_back({p.String("Att"), p.String("Slot")}); });
        map._items.push_back(std::move(item));
    });
    return map;
}

}  // namespace tapcast::world
