#pragma once
// The frame-rate readout of QA builds: every 60th frame it shows the mean rate of the last 60
// frames and, in red, the share of them under 55 fps ("58 <color=red>5%</color>"). Both are
// rounded half to even. Its object stays inactive until the QA set-up activates it.

#include <array>
#include <cstdint>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Label.h"

namespace tapcast::features {

class QAFpsCounter final : public platform::scene::Behaviour {
public:
    static constexpr std::size_t kFrames = 60;
    static constexpr double kSlowFps = 55.0;

    explicit QAFpsCounter(platform::scene::Label* text) : _text(text) {}

    // The text for these frame durations (unscaled seconds).
    static std::string Format(const std::array<float, kFrames>& durations);

    void Update() override;

private:
    platform::scene::Ref<platform::scene::Label> _text;
    std::array<float, kFrames> _dts{};
    std::int64_t _index = 0;
};

}  // namespace tapcast::features
