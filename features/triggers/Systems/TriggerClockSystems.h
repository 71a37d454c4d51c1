#pragma once
// The clock kinds: at most once a second of engine time they write a saved clock into every
// live rule of the kind. RunImpl does not run while the kind has no rule, so the first call
// after a quiet spell refreshes at once.

#include "features/triggers/Configs/TriggerLeafKinds.h"
#include "features/triggers/Systems/TriggerBaseSystem.h"

namespace tapcast::platform {
class FrameHost;
}
namespace tapcast::shell {
class TimeService;
}

namespace tapcast::features {

template <class T>
class TriggerClockSystem : public TriggerBaseSystem<T> {
public:
    using typename TriggerBaseSystem<T>::Data;

protected:
    void InitImpl(shell::IContextForSystems& context) override;
    void OnAfterCreated(Data& data, bool isLoaded) override {
        if (!isLoaded) data.TargetProgress = data.Trigger->Secs;
    }
    void RunImpl() override;
    virtual double Clock() const = 0;

    shell::TimeService* _timeService = nullptr;
    double _nextCheckTime = 0;  // engine seconds

private:
    const platform::FrameHost* _frameHost = nullptr;
};

// Real seconds since the game's first start, time away included.
class TriggerRealSecsSystem final : public TriggerClockSystem<TriggerRealSecs> {
protected:
    double Clock() const override;
};

// Game seconds since the current area started.
class TriggerAreaSecsSystem final : public TriggerClockSystem<TriggerAreaSecs> {
protected:
    double Clock() const override;
};

}  // namespace tapcast::features
