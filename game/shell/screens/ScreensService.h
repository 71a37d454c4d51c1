#pragma once
// Which screen is shown, and the suspension of screen openings. While at least one ignore
// token is out, show commands are dropped unless their screen type is an exclusion:
//
//   const int token = screens.IgnoreScreenShowCmds();   // e.g. until the opening scene is in place
//   ...
//   screens.UnIgnoreScreenShowCmds(token);
//
// Exclusions are one set for all tokens. Tokens count up from 0 for the life of the service,
// which is made anew at every game initialisation. Only the screen manager writes the shown
// type.

#include <set>
#include <string_view>
#include <unordered_set>

#include "game/shell/screens/ScreenType.h"
#include "game/shell/services/ServiceBase.h"

namespace tapcast::ui {
class UiScreensSystem;
}

namespace tapcast::shell {

class ScreensService final : public ServiceBase {
public:
    static constexpr std::string_view ServiceName = "ScreensService";

    ScreenType ShownScreenType() const { return _shownScreenType; }
    bool IsAnyScreenShown() const { return !_shownScreenType.IsNull(); }

    // Starts ignoring show commands; the token hands the request back.
    int IgnoreScreenShowCmds();
    // Throws std::invalid_argument "token {0} is not active" for a token not out, and then
    // changes nothing.
    void UnIgnoreScreenShowCmds(int token);

    void AddScreenExclusion(ScreenType type) { _exclusions.insert(type); }
    void RemoveScreenExclusion(ScreenType type) { _exclusions.erase(type); }

    // True while show commands are ignored and the type is no exclusion.
    bool IsScreenShowIgnoring(ScreenType type) const;

protected:
    void InitImpl(ConfigsContext& configs, ModelsContext& models, ServicesContext& services) override;

private:
    friend class ui::UiScreensSystem;

    void SetShownScreenType(ScreenType type) { _shownScreenType = type; }

    int _nextToken = 0;
    std::set<int> _activeTokens;
    std::unordered_set<ScreenType> _exclusions;
    bool _isIgnoreScreenShowCmd = false;
    ScreenType _shownScreenType;
};

}  // namespace tapcast::shell
