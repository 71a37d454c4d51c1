#pragma once
// The video player component: a clip (id and length) assigned, then played from its start.
// It plays from Play until its length of scaled time has passed and then stops for good: it
// never loops by itself. Time passes only in the frame's animation phase while it is active
// and enabled. The stand-in shows no picture; it records the latest clips played.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetTypes.h"
#include "platform/scene/AnimatedComponent.h"

namespace tapcast::platform::video {

class VideoPlayer final : public scene::Cloneable<VideoPlayer, scene::AnimatedComponent> {
public:
    static constexpr std::size_t kHistory = 32;

    VideoPlayer() = default;
    // The same clip, stopped, with no history.
    VideoPlayer(const VideoPlayer& other);

    // Stops what plays.
    void SetClip(VideoClipAsset clip);
    const std::optional<VideoClipAsset>& Clip() const { return clip_; }
    // From the start; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip.
    double Time() const { return time_; }

    // Ids of the latest clips played, oldest first.
    std::vector<std::string> PlayedClips() const;
    int PlayCount() const { return static_cast<int>(played_); }

    void Advance(float deltaTime) override;

private:
    std::optional<VideoClipAsset> clip_;
    bool playing_ = false;
    double time_ = 0;
    std::array<std::string, kHistory> history_;
    std::size_t played_ = 0;
};

}  // namespace tapcast::platform::video
