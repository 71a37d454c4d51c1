#pragma once
// The check of the narrative assets at start: a mode whose scenes could fail while playing is
// refused instead, with one line naming the file and the member
// ("narrative/scenes/scene_03.json: _frames[2].Actions[1]: failed to parse speak, ...").
//
// - ids of positions, persons, props and scenes are not empty and unique; MainPersonPosId is
//   a position; every Ref is an object template that reads; every scene has a frame;
// - every action parses; each "pos" person is one of _persons and its position a position;
//   each prop one of _props;
// - a person (but the main character) addressed by "em", "speak", "cl-folder" or "cl-atts"
//   was placed by a "pos" in that frame or before; "speak" names somebody; each "cl-atts"
//   index has its "C_" key in the person's spine map; each emotion, with the clothes folder
//   chosen by then, names an animation of the person's skeleton ("NAR/" + the emotion for
//   the main character, when its animations are given).

#include <set>
#include <string>
#include <string_view>

#include "platform/assets/AssetLoader.h"
#include "world/narrative/NarrativeAssets.h"

namespace tapcast::features {

class ConfigNarrative;

class NarrativeAssetsCheck {
public:
    struct Options {
        std::string_view AssetsFile = world::NarrativeAssets::kDefaultKey;
        // The main character's animation names; null: its emotions are not checked.
        const std::set<std::string, std::less<>>* MainPersonAnimations = nullptr;
    };

    // Empty when everything holds; else the first fault.
    static std::string Check(const world::NarrativeAssets& assets, platform::AssetLoader& loader, const Options& options);

    // Every scene of the narrative config has its scene asset; else
    // "<configFile>: _scenes[i].SceneId: no scene asset <id> in <assets file>".
    static std::string CheckConfigScenes(const ConfigNarrative& config, const world::NarrativeAssets& assets,
                                         std::string_view configFile,
                                         std::string_view assetsFile = world::NarrativeAssets::kDefaultKey);
};

}  // namespace tapcast::features
