/*
 * Passes the arguments after the program name to the parser and returns 0 for help, 2 for a
 * rejected command line, otherwise the server's exit code.
 */
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/timeserver/TimeServer.h"

int main(int argc, char** argv) {
    using namespace tapcast::timeserver;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseOptions(args);
    if (parsed.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "tapcast_timeserver: %s\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    return RunTimeServer(*parsed.options);
}
