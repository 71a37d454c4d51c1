/*
 * Trims collected log text at line starts and appends the pieces of a log line.
 */
#include "framework/logger/LogTrim.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "framework/logger/LogItem.h"
#include "framework/values/PlixEnum.h"

namespace plix {

std::size_t NewestLinesStart(std::string_view text, std::size_t keep) {
    std::size_t start = text.size() - std::min(text.size(), keep);
    // For "ab\ncd\nef" and keep 4 the cut lands on 'd', inside a line, so the start moves on to 6
    // and only "ef" is kept.
    if (start > 0 && text[start - 1] != '\n') {
        const std::size_t lineEnd = text.find('\n', start);
        start = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    }
    return start;
}

void KeepNewestLines(std::string& text, std::size_t cap) {
    if (cap == 0 || text.size() <= cap) return;
    // Cutting to half the cap leaves room for many more lines before the next erase, which has to
    // move the remaining text.
    text.erase(0, NewestLinesStart(text, cap / 2));
}

void AppendTwoDigits(std::string& text, int value) {
    if (value >= 0 && value < 100) {
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
        return;
    }
    fmt::format_to(std::back_inserter(text), "{:02}", value);
}

void AppendTypeTagMessage(std::string& text, const LogItem& log) {
    text += '[';
    text += EnumToString(log.Type);
    text += "][";
    text += log.Tag;
    text += "] ";
    text += log.Msg;
}

}  // namespace plix
