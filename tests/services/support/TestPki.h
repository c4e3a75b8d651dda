#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct evp_pkey_st;
struct x509_st;

// Keys and certificates made by the test itself: a certificate authority, a server certificate it signed for
// 127.0.0.1 and "localhost", a self-signed server certificate that no authority vouches for, and the reward
// service's RSA key pair. The authority's certificate is written to a file, for the client's trust setting.
class TestPki {
public:
    struct Identity {
        std::shared_ptr<evp_pkey_st> key;
        std::shared_ptr<x509_st> certificate;
    };

    // Made once per test program (RSA key generation takes a moment).
    static const TestPki& Shared();

    const Identity& Server() const { return server; }
    const Identity& SelfSigned() const { return selfSigned; }
    const std::filesystem::path& CaFile() const { return caFile; }
    // The service's public key as PKCS#1 PEM with CR LF line ends, and decryption with its private half.
    const std::string& ServicePublicPem() const { return servicePublicPem; }
    std::string DecryptForService(const std::vector<std::uint8_t>& cipher) const;

private:
    TestPki();

    Identity authority;
    Identity server;
    Identity selfSigned;
    std::shared_ptr<evp_pkey_st> serviceKey;
    std::string servicePublicPem;
    std::filesystem::path caFile;
};
