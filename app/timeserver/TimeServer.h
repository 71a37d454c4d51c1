#pragma once
// The bundled network-time server: a plain GET answers the current Unix seconds as decimal
// text ("1735689600.125"). It listens on loopback only. With test hooks on, POST /offset sets
// how many seconds its clock runs ahead (a test's "time away"), GET /offset reads it back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapcast::timeserver {

struct TimeServerOptions {
    int port = -1;            // 0: any free port, printed on start
    bool testHooks = false;
    double offsetSeconds = 0; // start offset, test hooks only
};

// Options from the command line, or the text of what is wrong with it.
struct ParsedOptions {
    std::optional<TimeServerOptions> options;
    std::string error;
    bool help = false;
};
ParsedOptions ParseOptions(const std::vector<std::string_view>& args);

std::string Usage();

// Unix seconds with three fraction digits, never in the process locale.
std::string UnixSecondsText(double seconds);
// A finite decimal number (blanks around it allowed), else nothing.
std::optional<double> ParseSeconds(std::string_view text);

// Serves until SIGINT or SIGTERM. Prints "listening on 127.0.0.1:<port>" once bound.
// Returns the process exit code.
int RunTimeServer(const TimeServerOptions& options);

}  // namespace tapcast::timeserver
