/*
 * Steps a simulated frame host by hand to check when a video player on a scene object starts,
 * advances and ends. A frame lasts a sixtieth of a second, so clip lengths turn into exact frame
 * counts. Screen builds the host, scene, object and player that each test drives.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
#include "platform/video/VideoPlayer.h"

namespace tapcast::platform::video {
namespace {

FrameHostSettings Sixtieths() {
    FrameHostSettings s;
    s.simulatedDelta = 1.0 / 60;
    return s;
}

struct Screen {
    Screen() : host(Sixtieths()), scene(host) {}
    // Members initialise in this order, and it matters: the scene takes the host, the object comes
    // from the scene and the player from the object.
    FrameHost host;
    scene::Scene scene;
    scene::SceneObject& object = scene.CreateObject("tv");
    VideoPlayer& player = object.AddComponent<VideoPlayer>();
};

TEST(VideoPlayer, ASixSecondClipPlaysUntilSixSecondsThenStopsForGood) {
    Screen s;
    s.player.SetClip({"tv_news", 6.0});
    s.player.Play();
    // 359 frames are about 5.98 s, just short of the clip's 6 s; frame 360 reaches the end.
    s.host.StepFrames(359);
    EXPECT_TRUE(s.player.IsPlaying());
    s.host.StepFrames(1);
    EXPECT_FALSE(s.player.IsPlaying());
    s.host.StepFrames(600);  // no loop of its own
    EXPECT_FALSE(s.player.IsPlaying());
    EXPECT_EQ(s.player.PlayCount(), 1);
}

TEST(VideoPlayer, TimePassesOnlyWhileActiveAndEnabledAndInScaledTime) {
    Screen s;
    s.player.SetClip({"tv_loop", 1.0});
    s.player.Play();
    s.host.StepFrames(30);
    s.object.SetActive(false);
    s.host.StepFrames(60);
    s.object.SetActive(true);
    s.player.SetEnabled(false);
    s.host.StepFrames(60);
    s.player.SetEnabled(true);
    s.host.SetTimeScale(0.5);
    // Only the first 30 frames have counted so far, giving 0.5 s. At half speed a frame adds 1/120
    // s, so 59 more give about 0.992 s and the 60th reaches 1 s.
    s.host.StepFrames(59);
    EXPECT_TRUE(s.player.IsPlaying());
    EXPECT_NEAR(s.player.Time(), 0.5 + 59.0 / 120, 1e-4);
    s.host.StepFrames(1);
    EXPECT_FALSE(s.player.IsPlaying());
}

TEST(VideoPlayer, PlayWithoutAClipDoesNothingAndTheLatestClipsAreRecorded) {
    Screen s;
    s.player.Play();
    EXPECT_FALSE(s.player.IsPlaying());
    for (int i = 0; i < 40; ++i) {
        s.player.SetClip({"clip" + std::to_string(i), 0.0});
        s.player.Play();
        s.host.StepFrames(1);  // a clip of no length ends at its first frame
        EXPECT_FALSE(s.player.IsPlaying());
    }
    // Forty plays overflow the history, which keeps the last 32 names, clip8 to clip39, oldest
    // first.
    const std::vector<std::string> played = s.player.PlayedClips();
    ASSERT_EQ(played.size(), VideoPlayer::kHistory);
    EXPECT_EQ(played.front(), "clip8");
    EXPECT_EQ(played.back(), "clip39");
}

}  // namespace
}  // namespace tapcast::platform::video
