// The area systems' look-up of their screens: a scene without the screen (no access, a look-up
// that has no such screen, or another screen in its place) gives none and says so once, naming
// the system.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "features/area/Systems/AreaScreensAccess.h"
#include "features/area/UI/UiAreaScreen.h"
#include "framework/logger/LogItem.h"
#include "framework/logger/PlixLogger.h"
#include "tests/features/SceneStandIns.h"
#include "tests/support/TestContextForSystems.h"

namespace tapcast::features {
namespace {

class NoScreens final : public ui::IScreensLookup {
public:
    ui::IUiScreen& GetScreen(shell::ScreenType) override { throw std::out_of_range("no such screen"); }
};

TEST(AreaScreensLookupTest, AMissingScreenIsNoneAndLoggedOnceNamingTheSystem) {
    NoScreens none;
    test::OneScreen other;
    struct Case {
        const char* name;
        AreaScreensAccess access;
    };
    const Case cases[] = {
        {"unbound", {}},
        {"no such screen", [&none](shell::IContextForSystems&) -> ui::IScreensLookup& { return none; }},
        {"another screen", [&other](shell::IContextForSystems&) -> ui::IScreensLookup& { return other; }},
    };
    testing::TestContextForSystems context;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int lines = 0;
        const auto id = plix::PlixLogger::EvLog.Subscribe([&](const plix::LogItem& item) {
            if (item.Type == plix::ELogType::Warning &&
                item.Msg == "UiAreaScreenSystem: the scene has no UiAreaScreen; the system stays idle")
                ++lines;
        });
        EXPECT_EQ(AreaScreensLookup::Find<UiAreaScreen>(c.access, context, "UiAreaScreenSystem"), nullptr);
        plix::PlixLogger::EvLog.Unsubscribe(id);
        EXPECT_EQ(lines, 1);
    }
}

}  // namespace
}  // namespace tapcast::features
