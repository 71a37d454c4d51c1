#pragma once
// Scene pieces for tests of screens and panels: a context for the UI with real signals,
// a screen that writes its hooks into a log, and a scroll view that notes, each time it is
// switched, how the other parts of its shower stood at that moment.

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/RectMask.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/scroll/UiScrollView.h"

namespace tapcast::ui::test {

class FakeContextForUi final : public shell::IContextForUi {
public:
    plix::PlixSignalsContext& PlixSignals() const override { return signals; }
    shell::AssetsContext& Assets() const override { throw std::logic_error("not used"); }
    IScreenHelper& ScreenHelper() const override { throw std::logic_error("not used"); }
    modules::PaymentsManager& PaymentsManager() const override { throw std::logic_error("not used"); }
    features::LocalizationNarrative& LocalizationNarrative() const override { throw std::logic_error("not used"); }

    mutable plix::PlixSignalsContext signals;
};

// Each hook appends its name and whether the screen's first canvas was on at the time.
class LoggingScreen : public UiScreenBase {
public:
    std::vector<std::string> log;
    const shell::IContextForUi* initContext = nullptr;
    platform::scene::Canvas* canvas = nullptr;

protected:
    void InitScreen(shell::IContextForUi& context) override {
        initContext = &context;
        Note("InitScreen");
    }
    void FreeScreen() override { Note("FreeScreen"); }
    void OnPreShow() override { Note("OnPreShow"); }
    void OnPreHide() override { Note("OnPreHide"); }

private:
    void Note(const std::string& hook) {
        std::string entry = hook;
        if (canvas != nullptr) entry += canvas->Enabled() ? " canvas on" : " canvas off";
        entry += IsShown() ? " shown" : " hidden";
        log.push_back(entry);
    }
};

class RecordingScrollView final : public UiScrollView {
public:
    // What the view saw of the shower's other parts when it was switched.
    struct Switch {
        bool isEnabled;
        bool canvasOn;
        bool raycasterOn;
        bool maskOn;
    };

    void SetEnabled(bool isEnabled) override {
        switches.push_back({isEnabled, canvas->Enabled(), raycaster->Enabled(), mask->Enabled()});
        UiScrollView::SetEnabled(isEnabled);
    }

    std::vector<Switch> switches;
    platform::scene::Canvas* canvas = nullptr;
    platform::scene::GraphicRaycaster* raycaster = nullptr;
    platform::scene::RectMask* mask = nullptr;
};

}  // namespace tapcast::ui::test
