#pragma once
// The game logger: one process-wide logger with a level and a tag per entry.
//
//   PlixLogger::Info(ELogTag::Saves, "loaded");
//   PlixLogger::Warn(ELogTag::Saves, "free space {}mb", mb);   // formatted only when logged
//
// Entries below the minimal level cost one comparison and build nothing. An entry is
// stamped with the local time and handed to EvLog, whose first handlers are the links
// (engine console, file, custom listeners). Entries made on other threads are queued and
// delivered on the main thread (the thread of Init) after the frame loop's next update step.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include <fmt/format.h>

#include "framework/logger/ELogType.h"
#include "framework/logger/LogItem.h"
#include "framework/logger/PlixLogEvent.h"
#include "framework/logger/PlixLoggerConfig.h"
#include "framework/values/PlixEnum.h"
#include "platform/time/Clock.h"

namespace plix {

template <class T>
concept LogTag = std::is_enum_v<T>;

class PlixLogger {
public:
    static constexpr std::string_view DM_TAG = "DM_LOG:: ";

    // (Re)starts the logger: drops every EvLog handler, queued entries, held entries and
    // unwritten file lines of an earlier Init, then creates the links of the config.
    static void Init(const PlixLoggerConfig& config);

    template <LogTag TTag>
    static void Verb(TTag tag, std::string_view msg) { Write(ELogType::Verbose, tag, msg); }
    template <LogTag TTag>
    static void Info(TTag tag, std::string_view msg) { Write(ELogType::Info, tag, msg); }
    template <LogTag TTag>
    static void Warn(TTag tag, std::string_view msg) { Write(ELogType::Warning, tag, msg); }
    template <LogTag TTag>
    static void Err(TTag tag, std::string_view msg) { Write(ELogType::Error, tag, msg); }

    template <LogTag TTag, class A, class... Args>
    static void Verb(TTag tag, fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
        WriteFormatted(ELogType::Verbose, tag, format, std::forward<A>(a), std::forward<Args>(args)...);
    }
    template <LogTag TTag, class A, class... Args>
    static void Info(TTag tag, fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
        WriteFormatted(ELogType::Info, tag, format, std::forward<A>(a), std::forward<Args>(args)...);
    }
    template <LogTag TTag, class A, class... Args>
    static void Warn(TTag tag, fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
        WriteFormatted(ELogType::Warning, tag, format, std::forward<A>(a), std::forward<Args>(args)...);
    }
    template <LogTag TTag, class A, class... Args>
    static void Err(TTag tag, fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
        WriteFormatted(ELogType::Error, tag, format, std::forward<A>(a), std::forward<Args>(args)...);
    }

    // Delivers a ready entry: at once on the main thread, through the queue on others.
    static void Log(const LogItem& log);

    // The tag value's member name (its number when no member has it), computed once per value.
    template <LogTag TTag>
    static std::string TagToStr(TTag tag) {
        const auto value = static_cast<std::int64_t>(tag);
        return CachedTagName(std::type_index(typeid(TTag)), value, [tag] {
            if constexpr (ReflectedEnum<TTag>) return EnumToString(tag);
            else return std::to_string(static_cast<std::underlying_type_t<TTag>>(tag));
        });
    }

    // Handlers run on the main thread, in subscription order.
    static inline PlixLogEvent EvLog;

    // Appends the file link's lines to the file (nothing without a file link). Throws
    // std::runtime_error when the file cannot be written; the lines are kept then.
    static void SaveToFile();
    // The log file's path; nothing when there is no file link.
    static std::optional<std::filesystem::path> GetFilePath();
    // Listener of custom link `idx` (0-based); throws std::out_of_range for a bad index.
    static void SetCustomListener(int idx, LogHandler listener);

    // The persistent data folder of the log file ("./" until set); read by the next Init.
    static void SetLogFolder(std::filesystem::path folder);
    static std::filesystem::path LogFolder();
    // Size above which "logs.txt" is shortened (0: never); read by the next Init.
    static constexpr std::uintmax_t kDefaultFileSizeCap = 4u * 1024u * 1024u;
    static void SetFileSizeCap(std::uintmax_t bytes);

    static ELogType MinimalLogType() { return minimal_.load(std::memory_order_relaxed); }
    static bool IsOn(ELogType type) {
        return static_cast<std::int32_t>(MinimalLogType()) <= static_cast<std::int32_t>(type);
    }

private:
    template <LogTag TTag>
    static void Write(ELogType type, TTag tag, std::string_view msg) {
        if (!IsOn(type)) return;
        const std::string name = TagToStr(tag);
        WriteEntry(type, name, msg);
    }

    // The format string is checked where the call is; the formatting itself is done once, in
    // PlixLogger.cpp, so that a unit that logs does not build fmt's whole formatter again.
    template <LogTag TTag, class... Args>
    static void WriteFormatted(ELogType type, TTag tag, fmt::format_string<Args...> format, Args&&... args) {
        if (!IsOn(type)) return;
        WriteFormattedEntry(type, TagToStr(tag), format, fmt::make_format_args(args...));
    }
    // Formatted on the stack: a usual line needs no heap.
    static void WriteFormattedEntry(ELogType type, std::string_view tagName, fmt::string_view format, fmt::format_args args);

    // Makes the entry and logs it. On the main thread, outside a handler, the entry is
    // built in one kept item, so logging allocates nothing once the item's texts have room.
    static void WriteEntry(ELogType type, std::string_view tagName, std::string_view msg);

    template <class MakeName>
    static std::string CachedTagName(std::type_index type, std::int64_t value, MakeName&& make) {
        if (auto name = FindTagName(type, value)) return *name;
        std::string name = make();
        StoreTagName(type, value, name);
        return name;
    }
    static std::optional<std::string> FindTagName(std::type_index type, std::int64_t value);
    static void StoreTagName(std::type_index type, std::int64_t value, const std::string& name);
    static void Drain();

    static inline std::atomic<ELogType> minimal_{ELogType::Verbose};
};

}  // namespace plix
