#pragma once
// The console's "Logs" page: every logger entry as one coloured rich-text line. The text grows
// up to MAX_TEXT_BYTES, then its oldest lines go (a day of verbose logging would otherwise
// hold every line in memory, and a view copies the whole text); Revision moves with each line
// so a view copies it at most once a frame.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "framework/console/PlixConsolePage.h"
#include "framework/logger/ELogType.h"
#include "framework/logger/LogItem.h"
#include "framework/logger/PlixLogEvent.h"
#include "platform/scene/Color.h"

namespace plix {

class PlixConsoleTabLogs final : public PlixConsolePage {
public:
    static constexpr const char* SHARE_DISABLED_WARNING = "feature currently disabled";
    static constexpr std::size_t MAX_TEXT_BYTES = 1024 * 1024;

    PlixConsoleTabLogs() = default;
    // Leaves the logger's entry event.
    ~PlixConsoleTabLogs() override;

    // Font size, one colour per level, and one subscription to the logger (a second Init
    // does not show entries twice). Empties the text.
    void Init(float fontSize, const std::map<ELogType, tapcast::platform::scene::Color>& colors);
    // "\n<color={0}>[{1:mm:ss}][{2}][{3}] {4}</color>": level colour, entry time, level
    // name, tag, message.
    void AddLog(const LogItem& log);
    // The share button: writes the log file and warns that sharing is off; nothing without a
    // log file. A failed write goes to the engine console as an error instead of the warning.
    void Share() const;

    float FontSize() const { return fontSize_; }
    const std::string& Text() const { return text_; }
    std::uint64_t Revision() const { return revision_; }
    // "#RRGGBBAA" of a level; white for a level without a colour.
    const std::string& ColorText(ELogType type) const;

private:
    void Unsubscribe();

    float fontSize_ = 0;
    std::map<ELogType, std::string> colors_;
    std::string text_;
    std::uint64_t revision_ = 0;
    PlixLogEvent::HandlerId subscription_ = 0;
};

}  // namespace plix
