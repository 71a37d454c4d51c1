#pragma once
// The game's frame clock as the scroll engine reads it: running game time (scaled, so it
// stands still while the game is paused by a time scale of 0) and the last frame's length.

namespace tapcast::ui {

class IFrameTime {
public:
    virtual ~IFrameTime() = default;
    // Seconds of running game time.
    virtual double Now() const = 0;
    // Seconds the last frame took on the same clock.
    virtual double LastFrameDuration() const = 0;
};

}  // namespace tapcast::ui
