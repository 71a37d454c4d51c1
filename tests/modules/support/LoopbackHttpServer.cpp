/*
 * Binds in the constructor and accepts on a separate thread from Start on, so the port and Url are
 * known before anything is served. A one-way released flag, guarded by a mutex, lets handlers hold
 * requests open until the test or the destructor frees them. RefusingPort uses plain sockets to
 * reserve a port without listening on it.
 */
#include "tests/modules/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tapcast::testing {

LoopbackHttpServer::LoopbackHttpServer() : server_(std::make_unique<httplib::Server>()) { Bind(); }

LoopbackHttpServer::LoopbackHttpServer(const std::filesystem::path& certificate, const std::filesystem::path& privateKey)
    : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), privateKey.c_str())), tls_(true) {
    // Checked before Bind, so a bad certificate or key is reported as such and not as a bind
    // failure.
    if (!server_->is_valid()) throw std::runtime_error("LoopbackHttpServer: the TLS server could not load its certificate");
    Bind();
}

void LoopbackHttpServer::Bind() {
    // Short keep-alive waits: stopping never waits for an idle connection for long.
    server_->set_keep_alive_timeout(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackHttpServer: cannot bind 127.0.0.1");
}

void LoopbackHttpServer::Start() {
    // Already listening since Bind: connections wait in the backlog until this accepts them.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: a handler still inside WaitForRelease would keep the join waiting until
    // its limit ran out. The thread is joinable only if Start was called.
    Release();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

bool LoopbackHttpServer::WaitForRelease(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The predicate is tested before waiting and after each wake-up, so a call after Release
    // returns true at once and a spurious wake-up doesn't end the wait.
    return released_.wait_for(lock, limit, [this] { return isReleased_; });
}

void LoopbackHttpServer::Release() {
    {
        std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

RefusingPort::RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Port 0 lets the kernel pick a free one; getsockname below reads back which.
    addr.sin_port = 0;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(addr);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
        throw std::runtime_error("RefusingPort: cannot bind 127.0.0.1");
    port_ = ntohs(addr.sin_port);
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tapcast::testing
