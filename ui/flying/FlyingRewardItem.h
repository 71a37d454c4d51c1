#pragma once
// One reward picture to fly to the head-up display: where it is on the screen that hands the
// reward out, what it shows and which kind of reward it is (the kind picks the target).

#include <array>
#include <string>

#include "game/shell/assets/ESimpleRewardItemType.h"
#include "platform/scene/Vectors.h"

namespace tapcast::ui {

struct FlyingRewardItem {
    // World position of the source picture.
    platform::scene::Vector3 SourcePos;
    // World corners of the source picture: bottom-left, top-left, top-right, bottom-right.
    std::array<platform::scene::Vector3, 4> SourceCorners{};
    // The sprite id the copies show.
    std::string Sprite;
    shell::ESimpleRewardItemType Type = shell::ESimpleRewardItemType::Money;
};

}  // namespace tapcast::ui
