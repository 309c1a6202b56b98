#include "platform/crypto/Fernet.h"

#include "platform/crypto/Crypto.h"

namespace tandix::crypto {
namespace {

// A token is: version, big-endian timestamp, IV, AES-128-CBC cipher text, HMAC-SHA256 of all before it.
constexpr char Version = '\x80';
constexpr std::size_t IvOffset = 9;
constexpr std::size_t IvLength = 16;
constexpr std::size_t CipherOffset = IvOffset + IvLength;
constexpr std::size_t SignatureLength = 32;
constexpr std::size_t HalfKeyLength = 16;

struct Keys {
    std::string signing;
    std::string encryption;
};

std::optional<Keys> SplitKey(std::string_view key) {
    const auto bytes = FromBase64Url(key);
    if (!bytes || bytes->size() != 2 * HalfKeyLength) return std::nullopt;
    return Keys{bytes->substr(0, HalfKeyLength), bytes->substr(HalfKeyLength)};
}

}  // namespace

std::string GenerateFernetKey() {
    return ToBase64Url(RandomBytes(2 * HalfKeyLength));
}

std::optional<std::string> FernetEncrypt(std::string_view key, std::string_view plain, std::int64_t timestamp) {
    const auto keys = SplitKey(key);
    if (!keys) return std::nullopt;
    const std::string iv = RandomBytes(IvLength);
    const auto cipher = Encrypt(Algorithm::AesCbc, plain, keys->encryption, iv);
    if (!cipher) return std::nullopt;

    std::string content(1, Version);
    for (int shift = 56; shift >= 0; shift -= 8) content += static_cast<char>(timestamp >> shift);
    content += iv + *cipher;
    return ToBase64Url(content + Hmac(Digest::Sha256, keys->signing, content));
}

std::optional<std::string> FernetDecrypt(std::string_view key, std::string_view token) {
    const auto keys = SplitKey(key);
    const auto bytes = FromBase64Url(token);
    if (!keys || !bytes || bytes->size() < CipherOffset + SignatureLength || bytes->front() != Version)
        return std::nullopt;

    const std::string_view content = std::string_view(*bytes).substr(0, bytes->size() - SignatureLength);
    const std::string_view signature = std::string_view(*bytes).substr(content.size());
    if (!ConstantTimeEquals(signature, Hmac(Digest::Sha256, keys->signing, content))) return std::nullopt;
    return Decrypt(Algorithm::AesCbc, content.substr(CipherOffset), keys->encryption,
                   content.substr(IvOffset, IvLength));
}

}  // namespace tandix::crypto
