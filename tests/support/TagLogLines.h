#pragma once
// The game log lines of one tag while it lives (it starts the logger afresh, so one at a
// time).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"

namespace tapcast::testing {

class TagLogLines {
public:
    explicit TagLogLines(plix::ELogTag tag) : _tag(plix::PlixLogger::TagToStr(tag)) {
        plix::PlixLogger::Init(plix::PlixLoggerConfig{});
        _id = plix::PlixLogger::EvLog.Subscribe([this](const plix::LogItem& item) {
            if (item.Tag.ends_with(_tag)) _items.push_back(item);
        });
    }
    ~TagLogLines() { plix::PlixLogger::EvLog.Unsubscribe(_id); }
    TagLogLines(const TagLogLines&) = delete;
    TagLogLines& operator=(const TagLogLines&) = delete;

    std::vector<std::string> Lines(plix::ELogType type) const {
        std::vector<std::string> lines;
        for (const plix::LogItem& item : _items)
            if (item.Type == type) lines.push_back(item.Msg);
        return lines;
    }

private:
    std::string _tag;
    std::vector<plix::LogItem> _items;
    std::uint64_t _id = 0;
};

}  // namespace tapcast::testing
