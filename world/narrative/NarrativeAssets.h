#pragma once
// The data of every narrative scene of an A/B mode: the stage positions, the loadable persons
// and props, and the scenes as frames of action strings. Read from data/narrative/ at start
// (NarrativeAssetsLoader.h) and never changed afterwards.
//
// Look-ups scan from the start, compare ids exactly and give the first match.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tapcast::world {

using NarrativeVec2 = std::pair<float, float>;

struct PositionsData {
    std::string Id;
    NarrativeVec2 PersonPos{};
    NarrativeVec2 MsgMainPos{};
    float MsgTailPosX = 0;
    int SortingOrderOffset = 0;
};

struct OffsetsData {
    std::string PersonId;
    NarrativeVec2 PersonPosOffset{};
    NarrativeVec2 MsgMainPosOffset{};
    float MsgTailPosOffsetX = 0;
};

// A loadable person or prop: its id and the key of its object template.
struct Person {
    std::string Id;
    std::string Ref;
};
struct Prop {
    std::string Id;
    std::string Ref;
};

class NarrativeSceneAsset {
public:
    struct Frame {
        std::vector<std::string> Actions;
    };

    std::string SceneId;
    std::vector<Frame> _frames;

    int FramesCount() const { return static_cast<int>(_frames.size()); }
    // Throws std::out_of_range outside 0 .. FramesCount() - 1.
    const std::vector<std::string>& GetActions(int frameIdx) const;

    // The ids named in part 1 of every "pos" / "prop" action (split at "_", two parts at
    // least), in the order they first appear. Each call walks the frames afresh.
    class ActingIds {
    public:
        class Iterator {
        public:
            using value_type = std::string;
            using difference_type = std::ptrdiff_t;
            const std::string& operator*() const { return (*ids_)[i_]; }
            Iterator& operator++() {
                ++i_;
                return *this;
            }
            bool operator==(const Iterator& other) const { return i_ == other.i_; }

        private:
            friend class ActingIds;
            Iterator(const std::vector<std::string>* ids, std::size_t i) : ids_(ids), i_(i) {}
            const std::vector<std::string>* ids_;
            std::size_t i_;
        };
        // Nothing is computed until the walk begins.
        Iterator begin();
        Iterator end();
        // The walks done so far (each begin() is one).
        int WalksCount() const { return walks_; }

    private:
        friend class NarrativeSceneAsset;
        ActingIds(const NarrativeSceneAsset& scene, std::string_view keyword) : scene_(&scene), keyword_(keyword) {}
        const NarrativeSceneAsset* scene_;
        std::string_view keyword_;
        std::vector<std::string> ids_;
        int walks_ = 0;
    };
    ActingIds GetActingPersonsIds() const { return ActingIds(*this, "pos"); }
    ActingIds GetActingPropsIds() const { return ActingIds(*this, "prop"); }

    // {"SceneId": "...", "_frames": [{"Actions": ["pos_mia_l1", ...]}, ...]}. Throws
    // std::runtime_error "<where>: <member>: <what>".
    static NarrativeSceneAsset FromJson(const nlohmann::json& json, std::string_view where);
};

class NarrativeAssets {
public:
    static constexpr std::string_view kDefaultKey = "narrative/NarrativeAssets.json";

    float HeadPosX = 0;
    std::string MainPersonId;
    std::string MainPersonPosId;
    int SortingOrderBase = 0;
    std::vector<PositionsData> _positions;
    std::vector<OffsetsData> _offsets;
    std::vector<NarrativeSceneAsset> _scenes;
    std::vector<Person> _persons;
    std::vector<Prop> _props;
    // The file each scene of _scenes was read from (same order).
    std::vector<std::string> _sceneFiles;

    // Throw std::out_of_range with the texts below.
    const PositionsData& GetPositions(std::string_view posId) const;  // "Narrative position {id} is not found"
    const NarrativeSceneAsset& GetScene(std::string_view sceneId) const;  // "Scene {id} is not found"
    const std::string& GetPerson(std::string_view id) const;  // "person {id} is not found"
    const std::string& GetProp(std::string_view id) const;    // "prop {id} is not found"
    // Null when the person has none.
    const OffsetsData* GetOffsets(std::string_view personId) const;

    // Everything but the scenes, which are files of their own: "_scenes" lists their keys
    // (read by NarrativeAssetsLoader). Throws std::runtime_error "<where>: <member>: <what>".
    static NarrativeAssets FromJson(const nlohmann::json& json, std::string_view where);
};

}  // namespace tapcast::world
