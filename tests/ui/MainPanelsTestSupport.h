#pragma once
// A head-up display built in a scene for the panel and flying-reward tests: every panel,
// column and counter the main panels hold, fake feature widgets that write what is done to
// them into one log, and the HUD systems over it with readings the test sets.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "tests/support/TestContextForSystems.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::ui::test {

class HudUiContext final : public shell::IContextForUi {
public:
    plix::PlixSignalsContext& PlixSignals() const override { return signals; }
    shell::AssetsContext& Assets() const override { return assets; }
    ui::IScreenHelper& ScreenHelper() const override { throw std::logic_error("no screen helper in HUD tests"); }
    modules::PaymentsManager& PaymentsManager() const override { throw std::logic_error("no payments in HUD tests"); }
    features::LocalizationNarrative& LocalizationNarrative() const override {
        throw std::logic_error("no narrative texts in HUD tests");
    }

    mutable plix::PlixSignalsContext signals;
    mutable shell::AssetsContext assets;
};

// A feature widget on a panel: logs "<name>.Init", "<name>.Free", "<name>.Show" ...
class FakeHudWidget final : public platform::scene::Component, public IUiHudPanel, public IUiProgressWidget {
public:
    void Init(const shell::IContextForUi&) override { Log("Init"); }
    void Free() override { Log("Free"); }
    void ShowPanel(bool withAnim) override { Log(withAnim ? "Show~" : "Show"); }
    void HidePanel(bool withAnim) override { Log(withAnim ? "Hide~" : "Hide"); }
    void SetProgress(float value) override {
        progress = value;
        Log("Progress");
    }

    std::vector<std::string>* log = nullptr;
    float progress = -1;

private:
    void Log(const char* what) {
        if (log != nullptr) log->push_back(Owner().Name() + "." + what);
    }
};

class FakeToggle final : public platform::scene::Component, public IUiStuffToggle {
public:
    void Init(const shell::IContextForUi&, shell::EStuffType type) override { stuffType = static_cast<int>(type); }
    void SetToggled(bool on) override { isToggled = on; }

    int stuffType = -1;
    bool isToggled = false;
};

inline platform::FrameHostSettings HudFrames() {
    platform::FrameHostSettings s;
    s.simulatedDelta = 0.01;
    return s;
}

// What the top panel system reads, with how often each balance was read.
struct FakeReadings {
    float money = 0;
    int gold = 0;
    float passive = 0;
    float tap = 0;
    bool fireboostGoing = false;
    float areaProgress = 0;
    int moneyReads = 0;
    int goldReads = 0;
    int incomeReads = 0;

    UiHudReadings Bind() {
        return {[this] { ++moneyReads; return money; }, [this] { ++goldReads; return gold; },
                [this] { ++incomeReads; return passive; }, [this] { return tap; },
                [this] { return fireboostGoing; }, [this] { return areaProgress; }};
    }
};

class HudWorld {
public:
    HudWorld();
    ~HudWorld();

    platform::scene::SceneObject& Ui(const std::string& name, platform::scene::SceneObject* parent);
    // A panel object with its shower of the given kind over a canvas of its own.
    UiMainPanelShower& AddShower(platform::scene::SceneObject& object, EAnimType type);
    void Step(int frames = 1);
    // The group's end of frame: one-frame pools are emptied.
    void EndFrame() { context.signals.OnFrameEnd(); }

    template <class TSystem>
    std::unique_ptr<TSystem> Start(std::unique_ptr<TSystem> system) {
        plix::PlixInjector(context.signals).Inject(*system);
        system->Init(systemsContext);
        return system;
    }
    UiPanelsAccess::MainPanelsAccess PanelsAccess() {
        return [this](shell::IContextForSystems&) -> const UiMainPanels& { return panels; };
    }

    platform::FrameHost host;
    platform::TweenEngine engine;
    platform::scene::Scene scene;
    HudUiContext context;
    testing::TestContextForSystems systemsContext;
    std::vector<std::string> log;

    platform::scene::SceneObject* hud = nullptr;
    UiMainPanels panels;
    platform::scene::Label* moneyLabel = nullptr;
    platform::scene::Label* goldLabel = nullptr;
    platform::scene::Label* incomeLabel = nullptr;
    platform::scene::Label* secsLabel = nullptr;
    UiButton* settingsButton = nullptr;
    UiButton* plusButton = nullptr;
    FakeHudWidget* tasks = nullptr;
    FakeHudWidget* qaProgress = nullptr;
    std::array<FakeToggle*, 4> toggles{};
};

}  // namespace tapcast::ui::test
