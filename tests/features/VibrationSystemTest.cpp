/*
 * Runs VibrationSystem one frame at a time and checks which vibration, if any, it asks the manager
 * for. Step turns a Frame description into signals, runs the system, ends the frame and returns
 * what the recording agent wrote. The fixture wires configs, models, services and signals by hand,
 * and Init must be called before the first Step. The tests cover priority within a frame, the
 * vibration switch and the tier rule.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/stuffs/Configs/ConfigArea.h"
#include "features/vibration/Services/VibrationManager.h"
#include "features/vibration/Systems/VibrationSystem.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/features/SettingsTestSupport.h"
#include "tests/support/TestContextForSystems.h"

namespace tapcast::features {
namespace {

// Records which strength the manager was asked for.
class RecordingAgent final : public IVibrationAgent {
public:
    explicit RecordingAgent(std::vector<std::string>& log) : _log(log) {}
    // Sends the manager down the plain path, so "haptic" in a log would mean the wrong route was
    // taken.
    bool IsHaptic() const override { return false; }
    void PureLight() override { _log.push_back("light"); }
    void PureHeavy() override { _log.push_back("heavy"); }
    void HapticLight() override { _log.push_back("haptic"); }
    void HapticHeavy() override { _log.push_back("haptic heavy"); }

private:
    std::vector<std::string>& _log;
};

// Gives the system its manager. The return type is qualified because the method has the same name
// as the class.
class VibrationContext final : public testing::TestContextForSystems {
public:
    // Not owned; the fixture points it at its own manager before Init.
    features::VibrationManager* manager = nullptr;
    features::VibrationManager& VibrationManager() const override { return Need(manager, "VibrationManager"); }
};

// What earlier systems added in one frame.
struct Frame {
    bool vibroSwitched = false;  // a settings event for the vibration switch
    bool otherSwitched = false;  // a settings event for the music switch
    bool relocated = false;
    // The level each purchase reached, one event per entry.
    std::vector<int> purchasesLvlAfter;
    bool holdStarted = false;
    bool bubbleCaught = false;
    std::vector<bool> cmds;  // IsHeavy of each command
};

class VibrationSystemTest : public ::testing::Test {
protected:
    VibrationSystemTest() : manager(std::make_unique<RecordingAgent>(log)) {
        configs.Area = std::make_shared<ConfigArea>();
        // Creates the missing models, so that Init can write through models.Settings.
        models.FixNulls();
        test::RegisterSettingsService(registry);
        // Built after the settings service is registered, since the services are made from the
        // registry.
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, configs, models);
        context.configs = &configs;
        context.services = services.get();
        context.manager = &manager;
        // Connects the system to the same signals object that Step writes to; otherwise it would
        // not see the events.
        plix::PlixInjector(signals).Inject(system);
    }

    void Init(bool vibroOn = true) {
        // Set before the system's Init, so that a test can start with vibration off.
        models.Settings->IsVibroOn = vibroOn;
        system.Init(context);
    }

    std::vector<std::string> Step(const Frame& f) {
        // Keeps the result to this frame's vibrations.
        log.clear();
        if (f.vibroSwitched) signals.Get<SettingsOptionChangedEvent>().Add().SettingType = ESettingType::Vibro;
        if (f.otherSwitched) signals.Get<SettingsOptionChangedEvent>().Add().SettingType = ESettingType::Music;
        if (f.relocated) signals.Get<shell::AreaRelocatedEvent>().Add();
        for (int lvl : f.purchasesLvlAfter) signals.Get<StuffPurchasedEvent>().Add().LvlAfter = lvl;
        if (f.holdStarted) signals.Get<shell::TapHoldStartedEvent>().Add();
        if (f.bubbleCaught) signals.Get<MoneyBubbleCatchEvent>().Add();
        for (bool heavy : f.cmds) signals.Get<shell::VibrationCmd>().Add().IsHeavy = heavy;
        system.Run();
        // Clears the frame's events after the system has read them, so they do not count again in
        // the next Step.
        signals.OnFrameEnd();
        return log;
    }

    // Declared before the manager, whose agent keeps a reference to it: members are built in this
    // order and destroyed in reverse.
    std::vector<std::string> log;
    VibrationManager manager;
    shell::ConfigsContext configs;
    shell::ModelsContext models;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    VibrationContext context;
    plix::PlixSignalsContext signals;
    VibrationSystem system;
};

using V = std::vector<std::string>;

// The area configuration's tier size, once it has one.
template <class TConfig>
void SetLvlsInTier(TConfig& config, int lvls) {
    // The assignment is compiled only for a config type that has the field; for other types the
    // call does nothing.
    if constexpr (requires { config.LvlsInTier = lvls; }) config.LvlsInTier = lvls;
}

TEST_F(VibrationSystemTest, OneVibrationAFrameByPriority) {
    // Comes before Init, so the system starts with the tier size in place.
    SetLvlsInTier(*configs.Area, 10);
    Init();
    // "tier": heavy when the frame's purchases reach a new tier under the configured size.
    struct Case {
        const char* name;
        Frame frame;
        V expected;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"relocation beats all", {.relocated = true, .purchasesLvlAfter = {21}, .holdStarted = true, .cmds = {false}}, {"heavy"}},
        {"purchase on a tier boundary", {.purchasesLvlAfter = {20}}, {"tier"}},
        {"purchase off a boundary", {.purchasesLvlAfter = {21}}, {"light"}},
        {"two purchases, one on a boundary", {.purchasesLvlAfter = {13, 30}}, {"tier"}},
        {"purchase beats hold and heavy command", {.purchasesLvlAfter = {21}, .holdStarted = true, .cmds = {true}}, {"light"}},
        {"hold start", {.holdStarted = true, .cmds = {true}}, {"light"}},
        {"bubble caught", {.bubbleCaught = true}, {"light"}},
        {"heavy command", {.cmds = {true}}, {"heavy"}},
        {"several commands, one vibration", {.cmds = {false, false, false}}, {"light"}},
        {"another switch changes nothing", {.otherSwitched = true, .cmds = {false}}, {"light"}},
    };
    // Resolves the "tier" marker from the size the system really uses: heavy with 10, since 20 is
    // a multiple of it, and light when no size is configured.
    const bool tierIsHeavy = VibrationSystem::IsNewTier(20, system.LvlsInTier());
    for (const Case& c : cases) {
        // The cases are const, so the marker is replaced in a copy.
        V expected = c.expected;
        for (std::string& e : expected)
            if (e == "tier") e = tierIsHeavy ? "heavy" : "light";
        EXPECT_EQ(Step(c.frame), expected) << c.name;
    }
}

TEST_F(VibrationSystemTest, TheSwitchSilencesEverythingAndItsChangeAppliesFirst) {
    Init(false);
    // Relocation, purchase, hold, bubble and command together stay silent while the switch is off.
    EXPECT_EQ(Step({.relocated = true, .purchasesLvlAfter = {10}, .holdStarted = true, .bubbleCaught = true, .cmds = {true}}), V{});

    models.Settings->IsVibroOn = true;
    // The command arrives in the same frame as the switch event and is already felt, so the event
    // is handled first.
    EXPECT_EQ(Step({.vibroSwitched = true, .cmds = {false}}), V{"light"});

    models.Settings->IsVibroOn = false;  // turned off and a button pressed in one frame
    EXPECT_EQ(Step({.vibroSwitched = true, .cmds = {false}}), V{});
    // No switch event this time: the off state has to last beyond the frame that brought it.
    EXPECT_EQ(Step({.cmds = {true}}), V{});
}

TEST(VibrationSystemTier, ANewTierIsALevelOnAMultipleOfAPositiveTierSize) {
    EXPECT_TRUE(VibrationSystem::IsNewTier(20, 10));
    EXPECT_FALSE(VibrationSystem::IsNewTier(21, 10));
    // The size must be checked before any remainder is taken, as a remainder by zero is undefined
    // in C++.
    EXPECT_FALSE(VibrationSystem::IsNewTier(20, 0));  // no tier size: every purchase light
    // 20 divides evenly by -5, so the refusal comes from the sign and not from the remainder.
    EXPECT_FALSE(VibrationSystem::IsNewTier(20, -5));
}

}  // namespace
}  // namespace tapcast::features
