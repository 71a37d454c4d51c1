#pragma once
// The main character of the area scene: the streamer, a skeleton whose body animations
// (track 1000) say hello, talk, show emotions, react to new items, play the fireboost and act
// in narrative scenes, and who wears the player's style items as attachments on its slots.
// Items switch on their own tracks (1, 2, ... handed out by the stuffs holder) with a flash
// of highlight on a child object. Two poses, arms free and camera in arms, each with its own
// body animations (WorldPersonAnimsHolder.h).
//
// Body modes: a chained animation (hello, speak, emotion, reaction, fireboost end) hands over
// to the next speak or emotion when it completes; a one-shot one (idle, pose switch,
// narrative, fireboost start with its queued loop) holds. Setting any body animation first
// unhooks the chain from the entry it replaces.
//
// A body animation the pose lacks (an empty name, or one the skeleton does not have) is not
// set: the idle plays instead, unchained, with one warning naming what is missing; without
// an idle either, the body keeps what it plays. A narrative animation the skeleton lacks is
// a warning and leaves the body as it is.

#include <memory>
#include <string>
#include <vector>

#include "game/shell/types/EStuffId.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Vectors.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "world/assets/WorldSpineMapAsset.h"
#include "world/person/WorldPersonAnimsHolder.h"
#include "world/person/WorldPersonStuffSwitchHighlights.h"

namespace tapcast::world {

// Where the character stands and how large it is, per area.
struct ScaleRules {
    struct Rule {
        int Area = 0;
        platform::scene::Vector2 Pos{};
        float Scale = 1;
    };
    platform::scene::Vector2 DefaultPos{};
    float DefaultScale = 1;
    std::vector<Rule> Rules;
};

class WorldPerson final : public platform::scene::Cloneable<WorldPerson, platform::scene::Behaviour> {
public:
    static constexpr int kBodyTrack = 1000;
    static constexpr float kFireboostEndMix = 0.15f;
    static constexpr const char* kNarrativePrefix = "NAR/";

    WorldPerson() = default;
    // The scene values (map, counts, rules, name filters); the copy finds its own skeleton at
    // its Init and has no highlights of its own until they are set.
    WorldPerson(const WorldPerson& other);

    // At every initialisation of the game: every item off, the skeleton handed to the anims
    // holder, the "switch_" children found again.
    void Init();
    void SetPose(bool isArmsFreePose);
    void SetAnim(const std::string& anim, bool loop, bool withCallback);

    void PlayHello();
    void PlaySpeakOrEmotionAnim();
    void SetIdle();
    void PlayFireboost();
    void PlayFireboostEnd();
    void PlayReactAnim(shell::EStuffId stuff);
    void PlayNarrative(const std::string& animName);
    void SetCurrAnimMix(float mixDuration);
    // The chain's completion handler; the entry is not read.
    void OnAnimComplete(const platform::skeleton::SkeletonEntry& entry);

    // Throw the highlight's error (nothing applied then), the spine map's for a key it does
    // not list and the skeleton's for an unknown animation, slot or attachment.
    void PlayStuffShow(shell::EStuffId id, const std::string& spineItem, int trackIdx, const std::string& spineAnimName,
                       const std::string& switchGoName);
    // The item comes off when the switch animation completes.
    void PlayStuffHide(shell::EStuffId id, const std::string& spineItem, int trackIdx, const std::string& spineAnimName,
                       const std::string& switchGoName);
    void ShowStuffWithoutAnim(const std::string& spineItem) { SetSpineItem(spineItem, true); }
    void HideStuffWithoutAnim(const std::string& spineItem) { SetSpineItem(spineItem, false); }
    void SetSpineItem(const std::string& spineItem, bool isOn);
    void HideAllSpineItemsImmediately();
    void UpdateSwitchHighlightAnims() { _stuffsSwitchesHighlights.UpdatePlayingAnims(); }

    void SetDefaultPosAndScale();
    void SetPosAndScaleForArea(int area);

    // Null before Init or without a skeleton on the object.
    platform::skeleton::SkeletonPlayer* GetSkeletonAnimation() const { return _skAnim.Get(); }

    bool IsArmsFreePose = false;

    // Scene values.
    std::shared_ptr<const WorldSpineMapAsset> _spineMap;
    int _speaksBetweenEmotion = 0;
    ScaleRules _scaleRules;
    WorldPersonAnimsHolder _anims;
    WorldPersonStuffSwitchHighlights _stuffsSwitchesHighlights;

    int PlayedSpeaksCount() const { return _playedSpeaksCount; }

private:
    // SetAnim of `anim` when the skeleton has it; else the idle, unchained, with a warning
    // naming `what`. False when `anim` was not set.
    bool PlayBody(const std::string& anim, const char* what, bool loop, bool chained);
    bool Has(const std::string& anim) const;
    platform::skeleton::SkeletonPlayer& RequireSkeleton() const;
    void LogStuffSwitch(const char* head, shell::EStuffId id, const std::string& spineItem, int trackIdx,
                        const std::string& spineAnimName, const std::string& switchGoName) const;

    platform::scene::Ref<platform::skeleton::SkeletonPlayer> _skAnim;
    int _playedSpeaksCount = 0;
    platform::skeleton::SkeletonEntry _chainedEntry;
    int _chainToken = 0;
};

}  // namespace tapcast::world
