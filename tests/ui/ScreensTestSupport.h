/*
 * Lets tests drive real screen managers without real UI. A test queues commands through
 * ScreensHarness, runs a manager, and then reads the result from the screens service, the event
 * signals or the log shared by the fake screens. Screens go by one letter, which FakeScreensLookup
 * translates to and from their types.
 */
#pragma once
// The screen manager over fake screens that write what happens to them into one log.

#include <map>
#include <unordered_map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/shell/ServicesTestSupport.h"
#include "ui/screens/IScreensLookup.h"
#include "ui/screens/UiScreensSystem.h"

namespace tapcast::ui::test {

// Declared but not defined: they serve purely as type arguments for ScreenType::Of, and no object
// of them is made.
struct UiScreenA;
struct UiScreenB;
struct UiScreenC;

class FakeScreen final : public IUiScreen {
public:
    FakeScreen(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(&log) {}

    void Show() override {
        _log->push_back(_name + ".Show");
        _isShown = true;
    }
    void Hide() override {
        _log->push_back(_name + ".Hide");
        _isShown = false;
    }
    bool IsShown() const override { return _isShown; }

private:
    std::string _name;
    // Not owned. It points to the lookup's log, so the order of calls across different screens can
    // be read from one list.
    std::vector<std::string>* _log;
    bool _isShown = false;
};

// Screens A, B and C by their short names; any other type is unknown.
class FakeScreensLookup final : public IScreensLookup {
public:
    FakeScreensLookup() {
        Add<UiScreenA>("A");
        Add<UiScreenB>("B");
        Add<UiScreenC>("C");
    }

    IUiScreen& GetScreen(shell::ScreenType type) override {
        const auto it = _screens.find(type);
        if (it == _screens.end()) throw std::out_of_range("no screen of type " + std::string(type.Name()));
        return *it->second;
    }

    // Letters other than A, B and C make at() throw std::out_of_range.
    shell::ScreenType TypeOf(char name) const { return _types.at(name); }
    // Searches by value, as the map is keyed by letter. A type that belongs to none of the three
    // screens gives '-', which is also what Shown() then reports.
    char NameOf(shell::ScreenType type) const {
        for (const auto& [name, t] : _types)
            if (t == type) return name;
        return '-';
    }
    FakeScreen& Screen(char name) { return *_screens.at(TypeOf(name)); }

    // The fake screens hold this vector's address, so the lookup has to stay in place while they
    // are in use.
    std::vector<std::string> log;

private:
    template <class T>
    void Add(const char* name) {
        const shell::ScreenType type = shell::ScreenType::Of<T>();
        _screens.emplace(type, std::make_unique<FakeScreen>(name, log));
        // The first character becomes the key, so names must differ there: emplace keeps the
        // existing entry for a repeated letter.
        _types.emplace(name[0], type);
    }

    std::unordered_map<shell::ScreenType, std::unique_ptr<FakeScreen>> _screens;
    std::map<char, shell::ScreenType> _types;
};

// A game's screens service and signals, and screen managers over the fake screens.
class ScreensHarness {
public:
    // The order is fixed: the services are built from the filled registry, and the systems context
    // from the services.
    ScreensHarness() {
        shell::RegisterShellScreens(registry);
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{},
                                                            contexts.Configs(), contexts.Models());
        context = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
    }

    // Returns a manager that is ready to run. Its lookup function captures this harness, so the
    // harness has to outlive the manager. Several managers may be made; they share the same
    // signals and screens.
    std::unique_ptr<UiScreensSystem> MakeManager() {
        auto system = std::make_unique<UiScreensSystem>([this](shell::IContextForSystems&) -> IScreensLookup& {
            return screens;
        });
        plix::PlixInjector(signals).Inject(*system);
        system->Init(*context);
        return system;
    }

    shell::ScreensService& Service() { return services->Get<shell::ScreensService>(); }
    char Shown() { return screens.NameOf(Service().ShownScreenType()); }

    // Queues a command by filling in the entry that Add returns. No screen changes until a manager
    // has run.
    void Show(char name, bool onlyIfNothingShown = false, int data = 0) {
        shell::ScreenShowCmd& cmd = signals.Get<shell::ScreenShowCmd>().Add();
        cmd.ScreenType = screens.TypeOf(name);
        cmd.OnlyIfNothingShown = onlyIfNothingShown;
        cmd.Data.Int = data;
    }
    void Hide(char name) { signals.Get<shell::ScreenHideCmd>().Add().ScreenType = screens.TypeOf(name); }

    // The names of the screens in this frame's shown and hidden events, in pool order.
    std::string ShownEvents() {
        std::string names;
        for (const auto& e : signals.Get<shell::ScreenShownEvent>()) names += screens.NameOf(e.ScreenType);
        return names;
    }
    std::string HiddenEvents() {
        std::string names;
        for (const auto& e : signals.Get<shell::ScreenHiddenEvent>()) names += screens.NameOf(e.ScreenType);
        return names;
    }

    // Declared in order of dependence: destruction runs in reverse, so the systems context goes
    // before the services it refers to, and those before the registry and contexts they were built
    // from.
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> context;
    plix::PlixSignalsContext signals;
    FakeScreensLookup screens;
};

}  // namespace tapcast::ui::test
