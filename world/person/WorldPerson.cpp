/*
 * Drives the streamer's body, worn items and placement. Body requests pass through SetAnim, mostly
 * by way of PlayBody, which checks the name and falls back to the idle. A chained entry calls
 * OnAnimComplete when it ends, and that picks the next speak or emotion, so the talk runs on until
 * an unchained animation is set. Items use other tracks and change slots through SetSpineItem,
 * which leaves the body chain alone. Init must run first to find the skeleton, then SetPose to
 * load the pose's animation names.
 */
#include "world/person/WorldPerson.h"

#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace tapcast::world {

using plix::ELogTag;
using plix::PlixLogger;
using platform::scene::Ref;
using platform::skeleton::SkeletonEntry;
using platform::skeleton::SkeletonPlayer;

namespace {
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

WorldPerson::WorldPerson(const WorldPerson& other)
    : Cloneable(other),
      _spineMap(other._spineMap),
      _speaksBetweenEmotion(other._speaksBetweenEmotion),
      _scaleRules(other._scaleRules),
      _anims(other._anims) {
    // The copied holder still points at the other person's skeleton; clearing it keeps the copy
    // from reading names there before its own Init.
    _anims.Init(nullptr);
}

void WorldPerson::Init() {
    _skAnim = GetComponent<SkeletonPlayer>();
    // Needs _skAnim from the line above: with a spine map set and no skeleton on the object, this
    // throws.
    HideAllSpineItemsImmediately();
    _anims.Init(_skAnim.Get());
    _stuffsSwitchesHighlights.Init(Owner());
}

SkeletonPlayer& WorldPerson::RequireSkeleton() const {
    SkeletonPlayer* sk = _skAnim.Get();
    if (sk == nullptr) throw std::logic_error("WorldPerson " + Owner().Name() + " has no skeleton");
    return *sk;
}

// False for an empty name, a missing skeleton or one without data, so callers can test a name
// before Init without a throw.
bool WorldPerson::Has(const std::string& anim) const {
    const SkeletonPlayer* sk = _skAnim.Get();
    return !anim.empty() && sk != nullptr && sk->Data() && sk->Data()->FindAnimation(anim) != nullptr;
}

void WorldPerson::SetPose(bool isArmsFreePose) {
    // Set before PlayBody, whose warnings name the pose by this flag. The names are reloaded first
    // too, so a missing switch animation falls back to the new pose's idle.
    IsArmsFreePose = isArmsFreePose;
    _anims.LoadAnims(isArmsFreePose);
    PlayBody(_anims.GetPoseSwitch(isArmsFreePose), "pose switch", false, false);
}

void WorldPerson::SetAnim(const std::string& anim, bool loop, bool withCallback) {
    PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldPerson:: SetAnim -> anim = {0} | loop = {1} | withCallback = {2}", anim,
                     Flag(loop), Flag(withCallback));
    SkeletonPlayer& sk = RequireSkeleton();
    // A chain on the body stops whenever another body animation is set.
    if (_chainToken != 0 && sk.GetCurrent(kBodyTrack) == _chainedEntry) _chainedEntry.RemoveCompleteHandler(_chainToken);
    _chainedEntry = {};
    _chainToken = 0;
    SkeletonEntry entry = sk.SetAnimation(kBodyTrack, anim, loop);
    if (withCallback) {
        _chainedEntry = entry;
        // The handler may run long after this call, so it holds a Ref and does nothing when the
        // person is gone.
        _chainToken = entry.AddCompleteHandler([self = Ref<WorldPerson>(this)](const SkeletonEntry& done) {
            if (WorldPerson* person = self.Get()) person->OnAnimComplete(done);
        });
    }
}

bool WorldPerson::PlayBody(const std::string& anim, const char* what, bool loop, bool chained) {
    if (Has(anim)) {
        SetAnim(anim, loop, chained);
        return true;
    }
    const std::string& pose = IsArmsFreePose ? _anims._freeArmsGroupName : _anims._camInArmsGroupName;
    const std::string named = anim.empty() ? std::string() : " \"" + anim + "\"";
    // Compared by address: when the idle itself was asked for and is missing, it must not be tried
    // as its own substitute. The substitute is set unchained, so the talk stops there until
    // another chained animation is played.
    if (&anim != &_anims.Idle && Has(_anims.Idle)) {
        PlixLogger::Warn(ELogTag::SkeletalAnim, "WorldPerson:: no {0} animation{1} in the pose \"{2}\"; the idle plays instead",
                         what, named, pose);
        SetAnim(_anims.Idle, false, false);
    } else {
        const char* noIdle = &anim == &_anims.Idle ? "" : " and no idle";
        PlixLogger::Warn(ELogTag::SkeletalAnim, "WorldPerson:: no {0} animation{1}{2} in the pose \"{3}\"; the body keeps what it plays",
                         what, named, noIdle, pose);
    }
    return false;
}

void WorldPerson::PlayHello() { PlayBody(_anims.Hello, "hello", false, true); }

void WorldPerson::PlaySpeakOrEmotionAnim() {
    // With _speaksBetweenEmotion at 2 the calls give speak, speak, emotion: the count goes 0, 1, 2
    // and back to 0. At 0 each call gives an emotion. The count goes up even when the speak is
    // missing and the idle stands in.
    if (_playedSpeaksCount < _speaksBetweenEmotion) {
        ++_playedSpeaksCount;
        PlayBody(_anims.GetSpeak(), "speak", false, true);
    } else {
        _playedSpeaksCount = 0;
        PlayBody(_anims.GetEmotion(), "emotion", false, true);
    }
}

void WorldPerson::OnAnimComplete(const SkeletonEntry& entry) {
    (void)entry;
    PlaySpeakOrEmotionAnim();
}

void WorldPerson::SetIdle() { PlayBody(_anims.Idle, "idle", false, false); }

void WorldPerson::PlayFireboost() {
    PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldPerson:: PlayFireboost");
    // Stops here when the start was not set; otherwise the loop would be queued behind the
    // substitute idle.
    if (!PlayBody(_anims.BoostParts[0], "fireboost start", false, false)) return;
    // Queued after the start with no extra delay, it loops until another body animation is set,
    // normally by PlayFireboostEnd.
    if (Has(_anims.BoostParts[1])) RequireSkeleton().AddAnimation(kBodyTrack, _anims.BoostParts[1], true, 0);
    else PlixLogger::Warn(ELogTag::SkeletalAnim, "WorldPerson:: no fireboost loop animation; the start holds");
}

void WorldPerson::PlayFireboostEnd() {
    // The mix goes to the current body entry, so it is set after the animation and skipped when
    // the end is missing, or the substitute idle would get it.
    if (PlayBody(_anims.BoostParts[2], "fireboost end", false, true)) SetCurrAnimMix(kFireboostEndMix);
}

void WorldPerson::PlayReactAnim(shell::EStuffId stuff) {
    const std::string react = _anims.GetReact(stuff);
    // No reaction for this item in the pose: the talk goes on at once, and this counts as a step
    // towards the next emotion.
    if (react.empty()) {
        PlaySpeakOrEmotionAnim();
        return;
    }
    PlayBody(react, "reaction", false, true);
}

void WorldPerson::PlayNarrative(const std::string& animName) {
    const std::string anim = kNarrativePrefix + animName;
    // Checked here and not through PlayBody, which would put the idle in place of a missing scene
    // animation.
    if (!Has(anim)) {
        PlixLogger::Warn(ELogTag::SkeletalAnim, "WorldPerson:: no narrative animation \"{0}\"; the body is left as it is", anim);
        return;
    }
    SetAnim(anim, false, false);
}

void WorldPerson::SetCurrAnimMix(float mixDuration) {
    PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldPerson:: SetCurrAnimMix -> mixDuration = {0}", mixDuration);
    RequireSkeleton().GetCurrent(kBodyTrack).SetMixDuration(mixDuration);
}

void WorldPerson::HideAllSpineItemsImmediately() {
    PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldPerson:: HideAllSpineItemsImmediately");
    if (!_spineMap) return;
    SkeletonPlayer& sk = RequireSkeleton();
    // Clears the slots the map names and leaves the item tracks as they are.
    for (const SlotAttPair& pair : _spineMap->GetAllPairs()) sk.Slots().ClearSlot(pair.Slot);
}

void WorldPerson::SetSpineItem(const std::string& spineItem, bool isOn) {
    if (!_spineMap) throw std::logic_error("WorldPerson has no spine map");
    SkeletonPlayer& sk = RequireSkeleton();
    // One item may cover several slots. Switching it off clears those slots whatever attachment
    // they hold by then.
    for (const SlotAttPair& pair : _spineMap->GetPairs(spineItem)) {
        PlixLogger::Verb(ELogTag::SkeletalAnim, "WorldPerson:: SetSpineItem -> spineItem {0} | isOn = {1} | Slot = {2} | Att = {3}",
                         spineItem, Flag(isOn), pair.Slot, pair.Att);
        if (isOn) sk.Slots().SetAttachment(pair.Slot, pair.Att);
        else sk.Slots().ClearSlot(pair.Slot);
    }
}

void WorldPerson::LogStuffSwitch(const char* head, shell::EStuffId id, const std::string& spineItem, int trackIdx,
                                 const std::string& spineAnimName, const std::string& switchGoName) const {
    PlixLogger::Verb(ELogTag::SkeletalAnim,
                     "WorldPerson:: {0} -> id = {1} | spineItem = {2} | trackIdx = {3} | spineAnimName = {4} | switchGoName = {5}",
                     head, plix::EnumToString(id), spineItem, trackIdx, spineAnimName, switchGoName);
}

void WorldPerson::PlayStuffShow(shell::EStuffId id, const std::string& spineItem, int trackIdx,
                                const std::string& spineAnimName, const std::string& switchGoName) {
    LogStuffSwitch("PlayStuffShow", id, spineItem, trackIdx, spineAnimName, switchGoName);
    // Goes first because it may throw, and then neither the track nor the slots have changed. The
    // track index must differ from kBodyTrack, or the switch would replace the body animation.
    _stuffsSwitchesHighlights.Play(id, switchGoName, IsArmsFreePose);
    RequireSkeleton().SetAnimation(trackIdx, spineAnimName, false);
    SetSpineItem(spineItem, true);
}

void WorldPerson::PlayStuffHide(shell::EStuffId id, const std::string& spineItem, int trackIdx,
                                const std::string& spineAnimName, const std::string& switchGoName) {
    LogStuffSwitch("PlayStuffHide", id, spineItem, trackIdx, spineAnimName, switchGoName);
    _stuffsSwitchesHighlights.Play(id, switchGoName, IsArmsFreePose);
    const SkeletonEntry entry = RequireSkeleton().SetAnimation(trackIdx, spineAnimName, false);
    // The item stays on while its hide animation plays. The name is captured by value because the
    // caller's string may be gone by then.
    entry.AddCompleteHandler([self = Ref<WorldPerson>(this), spineItem](const SkeletonEntry&) {
        if (WorldPerson* person = self.Get()) person->SetSpineItem(spineItem, false);
    });
}

void WorldPerson::SetDefaultPosAndScale() {
    const ScaleRules& rules = _scaleRules;
    GetTransform().SetLocalPosition({rules.DefaultPos.x, rules.DefaultPos.y, 0});
    // On all three axes: a flat z scale would leave the transform without an inverse.
    GetTransform().SetLocalScale(rules.DefaultScale);
}

void WorldPerson::SetPosAndScaleForArea(int area) {
    // The first rule for the area wins, so a later duplicate has no effect; an area without a rule
    // gets the default placement.
    for (const ScaleRules::Rule& rule : _scaleRules.Rules) {
        if (rule.Area != area) continue;
        GetTransform().SetLocalPosition({rule.Pos.x, rule.Pos.y, 0});
        GetTransform().SetLocalScale(rule.Scale);
        return;
    }
    SetDefaultPosAndScale();
}

}  // namespace tapcast::world
