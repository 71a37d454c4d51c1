/*
 * Turns each entry raised on the logger's event into one console line, from construction until
 * Release. PrintLog picks the string to build in and guards it against re-entry, then Print fills
 * it and chooses the console call. The subscribed lambda captures this object, so Release has to
 * run before the object goes away.
 */
#include "framework/logger/PlixLoggerLinkEngineConsole.h"

#include <stdexcept>

#include "framework/logger/LogTrim.h"
#include "framework/logger/PlixLogger.h"
#include "platform/console/Console.h"

namespace plix {

using tapcast::platform::Console;

PlixLoggerLinkEngineConsole::PlixLoggerLinkEngineConsole(bool useEngineConsoleLevels)
    : useEngineConsoleLevels_(useEngineConsoleLevels) {
    subscription_ = PlixLogger::EvLog.Subscribe([this](const LogItem& log) { PrintLog(log); });
}

void PlixLoggerLinkEngineConsole::PrintLog(const LogItem& log) const {
    std::string own;
    // A nested call would otherwise clear text_ while the outer call is still handing it to the
    // console.
    std::string& text = printing_ ? own : text_;
    // Only the outermost call lowers the flag, so after a nested entry returns, a second nested
    // one still stays off text_.
    const bool outermost = !printing_;
    printing_ = true;
    try {
        Print(log, text);
    } catch (...) {
        if (outermost) printing_ = false;
        throw;
    }
    if (outermost) printing_ = false;
}

void PlixLoggerLinkEngineConsole::Print(const LogItem& log, std::string& text) const {
    text.clear();
    if (useEngineConsoleLevels_) {
        text += '[';
        text += log.Tag;
        text += "] ";
        text += log.Msg;
        switch (log.Type) {
            case ELogType::Verbose:
            case ELogType::Info: Console::Log(text); return;
            case ELogType::Warning: Console::LogWarning(text); return;
            case ELogType::Error: Console::LogError(text); return;
        }
        throw std::out_of_range("PlixLoggerLinkEngineConsole: unknown log type " + EnumToString(log.Type));
    }
    AppendTypeTagMessage(text, log);
    if (log.Type == ELogType::Warning || log.Type == ELogType::Error) Console::LogWarning(text);
    else Console::Log(text);
}

void PlixLoggerLinkEngineConsole::Release() {
    if (subscription_ != 0) PlixLogger::EvLog.Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace plix
