#pragma once
// The random animation loop of one character of the race popup: for the phase it is asked
// for, it plays one of that phase's animations looping on track 0, then, once the animation
// has played through (or at once for a pose of no length), waits a random pause and picks
// again. Asked for the phase it already plays, it keeps its loop; another phase starts a new
// one. A loop keeps the list it began with, since the popup may hand in new lists meanwhile.
// Loops run while the popup is hidden: only disabling the component ends them.

#include <string>
#include <vector>

#include "features/race/UI/ERaceUiState.h"
#include "platform/random/Random.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace tapcast::features {

class UiRaceCharacterSpineAnimation final
    : public platform::scene::Cloneable<UiRaceCharacterSpineAnimation, platform::scene::Behaviour> {
public:
    using Names = std::vector<std::string>;

    // Scene fields.
    platform::scene::Ref<platform::skeleton::SkeletonGraphic> skeletonGraphic;
    Names startAnimations;
    Names activeRaceAnimations;
    Names winAnimations;
    Names loseAnimations;
    float minDynamicTime = 0.1f;  // pause after an animation with a length, seconds
    float maxDynamicTime = 0.3f;
    float minStaticTime = 1;      // pause after a pose
    float maxStaticTime = 3;
    platform::scene::Ref<platform::scene::Label> debug_player_anim;
    platform::scene::Ref<platform::scene::Label> debug_bot_anim;

    UiRaceCharacterSpineAnimation() = default;
    // A copy keeps the scene values, not a running loop.
    UiRaceCharacterSpineAnimation(const UiRaceCharacterSpineAnimation& other);
    UiRaceCharacterSpineAnimation& operator=(const UiRaceCharacterSpineAnimation&) = delete;

    // The draws of the picks and pauses; the shared stream unless a test seeds its own.
    void SetRandom(platform::Random& random) { _random = &random; }

    void StartAnimationLoop(ERaceUiState state, bool isPlayer);
    void StopAnimationLoop();
    // The list StartAnimationLoop would loop over (the UI state speaks of the player's result,
    // so a bot's win list plays when the player lost).
    const Names& GetAnimationsForState(ERaceUiState state, bool isPlayer) const;

    bool IsLooping() const { return IsRoutineRunning(animationLoop); }
    ERaceUiState CurrentState() const { return currentState; }
    bool IsAnimationStarted() const { return isAnimationStarted; }
    // Loops started so far (a kept loop is not counted again).
    int LoopsStarted() const { return _loopsStarted; }

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    // Takes its own copy of the list.
    platform::scene::Routine Loop(Names names, bool isPlayer);

    platform::scene::RoutineHandle animationLoop;
    ERaceUiState currentState = ERaceUiState::Start;
    bool isAnimationStarted = false;
    platform::Random* _random = &platform::Random::Shared();
    int _loopsStarted = 0;
    platform::skeleton::SkeletonEntry _entry;  // what the loop plays now
};

}  // namespace tapcast::features
