#pragma once
// Progress bars: UiProgressBar widens a filler inside its own rectangle; UiProgressBarTimed
// fills its own rectangle's height over some seconds of frame time.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

class UiProgressBar final : public platform::scene::Cloneable<UiProgressBar, platform::scene::Component> {
public:
    static constexpr bool kRequiresRectTransform = true;

    float _offsetRight = 0;
    platform::scene::Ref<platform::scene::RectTransform> _fillerRT;

    UiProgressBar() = default;
    UiProgressBar(const UiProgressBar& other);

    // Filler width = the measured maximum width × progress clamped to 0..1.
    void Set(float progress);
    // Measured on the first Set: main width − _offsetRight − the filler's anchored x.
    float MaxWidth() const { return _maxWidth; }

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    bool _isSetup = false;
    float _maxWidth = 0;
};

class UiProgressBarTimed final : public platform::scene::Cloneable<UiProgressBarTimed, platform::scene::Behaviour> {
public:
    static constexpr bool kRequiresRectTransform = true;

    UiProgressBarTimed() = default;
    UiProgressBarTimed(const UiProgressBarTimed& other) : Cloneable(other) {}

    // From the current height to the full height over `seconds`; at once for 0 or less.
    void FillSmooth(float seconds);
    // Stops filling; height = full height × progress.
    void SetWithoutSmooth(float progress);
    void SetHeight(float height);
    bool IsUpdating() const { return _isUpdating; }
    // The full height: the rectangle's height when first used.
    float MaxHeight();

    void Update() override;

private:
    platform::scene::RectTransform& Rt();
    double Now() const;

    bool _isSetup = false;
    float _maxHeight = 0;
    bool _isUpdating = false;
    double _startTime = 0;
    float _duration = 0;
    float _startHeight = 0;
};

}  // namespace tapcast::ui
