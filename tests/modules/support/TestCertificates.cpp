/*
 * Builds a two-step chain with OpenSSL: a self-signed authority, then a server certificate signed
 * with the authority's key. Create makes both in memory first and writes the PEM files afterwards,
 * so a failure in generation or signing leaves no files. The smart pointers free keys and
 * certificates when Check throws on the way.
 */
#include "tests/modules/support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tapcast::testing {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("TestCertificates: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    Check(key != nullptr, "key generation");
    return key;
}

// `value` uses OpenSSL's configuration syntax, such as "critical,CA:TRUE". The context supplies
// the issuer and subject certificates, from which "hash" and "keyid" are worked out.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    const int added = X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one is freed here, and before the Check, which may
    // throw.
    X509_EXTENSION_free(ext);
    Check(added == 1, "adding an extension");
}

// Signed by `issuer` (itself when null), valid from an hour ago for a day.
Cert NewCertificate(EVP_PKEY* key, const char* commonName, long serial, X509* issuer, EVP_PKEY* issuerKey,
                    bool isCa) {
    Cert cert(X509_new(), &X509_free);
    Check(cert != nullptr, "certificate");
    X509* c = cert.get();
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    Check(X509_set_version(c, 2) == 1, "version");
    ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
    // Has to precede the extensions, since the subject key identifier is a hash of this key.
    Check(X509_set_pubkey(c, key) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tapcast tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // With no issuer the certificate names itself, and below it signs with its own key: that makes
    // it a root.
    X509* signer = issuer != nullptr ? issuer : c;
    Check(X509_set_issuer_name(c, X509_get_subject_name(signer)) == 1, "issuer");
    if (isCa) {
        AddExtension(c, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(c, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(c, signer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(c, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(c, signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(c, signer, NID_ext_key_usage, "serverAuth");
        // Clients that connect by address match it against an IP entry here; the common name
        // doesn't serve for that.
        AddExtension(c, signer, NID_subject_alt_name, "IP:127.0.0.1");
        // Copied from the issuer's subject key identifier, so the authority must have been given
        // its own first.
        AddExtension(c, signer, NID_authority_key_identifier, "keyid");
    }
    // Comes last because the signature covers everything set above; a later change would
    // invalidate it. The call returns the signature's length, hence the test for above zero.
    Check(X509_sign(c, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return cert;
}

void WriteCertificate(const std::filesystem::path& path, X509* cert) {
    BIO* bio = BIO_new_file(path.c_str(), "w");
    Check(bio != nullptr, "opening a certificate file");
    const int ok = PEM_write_bio_X509(bio, cert);
    // Freeing the BIO closes the file, and it happens before Check so that a failed write doesn't
    // leave it open.
    BIO_free(bio);
    Check(ok == 1, "writing a certificate");
}

void WriteKey(const std::filesystem::path& path, EVP_PKEY* key) {
    BIO* bio = BIO_new_file(path.c_str(), "w");
    Check(bio != nullptr, "opening a key file");
    // No cipher and no passphrase: the key is stored unencrypted, so a server can load it without
    // a prompt.
    const int ok = PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO_free(bio);
    Check(ok == 1, "writing a key");
}

}  // namespace

// The folder must exist, as opening a file in it doesn't create it. The authority's private key is
// never written and is gone on return, so no further certificate can be signed by it.
TestCertificates TestCertificates::Create(const std::filesystem::path& folder) {
    const Key caKey = NewKey();
    const Cert ca = NewCertificate(caKey.get(), "Tapcast test CA", 1, nullptr, nullptr, true);
    const Key serverKey = NewKey();
    const Cert server = NewCertificate(serverKey.get(), "127.0.0.1", 2, ca.get(), caKey.get(), false);

    TestCertificates out{folder / "ca.pem", folder / "server.pem", folder / "server-key.pem"};
    WriteCertificate(out.caCertificate, ca.get());
    WriteCertificate(out.serverCertificate, server.get());
    WriteKey(out.serverKey, serverKey.get());
    return out;
}

}  // namespace tapcast::testing
