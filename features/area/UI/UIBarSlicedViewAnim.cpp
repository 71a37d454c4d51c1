/*
 * Fades the glow image in and out as a small state machine. Start and End only choose the
 * direction; the routine Cr calls Step at a fixed pace, and Step moves the alpha and settles the
 * state. The routine ends itself when Step finds or reaches Disappeared.
 */
#include "features/area/UI/UIBarSlicedViewAnim.h"

#include <algorithm>

namespace tapcast::features {

void UIBarSlicedViewAnim::Start() {
    const EState was = _state;
    _state = EState::Appearing;
    // Only a start from Disappeared launches a routine. During a fade-out at alpha 0.4, the
    // changed state alone makes the running routine climb again from 0.4.
    if (was == EState::Disappeared) {
        if (platform::scene::Behaviour* holder = _holder.Get(); holder != nullptr && holder->IsActiveAndEnabled())
            holder->StartRoutine(Cr());
    }
}

void UIBarSlicedViewAnim::End() {
    // A glow that is already gone stays Disappeared; were it set to Disappearing with no routine
    // to finish the fade, the next Start would not launch one.
    if (_state != EState::Disappeared) _state = EState::Disappearing;
}

void UIBarSlicedViewAnim::HardReset() {
    _state = EState::Disappeared;
    if (platform::scene::Image* image = _image.Get()) {
        image->SetEnabled(false);
        SetTransperency(0);
    }
}

float UIBarSlicedViewAnim::Transperency() const {
    const platform::scene::Image* image = _image.Get();
    // Without an image the alpha reads as 0, so a fade-out finishes at its first step.
    return image != nullptr ? image->Alpha() : 0.f;
}

void UIBarSlicedViewAnim::SetTransperency(float alpha) {
    if (platform::scene::Image* image = _image.Get()) image->SetAlpha(alpha);
}

platform::scene::Routine UIBarSlicedViewAnim::Cr() {
    // The first resumption only lets the frame that started the glow pass.
    co_await platform::scene::Delay(STEP_SECS);
    while (true) {
        co_await platform::scene::Delay(STEP_SECS);
        if (!Step()) co_return;
    }
}

bool UIBarSlicedViewAnim::Step() {
    platform::scene::Image* image = _image.Get();
    switch (_state) {
        case EState::Disappeared:
            return false;
        case EState::Appearing:
            if (image != nullptr && !image->Enabled()) image->SetEnabled(true);
            // From 0 this takes about ten steps, or a tenth of a second; one further step then
            // finds the alpha full and changes the state.
            if (Transperency() < 1) SetTransperency(std::min(1.f, Transperency() + TRANSP_STEP));
            else _state = EState::Appeared;
            return true;
        case EState::Appeared:
            // Returning true keeps the routine alive while the glow is steady, so that it notices
            // End.
            return true;
        case EState::Disappearing:
            if (Transperency() > 0) {
                // From 1 this takes about twenty steps of 0.05; the step after them disables the
                // image and ends the routine.
                SetTransperency(std::max(0.f, Transperency() - FADE_OUT_STEP));
            } else {
                if (image != nullptr) image->SetEnabled(false);
                _state = EState::Disappeared;
                return false;
            }
            return true;
    }
    return false;
}

}  // namespace tapcast::features
