/*
 * Keeps the screen's size and orientation in step. SetOrientation and RotateDevice both end in
 * TurnTo, which stores the orientation and orders the two sides to match it, while SetSize changes
 * the sides and leaves the orientation alone.
 */
#include "platform/scene/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace tapcast::platform::scene {

bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::logic_error("Screen: the size must be positive.");
    width_ = width;
    height_ = height;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::AutoRotation) {
        // Only the mode changes here; orientation and size stay as they are until RotateDevice
        // accepts a turn.
        autoRotation_ = true;
        return;
    }
    autoRotation_ = false;
    TurnTo(orientation);
}

bool Screen::AutorotateTo(ScreenOrientation orientation) const {
    // AutoRotation is enumerator 4, one past the end of the four-element switch array, so it must
    // not reach the index below.
    if (orientation == ScreenOrientation::AutoRotation) return false;
    return autorotate_[static_cast<int>(orientation)];
}

void Screen::SetAutorotateTo(ScreenOrientation orientation, bool allowed) {
    if (orientation == ScreenOrientation::AutoRotation) return;
    autorotate_[static_cast<int>(orientation)] = allowed;
}

bool Screen::RotateDevice(ScreenOrientation orientation) {
    if (!autoRotation_ || !AutorotateTo(orientation)) return false;
    TurnTo(orientation);
    return true;
}

void Screen::TurnTo(ScreenOrientation orientation) {
    orientation_ = orientation;
    // Sorting the sides instead of swapping them makes a repeated turn harmless: 1080 x 1920
    // becomes 1920 x 1080 for one landscape and stays so for the other.
    const int shorter = std::min(width_, height_);
    const int longer = std::max(width_, height_);
    if (IsLandscape(orientation)) {
        width_ = longer;
        height_ = shorter;
    } else {
        width_ = shorter;
        height_ = longer;
    }
}

Rect Screen::SafeArea() const {
    if (safeAreaSet_) return safeArea_;
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::SetSafeArea(Rect area) {
    safeArea_ = area;
    safeAreaSet_ = true;
}

}  // namespace tapcast::platform::scene
