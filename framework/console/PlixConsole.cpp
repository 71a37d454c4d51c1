/*
 * Ties the log and notification pages, the hot keys and the tabs together and announces changes of
 * state. Until Init has run, Update ignores input.
 */
#include "framework/console/PlixConsole.h"

#include <map>

namespace plix {

std::unique_ptr<PlixConsole> PlixConsole::CreateIfQa(bool isQa, PlixConsoleSettings settings) {
    if (!isQa) return nullptr;
    return std::make_unique<PlixConsole>(std::move(settings));
}

PlixConsole::PlixConsole(PlixConsoleSettings settings) : settings_(std::move(settings)) {}

void PlixConsole::Init() {
    // A second Init would add the two fixed tabs again.
    if (inited_) return;
    tabs_.Init(hotKeys_, settings_.ActionButtonSize);
    logs_.Init(settings_.LogsFontSize, {{ELogType::Verbose, settings_.VerboseColor},
                                        {ELogType::Info, settings_.InfoColor},
                                        {ELogType::Warning, settings_.WarningColor},
                                        {ELogType::Error, settings_.ErrorColor}});
    // The holder must be initialised first, since adding a tab before that throws.
    tabs_.AddTab(LOGS_TAB, logs_);
    tabs_.AddTab(NOTIFICATIONS_TAB, notifications_);
    // Set before the event, so a listener that calls Init again returns at once.
    inited_ = true;
    EvInited.Raise();
}

void PlixConsole::SetWindowOpen(bool open) {
    if (windowOpen_ == open) return;
    // Stored before raising, so listeners reading IsWindowOpen see the new state; an unchanged
    // state raises nothing.
    windowOpen_ = open;
    EvWindowChanged.Raise(open);
}

void PlixConsole::Update(const tapcast::platform::scene::Input& input) const {
    if (inited_) hotKeys_.Update(input);
}

}  // namespace plix
