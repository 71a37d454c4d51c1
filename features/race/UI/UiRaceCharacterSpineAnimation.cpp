/*
 * Keeps a race character moving with random picks from the list of its current phase.
 * StartAnimationLoop chooses the list through GetAnimationsForState and hands it to Loop, which
 * runs as a scene routine; StopAnimationLoop ends the routine and clears the remembered phase. The
 * routine and the methods share skeletonGraphic and _entry, so Loop looks the graphic up again in
 * each round.
 */
#include "features/race/UI/UiRaceCharacterSpineAnimation.h"

#include "platform/scene/CloneMap.h"

namespace tapcast::features {

// The routine handle, phase, started flag, count and entry keep their defaults, because they
// describe the original's loop. The random source is a shared pointer, so both draw from one
// stream. A new scene field must be added to this list by hand.
UiRaceCharacterSpineAnimation::UiRaceCharacterSpineAnimation(const UiRaceCharacterSpineAnimation& other)
    : Cloneable(other),
      skeletonGraphic(other.skeletonGraphic),
      startAnimations(other.startAnimations),
      activeRaceAnimations(other.activeRaceAnimations),
      winAnimations(other.winAnimations),
      loseAnimations(other.loseAnimations),
      minDynamicTime(other.minDynamicTime),
      maxDynamicTime(other.maxDynamicTime),
      minStaticTime(other.minStaticTime),
      maxStaticTime(other.maxStaticTime),
      debug_player_anim(other.debug_player_anim),
      debug_bot_anim(other.debug_bot_anim),
      _random(other._random) {}

// After a copy these references still name the original's objects, so a new reference field needs
// its line here too.
void UiRaceCharacterSpineAnimation::RemapReferences(const platform::scene::CloneMap& map) {
    map.Remap(skeletonGraphic);
    map.Remap(debug_player_anim);
    map.Remap(debug_bot_anim);
}

const UiRaceCharacterSpineAnimation::Names& UiRaceCharacterSpineAnimation::GetAnimationsForState(ERaceUiState state,
                                                                                                  bool isPlayer) const {
    switch (state) {
        case ERaceUiState::ActiveRace: return activeRaceAnimations;
        case ERaceUiState::Win: return isPlayer ? winAnimations : loseAnimations;
        case ERaceUiState::Lose: return isPlayer ? loseAnimations : winAnimations;
        case ERaceUiState::Start:
        default: return startAnimations;
    }
}

void UiRaceCharacterSpineAnimation::StartAnimationLoop(ERaceUiState state, bool isPlayer) {
    // The flag is needed beside the phase: currentState begins as Start, so without it the first
    // request for Start would be taken as already playing.
    if (state == currentState && isAnimationStarted) return;
    StopAnimationLoop();
    // Set after StopAnimationLoop, which clears both fields. They are set even if the list turns
    // out empty, so that phase counts as started until it is stopped.
    currentState = state;
    isAnimationStarted = true;
    const Names& names = GetAnimationsForState(state, isPlayer);
    if (names.empty() || skeletonGraphic.Get() == nullptr) return;
    animationLoop = StartRoutine(Loop(names, isPlayer));
    if (animationLoop.IsValid()) ++_loopsStarted;
}

void UiRaceCharacterSpineAnimation::StopAnimationLoop() {
    // Forgotten also when no loop runs (its list was empty): a list or skeleton handed in
    // later for the same phase must start one.
    if (animationLoop.IsValid()) StopRoutine(animationLoop);
    animationLoop = {};
    _entry = {};
    currentState = ERaceUiState::Start;
    isAnimationStarted = false;
}

platform::scene::Routine UiRaceCharacterSpineAnimation::Loop(Names names, bool isPlayer) {
    for (;;) {
        platform::skeleton::SkeletonGraphic* graphic = skeletonGraphic.Get();
        // The graphic may have gone while the routine was waiting; the loop then simply ends.
        if (graphic == nullptr) co_return;
        // The upper bound is excluded, so three names give index 0, 1 or 2. The list is never
        // empty here, as StartAnimationLoop checks it first, and the same name may come twice in a
        // row.
        const std::string& name = names[static_cast<std::size_t>(_random->Range(0, static_cast<int>(names.size())))];
        // Cleared first, so that a name not found does not leave the wait below on the previous
        // round's entry.
        _entry = {};
        // A name the skeleton lacks (data swapped under a running loop) is passed over as a pose.
        if (graphic->SkeletonData() && graphic->SkeletonData()->FindAnimation(name) != nullptr)
            _entry = graphic->SetAnimation(0, name, true);
        if (platform::scene::Label* debug = (isPlayer ? debug_player_anim : debug_bot_anim).Get()) debug->SetText(name);
        if (_entry.AnimationEnd() > 0) {
            // The entry is the component's, not the wait's: the wait holds nothing to release.
            co_await platform::scene::WaitUntil([this] { return _entry.IsReplaced() || _entry.IsComplete(); });
            // The entry was set to loop, so the animation goes on moving during this pause.
            co_await platform::scene::Delay(_random->Range(minDynamicTime, maxDynamicTime));
        } else {
            co_await platform::scene::Delay(_random->Range(minStaticTime, maxStaticTime));
        }
    }
}

}  // namespace tapcast::features
