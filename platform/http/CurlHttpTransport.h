#pragma once
// The HTTP transport over libcurl. One worker thread per transport runs every transfer
// through a curl multi handle; the sending task waits for its transfer's end once per frame
// and resumes on the main thread. TLS peers and host names are always verified.
//
// Only http and https are fetched; redirects are followed (at most 50), never from https
// down to http. The body is held in memory up to a limit.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/http/HttpTransport.h"

namespace tapcast::platform {

struct CurlHttpTransportSettings {
    // A PEM file of the certificate authorities to trust; empty: the system's store.
    std::string caBundlePath;
    // A larger body fails the request.
    std::size_t maxBodyBytes = 64u * 1024u * 1024u;
};

class CurlHttpTransport final : public IHttpTransport {
public:
    explicit CurlHttpTransport(CurlHttpTransportSettings settings = {});
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;
    // Ends what is under way (those requests fail) and stops the worker.
    ~CurlHttpTransport() override;

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) override;
    Task<HttpOutcome> Exchange(HttpRequest request, CancellationToken token) override;

    class Worker;

private:
    std::shared_ptr<Worker> worker_;
};

}  // namespace tapcast::platform
