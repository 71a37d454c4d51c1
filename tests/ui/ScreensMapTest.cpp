// The screens map: one screen per class, found by its type; duplicates, unknown types and
// screens registered under another class are refused with a clear message.

#include "ui/screens/UiScreensMap.h"

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/ui/UiScreenBaseTestSupport.h"

namespace tapcast::ui {
namespace {

// Three classes with nothing of their own: the map tells screens apart by type alone. The third is
// not registered in any test and serves as the unknown type.
class UiMapShopScreen final : public test::LoggingScreen {};
class UiMapAreaScreen final : public test::LoggingScreen {};
class UiMapUnusedScreen final : public test::LoggingScreen {};

class ScreensMapTest : public ::testing::Test {
protected:
    // The screens are created in the scene but not registered, so each test starts with an empty
    // map and chooses its own order.
    ScreensMapTest()
        : scene(host),
          shop(scene.CreateUiObject("shop").AddComponent<UiMapShopScreen>()),
          area(scene.CreateUiObject("area").AddComponent<UiMapAreaScreen>()) {}

    // Returns the message of whatever standard exception the call throws. A call that does not
    // throw yields "no error", which fails the comparison with the expected text.
    template <class Call>
    static std::string ErrorOf(Call&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    // Host, scene and screens depend on one another in this order, and members are constructed as
    // declared.
    platform::FrameHost host;
    platform::scene::Scene scene;
    UiMapShopScreen& shop;
    UiMapAreaScreen& area;
    UiScreensMap map;
};

TEST_F(ScreensMapTest, ScreensAreFoundByTheirClassInRegistrationOrder) {
    // Registered in the opposite order to their creation, so Types() can match only if it follows
    // registration.
    map.Register(area);
    map.Register(shop);
    EXPECT_EQ(&map.Get<UiMapShopScreen>(), &shop);
    EXPECT_EQ(&map.Get(shell::ScreenType::Of<UiMapAreaScreen>()), &area);
    IScreensLookup& lookup = map;
    EXPECT_EQ(&lookup.GetScreen(shell::ScreenType::Of<UiMapShopScreen>()), &shop);
    EXPECT_TRUE(map.Contains(shell::ScreenType::Of<UiMapShopScreen>()));
    EXPECT_FALSE(map.Contains(shell::ScreenType::Of<UiMapUnusedScreen>()));
    ASSERT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.Types()[0], shell::ScreenType::Of<UiMapAreaScreen>());
    EXPECT_EQ(map.Types()[1], shell::ScreenType::Of<UiMapShopScreen>());
    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_FALSE(map.Contains(shell::ScreenType::Of<UiMapShopScreen>()));
}

TEST_F(ScreensMapTest, ASecondScreenOfOneClassIsRefusedAndTheFirstStays) {
    map.Register(shop);
    UiMapShopScreen& other = scene.CreateUiObject("shop 2").AddComponent<UiMapShopScreen>();
    EXPECT_THROW(map.Register(other), std::invalid_argument);
    EXPECT_EQ(ErrorOf([&] { map.Register(other); }), "Multiple UI elements of type UiMapShopScreen is not allowed");
    // Both refused attempts must leave the first entry untouched.
    EXPECT_EQ(&map.Get<UiMapShopScreen>(), &shop);
    EXPECT_EQ(map.Count(), 1u);
}

TEST_F(ScreensMapTest, UnknownTypesAndTheNullTypeAreOutOfRange) {
    map.Register(shop);
    EXPECT_THROW(map.Get<UiMapUnusedScreen>(), std::out_of_range);
    EXPECT_EQ(ErrorOf([&] { map.GetScreen(shell::ScreenType::Of<UiMapUnusedScreen>()); }),
              "No UI screen of type UiMapUnusedScreen is registered");
    EXPECT_THROW(map.GetScreen(shell::ScreenType{}), std::out_of_range);
}

TEST_F(ScreensMapTest, AScreenPassedAsABaseClassIsRefused) {
    // The same object as shop, seen through its base. Registering shop itself is accepted, so the
    // refusal comes from the declared type of the argument, which differs from the object's real
    // class.
    test::LoggingScreen& asBase = shop;
    EXPECT_THROW(map.Register(asBase), std::invalid_argument);
    EXPECT_EQ(map.Count(), 0u);
}

TEST_F(ScreensMapTest, ADestroyedScreenIsReportedNotReturned) {
    map.Register(shop);
    // The map is not cleared, so Get has to notice by itself that the screen is gone and throw,
    // rather than hand out a reference to it.
    scene.Destroy(shop.Owner());
    EXPECT_THROW(map.Get<UiMapShopScreen>(), std::logic_error);
}

}  // namespace
}  // namespace tapcast::ui
