#pragma once
// Test-only systems registered under real table names, recording their steps in one log.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/signals/IPlixSignal.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace roottest {

using Log = std::vector<std::string>;

struct PingCmd : plix::IPlixSignal {
    int Value = 0;
};

// Implements all three step kinds; hooks let a test act from inside a step.
class RecordingSystem final : public plix::IPlixInitSystem,
                              public plix::IPlixRunSystem,
                              public plix::IPlixResumePauseSystem {
public:
    RecordingSystem(std::string name, Log& log) : Name(std::move(name)), _log(&log) {}

    void Init(plix::IPlixSystemsInitData& initData) override {
        _log->push_back(Name + ".Init");
        Context = &tapcast::shell::AsContextForSystems(initData);
    }
    void Run() override {
        _log->push_back(Name + ".Run");
        if (OnRun) OnRun(*this);
    }
    void Resume() override { _log->push_back(Name + ".Resume"); }
    void Pause() override { _log->push_back(Name + ".Pause"); }

    std::string Name;
    tapcast::shell::IContextForSystems* Context = nullptr;
    std::function<void(RecordingSystem&)> OnRun;
    plix::Pool<PingCmd> Pings{this};

private:
    Log* _log;
};

// Registers a RecordingSystem under each name; `onRun` (may be empty) is given to every
// object made, in every group.
inline void RegisterRecording(tapcast::shell::SystemsRegistry& registry, const std::vector<std::string>& names,
                              Log& log, std::function<void(RecordingSystem&)> onRun = {}) {
    for (const std::string& name : names)
        registry.Register(name, [name, &log, onRun] {
            auto system = std::make_unique<RecordingSystem>(name, log);
            system->OnRun = onRun;
            return std::unique_ptr<plix::IPlixSystem>(std::move(system));
        });
}

}  // namespace roottest
