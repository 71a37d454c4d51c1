/*
 * Changes a number label's colour and font material as a pair. The public colour calls end in
 * SetLook, which reaches the label through Base. A timed look also stores an end time that Update
 * compares with the scene clock, and the permanent counter decides whether a timed look may start
 * at all. SetColorInc, SetColorDec and SetColorNorm touch neither timer nor counter, so a timer
 * already running still ends in the normal look.
 */
#include "ui/numbers/UiNumbColor.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/numbers/SameObjectLabel.h"

namespace tapcast::ui {

using platform::scene::Color;
using platform::scene::Label;
using platform::scene::Material;

// Members missing from this list start at their header defaults: timer off, counter 0.
UiNumbColor::UiNumbColor(const UiNumbColor& other)
    : Cloneable(other),
      _colorNorm(other._colorNorm),
      _colorInc(other._colorInc),
      _colorDec(other._colorDec),
      _matNorm(other._matNorm),
      _matOutline(other._matOutline) {}

// Stores only; the label shows the new colours at its next look change.
void UiNumbColor::SetColors(Color norm, Color inc, Color dec) {
    _colorNorm = norm;
    _colorInc = inc;
    _colorDec = dec;
}

Label& UiNumbColor::Base() { return SameObjectLabel(_base, *this); }

void UiNumbColor::SetLook(Color color, const std::shared_ptr<Material>& material) {
    Label& label = Base();
    label.SetColor(color);
    // Before the fonts are wired there is no material to switch to: keep the label's own.
    if (material) label.SetFontSharedMaterial(material);
}

void UiNumbColor::SetColorInc() { SetLook(_colorInc, _matOutline); }

void UiNumbColor::SetColorDec() { SetLook(_colorDec, _matOutline); }

void UiNumbColor::SetColorNorm() { SetLook(_colorNorm, _matNorm); }

void UiNumbColor::PlayForTime(Color color, float seconds) {
    // Without this refusal Update would put the normal look back while a permanent rise is still
    // counted.
    if (_permanentIncCounter > 0) return;
    SetLook(color, _matOutline);
    _isTimerOn = true;
    // The latest call wins: 2 s started at time 10, then 0.5 s started at 11, ends at 11.5 and not
    // at 12.
    _nextTimerEndTime = GetScene().Host().Time() + seconds;
}

void UiNumbColor::PlayColorIncForTime(float seconds) { PlayForTime(_colorInc, seconds); }

void UiNumbColor::PlayColorDecForTime(float seconds) { PlayForTime(_colorDec, seconds); }

void UiNumbColor::SetColorIncPermanent(bool on) {
    // A timer left running would later replace the permanent look with the normal one.
    _isTimerOn = false;
    // Two calls with on and one with off leave 1, so the rise look stays; the second off reaches 0
    // and restores the normal look.
    _permanentIncCounter += on ? 1 : -1;
    if (_permanentIncCounter > 0)
        SetColorInc();
    else if (_permanentIncCounter == 0)
        SetColorNorm();
}

void UiNumbColor::ResetPermanent() {
    _isTimerOn = false;
    _permanentIncCounter = 0;
    SetColorNorm();
}

void UiNumbColor::UpdateMats(const std::shared_ptr<Material>& baseMaterial,
                             const std::shared_ptr<Material>& outlineMaterial) {
    _matNorm = baseMaterial;
    _matOutline = outlineMaterial;
}

void UiNumbColor::Update() {
    if (!_isTimerOn || GetScene().Host().Time() < _nextTimerEndTime) return;
    SetColorNorm();
    _isTimerOn = false;
}

}  // namespace tapcast::ui
