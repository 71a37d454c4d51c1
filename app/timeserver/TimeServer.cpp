/*
 * Answers HTTP requests with this machine's wall clock plus an adjustable offset, and turns the
 * command line into the options the server starts with. ParseOptions stops at the first bad
 * argument and hands out options only when the whole line is consistent. RunTimeServer then binds,
 * announces the port and blocks in the listen loop while a second thread waits for a stop signal.
 * The request handlers share the offset, which is atomic because they run on the server's own
 * threads.
 */
#include "app/timeserver/TimeServer.h"

#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace tapcast::timeserver {

namespace {

constexpr const char* HOST = "127.0.0.1";

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

double NowUnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string Usage() {
    return "usage: tapcast_timeserver --port <n> [--test-hooks [--offset <seconds>]]\n"
           "  GET <any path>   current Unix seconds as text\n"
           "  --port 0         any free port; the chosen one is printed\n"
           "  --test-hooks     POST /offset <seconds> moves the clock ahead, GET /offset reads it\n";
}

std::string UnixSecondsText(double seconds) {
    char buffer[64];
    // Fixed notation keeps large values out of exponent form, and the precision pads short ones: 5
    // becomes "5.000".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 3);
    return std::string(buffer, result.ptr);
}

std::optional<double> ParseSeconds(std::string_view text) {
    text = Trim(text);
    // from_chars rejects a leading plus, so it is dropped here: "+90" reads as 90.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12x" fails although 12 was read. from_chars also
    // accepts "inf" and "nan", hence the finite check.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

ParsedOptions ParseOptions(const std::vector<std::string_view>& args) {
    ParsedOptions parsed;
    TimeServerOptions options;
    bool haveOffset = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Taking a value advances the loop's index, so the value is not examined again as an
        // option.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return parsed;
        } else if (arg == "--test-hooks") {
            options.testHooks = true;
        } else if (arg == "--port") {
            const auto text = value();
            // -1 covers both a missing and an unreadable value, leaving the range check to reject
            // them together with a number such as 70000.
            int port = -1;
            if (text) {
                const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), port);
                if (ec != std::errc() || end != text->data() + text->size()) port = -1;
            }
            if (port < 0 || port > 65535) {
                parsed.error = "--port needs a number from 0 to 65535";
                return parsed;
            }
            options.port = port;
        } else if (arg == "--offset") {
            const auto text = value();
            const auto seconds = text ? ParseSeconds(*text) : std::nullopt;
            if (!seconds) {
                parsed.error = "--offset needs a finite number of seconds";
                return parsed;
            }
            options.offsetSeconds = *seconds;
            haveOffset = true;
        } else {
            parsed.error = "unknown argument: " + std::string(arg);
            return parsed;
        }
    }
    // Checked after the loop so that options may come in any order. The port is still -1 if --port
    // never appeared, and haveOffset catches even "--offset 0" without the hooks.
    if (options.port < 0) {
        parsed.error = "--port is required";
    } else if (haveOffset && !options.testHooks) {
        parsed.error = "--offset is a test hook: it needs --test-hooks";
    } else {
        parsed.options = options;
    }
    return parsed;
}

int RunTimeServer(const TimeServerOptions& options) {
    // Blocked before the server starts its threads, so only the waiter below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::atomic<double> offset{options.offsetSeconds};
    httplib::Server server;
    const auto plainText = [](httplib::Response& response, const std::string& text) {
        response.set_header("Cache-Control", "no-store");
        response.set_content(text, "text/plain; charset=utf-8");
    };

    // Handlers are tried in the order they were added, so these must precede the catch-all below.
    // With hooks off, GET /offset gets the time like any other path.
    if (options.testHooks) {
        server.Get("/offset", [&](const httplib::Request&, httplib::Response& response) {
            plainText(response, UnixSecondsText(offset.load()));
        });
        server.Post("/offset", [&](const httplib::Request& request, httplib::Response& response) {
            const auto seconds = ParseSeconds(request.body);
            if (!seconds) {
                response.status = 400;
                plainText(response, "offset must be a finite number of seconds\n");
                return;
            }
            // Replaces the offset instead of adding to it: posting 3600 and then 60 leaves the
            // clock 60 seconds ahead. A rejected body leaves it unchanged.
            offset.store(*seconds);
            plainText(response, UnixSecondsText(*seconds));
        });
    }
    server.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        plainText(response, UnixSecondsText(NowUnixSeconds() + offset.load()));
    });

    // One request per connection: a client's idle keep-alive connection would otherwise hold
    // the stop for the keep-alive time-out.
    server.set_keep_alive_max_count(1);

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(HOST);
    } else if (!server.bind_to_port(HOST, port)) {
        port = -1;
    }
    if (port <= 0) {
        std::fprintf(stderr, "tapcast_timeserver: cannot listen on %s:%d\n", HOST, options.port);
        return 1;
    }
    std::printf("listening on %s:%d\n", HOST, port);
    // Piped output is buffered, so without the flush a script waiting for this line would not see
    // it while the server runs.
    std::fflush(stdout);

    std::atomic<bool> signalled{false};
    std::atomic<bool> finished{false};
    std::thread stopper([&] {
        int signal = 0;
        // The signals are blocked, so one that arrives before this call stays pending and is still
        // picked up.
        sigwait(&stopSignals, &signal);
        signalled.store(true);
        // A stop before the listen loop runs is ignored by the server: repeat until it ends.
        while (!finished.load()) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const bool served = server.listen_after_bind();
    finished.store(true);
    // Ended by a socket failure rather than a signal: wake the waiter with one of its own.
    if (!signalled.load()) pthread_kill(stopper.native_handle(), SIGTERM);
    // The thread uses this function's locals by reference, so it has to end before they go.
    stopper.join();
    return served ? 0 : 1;
}

}  // namespace tapcast::timeserver
