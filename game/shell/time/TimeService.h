#pragma once
// Game time (frame time only) and real time (also the time the app was closed), over the
// whole game and in the current area, kept in the game model; and timers on either clock.
// The time system drives it once a frame; features read the clocks and create timers in
// their init steps.

#include <deque>
#include <string_view>

#include "game/shell/services/ServiceBase.h"
#include "game/shell/time/ITimer.h"
#include "game/shell/time/Timer.h"

namespace tapcast::shell {

struct ModelGame;

class TimeService final : public ServiceBase {
public:
    static constexpr std::string_view ServiceName = "TimeService";
    static constexpr double SecsInDay = 86400;

    // Read from the game model on every call.
    double GameSecsFromGameStart() const;
    double GameSecsFromAreaStart() const;
    double RealSecsFromGameStart() const;
    double RealSecsFromAreaStart() const;
    // Whole days of real time since the game began.
    int GetRealDaysFromGameStart() const;

    void ResetSecsFromAreaStart();
    // Frame time: every timer and all four clocks.
    void AddGameDeltaSecs(double delta);
    // Time away: the timers with offline time and the two real clocks only.
    void AddOfflineDeltaSecs(double delta);

    // The timer lives as long as the service; the reference stays valid.
    ITimer& CreateTimerWithOffline() { return _timersWithOffline.emplace_back(); }
    ITimer& CreateTimerWithOffline(double targetDelay) { return _timersWithOffline.emplace_back(targetDelay); }
    ITimer& CreateTimerWithoutOffline() { return _timersWithoutOffline.emplace_back(); }
    ITimer& CreateTimerWithoutOffline(double targetDelay) { return _timersWithoutOffline.emplace_back(targetDelay); }

protected:
    void InitImpl(ConfigsContext& configs, ModelsContext& models, ServicesContext& services) override;

private:
    ModelGame& Game() const;

    ModelGame* _game = nullptr;
    // A deque never moves its elements, so handed-out references survive later creations.
    std::deque<Timer> _timersWithOffline;
    std::deque<Timer> _timersWithoutOffline;
    double _lastPrintRealSecsFromAreaStart = 0;
};

}  // namespace tapcast::shell
