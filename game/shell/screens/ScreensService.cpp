/*
 * Holds back screen show commands by token, so that overlapping requests end only with the last
 * one, and tells callers whether a screen type is affected.
 */
#include "game/shell/screens/ScreensService.h"

#include <stdexcept>

#include <fmt/format.h>

namespace tapcast::shell {

int ScreensService::IgnoreScreenShowCmds() {
    const int token = _nextToken++;
    _activeTokens.insert(token);
    _isIgnoreScreenShowCmd = true;
    return token;
}

void ScreensService::UnIgnoreScreenShowCmds(int token) {
    if (_activeTokens.erase(token) == 0) throw std::invalid_argument(fmt::format("token {} is not active", token));
    // With tokens 4 and 5 active, returning 4 leaves the block on.
    _isIgnoreScreenShowCmd = !_activeTokens.empty();
}

bool ScreensService::IsScreenShowIgnoring(ScreenType type) const {
    return _isIgnoreScreenShowCmd && !_exclusions.contains(type);
}

void ScreensService::InitImpl(ConfigsContext&, ModelsContext&, ServicesContext&) {}

}  // namespace tapcast::shell
