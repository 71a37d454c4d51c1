#pragma once
// The trigger engine in a systems group of its own, frame by frame, over real services: the
// kind systems and stand-in producers placed in the order a test gives (by default the ten
// kinds in their main-group order, the area progress system before the area-progress kind).
// Each frame first adds the test's commands, then runs the group; what readers see in it (the
// trigger events raised the frame before) and the trigger log lines are kept for the test.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/triggers/Commands/TriggerCreateCmd.h"
#include "features/triggers/Commands/TriggerRemoveCmd.h"
#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "features/triggers/Events/TriggerDoneEvent.h"
#include "features/triggers/Events/TriggerProgressChangedEvent.h"
#include "features/triggers/Events/TriggerSucceedChanged.h"
#include "features/triggers/Services/TriggersService.h"
#include "framework/logger/LogItem.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixSystemsGroup.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features::test {

struct TriggersFrame {
    std::vector<TriggerProgressChangedEvent> progress;
    std::vector<TriggerSucceedChanged> succeed;
    std::vector<TriggerDoneEvent> done;
    std::vector<plix::LogItem> logs;  // tag Triggers, every level

    bool IsDone(std::int32_t token) const;
    // The progress event of the token, if one was seen.
    std::optional<double> Progress(std::int32_t token) const;
    // Texts of the log lines of one level.
    std::vector<std::string> Lines(plix::ELogType type) const;
};

class TriggersWorld {
public:
    static constexpr double kDelta = 1.0 / 32;
    using Produce = std::function<void(plix::PlixSignalsContext&)>;

    TriggersWorld();
    ~TriggersWorld();
    TriggersWorld(const TriggersWorld&) = delete;
    TriggersWorld& operator=(const TriggersWorld&) = delete;

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    shell::ModelsContext& Models() { return contexts.Models(); }
    shell::ModelGame& Game() { return *contexts.Models().Game; }

    // The group's members, in order (before Start). A producer runs `produce` at its place.
    void Place(std::unique_ptr<plix::IPlixSystem> system);
    void PlaceProducer(Produce produce);
    // The ten kinds in their main-group order, with the area progress system before the
    // area-progress kind, and nothing else.
    void PlaceAllKinds();

    // Builds the services and initialises the group (the ten kinds when nothing was placed).
    void Start();

    // One frame of `secs` (also added to the game clocks): `add`, then the group's run.
    const TriggersFrame& Frame(const Produce& add = {}, double secs = kDelta);
    // Frames until `until` says stop (it is given each frame), at most `max`; the number run.
    int FramesUntil(const std::function<bool(const TriggersFrame&)>& until, int max = 1000);

    // A create command as a client adds it.
    static Produce Create(std::int32_t token, TriggerBase& trigger, bool savable = false, bool manualOnly = false);
    static Produce Remove(std::int32_t token);

    TriggersService& Triggers() { return services->Get<TriggersService>(); }
    template <class T>
    T& Service() {
        return services->Get<T>();
    }
    template <class T>
    T& System() {
        for (plix::IPlixSystem* s : _group.GetAllSystems())
            if (auto* found = dynamic_cast<T*>(s)) return *found;
        throw std::logic_error("no such system in the group");
    }
    plix::PlixSignalsContext& Signals() { return signals; }
    double Now() const { return host.Time(); }

    platform::FrameHost host;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    plix::PlixSignalsContext signals;
    std::unique_ptr<shell::ServicesContext> services;

private:
    platform::ConsoleRecorder _console;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> _context;
    plix::PlixSystemsGroup _group;
    bool _placed = false;
    TriggersFrame _last;
    std::uint64_t _logHandler = 0;
};

}  // namespace tapcast::features::test
