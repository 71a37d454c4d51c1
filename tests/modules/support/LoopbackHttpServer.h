#pragma once
// An HTTP or HTTPS server for tests, on 127.0.0.1 and a free port, serving on its own thread
// inside the test process. Register handlers on Server() before Start().
//
//   LoopbackHttpServer server;
//   server.Server().Get("/time", [](const httplib::Request&, httplib::Response& res) {
//       res.set_content("12.5", "text/plain");
//   });
//   server.Start();
//   client.Get(server.Url("/time"));
//
// Handlers that hold a request open wait on WaitForRelease, which the destructor ends before
// it stops the server, so a test never waits for them.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace tapcast::testing {

class LoopbackHttpServer {
public:
    // Plain HTTP.
    LoopbackHttpServer();
    // HTTPS with this certificate chain and key (PEM files).
    LoopbackHttpServer(const std::filesystem::path& certificate, const std::filesystem::path& privateKey);
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    httplib::Server& Server() { return *server_; }
    void Start();

    int Port() const { return port_; }
    // "http://127.0.0.1:<port><path>" (https for a TLS server).
    std::string Url(const std::string& path) const;

    // Blocks a handler until the test ends or `limit` passes; true when released.
    bool WaitForRelease(std::chrono::milliseconds limit);
    void Release();

private:
    void Bind();

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

// A port on 127.0.0.1 that refuses connections: bound for the object's life, never listening.
class RefusingPort {
public:
    RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    ~RefusingPort();
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = -1;
};

}  // namespace tapcast::testing
