/*
 * Keeps a skeleton character moving through idles and random actions, and puts worn items on and
 * off its slots. Init finds the skeleton that the other methods need, Start sets the loop going
 * once, and from then on each finished animation picks the next. Items are looked up in the spine
 * map as slot and attachment pairs; showing and hiding them runs a routine on a track the caller
 * names.
 */
#include "world/scene/WorldSlave.h"

#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/helpers/RandomHelper.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::world {

using platform::scene::NextFrame;
using platform::scene::Ref;
using platform::scene::Renderer;
using platform::scene::Routine;
using platform::skeleton::SkeletonEntry;
using platform::skeleton::SkeletonMeshRenderer;
using platform::skeleton::SkeletonPlayer;

// Carries over the settings only; the component references and the loop's progress are left to the
// copy's own Init and Start.
WorldSlave::WorldSlave(const WorldSlave& other)
    : Cloneable(other),
      _spineMap(other._spineMap),
      _idleAnimName(other._idleAnimName),
      _idleAnimRepeatCounts(other._idleAnimRepeatCounts),
      _actionAnimsNames(other._actionAnimsNames) {}

void WorldSlave::Init() {
    _skAnim = GetComponent<SkeletonPlayer>();
    // Has to precede the base Init, which would otherwise settle on the first renderer of any
    // kind.
    if (!_renderer) _renderer = GetComponent<SkeletonMeshRenderer>();
    WorldSceneObject::Init();
    DropUnknownLoopNames();
    if (platform::scene::Animator* animator = Anim(); animator != nullptr && !_rendererFlagBound) {
        _rendererFlagBound = true;
        // The animator drives a float, read here as a flag: 0.5 and above is on, 0.49 is off.
        animator->BindProperty("AnimatorIsRendererOn", [this](float v) { AnimatorIsRendererOn = v >= 0.5f; });
    }
}

// A loop name the skeleton lacks would throw inside the skeleton's update each time it came
// up: it is left out of the loop, with a warning.
void WorldSlave::DropUnknownLoopNames() {
    const SkeletonPlayer* sk = _skAnim.Get();
    // Without skeleton data no name can be checked, so all are kept.
    if (sk == nullptr || !sk->Data()) return;
    const auto unknown = [&](const std::string& name) {
        if (name.empty() || sk->Data()->FindAnimation(name) != nullptr) return false;
        plix::PlixLogger::Warn(plix::ELogTag::SkeletalAnim, "WorldSlave:: {0} has no animation \"{1}\" in {2}; it is left out of the loop",
                               Owner().Name(), name, sk->Data()->Key());
        return true;
    };
    if (unknown(_idleAnimName)) _idleAnimName.clear();
    std::erase_if(_actionAnimsNames, unknown);
}

SkeletonPlayer& WorldSlave::RequireSkeleton() const {
    SkeletonPlayer* sk = _skAnim.Get();
    if (sk == nullptr) throw std::logic_error("WorldSlave " + Owner().Name() + " has no skeleton");
    return *sk;
}

void WorldSlave::Start() {
    if (_loopStarted) return;
    _loopStarted = true;
    // The handler ignores its entry, so an empty one serves to pick the first animation.
    OnAnimComplete({});
}

void WorldSlave::OnAnimComplete(const SkeletonEntry& entry) {
    (void)entry;
    SkeletonPlayer* sk = _skAnim.Get();
    if (sk == nullptr) return;
    std::string next;
    // With a repeat count of 2 the order is idle, idle, action, then the same again: the count
    // goes 0, 1, 2 and the action's turn resets it.
    if (_passedIdlesCount < _idleAnimRepeatCounts) {
        next = _idleAnimName;
        ++_passedIdlesCount;
    } else {
        _passedIdlesCount = 0;
        // Refilled only when empty, so the actions already drawn wait until the rest of the pool
        // has been used.
        if (_actionAnimsNamesPool.empty())
            _actionAnimsNamesPool.insert(_actionAnimsNamesPool.end(), _actionAnimsNames.begin(), _actionAnimsNames.end());
        // No actions to draw from: the idle takes the action's turn.
        next = _actionAnimsNamesPool.empty() ? _idleAnimName : shell::RandomHelper::PopRandom(_actionAnimsNamesPool);
    }
    if (next.empty()) {
        if (!_warnedNothingToPlay) {
            _warnedNothingToPlay = true;
            plix::PlixLogger::Warn(plix::ELogTag::SkeletalAnim, "WorldSlave:: {0} has no idle or action animation to loop", Owner().Name());
        }
        return;
    }
    SkeletonEntry e = sk->SetAnimation(kLoopTrack, next, false);
    // Holds a Ref and not a bare pointer, so a completion that arrives after the character is
    // destroyed does nothing.
    e.AddCompleteHandler([self = Ref<WorldSlave>(this)](const SkeletonEntry& done) {
        if (WorldSlave* s = self.Get()) s->OnAnimComplete(done);
    });
}

void WorldSlave::SetSpineItem(const std::string& spineItem, bool isOn) {
    if (!_spineMap) throw std::logic_error("WorldSlave has no spine map");
    SkeletonPlayer& sk = RequireSkeleton();
    // One item may cover several slots, and each pair is switched in turn.
    for (const SlotAttPair& pair : _spineMap->GetPairs(spineItem)) {
        plix::PlixLogger::Verb(plix::ELogTag::SkeletalAnim,
                               "WorldSlave:: SetSpineItem -> spineItem {0} | isOn = {1} | Slot = {2} | Att = {3}", spineItem,
                               isOn ? "True" : "False", pair.Slot, pair.Att);
        if (isOn) sk.Slots().SetAttachment(pair.Slot, pair.Att);
        else sk.Slots().ClearSlot(pair.Slot);
    }
}

void WorldSlave::PlayStuffShow(const std::string& spineItem, const std::string& spineHighlightItem, int spineAnimTrack,
                               const std::string& spineAnimName) {
    SetSpineItem(spineItem, true);
    SetSpineItem(spineHighlightItem, true);
    if (!IsActiveAndEnabled()) return;  // no frames to wait over: the items stay on
    StartRoutine(ShowSequence(spineAnimTrack, spineAnimName));
}

Routine WorldSlave::ShowSequence(int track, std::string anim) {
    SkeletonPlayer& sk = RequireSkeleton();
    // An animation already on the track is left to run, so two items shown together on one track
    // share it.
    if (!sk.GetCurrent(track)) sk.SetAnimation(track, anim, false);
    const SkeletonEntry entry = sk.GetCurrent(track);
    while (!entry.IsComplete() && !entry.IsReplaced()) co_await NextFrame();
}

void WorldSlave::PlayStuffHide(const std::string& spineItem, const std::string& spineHighlightItem, int spineAnimTrack,
                               const std::string& spineAnimName) {
    // With no routine to wait for the right moment, the items come off at once.
    if (!IsActiveAndEnabled()) {
        SetSpineItem(spineItem, false);
        SetSpineItem(spineHighlightItem, false);
        return;
    }
    StartRoutine(HideSequence(spineItem, spineHighlightItem, spineAnimTrack, spineAnimName));
}

// The strings are taken by value because the routine outlives the call that started it; references
// could dangle after the first wait.
Routine WorldSlave::HideSequence(std::string spineItem, std::string highlight, int track, std::string anim) {
    SetSpineItem(highlight, true);
    // Unlike a show, a hide replaces what the track is playing. For an animation of 2 seconds the
    // items come off at 0.6.
    const SkeletonEntry entry = RequireSkeleton().SetAnimation(track, anim, false);
    // An animation of no length has played its 30 % at once.
    while (entry.IsLive() && entry.AnimationEnd() > 0 && entry.AnimationTime() / entry.AnimationEnd() < kHideItemsAt)
        co_await NextFrame();
    // Also reached when the entry stops being live early, so an interrupted hide still takes the
    // items off.
    SetSpineItem(spineItem, false);
    SetSpineItem(highlight, false);
}

void WorldSlave::SetRendererEnabled(bool isEnabled) {
    Renderer* renderer = MainRenderer();
    if (renderer == nullptr) return;
    if (!isEnabled) {
        // Hiding works by sorting layer because Update writes the enabled flag itself. The layer
        // is stored only while the cache holds -1, so a second disable in a row does not record
        // "Default" as the layer to return to.
        if (_cachedRendererSortingLayerId == -1) _cachedRendererSortingLayerId = renderer->SortingLayerId();
        renderer->SetSortingLayerId(Renderer::SortingLayerNameToId("Default"));
    } else if (_cachedRendererSortingLayerId != -1) {
        renderer->SetSortingLayerId(_cachedRendererSortingLayerId);
    }
}

void WorldSlave::Update() {
    // Outside a show or hide the enabled flag stays as it was last set.
    if (State != EState::Showing && State != EState::Hiding) return;
    if (Renderer* renderer = MainRenderer(); renderer != nullptr && renderer->Enabled() != AnimatorIsRendererOn)
        renderer->SetEnabled(AnimatorIsRendererOn);
}

}  // namespace tapcast::world
