#pragma once
// The bundled time server, started by a test as a child process on a free loopback port.
// The child dies with the test process (PR_SET_PDEATHSIG) and is stopped with SIGTERM when
// the object goes.
//
//   TimeServerProcess server({"--test-hooks"});
//   ASSERT_TRUE(server.Running());
//   server.SetOffset(5400);          // its clock runs 90 minutes ahead
//   offline settings.url = server.Url();

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>

namespace tapcast::testing {

#ifndef TAPCAST_TIMESERVER_PATH
#error "TAPCAST_TIMESERVER_PATH: the tests' CMake names the built tapcast_timeserver"
#endif

class TimeServerProcess {
public:
    static constexpr const char* PATH = TAPCAST_TIMESERVER_PATH;

    explicit TimeServerProcess(std::vector<std::string> extraArgs = {}) {
        std::vector<std::string> args{PATH, "--port", "0"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::optional<std::string> out = Spawn(args, /*captureStdout=*/true);
        if (!out) return;
        // "listening on 127.0.0.1:<port>"
        const std::size_t colon = out->rfind(':');
        if (out->rfind("listening on 127.0.0.1:", 0) == 0 && colon != std::string::npos) port_ = std::stoi(out->substr(colon + 1));
    }
    TimeServerProcess(const TimeServerProcess&) = delete;
    TimeServerProcess& operator=(const TimeServerProcess&) = delete;
    ~TimeServerProcess() { Stop(); }

    bool Running() const { return pid_ > 0 && port_ > 0; }
    int Port() const { return port_; }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // POST /offset (test hooks only); the status code, -1 when there was no answer.
    int PostOffset(const std::string& body) const {
        httplib::Client client("127.0.0.1", port_);
        const auto result = client.Post("/offset", body, "text/plain");
        return result ? result->status : -1;
    }
    bool SetOffset(double seconds) const {
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;  // never the C locale
        return PostOffset(std::string(text, end)) == 200;
    }
    // GET of a path: status and body.
    std::optional<std::pair<int, std::string>> Get(const std::string& path = "/") const {
        httplib::Client client("127.0.0.1", port_);
        const auto result = client.Get(path.c_str());
        if (!result) return std::nullopt;
        return std::make_pair(result->status, result->body);
    }

    // SIGTERM, then the exit code (or -1).
    int Stop() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGTERM);
        const int code = Wait(pid_);
        pid_ = -1;
        return code;
    }

    // Runs the server with these arguments to its end; the exit code (or -1).
    static int RunToExit(const std::vector<std::string>& args) {
        std::vector<std::string> all{PATH};
        all.insert(all.end(), args.begin(), args.end());
        TimeServerProcess process(Raw{});
        if (!process.Spawn(all, false)) return -1;
        const int code = Wait(process.pid_);
        process.pid_ = -1;
        return code;
    }

    // A loopback port nobody listens on (bound once, then freed).
    static int ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = -1;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
        ::close(fd);
        return port;
    }

private:
    struct Raw {};
    explicit TimeServerProcess(Raw) {}

    static int Wait(pid_t pid) {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Starts the child; with `captureStdout`, gives its first line (within 5 s).
    std::optional<std::string> Spawn(const std::vector<std::string>& args, bool captureStdout) {
        int pipeFds[2] = {-1, -1};
        if (captureStdout && ::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Only async-signal-safe calls between fork and exec.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(127);
            if (captureStdout) ::dup2(pipeFds[1], STDOUT_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        if (captureStdout) ::close(pipeFds[1]);
        if (pid < 0) {
            if (captureStdout) ::close(pipeFds[0]);
            return std::nullopt;
        }
        pid_ = pid;
        if (!captureStdout) return std::string();
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{pipeFds[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buffer[128];
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            line.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(pipeFds[0]);
        if (const std::size_t end = line.find('\n'); end != std::string::npos) return line.substr(0, end);
        return std::nullopt;
    }

    pid_t pid_ = -1;
    int port_ = -1;
};

}  // namespace tapcast::testing
