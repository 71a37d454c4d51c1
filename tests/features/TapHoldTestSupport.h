#pragma once
// The tap-and-hold feature in a scene, frame by frame: the screen manager, the hold's input
// and state machine, the tap pay, the bar and particles system, the income chain and the
// time system over real services, in their main-group order, run by a start-up component
// inside each engine frame. Touches go in through the scene's input; each frame's hold
// signals are kept for the test.

#include <memory>
#include <string>
#include <vector>

#include "features/income/Systems/IncomeSystem.h"
#include "features/money/Systems/MoneyTapHoldSystem.h"
#include "features/tap-hold/Events/TapHoldInputEvent.h"
#include "features/tap-hold/Events/TapHoldRestoreEvent.h"
#include "features/tap-hold/Events/TapHoldTickEvent.h"
#include "features/tap-hold/RegisterTapHold.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "features/tap-hold/Systems/TapHoldInputSystem.h"
#include "features/tap-hold/Systems/TapHoldSystem.h"
#include "features/tap-hold/Systems/UiTapHoldSystem.h"
#include "features/tap-hold/UI/UiTapHoldBar.h"
#include "framework/systems/PlixSystemsGroup.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "tests/features/SceneStandIns.h"
#include "tests/features/IncomeTestSupport.h"
#include "ui/scaling/IScreenHelper.h"
#include "ui/screens/IScreensLookup.h"
#include "ui/screens/UiScreensSystem.h"
#include "world/WorldContext.h"
#include "world/taphold/WorldTapHold.h"

namespace tapcast::features::test {

struct UiTapHoldTestScreen;

class TapHoldContext final : public testing::TestContextForSystems {
public:
    world::WorldContext* world = nullptr;
    ui::IScreenHelper* screenHelper = nullptr;
    world::WorldContext& World() const override { return Need(world, "World"); }
    ui::IScreenHelper& ScreenHelper() const override { return Need(screenHelper, "ScreenHelper"); }
};

// What the hold's systems added in one frame.
struct HoldFrame {
    int started = 0;
    int ended = 0;
    std::vector<bool> inputs;
    std::vector<float> ticks;     // HoldRatio of each
    std::vector<float> restores;  // HoldRatio of each
    float tapMoney = 0;           // the sum of the tap pay's money events
    int tapMoneyEvents = 0;

    // "S" started, "T" a tick, "R" a restore step, "E" ended, in that order; "" for none.
    std::string Marks() const;
};

class TapHoldWorld {
public:
    // Frames of 1/32 s, exact in binary: a tick every 8 frames at 0.25 s.
    static constexpr double kDelta = 1.0 / 32;
    static constexpr int kFramesPerTick = 8;

    TapHoldWorld();
    ~TapHoldWorld();

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    shell::ModelGame& Game() { return *contexts.Models().Game; }

    // Builds the services and the group; the start-up switch ends in the first frame unless
    // told otherwise.
    void Start(bool endStartupSwitch = true);
    HoldFrame Step();
    std::vector<HoldFrame> Step(int frames);
    // Steps until a frame with a hold start; the frames before it are returned too.
    std::vector<HoldFrame> StepUntilStarted(int maxFrames = 100);

    void FingerDown() { scene.GetInput().TouchDown({100, 100}); }
    void FingerMove(platform::scene::Vector2 to) { scene.GetInput().TouchMove(to); }
    void FingerUp() { scene.GetInput().TouchUp(); }
    void SetOverUi(bool over) { scene.Events().SetPointerOverUIOverride(over); }
    void ShowScreen();
    void HideScreen();
    void EndStartupSwitchNextFrame() { _endSwitch = true; }
    // An upgrade level bought by the upgrades feature this coming frame.
    void BuyUpgradeNextFrame(shell::EUpgradeId id);
    // The group's pause and resume, as a switch to another group and back makes them.
    void PauseGroup() { group->PauseSystems(); }
    void ResumeGroup() { group->ResumeSystems(); }

    TapHoldService& TapHold() { return services->Get<TapHoldService>(); }
    shell::ScreensService& Screens() { return services->Get<shell::ScreensService>(); }
    IncomeService& Income() { return services->Get<IncomeService>(); }
    MoneyService& Money() { return services->Get<MoneyService>(); }
    SuppliesService& Supplies() { return services->Get<SuppliesService>(); }
    TapHoldSystem& HoldSystem() { return *_holdSystem; }

    platform::FrameHost host;
    platform::scene::Scene scene;
    FakeScreenHelper screenHelper;
    OneScreen screen;
    platform::scene::SceneObject* root = nullptr;
    UiTapHoldBar* bar = nullptr;
    platform::scene::Image* filler = nullptr;
    world::WorldTapHold* effect = nullptr;
    platform::scene::ParticleSystem* particles = nullptr;

private:
    class Driver;

    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    TapHoldContext context;
    std::unique_ptr<plix::PlixSystemsGroup> group;
    TapHoldSystem* _holdSystem = nullptr;
    Driver* _driver = nullptr;
    HoldFrame _last;
    bool _endSwitch = false;
    std::vector<shell::EUpgradeId> _upgradesBought;
};

}  // namespace tapcast::features::test
