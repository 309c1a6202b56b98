#include "platform/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdlib>

#include "platform/crypto/Buffers.h"

namespace tandix::crypto {
namespace {

struct CipherVariant {
    Algorithm algorithm;
    std::size_t keyLength;
    const EVP_CIPHER* (*get)();
};

constexpr CipherVariant CipherVariants[] = {
    {Algorithm::AesCbc, 16, EVP_aes_128_cbc},       {Algorithm::AesCbc, 24, EVP_aes_192_cbc},
    {Algorithm::AesCbc, 32, EVP_aes_256_cbc},       {Algorithm::AesEcb, 16, EVP_aes_128_ecb},
    {Algorithm::AesEcb, 24, EVP_aes_192_ecb},       {Algorithm::AesEcb, 32, EVP_aes_256_ecb},
    {Algorithm::TripleDesCbc, 16, EVP_des_ede_cbc}, {Algorithm::TripleDesCbc, 24, EVP_des_ede3_cbc},
    {Algorithm::TripleDesEcb, 16, EVP_des_ede_ecb}, {Algorithm::TripleDesEcb, 24, EVP_des_ede3_ecb},
};

const EVP_CIPHER* FindCipher(Algorithm algorithm, std::size_t keyLength) {
    for (const CipherVariant& variant : CipherVariants) {
        if (variant.algorithm == algorithm && variant.keyLength == keyLength) return variant.get();
    }
    return nullptr;
}

const EVP_MD* FindDigest(Digest digest) {
    switch (digest) {
        case Digest::Md5: return EVP_md5();
        case Digest::Sha1: return EVP_sha1();
        case Digest::Sha256: return EVP_sha256();
    }
    return nullptr;
}

/// For calls that no input can make fail. Carrying on would hand out zeros as a key or a signature.
void Require(bool succeeded) {
    if (!succeeded) std::abort();
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<std::string> Transform(Direction direction, Algorithm algorithm, std::string_view input,
                                     std::string_view key, std::string_view iv) {
    const EVP_CIPHER* cipher = FindCipher(algorithm, key.size());
    if (!cipher || EVP_CIPHER_get_iv_length(cipher) != SizeOf(iv)) return std::nullopt;

    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

}  // namespace

std::string Hash(Digest digest, std::string_view data) {
    std::string result(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    Require(EVP_Digest(In(data), data.size(), Out(result), &length, FindDigest(digest), nullptr));
    result.resize(length);
    return result;
}

std::string Sha256Hex(std::string_view data) {
    return ToHex(Hash(Digest::Sha256, data));
}

std::string Md5Hex(std::string_view data) {
    return ToHex(Hash(Digest::Md5, data));
}

std::string Hmac(Digest digest, std::string_view key, std::string_view data) {
    std::string result(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    Require(HMAC(FindDigest(digest), In(key), SizeOf(key), In(data), data.size(), Out(result), &length));
    result.resize(length);
    return result;
}

std::string Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations,
                   std::size_t length) {
    std::string key(length, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), SizeOf(password), In(salt), SizeOf(salt), std::max(iterations, 1),
                              FindDigest(digest), SizeOf(key), Out(key)));
    return key;
}

std::optional<std::string> Encrypt(Algorithm algorithm, std::string_view plain, std::string_view key,
                                   std::string_view iv) {
    return Transform(Direction::Encrypt, algorithm, plain, key, iv);
}

std::optional<std::string> Decrypt(Algorithm algorithm, std::string_view cipher, std::string_view key,
                                   std::string_view iv) {
    return Transform(Direction::Decrypt, algorithm, cipher, key, iv);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1);
    return bytes;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string guid = ToHex(bytes);
    for (const std::size_t position : {8u, 13u, 18u, 23u}) guid.insert(position, 1, '-');
    return guid;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) text += {Digits[(byte >> 4) & 0x0F], Digits[byte & 0x0F]};
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = OPENSSL_hexchar2int(In(text)[i]);
        const int low = OPENSSL_hexchar2int(In(text)[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder takes "=" anywhere, as zero bits, so the shape is checked here.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (digits.size() % 4 != 0 || digits.find_first_not_of(Alphabet) < digits.size() - padding) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), SizeOf(digits)) < 0) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string digits(text);
    std::ranges::replace(digits, '-', '+');
    std::ranges::replace(digits, '_', '/');
    digits.append((4 - digits.size() % 4) % 4, '=');
    return FromBase64(digits);
}

}  // namespace tandix::crypto
