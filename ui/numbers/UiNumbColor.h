#pragma once
// Tints the number label on its object: green with the outlined font material for a rise,
// red for a fall, for a while or (for rises) as long as a boost lasts; otherwise the normal
// colour and material. Permanent rises are counted, so overlapping boosts nest.

#include <memory>

#include "game/shell/fonts/AFontMaterialsReceiver.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Material.h"
#include "platform/scene/Object.h"

namespace tapcast::ui {

class UiNumbColor final : public platform::scene::Cloneable<UiNumbColor, shell::AFontMaterialsReceiver> {
public:
    static constexpr platform::scene::Color DEFAULT_COLOR_NORM{0, 0, 0, 1};
    static constexpr platform::scene::Color DEFAULT_COLOR_INC{0.77f, 0.9f, 0.22f, 1};
    static constexpr platform::scene::Color DEFAULT_COLOR_DEC{0.89f, 0.22f, 0.22f, 1};

    UiNumbColor() = default;
    // A copy keeps the colours and materials; it is in the normal state and finds its own label.
    UiNumbColor(const UiNumbColor& other);

    // Scene settings.
    void SetColors(platform::scene::Color norm, platform::scene::Color inc, platform::scene::Color dec);
    platform::scene::Color ColorNorm() const { return _colorNorm; }
    platform::scene::Color ColorInc() const { return _colorInc; }
    platform::scene::Color ColorDec() const { return _colorDec; }

    void SetColorInc();
    void SetColorDec();
    void SetColorNorm();
    // Refused while a permanent rise is on; otherwise the look holds for `seconds` of frame time.
    void PlayColorIncForTime(float seconds);
    void PlayColorDecForTime(float seconds);
    // Counts permanent rises up (on) or down (off) and cancels a running timer: above 0 the
    // rise look, at 0 the normal look, below 0 the look is left as it is.
    void SetColorIncPermanent(bool on);
    // Back to no permanent rise, no timer and the normal look: what an owner starting afresh
    // (a new game after a restart) begins with.
    void ResetPermanent();

    // Kept for the next colour change; the label's material is not touched now.
    void UpdateMats(const std::shared_ptr<platform::scene::Material>& baseMaterial,
                    const std::shared_ptr<platform::scene::Material>& outlineMaterial) override;

    bool IsTimerOn() const { return _isTimerOn; }
    int PermanentIncCounter() const { return _permanentIncCounter; }
    // The label on the same object, looked up on first use. Throws std::logic_error when the
    // object has none.
    platform::scene::Label& Base();

    void Update() override;

private:
    void SetLook(platform::scene::Color color, const std::shared_ptr<platform::scene::Material>& material);
    void PlayForTime(platform::scene::Color color, float seconds);

    platform::scene::Color _colorNorm = DEFAULT_COLOR_NORM;
    platform::scene::Color _colorInc = DEFAULT_COLOR_INC;
    platform::scene::Color _colorDec = DEFAULT_COLOR_DEC;
    std::shared_ptr<platform::scene::Material> _matNorm;
    std::shared_ptr<platform::scene::Material> _matOutline;
    bool _isTimerOn = false;
    double _nextTimerEndTime = 0;
    int _permanentIncCounter = 0;
    platform::scene::Ref<platform::scene::Label> _base;
};

}  // namespace tapcast::ui
