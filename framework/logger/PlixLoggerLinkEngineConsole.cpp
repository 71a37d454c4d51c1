#include "framework/logger/PlixLoggerLinkEngineConsole.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/logger/PlixLogger.h"
#include "platform/console/Console.h"

namespace plix {

using tapcast::platform::Console;

PlixLoggerLinkEngineConsole::PlixLoggerLinkEngineConsole(bool useEngineConsoleLevels)
    : useEngineConsoleLevels_(useEngineConsoleLevels) {
    subscription_ = PlixLogger::EvLog.Subscribe([this](const LogItem& log) { PrintLog(log); });
}

void PlixLoggerLinkEngineConsole::PrintLog(const LogItem& log) const {
    if (useEngineConsoleLevels_) {
        const std::string text = "[" + log.Tag + "] " + log.Msg;
        switch (log.Type) {
            case ELogType::Verbose:
            case ELogType::Info: Console::Log(text); return;
            case ELogType::Warning: Console::LogWarning(text); return;
            case ELogType::Error: Console::LogError(text); return;
        }
        throw std::out_of_range("PlixLoggerLinkEngineConsole: unknown log type " + EnumToString(log.Type));
    }
    const std::string text = fmt::format("[{0}][{1}] {2}", EnumToString(log.Type), log.Tag, log.Msg);
    if (log.Type == ELogType::Warning || log.Type == ELogType::Error) Console::LogWarning(text);
    else Console::Log(text);
}

void PlixLoggerLinkEngineConsole::Release() {
    if (subscription_ != 0) PlixLogger::EvLog.Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace plix
