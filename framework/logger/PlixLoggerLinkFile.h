#pragma once
// Collects log lines in memory and appends them to "logs.txt" in the persistent data folder
// on Save (SaveToFile on pause) or every interval of scaled frame time. The file is kept
// under a size cap: when it outgrows it, only its newest part is kept.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/logger/PlixLogEvent.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace plix {

class PlixLoggerLinkFile {
public:
    static constexpr std::string_view FILE_NAME = "logs.txt";

    // sizeCap 0: no cap.
    PlixLoggerLinkFile(float interval, const std::filesystem::path& folder, std::uintmax_t sizeCap);
    PlixLoggerLinkFile(const PlixLoggerLinkFile&) = delete;
    PlixLoggerLinkFile& operator=(const PlixLoggerLinkFile&) = delete;
    // Stops the periodic task (it refers to this link).
    ~PlixLoggerLinkFile();

    void AddToBuilder(const LogItem& log);
    // Appends the buffer and clears it; on failure throws std::runtime_error and keeps it.
    void Save();
    const std::filesystem::path& GetFilePath() const { return path_; }
    // Saves every `interval` seconds of scaled frame time until cancelled; a failing save ends it.
    tapcast::platform::Task<> IntervalSaveTask(float interval, tapcast::platform::CancellationToken token);
    // Unsubscribes and stops the periodic task; lines still buffered are not written.
    void Release();

    const std::string& Buffer() const { return buffer_; }

    // When the file is larger than `sizeCap`, keeps only its newest lines, about half the
    // cap, cut at a line start; written through a temporary file and a rename.
    static void TrimToCap(const std::filesystem::path& path, std::uintmax_t sizeCap);

private:
    std::filesystem::path path_;
    std::uintmax_t sizeCap_;
    std::string buffer_;
    std::optional<tapcast::platform::CancellationSource> cancellation_;
    PlixLogEvent::HandlerId subscription_ = 0;
};

}  // namespace plix
