/*
 * Parses narrative data and resolves the ids that scenes use. NarrativeAssets::FromJson fills the
 * shared tables but leaves _scenes empty, recording only file keys; each scene file goes through
 * NarrativeSceneAsset::FromJson. At play time a scene's action strings yield the acting ids, which
 * GetPerson and GetProp turn into template keys. Look-ups return references or pointers into the
 * vectors, so these must not be changed while a result is in use.
 */
#include "world/narrative/NarrativeAssets.h"

#include <algorithm>
#include <stdexcept>

#include "world/assets/WorldJsonReader.h"

namespace tapcast::world {

using detail::JsonAt;

namespace {

// Gives a pointer to the element itself, or null, which lets each caller choose between throwing
// and passing the null on. The key functions spell out a const reference return type so that no id
// is copied per comparison.
template <class Items, class Key>
auto FindFirst(const Items& items, std::string_view id, Key key) -> decltype(&items.front()) {
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return key(item) == id; });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

const std::vector<std::string>& NarrativeSceneAsset::GetActions(int frameIdx) const {
    if (frameIdx < 0 || frameIdx >= FramesCount())
        throw std::out_of_range("scene " + SceneId + " has no frame " + std::to_string(frameIdx));
    return _frames[static_cast<std::size_t>(frameIdx)].Actions;
}

// Does the whole walk at once and stores the distinct ids in ids_, which the iterators then index.
// Calling it again refills the same vector, so iterators from an earlier walk should not be used
// afterwards, and none may outlive this ActingIds.
NarrativeSceneAsset::ActingIds::Iterator NarrativeSceneAsset::ActingIds::begin() {
    ++walks_;
    ids_.clear();
    for (const Frame& frame : scene_->_frames) {
        for (const std::string& action : frame.Actions) {
            const std::size_t first = action.find('_');
            // The whole first part has to match, so "prop_x" is not taken for "pos", and an action
            // without "_" is skipped.
            if (first == std::string::npos || std::string_view(action).substr(0, first) != keyword_) continue;
            const std::size_t second = action.find('_', first + 1);
            // For "pos_mia_l1" first is 3 and second is 7, so 3 characters from index 4 give
            // "mia". With no second "_", as in "prop_cup", the rest of the string is the id.
            std::string id = action.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
            // A linear search keeps the order of first appearance, which a sorted set would lose.
            if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) ids_.push_back(std::move(id));
        }
    }
    return Iterator(&ids_, 0);
}

// Takes the size ids_ has now, so begin() must run first, as a range-for does; before any walk
// this is position 0.
NarrativeSceneAsset::ActingIds::Iterator NarrativeSceneAsset::ActingIds::end() { return Iterator(&ids_, ids_.size()); }

NarrativeSceneAsset NarrativeSceneAsset::FromJson(const nlohmann::json& json, std::string_view where) {
    const JsonAt root(json, std::string(where));
    NarrativeSceneAsset scene;
    scene.SceneId = root.String("SceneId");
    root.ForEach("_frames", [&](const JsonAt& f) {
        Frame frame;
        f.ForEach("Actions", [&](const JsonAt& a) {
            if (!a.Json().is_string()) a.Fail("expected a string");
            frame.Actions.push_back(a.Json().get<std::string>());
        });
        scene._frames.push_back(std::move(frame));
    });
    return scene;
}

const PositionsData& NarrativeAssets::GetPositions(std::string_view posId) const {
    if (auto* p = FindFirst(_positions, posId, [](const PositionsData& p) -> const std::string& { return p.Id; })) return *p;
    throw std::out_of_range("Narrative position " + std::string(posId) + " is not found");
}

const NarrativeSceneAsset& NarrativeAssets::GetScene(std::string_view sceneId) const {
    if (auto* s = FindFirst(_scenes, sceneId, [](const NarrativeSceneAsset& s) -> const std::string& { return s.SceneId; }))
        return *s;
    throw std::out_of_range("Scene " + std::string(sceneId) + " is not found");
}

const std::string& NarrativeAssets::GetPerson(std::string_view id) const {
    if (auto* p = FindFirst(_persons, id, [](const Person& p) -> const std::string& { return p.Id; })) return p->Ref;
    throw std::out_of_range("person " + std::string(id) + " is not found");
}

const std::string& NarrativeAssets::GetProp(std::string_view id) const {
    if (auto* p = FindFirst(_props, id, [](const Prop& p) -> const std::string& { return p.Id; })) return p->Ref;
    throw std::out_of_range("prop " + std::string(id) + " is not found");
}

// A person without offsets is a normal case, so the null goes to the caller, unlike the throwing
// look-ups above.
const OffsetsData* NarrativeAssets::GetOffsets(std::string_view personId) const {
    return FindFirst(_offsets, personId, [](const OffsetsData& o) -> const std::string& { return o.PersonId; });
}

NarrativeAssets NarrativeAssets::FromJson(const nlohmann::json& json, std::string_view where) {
    const JsonAt root(json, std::string(where));
    NarrativeAssets assets;
    assets.HeadPosX = root.Float("HeadPosX");
    assets.MainPersonId = root.String("MainPersonId");
    assets.MainPersonPosId = root.String("MainPersonPosId");
    assets.SortingOrderBase = root.Int("SortingOrderBase");
    root.ForEach("_positions", [&](const JsonAt& p) {
        // Filled by position: the order of the reads must follow the field order of PositionsData.
        assets._positions.push_back(
            {p.String("Id"), p.Pair("PersonPos"), p.Pair("MsgMainPos"), p.Float("MsgTailPosX"), p.Int("SortingOrderOffset")});
    });
    // The one list that may be absent; the trailing true allows it, and _offsets then stays empty.
    root.ForEach(
        "_offsets",
        [&](const JsonAt& o) {
            assets._offsets.push_back(
                {o.String("PersonId"), o.Pair("PersonPosOffset"), o.Pair("MsgMainPosOffset"), o.Float("MsgTailPosOffsetX")});
        },
        true);
    // Entries are file keys, not scene ids; a scene's id comes from "SceneId" inside its own file.
    root.ForEach("_scenes", [&](const JsonAt& s) {
        if (!s.Json().is_string()) s.Fail("expected the key of a scene file");
        assets._sceneFiles.push_back(s.Json().get<std::string>());
    });
    root.ForEach("_persons", [&](const JsonAt& p) { assets._persons.push_back({p.String("Id"), p.String("Ref")}); });
    root.ForEach("_props", [&](const JsonAt& p) { assets._props.push_back({p.String("Id"), p.String("Ref")}); });
    return assets;
}

}  // namespace tapcast::world
