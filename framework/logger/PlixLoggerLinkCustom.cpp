#include "framework/logger/PlixLoggerLinkCustom.h"

#include "framework/logger/PlixLogger.h"

namespace plix {

PlixLoggerLinkCustom::PlixLoggerLinkCustom() {
    subscription_ = PlixLogger::EvLog.Subscribe([this](const LogItem& log) { AddLog(log); });
}

void PlixLoggerLinkCustom::AddLog(const LogItem& log) {
    if (listener_) listener_(log);
    else held_.push_back(log);
}

void PlixLoggerLinkCustom::SetListener(LogHandler listener) {
    listener_ = std::move(listener);
    if (!listener_ || held_.empty()) return;
    // Taken out first: the listener may log, and new entries then go straight to it.
    std::vector<LogItem> held = std::move(held_);
    held_.clear();
    for (const LogItem& log : held) listener_(log);
}

void PlixLoggerLinkCustom::Release() {
    if (subscription_ != 0) PlixLogger::EvLog.Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace plix
