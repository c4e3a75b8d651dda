#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct evp_pkey_st;

namespace rt::platform {

// An RSA public key, read from the PEM text of a PKCS#1 RSAPublicKey ("-----BEGIN RSA PUBLIC KEY-----", LF or
// CR LF line ends), for encrypting short texts to the key's owner.
class RsaPublicKey {
public:
    // Throws std::runtime_error when the text is not such a key.
    static RsaPublicKey FromPem(std::string_view pem);

    // One RSA block with PKCS#1 v1.5 padding (random, so every call gives other bytes). The clear text may be at
    // most ModulusBytes() - 11 bytes; a longer one throws std::length_error.
    std::vector<std::uint8_t> EncryptPkcs1v15(std::string_view clearText) const;

    int ModulusBits() const;
    int ModulusBytes() const { return (ModulusBits() + 7) / 8; }

private:
    struct Free {
        void operator()(evp_pkey_st* key) const;
    };
    explicit RsaPublicKey(evp_pkey_st* key) : key(key) {}

    std::unique_ptr<evp_pkey_st, Free> key;
};

} // namespace rt::platform
