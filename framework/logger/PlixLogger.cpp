/*
 * Carries log entries from the call that makes them to the handlers of EvLog, and owns the
 * console, file and custom links. WriteEntry stamps and builds an entry and gives it to Log, which
 * raises it directly on the main thread. From other threads Log queues it and posts Drain, which
 * feeds it back through Log on the main thread. The queue and the tag names each have their own
 * mutex; the links and the reused entry have none and belong to the main thread.
 */
#include "framework/logger/PlixLogger.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/logger/PlixLoggerLinkCustom.h"
#include "framework/logger/PlixLoggerLinkEngineConsole.h"
#include "framework/logger/PlixLoggerLinkFile.h"
#include "platform/frame/FrameHost.h"

namespace plix {

namespace {

struct LoggerState {
    std::atomic<bool> inited{false};
    std::atomic<std::thread::id> mainThread{};

    // Shared with other threads.
    std::mutex queueMutex;
    std::deque<LogItem> delayed;
    // True while a Drain is posted or running, so a burst of entries posts only one.
    bool draining = false;

    // Tag names are looked up from any thread that logs.
    std::mutex tagMutex;
    std::map<std::pair<std::type_index, std::int64_t>, std::string> tagNames;

    // Main thread only.
    LogItem entry{tapcast::platform::LocalTime{}, ELogType::Verbose, std::string(), std::string()};
    bool entryInUse = false;  // a handler that logs gets an item of its own
    std::unique_ptr<PlixLoggerLinkEngineConsole> console;
    std::unique_ptr<PlixLoggerLinkFile> file;
    std::vector<std::unique_ptr<PlixLoggerLinkCustom>> custom;
    std::filesystem::path folder = "./";
    std::uintmax_t sizeCap = PlixLogger::kDefaultFileSizeCap;
};

LoggerState& State() {
    static LoggerState state;
    return state;
}

}  // namespace

void PlixLogger::Init(const PlixLoggerConfig& config) {
    auto& s = State();
    // 1. handlers, main thread, queue, level, tag names
    EvLog.UnsubscribeAll();
    // Whichever thread calls Init becomes the one that delivers entries.
    s.mainThread.store(std::this_thread::get_id());
    {
        std::lock_guard lock(s.queueMutex);
        s.delayed.clear();
        // A Drain posted earlier may still run; it finds the queue empty and returns, or takes
        // entries queued since.
        s.draining = false;
    }
    minimal_.store(config.MinimalLogType, std::memory_order_relaxed);
    {
        std::lock_guard lock(s.tagMutex);
        s.tagNames.clear();
    }
    // 2. engine console
    if (s.console) s.console->Release();
    s.console = std::make_unique<PlixLoggerLinkEngineConsole>(config.UseEngineConsoleLevels);
    // 3. file
    if (s.file) s.file->Release();
    // Reset apart from the creation below, so no old link stays when file writing is off.
    s.file.reset();
    if (config.IsWriteIntoFile)
        s.file = std::make_unique<PlixLoggerLinkFile>(config.WriteIntoFileInterval, s.folder, s.sizeCap);
    // 4. custom links
    for (auto& link : s.custom) link->Release();
    s.custom.clear();
    for (int i = 0; i < config.CustomListenersCount; ++i) s.custom.push_back(std::make_unique<PlixLoggerLinkCustom>());
    // Stored last with release order, so a thread that reads true with acquire also sees the main
    // thread id set above.
    s.inited.store(true, std::memory_order_release);
}

void PlixLogger::Log(const LogItem& log) {
    auto& s = State();
    // Before the first Init there is no main thread: deliver where it is made.
    if (s.inited.load(std::memory_order_acquire) && std::this_thread::get_id() != s.mainThread.load()) {
        bool start = false;
        {
            std::lock_guard lock(s.queueMutex);
            s.delayed.push_back(log);
            // Only the thread that finds no drain pending posts one; the others just leave their
            // entry in the queue.
            if (!s.draining) s.draining = start = true;
        }
        if (!start) return;
        if (auto* host = tapcast::platform::FrameHost::Current()) {
            host->PostToMainThread([] { Drain(); });
        } else {
            // No frame loop yet: the entries wait, and the next entry tries again.
            std::lock_guard lock(s.queueMutex);
            s.draining = false;
        }
        return;
    }
    if (EvLog.HasHandlers()) EvLog.Raise(log);
}

void PlixLogger::WriteFormattedEntry(ELogType type, std::string_view tagName, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer text;
    fmt::vformat_to(std::back_inserter(text), format, args);
    WriteEntry(type, tagName, std::string_view(text.data(), text.size()));
}

void PlixLogger::WriteEntry(ELogType type, std::string_view tagName, std::string_view msg) {
    auto& s = State();
    // Stamped here and not at delivery, so a queued entry keeps the time it was made.
    const auto now = tapcast::platform::Clock::LocalNow();
    const bool onMain = !s.inited.load(std::memory_order_acquire) || std::this_thread::get_id() == s.mainThread.load();
    // A handler that logs must not overwrite the item the outer handlers are still reading, so it
    // gets its own. After Init, testing `onMain` first also keeps other threads from reading the
    // unsynchronized flag.
    if (!onMain || s.entryInUse) {
        std::string tagText(DM_TAG);
        tagText += tagName;
        Log(LogItem(now, type, std::move(tagText), std::string(msg)));
        return;
    }
    LogItem& entry = s.entry;
    entry.Time = now;
    entry.Type = type;
    entry.Tag.assign(DM_TAG);
    entry.Tag += tagName;
    entry.Msg.assign(msg);
    s.entryInUse = true;
    try {
        Log(entry);
    } catch (...) {
        // Without this reset, one throwing handler would stop the kept item from being used again.
        s.entryInUse = false;
        throw;
    }
    s.entryInUse = false;
}

void PlixLogger::Drain() {
    auto& s = State();
    while (true) {
        std::optional<LogItem> next;
        {
            // The lock covers only taking an entry, so handlers run without it and may log while
            // other threads keep queueing.
            std::lock_guard lock(s.queueMutex);
            if (s.delayed.empty()) {
                // Cleared under the same lock as the empty check; otherwise an entry pushed in
                // between would count on a drain that is about to end.
                s.draining = false;
                return;
            }
            next.emplace(std::move(s.delayed.front()));
            s.delayed.pop_front();
        }
        try {
            Log(*next);
        } catch (...) {
            // A throwing handler must not stall the queue: the rest drains next frame.
            auto* host = tapcast::platform::FrameHost::Current();
            bool repost = false;
            {
                std::lock_guard lock(s.queueMutex);
                // If A throws with B and C still queued, A is not retried, B and C get a new
                // Drain, and the exception goes on to the caller. With no host the flag becomes
                // false, so the next queued entry can try to post.
                repost = host != nullptr && !s.delayed.empty();
                s.draining = repost;
            }
            if (repost) host->PostToMainThread([] { Drain(); });
            throw;
        }
    }
}

void PlixLogger::SaveToFile() {
    if (auto& file = State().file) file->Save();
}

std::optional<std::filesystem::path> PlixLogger::GetFilePath() {
    if (auto& file = State().file) return file->GetFilePath();
    return std::nullopt;
}

void PlixLogger::SetCustomListener(int idx, LogHandler listener) {
    auto& custom = State().custom;
    // With CustomListenersCount 2, indexes 0 and 1 pass. Init replaces the links, so listeners
    // have to be set again after it.
    if (idx < 0 || static_cast<std::size_t>(idx) >= custom.size())
        throw std::out_of_range("PlixLogger: no custom listener " + std::to_string(idx));
    custom[static_cast<std::size_t>(idx)]->SetListener(std::move(listener));
}

void PlixLogger::SetLogFolder(std::filesystem::path folder) { State().folder = std::move(folder); }
std::filesystem::path PlixLogger::LogFolder() { return State().folder; }
void PlixLogger::SetFileSizeCap(std::uintmax_t bytes) { State().sizeCap = bytes; }

std::optional<std::string> PlixLogger::FindTagName(std::type_index type, std::int64_t value) {
    auto& s = State();
    std::lock_guard lock(s.tagMutex);
    // The enum type is part of the key, so equal numbers from different tag enums keep separate
    // names.
    const auto it = s.tagNames.find({type, value});
    if (it == s.tagNames.end()) return std::nullopt;
    return it->second;
}

void PlixLogger::StoreTagName(std::type_index type, std::int64_t value, const std::string& name) {
    auto& s = State();
    std::lock_guard lock(s.tagMutex);
    // Two threads may both miss the name and make it; emplace keeps the first and ignores the
    // second.
    s.tagNames.emplace(std::make_pair(type, value), name);
}

}  // namespace plix
