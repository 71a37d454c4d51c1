#pragma once
// The platform the game believes it runs on, as far as the screen fit cares: the safe-area
// offsets differ per platform. This build runs on Linux, which counts as Other.

namespace tapcast::ui {

enum class ERuntimePlatform { Android, IPhone, Other };

}  // namespace tapcast::ui
