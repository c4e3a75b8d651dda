/*
 * Checks base64 coding and RSA encryption against results that do not come from the classes under
 * test. The base64 tests compare with fixed text in both directions. The RSA tests draw a new key
 * pair, write its public half as PEM text, let RsaPublicKey read that text and encrypt with it,
 * and then decrypt through OpenSSL with the private half. A fault shared by parsing and encrypting
 * therefore still shows, because OpenSSL alone decides what the cipher text means.
 */
#include <gtest/gtest.h>

#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

#include "runtime/platform/Base64.h"
#include "runtime/platform/RsaPublicKey.h"

namespace rt::platform {
namespace {

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // RFC 4648, section 10, and every byte value.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [clear, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(clear), encoded) << clear;
        const auto decoded = Base64::Decode(encoded);
        // Stops the test here on failure, because the next line dereferences the result.
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), clear);
    }
    std::string everyByte;
    // Covers the zero byte and the bytes above 127, which break code that stops at a terminator or
    // uses a signed char as an index.
    for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
    const auto back = Base64::Decode(Base64::Encode(everyByte));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), everyByte);
}

TEST(Base64Test, SkipsLineBreaksAndRejectsWhatIsNotBase64) {
    const auto wrapped = Base64::Decode("Zm9v\r\nYmFy\n");
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(std::string(wrapped->begin(), wrapped->end()), "foobar");
    // In order: a length that is no multiple of four, a foreign character, data after padding,
    // three padding characters, padding in the middle, the URL alphabet with - and _, and padding
    // alone.
    for (const char* bad : {"Zm9", "Zm9v!", "Zg=a", "Z===", "Zg==Zg==", "Zm-_", "===="}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
}

// One deleter for three OpenSSL types: the overload for the pointer type picks the matching free
// function.
struct FreeKey {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
    void operator()(OSSL_ENCODER_CTX* context) const { OSSL_ENCODER_CTX_free(context); }
};

// The public half of a key pair as PKCS#1 PEM with CR LF line ends, the form the reward service hands out.
std::string PublicPkcs1Pem(EVP_PKEY* pair) {
    // "type-specific" asks for the key type's own format, which for RSA is PKCS#1. The general
    // format would start with BEGIN PUBLIC KEY instead.
    std::unique_ptr<OSSL_ENCODER_CTX, FreeKey> encoder(
        OSSL_ENCODER_CTX_new_for_pkey(pair, EVP_PKEY_PUBLIC_KEY, "PEM", "type-specific", nullptr));
    // Must start as null: the encoder then allocates the buffer itself, and it has to be given
    // back with OPENSSL_free.
    unsigned char* data = nullptr;
    std::size_t length = 0;
    EXPECT_TRUE(encoder && OSSL_ENCODER_to_data(encoder.get(), &data, &length));
    std::string pem(reinterpret_cast<char*>(data), length);
    OPENSSL_free(data);
    std::string crlf;
    for (char c : pem) {
        if (c == '\n') crlf.push_back('\r');
        crlf.push_back(c);
    }
    return crlf;
}

std::string Decrypt(EVP_PKEY* pair, const std::vector<std::uint8_t>& cipher) {
    std::unique_ptr<EVP_PKEY_CTX, FreeKey> context(EVP_PKEY_CTX_new_from_pkey(nullptr, pair, nullptr));
    EVP_PKEY_decrypt_init(context.get());
    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
    std::size_t size = 0;
    // With no output buffer this call only reports an upper bound, 256 bytes for a 2048 bit key.
    // The second call stores the real length in size, and the text is cut to it.
    EVP_PKEY_decrypt(context.get(), nullptr, &size, cipher.data(), cipher.size());
    std::string clear(size, '\0');
    if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(clear.data()), &size, cipher.data(),
                         cipher.size()) <= 0) {
        // A readable marker instead of an exception, so that the caller's comparison fails and
        // prints it.
        return "<decryption failed>";
    }
    clear.resize(size);
    return clear;
}

TEST(RsaPublicKeyTest, EncryptsWhatThePrivateKeyDecrypts) {
    std::unique_ptr<EVP_PKEY, FreeKey> pair(EVP_RSA_gen(2048));
    ASSERT_TRUE(pair);
    const std::string pem = PublicPkcs1Pem(pair.get());
    ASSERT_EQ(pem.rfind("-----BEGIN RSA PUBLIC KEY-----\r\n", 0), 0u) << pem;
    // The key is 270 bytes of DER, so 360 base64 characters in six lines. With 30 for the header,
    // 28 for the footer and seven line ends of two characters that makes 432.
    EXPECT_EQ(pem.size(), 432u + 2u) << "432 characters and the final line end";

    const RsaPublicKey key = RsaPublicKey::FromPem(pem);
    EXPECT_EQ(key.ModulusBits(), 2048);
    const std::string advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    const auto first = key.EncryptPkcs1v15(advertisingId);
    const auto second = key.EncryptPkcs1v15(advertisingId);
    ASSERT_EQ(first.size(), 256u);
    EXPECT_NE(first, second) << "the padding is random";
    EXPECT_EQ(Decrypt(pair.get(), first), advertisingId);
    EXPECT_EQ(Decrypt(pair.get(), second), advertisingId);
    EXPECT_EQ(Base64::Encode(first).size(), 344u);

    // PKCS#1 v1.5 padding needs at least 11 bytes of the 256, so 245 is the longest text that fits
    // and 246 must be refused.
    EXPECT_EQ(Decrypt(pair.get(), key.EncryptPkcs1v15(std::string(245, 'x'))), std::string(245, 'x'));
    EXPECT_THROW(key.EncryptPkcs1v15(std::string(246, 'x')), std::length_error);
    EXPECT_EQ(Decrypt(pair.get(), key.EncryptPkcs1v15("")), "");
}

TEST(RsaPublicKeyTest, RefusesTextThatIsNoRsaPublicKey) {
    std::unique_ptr<EVP_PKEY, FreeKey> pair(EVP_RSA_gen(1024));
    std::string pem = PublicPkcs1Pem(pair.get());
    std::string damaged = pem;
    // The header and its line end take 32 characters, so index 40 lies in the base64 body.
    // Choosing between A and B guarantees a change whatever the random key holds there.
    damaged[40] = damaged[40] == 'A' ? 'B' : 'A';
    // Removes two whole base64 groups, six bytes of the key, so the lengths inside the DER data no
    // longer match.
    damaged.erase(60, 8);
    for (const std::string& bad : {std::string(), std::string("-----BEGIN RSA PUBLIC KEY-----\r\n-----END RSA "
                                                              "PUBLIC KEY-----\r\n"),
                                   damaged, std::string("not a key")}) {
        EXPECT_THROW(RsaPublicKey::FromPem(bad), std::runtime_error) << bad;
    }
}

} // namespace
} // namespace rt::platform
