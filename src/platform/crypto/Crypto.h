#pragma once

// Digests, ciphers and encodings. Raw bytes travel in std::string, so texts can be passed as they are.
// Nothing here throws or needs the engine, and all of it may be used from any thread.

#include <optional>
#include <string>
#include <string_view>

namespace tandix::crypto {

enum class Digest { Md5, Sha1, Sha256 };

/// The raw digest.
std::string Hash(Digest digest, std::string_view data);
/// Lower-case hexadecimal.
std::string Sha256Hex(std::string_view data);
std::string Md5Hex(std::string_view data);
std::string Hmac(Digest digest, std::string_view key, std::string_view data);
std::string Pbkdf2(Digest digest, std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// AES takes a key of 16, 24 or 32 bytes and a 16-byte IV; TripleDES a key of 16 or 24 bytes and an 8-byte IV.
/// The ECB modes take no IV. Padding is PKCS#7.
enum class Algorithm { AesCbc, AesEcb, TripleDesCbc, TripleDesEcb };

/// Nothing when the key or the IV has the wrong length.
std::optional<std::string> Encrypt(Algorithm algorithm, std::string_view plain, std::string_view key,
                                   std::string_view iv = {});
/// Nothing also when the length or the padding of the cipher text is wrong.
std::optional<std::string> Decrypt(Algorithm algorithm, std::string_view cipher, std::string_view key,
                                   std::string_view iv = {});

/// From the system's secure generator; the engine's random seed has no effect on it.
std::string RandomBytes(std::size_t count);
/// A random identifier in the lower-case 8-4-4-4-12 form.
std::string NewGuid();

/// Takes the same time wherever two texts of one length differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

/// Lower case. Decoding takes either case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

/// Padded, on one line. Decoding skips white space and refuses anything else that is not Base64.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// The URL-safe alphabet, padded. Decoding also takes text without its padding.
std::string ToBase64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);

}  // namespace tandix::crypto
