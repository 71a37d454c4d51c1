#pragma once
// Shortening of collected log text: only the newest lines are kept, cut at a line start, so
// that a log kept in memory or on disk stays under its cap however long the game runs; and the
// pieces of its lines, put together without a format string to parse for each line.

#include <cstddef>
#include <string>
#include <string_view>

namespace plix {

// Where the newest `keep` bytes of `text` begin, moved forward to the next line start when the
// cut falls inside a line (the text's size when no line start follows).
std::size_t NewestLinesStart(std::string_view text, std::size_t keep);

// When `text` is longer than `cap`, drops its oldest lines and keeps about the newest half of
// the cap. The remaining bytes keep their room, so appending afterwards does not allocate.
void KeepNewestLines(std::string& text, std::size_t cap);

// Appends the number as "{:02}" formats it: two digits at least, a minus sign first.
void AppendTwoDigits(std::string& text, int value);

struct LogItem;
// Appends "[type][tag] message", the line of the console and of the crash breadcrumbs.
void AppendTypeTagMessage(std::string& text, const LogItem& log);

}  // namespace plix
