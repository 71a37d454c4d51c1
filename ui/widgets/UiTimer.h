#pragma once
// A time text. With animated timers a raised target is counted up to in at most 30 equal
// steps, one at most every 0.03 s of frame time, and the exact target shows on the tick
// after the last step; a lower target waits for a running count-up to end. Without them
// every change prints at once.

#include <cstdint>
#include <string>

#include "framework/values/PlixEnum.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"

namespace tapcast::ui {

PLIX_ENUM(ETimerMode, int32_t, Dynamic = 0, Full = 1, HoursMins = 2, MisSecs = 3)

class UiTimer final : public platform::scene::Cloneable<UiTimer, platform::scene::Behaviour> {
public:
    static constexpr int STEPS_MAX_COUNT = 30;
    static constexpr float DELAY = 0.03f;

    // Scene fields.
    ETimerMode _timerMode = ETimerMode::Dynamic;
    platform::scene::Ref<platform::scene::Label> _text;

    UiTimer() = default;
    UiTimer(const UiTimer& other);

    // The per-frame step runs only with animated timers.
    void Init(bool useAnimatedTimers, std::string prefix);
    void ChangeTo(float secs, bool useCustomColor = false, std::string_view color1 = {}, std::string_view color2 = {});
    // Shows secs at once, without animation.
    void Set(float secs, bool useCustomColor = false, std::string_view color1 = {}, std::string_view color2 = {});

    float Curr() const { return _curr; }
    float Targ() const { return _targ; }
    bool IsChanging() const { return _isChanging; }

    void Update() override;
    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    // Throws std::out_of_range for a mode outside 0..3.
    void Print(bool useCustomColor, std::string_view color1, std::string_view color2);

    bool _useAnimatedTimers = false;
    std::string _prefix;
    std::string _printTime;  // reused by each print
    std::string _printText;
    float _curr = 0;
    float _targ = 0;
    bool _isChanging = false;
    float _step = 0;
    int _stepsLeft = 0;
    double _nextChangeTime = 0;
};

}  // namespace tapcast::ui
