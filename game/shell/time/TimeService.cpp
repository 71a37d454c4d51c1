/*
 * Keeps four running clocks in the game model and advances them together with two groups of
 * timers. Frame time moves everything, while time away moves only the real clocks and the offline
 * timers, so the two kinds of clock drift apart by the seconds applied as offline. InitImpl must
 * come first, since the clocks are reached through Game(), which throws while the model pointer is
 * unset.
 */
#include "game/shell/time/TimeService.h"

#include <cmath>
#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::shell {

void TimeService::InitImpl(ConfigsContext&, ModelsContext& models, ServicesContext&) {
    if (!models.Game) throw std::logic_error("TimeService needs a game model");
    // Only the address is kept, so the model must stay where it is while the service is in use.
    _game = &*models.Game;
}

ModelGame& TimeService::Game() const {
    if (_game == nullptr) [[unlikely]]
        throw std::logic_error("TimeService is not initialised");
    return *_game;
}

double TimeService::GameSecsFromGameStart() const { return Game().GameSecsFromGameStart; }
double TimeService::GameSecsFromAreaStart() const { return Game().GameSecsFromAreaStart; }
double TimeService::RealSecsFromGameStart() const { return Game().RealSecsFromGameStart; }
double TimeService::RealSecsFromAreaStart() const { return Game().RealSecsFromAreaStart; }

int TimeService::GetRealDaysFromGameStart() const {
    // Rounds down: 86399 seconds give day 0 and 172800 give day 2.
    return static_cast<int>(std::floor(Game().RealSecsFromGameStart / SecsInDay));
}

// The whole-game clocks and the timers keep their values; only the area pair restarts.
void TimeService::ResetSecsFromAreaStart() {
    ModelGame& game = Game();
    game.GameSecsFromAreaStart = 0;
    game.RealSecsFromAreaStart = 0;
    // Otherwise the debug line would stay silent until the new area caught up with the old.
    _lastPrintRealSecsFromAreaStart = 0;
}

void TimeService::AddGameDeltaSecs(double delta) {
    for (Timer& timer : _timersWithoutOffline) timer.Add(delta);
    for (Timer& timer : _timersWithOffline) timer.Add(delta);
    ModelGame& game = Game();
    game.GameSecsFromGameStart += delta;
    game.GameSecsFromAreaStart += delta;
    game.RealSecsFromGameStart += delta;
    game.RealSecsFromAreaStart += delta;
    // Prints at most once per call, so a long absence added since the last print gives one line
    // and not one for each second of it.
    if (game.RealSecsFromAreaStart - _lastPrintRealSecsFromAreaStart > 1) {
        _lastPrintRealSecsFromAreaStart = game.RealSecsFromAreaStart;
        plix::PlixLogger::Verb(plix::ELogTag::Debug,
                               "TimeService:: GameSecs {0} | RealSecs {1} | GameSecsArea {2} | RealSecsArea {3}",
                               game.GameSecsFromGameStart, game.RealSecsFromGameStart, game.GameSecsFromAreaStart,
                               game.RealSecsFromAreaStart);
    }
}

void TimeService::AddOfflineDeltaSecs(double delta) {
    for (Timer& timer : _timersWithOffline) timer.Add(delta);
    ModelGame& game = Game();
    game.RealSecsFromGameStart += delta;
    game.RealSecsFromAreaStart += delta;
}

}  // namespace tapcast::shell
