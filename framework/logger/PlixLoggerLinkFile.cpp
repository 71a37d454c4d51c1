#include "framework/logger/PlixLoggerLinkFile.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "framework/logger/LogTrim.h"
#include "framework/logger/PlixLogger.h"
#include "platform/console/Console.h"
#include "platform/files/Files.h"
#include "platform/tasks/Waits.h"
#include "platform/time/CivilTime.h"

namespace plix {

namespace fs = std::filesystem;
using namespace tapcast::platform;

PlixLoggerLinkFile::PlixLoggerLinkFile(float interval, const fs::path& folder, std::uintmax_t sizeCap)
    : path_(folder / FILE_NAME), sizeCap_(sizeCap), buffer_("\n---new session---\n") {
    TrimToCap(path_, sizeCap_);
    subscription_ = PlixLogger::EvLog.Subscribe([this](const LogItem& log) { AddToBuilder(log); });
    if (std::fabs(interval) >= 8 * std::numeric_limits<float>::denorm_min()) {
        cancellation_.emplace();
        IntervalSaveTask(interval, cancellation_->Token()).Forget();
    }
}

PlixLoggerLinkFile::~PlixLoggerLinkFile() {
    if (cancellation_) cancellation_->Cancel();
}

void PlixLoggerLinkFile::AddToBuilder(const LogItem& log) {
    // "[hh:mm:ss][type][tag] message", put together without a format string to parse.
    const auto civil = ToCivil(log.Time);
    buffer_ += '[';
    AppendTwoDigits(buffer_, civil.hour);
    buffer_ += ':';
    AppendTwoDigits(buffer_, civil.minute);
    buffer_ += ':';
    AppendTwoDigits(buffer_, civil.second);
    buffer_ += "][";
    buffer_ += LogTypeExtension::Str(log.Type);
    buffer_ += "][";
    buffer_ += log.Tag;
    buffer_ += "] ";
    buffer_ += log.Msg;
    buffer_ += '\n';
    // Lines not yet written are kept under the file's cap too: a game that never pauses
    // (no interval, as in the debug presets) would otherwise hold every line it ever logged,
    // while the file would keep only the newest of them anyway.
    KeepNewestLines(buffer_, sizeCap_);
}

void PlixLoggerLinkFile::Save() {
    if (!AppendText(path_, buffer_)) throw std::runtime_error("PlixLoggerLinkFile: cannot append to " + path_.string());
    buffer_.clear();
    TrimToCap(path_, sizeCap_);
}

Task<> PlixLoggerLinkFile::IntervalSaveTask(float interval, CancellationToken token) {
    // After the wait nothing but Save touches the link, and a released link has cancelled
    // the token, so the wait ends the task before that.
    while (!token.IsCancellationRequested()) {
        co_await Delay(interval, token);
        Save();
    }
}

void PlixLoggerLinkFile::Release() {
    if (subscription_ != 0) PlixLogger::EvLog.Unsubscribe(subscription_);
    subscription_ = 0;
    if (cancellation_) {
        cancellation_->Cancel();
        cancellation_->Dispose();
        cancellation_.reset();
    }
}

void PlixLoggerLinkFile::TrimToCap(const fs::path& path, std::uintmax_t sizeCap) {
    if (sizeCap == 0) return;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size <= sizeCap) return;
    std::string error;
    const std::optional<std::string> text = ReadAllText(path, &error);
    if (!text) {
        Console::LogWarning(fmt::format("PlixLoggerLinkFile: cannot read {} to shorten it: {}", path.string(), error));
        return;
    }
    const std::size_t start = NewestLinesStart(*text, sizeCap / 2);
    const FileResult written = WriteFileAtomic(path, std::string_view(*text).substr(start));
    if (!written)
        Console::LogWarning(fmt::format("PlixLoggerLinkFile: cannot shorten {}: {}", path.string(), written.error));
}

}  // namespace plix
