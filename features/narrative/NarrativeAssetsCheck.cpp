/*
 * Checks the narrative assets before play and returns the first fault as one line of text, or an
 * empty string when there is none. Check goes from the ids to the main character's position, then
 * to the templates of persons and props, and last walks the actions of each scene with SceneWalk.
 * The walk relies on the person data read before it and remembers who has been placed and which
 * clothes folder they use. Faults found on the way are thrown as Fault and turned into the
 * returned text in one place. CheckConfigScenes is a separate step that matches the config's
 * scenes to the assets.
 */
#include "features/narrative/NarrativeAssetsCheck.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/NarrativeParseHelper.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "world/assets/WorldSpineMapAsset.h"
#include "world/narrative/WorldNarrativePerson.h"

namespace tapcast::features {

using world::NarrativeAssets;
using world::NarrativeSceneAsset;

namespace {

// A type of its own lets Check turn only these reports into its result; an exception of another
// type that reaches Check passes on to its caller.
class Fault : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view file, std::string_view member, std::string_view what) {
    throw Fault(fmt::format("{}: {}: {}", file, member, what));
}

// What the scenes may use of one person's template.
struct PersonData {
    std::shared_ptr<const platform::skeleton::SkeletonAsset> Skeleton;
    // Null when the template carries no map, which is a fault only once an action changes this
    // person's clothes by index. The skeleton is never null after ReadPerson.
    std::shared_ptr<const world::WorldSpineMapAsset> SpineMap;
};

// Reports the later of two equal ids: for a, b, a in _persons the fault names _persons[2].
template <class Items, class IdOf>
void CheckIds(const Items& items, std::string_view file, std::string_view field, IdOf idOf) {
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& id = idOf(items[i]);
        const std::string member = fmt::format("{}[{}]", field, i);
        if (id.empty()) Fail(file, member, "the id is empty");
        if (!seen.insert(id).second) Fail(file, member, fmt::format("the id {} is used before", id));
    }
}

std::shared_ptr<const platform::ObjectTemplate> ReadTemplate(platform::AssetLoader& loader, const std::string& ref,
                                                             std::string_view file, const std::string& member) {
    auto handle = loader.LoadAssetAsync<platform::ObjectTemplate>(ref);
    const platform::ObjectTemplate* tmpl = handle.WaitForResult();
    if (tmpl == nullptr) Fail(file, member, fmt::format("the template {} does not read: {}", ref, handle.OperationException()));
    // The copy is taken before the handle is released, so the returned template does not depend on
    // the handle.
    auto copy = std::make_shared<const platform::ObjectTemplate>(*tmpl);
    handle.Release();
    return copy;
}

PersonData ReadPerson(platform::AssetLoader& loader, const world::Person& person, std::string_view file, const std::string& member) {
    const auto tmpl = ReadTemplate(loader, person.Ref, file, member);
    PersonData data;
    try {
        // A skeleton already attached to the template is used as it is; otherwise it is loaded
        // from the data the template names. Whatever is thrown in this block is reported against
        // the person's Ref member.
        if (const auto& sk = tmpl->Root().skeleton) data.Skeleton = sk->asset ? sk->asset : platform::skeleton::SkeletonAsset::Load(loader, sk->data);
        if (auto it = tmpl->Root().Extra.find("worldNarrativePerson"); it != tmpl->Root().Extra.end()) {
            world::WorldNarrativePerson values;
            world::WorldNarrativePerson::ReadValues(*it, values);
            data.SpineMap = values._spineMap;
        }
    } catch (const std::exception& e) {
        Fail(file, member, fmt::format("the template {}: {}", person.Ref, e.what()));
    }
    if (!data.Skeleton) Fail(file, member, fmt::format("the template {} has no skeleton on its root", person.Ref));
    return data;
}

struct NarrativeCheckMain {
    // Borrowed from the options. Null means the main character's emotions are not checked.
    const std::set<std::string, std::less<>>* Animations = nullptr;
};

// Walks one scene's frames in order, as the frames system plays them forward.
class SceneWalk {
public:
    // Keeps references only, so the assets, the persons and the main data must outlive the walk.
    SceneWalk(const NarrativeAssets& assets, const std::map<std::string, PersonData, std::less<>>& persons,
              const NarrativeCheckMain& main)
        : assets_(assets), persons_(persons), main_(main) {}

    // Goes through the actions of a frame three times: positions and props, then clothes, then
    // emotions and speech. An emotion listed before the pos or the clothes action of the same
    // frame is therefore checked as if it came after them. One merged pass would make the result
    // depend on the order of the actions.
    void Walk(const NarrativeSceneAsset& scene, std::string_view file) {
        for (int f = 0; f < scene.FramesCount(); ++f) {
            const auto& actions = scene.GetActions(f);
            // Placed in this frame count for the whole frame (positions come before speech).
            for (std::size_t a = 0; a < actions.size(); ++a)
                Run(actions[a], file, f, a, [&](NarrativeParseCallbacks& c) {
                    c.OnPos = [&](std::string_view person, std::string_view pos) {
                        // The person and the position are both looked up first, so only a valid
                        // pos marks someone as placed.
                        if (!persons_.contains(person)) throw std::runtime_error(fmt::format("person {} is not found", person));
                        (void)assets_.GetPositions(pos);
                        placed_.emplace(person);
                    };
                    c.OnProp = [&](std::string_view prop, bool) { (void)assets_.GetProp(prop); };
                });
            for (std::size_t a = 0; a < actions.size(); ++a)
                Run(actions[a], file, f, a, [&](NarrativeParseCallbacks& c) {
                    c.OnClothViaName = [&](std::string_view person, std::string_view name) {
                        RequirePlaced(person);
                        // The folder stays for later frames until another name replaces it. After
                        // the name "suit", the emotion "happy" is looked up as "CL_suit/happy".
                        folders_[std::string(person)] = "CL_" + std::string(name) + "/";
                    };
                    c.OnClothViaIndex = [&](std::string_view person, int index) {
                        const PersonData& data = RequirePlaced(person);
                        if (!data.SpineMap) throw std::runtime_error(fmt::format("person {} has no spine map", person));
                        (void)data.SpineMap->GetPairs("C_" + std::to_string(index));
                    };
                });
            for (std::size_t a = 0; a < actions.size(); ++a)
                Run(actions[a], file, f, a, [&](NarrativeParseCallbacks& c) {
                    c.OnEmotion = [&](std::string_view person, std::string_view emotion) { CheckEmotion(person, emotion); };
                    c.OnSpeak = [&](std::span<const std::string_view> ids) {
                        if (ids.empty()) throw std::runtime_error("nobody is named");
                        // A first id of "no" ends the check, so ids after it are not looked at.
                        if (ids[0] == "no") return;
                        for (std::string_view id : ids)
                            if (id != assets_.MainPersonId) RequirePlaced(id);
                    };
                    c.OnCurtains = [](bool) {};
                });
        }
    }

private:
    // Each action gets fresh callbacks, so a pass handles only what its bind sets. A parse error
    // is given its place here, such as "_frames[2].Actions[0]", which the callbacks do not know.
    template <class Bind>
    void Run(const std::string& action, std::string_view file, int frame, std::size_t index, Bind&& bind) {
        NarrativeParseCallbacks callbacks;
        bind(callbacks);
        try {
            NarrativeParseHelper::Parse(action, callbacks);
        } catch (const NarrativeParseError& e) {
            Fail(file, fmt::format("_frames[{}].Actions[{}]", frame, index), e.Text());
        }
    }

    // Being placed carries over from earlier frames, so one pos is enough for the rest of the
    // scene.
    const PersonData& RequirePlaced(std::string_view person) {
        auto it = persons_.find(person);
        if (it == persons_.end() || !placed_.contains(person))
            throw std::runtime_error(fmt::format("person {} is not placed by a pos in this frame or before", person));
        return it->second;
    }

    // The main character needs no pos and no clothes folder: its emotion "happy" must be in the
    // given set as "NAR/happy". Anyone else must be placed, and the name is searched in their own
    // skeleton, with the clothes folder in front if one was set.
    void CheckEmotion(std::string_view person, std::string_view emotion) {
        if (person == assets_.MainPersonId) {
            if (main_.Animations != nullptr && !main_.Animations->contains("NAR/" + std::string(emotion)))
                throw std::runtime_error(fmt::format("the main character has no animation NAR/{}", emotion));
            return;
        }
        const PersonData& data = RequirePlaced(person);
        auto folder = folders_.find(person);
        const std::string name = (folder == folders_.end() ? std::string() : folder->second) + std::string(emotion);
        if (data.Skeleton->FindAnimation(name) == nullptr)
            throw std::runtime_error(fmt::format("person {} has no animation {} in {}", person, name, data.Skeleton->Key()));
    }

    const NarrativeAssets& assets_;
    const std::map<std::string, PersonData, std::less<>>& persons_;
    const NarrativeCheckMain& main_;
    std::set<std::string, std::less<>> placed_;
    // By person id; without an entry, the emotion name is used with no folder in front.
    std::map<std::string, std::string, std::less<>> folders_;
};

}  // namespace

std::string NarrativeAssetsCheck::Check(const NarrativeAssets& assets, platform::AssetLoader& loader, const Options& options) {
    const std::string_view file = options.AssetsFile;
    try {
        // The ids are checked first because the map below is keyed by person id and would silently
        // drop a second person with the same one.
        CheckIds(assets._positions, file, "_positions", [](const auto& p) -> const std::string& { return p.Id; });
        CheckIds(assets._persons, file, "_persons", [](const auto& p) -> const std::string& { return p.Id; });
        CheckIds(assets._props, file, "_props", [](const auto& p) -> const std::string& { return p.Id; });
        CheckIds(assets._scenes, file, "_scenes", [](const auto& s) -> const std::string& { return s.SceneId; });
        try {
            (void)assets.GetPositions(assets.MainPersonPosId);
        } catch (const std::out_of_range& e) {
            // Turns the lookup's exception into a Fault, which the outer catch can then return as
            // text.
            Fail(file, "MainPersonPosId", e.what());
        }
        // Each person's template is read once here and shared by the walks of all scenes.
        std::map<std::string, PersonData, std::less<>> persons;
        for (std::size_t i = 0; i < assets._persons.size(); ++i)
            persons.emplace(assets._persons[i].Id, ReadPerson(loader, assets._persons[i], file, fmt::format("_persons[{}].Ref", i)));
        // Props only have to load; nothing inside their templates is examined.
        for (std::size_t i = 0; i < assets._props.size(); ++i)
            (void)ReadTemplate(loader, assets._props[i].Ref, file, fmt::format("_props[{}].Ref", i));
        const NarrativeCheckMain main{options.MainPersonAnimations};
        for (std::size_t i = 0; i < assets._scenes.size(); ++i) {
            // When the list of scene files is shorter than the scenes, the place in the assets
            // file stands in for the name.
            const std::string sceneFile = i < assets._sceneFiles.size() ? assets._sceneFiles[i] : fmt::format("{}: _scenes[{}]", file, i);
            const NarrativeSceneAsset& scene = assets._scenes[i];
            if (scene.FramesCount() == 0) Fail(sceneFile, "_frames", "a scene needs at least one frame");
            // A new walk for each scene, so nobody counts as placed or dressed because of the
            // scene before.
            SceneWalk(assets, persons, main).Walk(scene, sceneFile);
        }
    } catch (const Fault& e) {
        return e.what();
    }
    return {};
}

// Works in one direction only: a config scene without an asset is reported, while an asset that no
// config scene uses is not. The ids must match exactly, and the first miss ends the search.
std::string NarrativeAssetsCheck::CheckConfigScenes(const ConfigNarrative& config, const NarrativeAssets& assets,
                                                   std::string_view configFile, std::string_view assetsFile) {
    const std::vector<ConfigScene>& scenes = config.Scenes();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string& id = scenes[i].SceneId;
        const bool found = std::any_of(assets._scenes.begin(), assets._scenes.end(),
                                       [&](const world::NarrativeSceneAsset& scene) { return scene.SceneId == id; });
        if (!found) return fmt::format("{}: _scenes[{}].SceneId: no scene asset {} in {}", configFile, i, id, assetsFile);
    }
    return {};
}

}  // namespace tapcast::features
