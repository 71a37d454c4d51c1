#pragma once
// One HTTP request and its response as the transports exchange them.

#include <optional>
#include <string>

namespace tapcast::platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // A GET may carry a body too; nothing means no body at all.
    std::optional<std::string> body;
    std::string contentType;  // of the body, sent only with one
    // The transport's own overall time-out in seconds; <= 0 means none.
    double timeoutSec = 0;
};

struct HttpResponse {
    int statusCode = 0;
    std::string contentType;  // the response's Content-Type value, "" when absent
    std::string body;         // the bytes as received
};

}  // namespace tapcast::platform
