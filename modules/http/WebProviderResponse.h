#pragma once
// The outcome of one request of the modules' HTTP client.

#include <string>

namespace tapcast::modules {

struct WebProviderResponse {
    // A response arrived with a status of 200-299.
    bool IsSuccessful = false;
    // The body as text, also on an error status; "" when the request failed before the body
    // was read.
    std::string Message;

    bool operator==(const WebProviderResponse&) const = default;
};

}  // namespace tapcast::modules
