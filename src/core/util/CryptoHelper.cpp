/*
 * Turns text into Base64 of AES-CBC ciphertext and back. Both directions derive the key and IV
 * afresh from the same two settings, so stored text stays readable only while that password and
 * salt are unchanged. The text is widened to little-endian UTF-16 bytes before encryption and
 * narrowed again after decryption.
 */
#include "core/util/CryptoHelper.h"

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kIvLength = 16;
constexpr int kIterations = 1000;

struct KeyAndIv {
    std::string key;
    std::string iv;
};

KeyAndIv DeriveKeyAndIv() {
    const std::string bytes =
        crypto::Pbkdf2(crypto::Digest::Sha1, Settings::GetString("legacyCipherPassword"),
                       Settings::GetString("legacyCipherSalt"), kIterations, kKeyLength + kIvLength);
    // One 48-byte PBKDF2 output is cut in two: bytes 0 to 31 are the key, bytes 32 to 47 the IV.
    return {bytes.substr(0, kKeyLength), bytes.substr(kKeyLength)};
}

std::string ToUtf16LittleEndian(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : text::ToUtf16(text)) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::string FromUtf16LittleEndian(std::string_view bytes) {
    std::u16string units;
    // The bound drops a lone last byte: five bytes give two units.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Without the unsigned cast, a byte from 0x80 up could be sign-extended and spoil the
        // other half of the unit.
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(high << 8 | low));
    }
    return text::FromUtf16(units);
}

}  // namespace

std::string CryptoHelper::Encrypt(std::string_view textToEncrypt) {
    const auto [key, iv] = DeriveKeyAndIv();
    const auto cipher = crypto::Encrypt(crypto::Algorithm::AesCbc, ToUtf16LittleEndian(textToEncrypt), key, iv);
    return crypto::ToBase64(cipher.value_or(""));
}

std::optional<std::string> CryptoHelper::Decrypt(std::string_view textToDecrypt) {
    // Base64 has no blank, so a blank is taken for a plus sign that was lost on the way, as form
    // decoding does.
    const auto cipher = crypto::FromBase64(text::ReplaceAll(textToDecrypt, " ", "+"));
    if (!cipher) return std::nullopt;
    const auto [key, iv] = DeriveKeyAndIv();
    const auto plain = crypto::Decrypt(crypto::Algorithm::AesCbc, *cipher, key, iv);
    if (!plain) return std::nullopt;
    return FromUtf16LittleEndian(*plain);
}

}  // namespace tandix
