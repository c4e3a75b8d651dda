/*
 * Decodes PEM text into an OpenSSL key and encrypts short texts with it. FromPem sets the decoder
 * to RSA public keys and hands the result to the object, which owns it from then on.
 * EncryptPkcs1v15 checks the length against the modulus and makes a fresh context per call, so the
 * key is the only state kept between calls. OpenSSL failures leave as exceptions with its queued
 * error text.
 */
#include "runtime/platform/RsaPublicKey.h"

#include <openssl/decoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <stdexcept>
#include <string>

namespace rt::platform {

namespace {

// Two leading bytes, at least eight random ones and a zero before the text: a 2048-bit key has 256
// bytes, which leaves 245.
constexpr int PKCS1_V15_OVERHEAD = 11;

// Takes the oldest queued error and drops the rest, so that a later failure cannot report a stale
// one.
std::string OpenSslError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

struct FreeContext {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
    void operator()(OSSL_DECODER_CTX* context) const { OSSL_DECODER_CTX_free(context); }
};

} // namespace

void RsaPublicKey::Free::operator()(evp_pkey_st* key) const { EVP_PKEY_free(key); }

RsaPublicKey RsaPublicKey::FromPem(std::string_view pem) {
    EVP_PKEY* key = nullptr;
    // "type-specific" is the PKCS#1 form of an RSA key.
    std::unique_ptr<OSSL_DECODER_CTX, FreeContext> decoder(OSSL_DECODER_CTX_new_for_pkey(
        &key, "PEM", "type-specific", "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr));
    if (!decoder) throw std::runtime_error("cannot read RSA public key: " + OpenSslError());
    auto data = reinterpret_cast<const unsigned char*>(pem.data());
    std::size_t length = pem.size();
    if (!OSSL_DECODER_from_data(decoder.get(), &data, &length) || !key) {
        // No RsaPublicKey owns the key yet, so it is freed by hand; null is allowed.
        EVP_PKEY_free(key);
        throw std::runtime_error("cannot read RSA public key: " + OpenSslError());
    }
    return RsaPublicKey(key);
}

std::vector<std::uint8_t> RsaPublicKey::EncryptPkcs1v15(std::string_view clearText) const {
    if (clearText.size() > static_cast<std::size_t>(ModulusBytes() - PKCS1_V15_OVERHEAD)) {
        throw std::length_error("text too long for one RSA block");
    }
    std::unique_ptr<EVP_PKEY_CTX, FreeContext> context(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0) {
        throw std::runtime_error("cannot encrypt: " + OpenSslError());
    }
    auto input = reinterpret_cast<const unsigned char*>(clearText.data());
    std::size_t size = 0;
    // Without an output buffer this call only sets size to the largest length the cipher can have.
    if (EVP_PKEY_encrypt(context.get(), nullptr, &size, input, clearText.size()) <= 0) {
        throw std::runtime_error("cannot encrypt: " + OpenSslError());
    }
    std::vector<std::uint8_t> cipher(size);
    if (EVP_PKEY_encrypt(context.get(), cipher.data(), &size, input, clearText.size()) <= 0) {
        throw std::runtime_error("cannot encrypt: " + OpenSslError());
    }
    cipher.resize(size);
    return cipher;
}

int RsaPublicKey::ModulusBits() const { return EVP_PKEY_get_bits(key.get()); }

} // namespace rt::platform
