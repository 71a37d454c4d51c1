// The area scene's widgets that animate on their own: the hold particles, the drifting
// clouds and the scene screen.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/scene/SceneObject.h"
#include "tests/world/WorldTestSupport.h"
#include "world/ambient/WorldStuffAreaClouds.h"
#include "world/ambient/WorldStuffTV.h"

namespace tapcast::world {
namespace {

using nlohmann::json;
using platform::scene::SceneObject;

class WorldAmbient : public ::testing::Test, public testing::WorldFixture {
protected:
    // An inactive object with clouds at the given x positions and the component read from `values`.
    WorldStuffAreaClouds& Clouds(const json& values, const std::vector<float>& xs) {
        SceneObject& back = scene.CreateObject("back");
        back.SetActive(false);
        for (std::size_t i = 0; i < xs.size(); ++i)
            scene.CreateObject("cloud_" + std::to_string(i), &back).GetTransform().SetLocalPosition({xs[i], 2, 1});
        auto& clouds = back.AddComponent<WorldStuffAreaClouds>();
        WorldStuffAreaClouds::ReadValues(values, clouds);
        return clouds;
    }
    WorldStuffTV& Tv(const json& values) {
        SceneObject& tv = scene.CreateObject("tv");
        tv.SetActive(false);
        tv.AddComponent<platform::video::VideoPlayer>();
        auto& component = tv.AddComponent<WorldStuffTV>();
        WorldStuffTV::ReadValues(values, component);
        return component;
    }
    static float X(const WorldStuffAreaClouds& clouds, std::size_t i) { return clouds._clouds[i]->LocalPosition().x; }
    // Steps until frame time `t` (seconds from now at the call of the first Until).
    void Until(double t) {
        while (host.Time() - start_ < t - 1e-9) host.Step();
    }
    void StartClock() { start_ = host.Time(); }

private:
    double start_ = 0;
};

TEST_F(WorldAmbient, HoldParticlesTrailUntilTheirMinimumPlayTime) {
    WorldTapHold& hold = *world->TapHold;
    const auto& ps = *hold._ps;
    hold._minPlayTime = 0.5f;
    StartClock();
    hold.Show();
    Until(0.1);
    hold.Hide();  // shorter than the minimum: the particles trail in place
    context.screen.cursor = {3, 3, 0};
    Until(0.45);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_NE(hold.GetTransform().Position().x, 3.0f);
    Until(0.55);
    EXPECT_FALSE(ps.IsPlaying());

    hold.Show();
    StartClock();
    Until(1.0);  // longer than the minimum: stops at the first step after the release
    hold.Hide();
    host.Step();
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(WorldAmbient, CloudsDriftToTheMinimumThenLapFromTheMaximum) {
    WorldStuffAreaClouds& clouds = Clouds({{"speed", 0.4}, {"posXmin", -8}, {"posXmax", 8}, {"clouds", {"cloud_0", "cloud_1"}}}, {-5, 2});
    const float slack = 0.4f / 60 * 2;
    StartClock();
    clouds.Owner().SetActive(true);
    EXPECT_EQ(clouds.TweenCount(), 4u);
    Until(7.5 - 0.1);  // cloud 0: (x - min) / speed = 3 / 0.4
    EXPECT_NEAR(X(clouds, 0), -7.96f, slack);
    Until(7.5 + 0.05);
    EXPECT_NEAR(X(clouds, 0), 8, 0.05f);  // reappeared at the maximum
    EXPECT_EQ(clouds._clouds[0]->LocalPosition().y, 2);
    Until(7.5 + 32.5);  // back at its start, on its way to the minimum
    EXPECT_NEAR(X(clouds, 0), -5, slack);
    Until(7.5 + 40 - 0.1);  // a whole lap: (max - min) / speed
    EXPECT_NEAR(X(clouds, 0), -7.96f, slack);
    Until(7.5 + 40 + 0.05);
    EXPECT_NEAR(X(clouds, 0), 8, 0.05f);
    // Cloud 1 left at 2: at the minimum after 25 s, then the same lap.
    EXPECT_NEAR(X(clouds, 1), 8 - 0.4f * (47.55f - 25), 0.05f);

    // Disabled mid-drift: the tweens go; enabled again, the cloud drifts on from where it stands.
    Until(50);
    const float at = X(clouds, 0);
    clouds.Owner().SetActive(false);
    EXPECT_EQ(clouds.TweenCount(), 0u);
    Until(55);
    EXPECT_EQ(X(clouds, 0), at);
    clouds.Owner().SetActive(true);
    StartClock();
    Until(1);
    EXPECT_NEAR(X(clouds, 0), at - 0.4f, slack);
    Until((at + 8) / 0.4 + 0.05);
    EXPECT_NEAR(X(clouds, 0), 8, 0.05f);
}

TEST_F(WorldAmbient, ScreenPlaysItsClipsWithAPauseBetween) {
    WorldStuffTV& tv = Tv({{"delayBetweenClips", 2}, {"clips", {{{"id", "news"}, {"length", 6}}, {{"id", "game"}, {"length", 8}}}}});
    const auto& player = *tv._player;
    StartClock();
    tv.Owner().SetActive(true);
    EXPECT_EQ(player.PlayedClips(), std::vector<std::string>{"news"});
    Until(7.9);
    EXPECT_EQ(player.PlayCount(), 1);
    Until(8.1);
    EXPECT_EQ(player.PlayedClips(), (std::vector<std::string>{"news", "game"}));
    Until(18.1);
    EXPECT_EQ(player.PlayedClips(), (std::vector<std::string>{"news", "game", "news"}));
    // Enabled again: from the first clip.
    Until(20);
    tv.Owner().SetActive(false);
    tv.Owner().SetActive(true);
    EXPECT_EQ(tv.ClipIndex(), 0u);
    EXPECT_EQ(player.PlayedClips().back(), "news");
    EXPECT_EQ(player.PlayCount(), 4);
}

TEST_F(WorldAmbient, OneClipReplaysAfterEachPauseAndNoClipsDoNothing) {
    WorldStuffTV& one = Tv({{"delayBetweenClips", 2}, {"clips", {{{"id", "news"}, {"length", 6}}}}});
    WorldStuffTV& none = Tv({{"delayBetweenClips", 2}, {"clips", json::array()}});
    StartClock();
    one.Owner().SetActive(true);
    none.Owner().SetActive(true);
    Until(16.1);
    EXPECT_EQ(one._player->PlayedClips(), (std::vector<std::string>{"news", "news", "news"}));
    EXPECT_EQ(none._player->PlayCount(), 0);
    EXPECT_EQ(none.RoutineCount(), 0u);
}

TEST_F(WorldAmbient, ReadersRefuseValuesThatCannotRun) {
    const std::vector<std::pair<json, std::string>> clouds = {
        {{{"speed", 0}, {"posXmin", -8}, {"posXmax", 8}, {"clouds", json::array()}}, "worldClouds.speed: must be positive"},
        {{{"speed", -1}, {"posXmin", -8}, {"posXmax", 8}, {"clouds", json::array()}}, "worldClouds.speed: must be positive"},
        {{{"speed", 1}, {"posXmin", 3}, {"posXmax", 3}, {"clouds", json::array()}}, "worldClouds.posXmax: must be above posXmin"},
        {{{"speed", 1}, {"posXmin", 3}, {"posXmax", 8}, {"clouds", {"nimbus"}}}, "worldClouds.clouds: no child \"nimbus\""},
    };
    for (const auto& [values, line] : clouds) {
        SCOPED_TRACE(line);
        try {
            Clouds(values, {0});
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), line);
        }
    }
    try {
        Tv({{"clips", {{{"id", "news"}, {"length", 0}}}}});
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "worldTV.clips[0].length: must be positive");
    }
}

// The shipped backdrops carry clouds and the houses from tier 2 on a screen.
TEST_F(WorldAmbient, ShippedBackdropsDriftAndHousesPlay) {
    Holder().StartLoadingArea(4);
    LoadPended();
    Holder().ShowAreaBack(4);
    Holder().Show(shell::WorldStuffDesc(4, shell::EStuffId::House, 2, 0), true);
    SceneObject& back = ObjectOf("area4_back").Owner();
    auto* clouds = back.GetComponent<WorldStuffAreaClouds>();
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->TweenCount(), 6u);
    const float x = X(*clouds, 0);
    host.StepFor(1);
    EXPECT_NEAR(X(*clouds, 0), x - 0.4f, 0.02f);
    SceneObject* tv = ObjectOf("area4_house_tv").Owner().FindChild("tv");
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->GetComponent<platform::video::VideoPlayer>()->PlayedClips(), std::vector<std::string>{"tv_stream"});
}

}  // namespace
}  // namespace tapcast::world
