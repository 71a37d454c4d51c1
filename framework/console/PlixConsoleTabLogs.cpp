/*
 * Collects logger entries into one rich-text string for a view to show. Init subscribes AddLog to
 * the logger's event; AddLog appends a line, trims the text and moves the revision. The
 * subscription captures `this`, so it is dropped in the destructor and before a new one is made.
 */
#include "framework/console/PlixConsoleTabLogs.h"

#include <exception>

#include "framework/logger/LogTrim.h"
#include "framework/logger/PlixLogger.h"
#include "platform/console/Console.h"
#include "platform/time/CivilTime.h"

namespace plix {

PlixConsoleTabLogs::~PlixConsoleTabLogs() { Unsubscribe(); }

void PlixConsoleTabLogs::Unsubscribe() {
    // Event ids start at 1, so 0 can mean "not subscribed".
    if (subscription_ != 0) PlixLogger::EvLog.Unsubscribe(subscription_);
    subscription_ = 0;
}

void PlixConsoleTabLogs::Init(float fontSize, const std::map<ELogType, tapcast::platform::scene::Color>& colors) {
    fontSize_ = fontSize;
    text_.clear();
    ++revision_;
    colors_.clear();
    for (const auto& [type, color] : colors) colors_[type] = color.ToHex();
    Unsubscribe();
    // PlixLogger::Init drops this handler too; after a logger restart the page gets no entries
    // until its own Init runs again.
    subscription_ = PlixLogger::EvLog.Subscribe([this](const LogItem& log) { AddLog(log); });
}

void PlixConsoleTabLogs::AddLog(const LogItem& log) {
    const auto civil = tapcast::platform::ToCivil(log.Time);
    // "\n<color=c>[mm:ss][type][tag] message</color>", without a format string to parse.
    text_ += "\n<color=";
    text_ += ColorText(log.Type);
    text_ += ">[";
    AppendTwoDigits(text_, civil.minute);
    text_ += ':';
    AppendTwoDigits(text_, civil.second);
    text_ += ']';
    AppendTypeTagMessage(text_, log);
    text_ += "</color>";
    // One byte over 1 MiB cuts the text to at most its newest 512 KiB, starting just after a
    // newline.
    KeepNewestLines(text_, MAX_TEXT_BYTES);
    ++revision_;
}

const std::string& PlixConsoleTabLogs::ColorText(ELogType type) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string white = "#FFFFFFFF";
    const auto it = colors_.find(type);
    return it == colors_.end() ? white : it->second;
}

void PlixConsoleTabLogs::Share() const {
    const auto path = PlixLogger::GetFilePath();
    if (!path || path->empty()) return;
    try {
        PlixLogger::SaveToFile();
    } catch (const std::exception& e) {
        // A button press must not take the frame down; the lines stay for the next write.
        tapcast::platform::Console::LogError(e.what());
        return;
    }
    tapcast::platform::Console::LogWarning(SHARE_DISABLED_WARNING);
}

}  // namespace plix
