/*
 * Follows one animator state to its end in two polling phases, entry and then completion.
 */
#include "game/shell/helpers/AnimatorExtensions.h"

namespace tapcast::shell {

using platform::scene::Animator;
using platform::scene::Ref;
using platform::scene::Routine;

// Parameters by value: the routine outlives its caller's arguments.
Routine AnimatorExtensions::CrWaitStateEnd(Ref<Animator> animator, std::string stateName, int layer) {
    // A state that is never entered keeps this loop waiting for as long as the animator lives.
    for (;;) {
        const Animator* a = animator.Get();
        if (a == nullptr) co_return;
        if (a->GetCurrentAnimatorStateInfo(layer).IsName(stateName)) break;
        co_await platform::NextFrame();
    }
    for (;;) {
        // Fetched again after each wait, since the animator can be destroyed between frames.
        const Animator* a = animator.Get();
        if (a == nullptr) co_return;
        const auto info = a->GetCurrentAnimatorStateInfo(layer);
        if (!info.IsName(stateName) || info.normalizedTime >= 1) co_return;
        co_await platform::NextFrame();
    }
}

}  // namespace tapcast::shell
