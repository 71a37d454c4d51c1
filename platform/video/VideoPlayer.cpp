/*
 * Runs a clip's clock from Play to its length and keeps played ids in a ring, written at the play
 * count modulo 32.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>

namespace tapcast::platform::video {

VideoPlayer::VideoPlayer(const VideoPlayer& other) : Cloneable(other), clip_(other.clip_) {}

void VideoPlayer::SetClip(VideoClipAsset clip) {
    Stop();
    clip_ = std::move(clip);
}

void VideoPlayer::Play() {
    if (!clip_) return;
    playing_ = true;
    time_ = 0;
    history_[played_ % kHistory] = clip_->id;
    ++played_;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::Advance(float deltaTime) {
    // Playing implies a clip is set, so clip_ can be read below.
    if (!playing_) return;
    time_ += std::max(0.0f, deltaTime);
    // Frame deltas are floats: 360 steps of 1/60 s end a 6 s clip.
    if (time_ + 1e-5 >= clip_->length) {
        time_ = clip_->length;
        playing_ = false;
    }
}

std::vector<std::string> VideoPlayer::PlayedClips() const {
    std::vector<std::string> ids;
    const std::size_t count = std::min(played_, kHistory);
    // After 40 plays i runs from 8 to 39: slots 8 to 31, then 0 to 7.
    for (std::size_t i = played_ - count; i < played_; ++i) ids.push_back(history_[i % kHistory]);
    return ids;
}

}  // namespace tapcast::platform::video
