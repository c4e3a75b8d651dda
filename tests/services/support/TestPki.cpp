/*
 * Builds the test keys and certificates in memory once per program and writes only the authority's
 * certificate to disk. The constructor makes the authority first, because its key and name go into
 * the server certificate, while the self-signed one is its own issuer. OpenSSL objects that
 * outlive a call are held by shared pointers with the matching free function, and failures while
 * building the set throw.
 */
#include "tests/services/support/TestPki.h"

#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {

// Takes ownership of the key. The deleter is stored in the pointer, so users of the header need
// only the forward declaration.
std::shared_ptr<evp_pkey_st> Own(EVP_PKEY* key) {
    if (key == nullptr)
        throw std::runtime_error("test key not made");
    return {key, EVP_PKEY_free};
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr)
        throw std::runtime_error("test certificate extension not made");
    // X509_add_ext stores a copy, so the extension made here is still freed below; -1 appends it
    // at the end.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `key` with common name `name`, signed by `issuerKey` (itself when the issuer is null).
std::shared_ptr<x509_st> Certify(EVP_PKEY* key, const char* name, bool authority, X509* issuer, EVP_PKEY* issuerKey,
                                 long serial) {
    X509* certificate = X509_new();
    // Version numbers count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    // Valid from an hour ago until a day from now, so a small clock difference does not make it
    // "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    // `subject` points into the certificate itself. The common name must be in it by now, or a
    // self-signed certificate would copy an empty issuer name.
    X509_set_issuer_name(certificate, issuer != nullptr ? X509_get_subject_name(issuer) : subject);
    X509* signer = issuer != nullptr ? issuer : certificate;
    if (authority) {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(certificate, signer, NID_basic_constraints, "critical,CA:FALSE");
        // Clients that connect to an IP address match it against the IP entry here.
        AddExtension(certificate, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    if (X509_sign(certificate, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) == 0) {
        X509_free(certificate);
        throw std::runtime_error("test certificate not signed");
    }
    return {certificate, X509_free};
}

// For an RSA key "type-specific" selects PKCS#1. With `data` null the encoder allocates the
// buffer, which OPENSSL_free releases. Each LF gains a CR, so "A\nB" becomes "A\r\nB".
std::string PublicPkcs1PemCrLf(EVP_PKEY* pair) {
    OSSL_ENCODER_CTX* encoder =
        OSSL_ENCODER_CTX_new_for_pkey(pair, EVP_PKEY_PUBLIC_KEY, "PEM", "type-specific", nullptr);
    unsigned char* data = nullptr;
    std::size_t length = 0;
    const bool encoded = encoder != nullptr && OSSL_ENCODER_to_data(encoder, &data, &length) == 1;
    OSSL_ENCODER_CTX_free(encoder);
    if (!encoded)
        throw std::runtime_error("test public key not encoded");
    std::string crlf;
    for (std::size_t i = 0; i < length; ++i) {
        if (data[i] == '\n')
            crlf.push_back('\r');
        crlf.push_back(static_cast<char>(data[i]));
    }
    OPENSSL_free(data);
    return crlf;
}

struct RemoveOnExit {
    std::filesystem::path file;
    ~RemoveOnExit() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
};

} // namespace

const TestPki& TestPki::Shared() {
    static const TestPki pki;
    return pki;
}

TestPki::TestPki() {
    authority.key = Own(EVP_EC_gen("P-256"));
    authority.certificate = Certify(authority.key.get(), "Solitaire Test Authority", true, nullptr, nullptr, 1);
    server.key = Own(EVP_EC_gen("P-256"));
    server.certificate =
        Certify(server.key.get(), "127.0.0.1", false, authority.certificate.get(), authority.key.get(), 2);
    selfSigned.key = Own(EVP_EC_gen("P-256"));
    selfSigned.certificate = Certify(selfSigned.key.get(), "127.0.0.1", false, nullptr, nullptr, 3);
    serviceKey = Own(EVP_RSA_gen(2048));
    servicePublicPem = PublicPkcs1PemCrLf(serviceKey.get());

    // The process id keeps test programs running at the same time from overwriting each other's
    // file.
    caFile = std::filesystem::temp_directory_path() /
             ("solitaire-test-ca-" + std::to_string(static_cast<long>(getpid())) + ".pem");
    // A static, so the file stays until the program exits. It holds its own copy of the path and
    // is destroyed after the shared `TestPki`.
    static RemoveOnExit cleanup{caFile};
    FILE* out = std::fopen(caFile.c_str(), "w");
    if (out == nullptr || PEM_write_X509(out, authority.certificate.get()) != 1)
        throw std::runtime_error("test authority not written");
    std::fclose(out);
}

// Asks for the size first, then decrypts. The first call gives an upper bound, 256 bytes for the
// 2048-bit key; the second sets the real length, so a 5-byte message is cut from 256 to 5. A step
// that reports failure gives an empty string.
std::string TestPki::DecryptForService(const std::vector<std::uint8_t>& cipher) const {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_pkey(nullptr, serviceKey.get(), nullptr);
    std::string clear;
    std::size_t length = 0;
    if (context != nullptr && EVP_PKEY_decrypt_init(context) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) == 1 &&
        EVP_PKEY_decrypt(context, nullptr, &length, cipher.data(), cipher.size()) == 1) {
        clear.resize(length);
        if (EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(clear.data()), &length, cipher.data(),
                             cipher.size()) == 1)
            clear.resize(length);
        else
            clear.clear();
    }
    EVP_PKEY_CTX_free(context);
    return clear;
}
