#pragma once
// Names of wearable items to (attachment, slot) pairs of one skeleton.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tapcast::world {

struct SlotAttPair {
    std::string Att;
    std::string Slot;
};

struct SpineItem {
    std::string Key;
    std::vector<std::string> Regexs;  // authoring only
    std::vector<SlotAttPair> Pairs;
};

class WorldSpineMapAsset {
public:
    std::vector<SpineItem> _items;
    std::string _skEditorPath;  // authoring only

    // The pairs of the first item with exactly this key. Throws std::out_of_range
    // "No spine item with key {key} found".
    const std::vector<SlotAttPair>& GetPairs(std::string_view key) const;
    // Every pair of every item, items in order; a slot used by several items comes once per item.
    std::vector<SlotAttPair> GetAllPairs() const;

    // {"_items": [{"Key": "...", "Regexs": [...], "Pairs": [{"Att": "...", "Slot": "..."}]}]}.
    // Throws std::runtime_error naming `where` and the member.
    static WorldSpineMapAsset FromJson(const nlohmann::json& json, std::string_view where);
};

}  // namespace tapcast::world
