#pragma once
// A certificate authority of the test's own and a server certificate it signed for
// 127.0.0.1, written as PEM files into a folder. Nothing else trusts this authority.

#include <filesystem>

namespace tapcast::testing {

struct TestCertificates {
    std::filesystem::path caCertificate;      // trust this to accept the server
    std::filesystem::path serverCertificate;  // subjectAltName IP:127.0.0.1
    std::filesystem::path serverKey;

    // Throws std::runtime_error when OpenSSL fails.
    static TestCertificates Create(const std::filesystem::path& folder);
};

}  // namespace tapcast::testing
