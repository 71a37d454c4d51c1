#include "game/shell/models/ModelsContext.h"

namespace tapcast::shell {

void ModelsContext::FixNulls() {
    if (!Game) Game.emplace();
    if (!Settings) Settings.emplace();
    if (!Analytics) Analytics.emplace();
    Analytics->FixNulls();
}

}  // namespace tapcast::shell
