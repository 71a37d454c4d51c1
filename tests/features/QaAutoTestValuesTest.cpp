// The autoplay bot's scene values: the shipped file reads, and a pickup entry for an offer
// the bot cannot take by a video is refused in one line naming the file and the field.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "features/qa-auto-test/QaAutoTest.h"
#include "game/shell/configs/ConfigJsonReader.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {
namespace {

nlohmann::json ShippedValues() {
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    const std::string path = std::string(root != nullptr ? root : ".") + "/data/scene/QaAutoTest.json";
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(QaAutoTestValues, APickupEntryNeedsAnOfferWithAnAdPlacement) {
    nlohmann::json values = ShippedValues();
    ASSERT_TRUE(values.is_object());
    platform::FrameHost host;
    platform::scene::Scene scene(host);
    QaAutoTest& bot = scene.CreateObject("QaAutoTest").AddComponent<QaAutoTest>(true, [] { return nullptr; });
    EXPECT_NO_THROW(bot.ReadValues(shell::ConfigJsonReader(values, "QaAutoTest.json")));

    nlohmann::json& pickups = values["AdOffersPickupProbabilities"];
    const std::string field = "AdOffersPickupProbabilities[" + std::to_string(pickups.size()) + "].OfferId";
    pickups.push_back({{"OfferId", "Gift"}, {"Probability", 0.5}});
    try {
        bot.ReadValues(shell::ConfigJsonReader(values, "QaAutoTest.json"));
        FAIL() << "a pickup entry for the gift was read";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("QaAutoTest.json"), std::string::npos) << message;
        EXPECT_NE(message.find(field), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace tapcast::features
