/*
 * Reads and writes RSA keys as text and runs PKCS#1 v1.5 encryption with them through OpenSSL.
 * Public keys travel as XML with Base64 numbers, private keys as PEM, and nothing is kept between
 * calls: encrypting and decrypting each rebuild the key from its text. Both then hand it to
 * Transform, which also turns an unreadable key into an empty result. Own ties each OpenSSL object
 * to its free function, so the early returns need no cleanup of their own.
 */
#include "platform/crypto/Rsa.h"

#include <fmt/core.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "platform/crypto/Buffers.h"
#include "platform/crypto/Crypto.h"

namespace tandix::crypto {
namespace {

/// The big-endian number, in Base64, inside an element. The caller owns it; null when it is missing.
BIGNUM* ReadXmlNumber(std::string_view xml, std::string_view element) {
    const std::string open = fmt::format("<{}>", element);
    const std::size_t begin = xml.find(open);
    // With the opening tag missing, begin is npos and this search fails too, so the one check
    // below covers both tags.
    const std::size_t end = xml.find(fmt::format("</{}>", element), begin);
    if (end == std::string_view::npos) return nullptr;
    // For "<Exponent>AQAB</Exponent>" begin is 0, the tag is 10 long and end is 14, which leaves
    // the 4 characters "AQAB": bytes 01 00 01, or 65537.
    const auto bytes = FromBase64(xml.substr(begin + open.size(), end - begin - open.size()));
    return bytes && !bytes->empty() ? BN_bin2bn(In(*bytes), SizeOf(*bytes), nullptr) : nullptr;
}

// Gives an empty string when the key lacks the number; ReadXmlNumber then rejects the empty
// element. The bytes carry no leading zeros, so 65537 takes three.
std::string NumberAsBase64(const EVP_PKEY* key, const char* name) {
    BIGNUM* number = nullptr;
    if (!EVP_PKEY_get_bn_param(key, name, &number)) return {};
    std::string bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
    BN_bn2bin(number, Out(bytes));
    BN_free(number);
    return ToBase64(bytes);
}

/// The caller owns the key; null when the text holds none.
EVP_PKEY* ReadPublicKey(std::string_view xml) {
    const auto modulus = Own(ReadXmlNumber(xml, "Modulus"), BN_free);
    const auto exponent = Own(ReadXmlNumber(xml, "Exponent"), BN_free);
    if (!modulus || !exponent) return nullptr;

    // The builder refers to the pushed numbers without copying them, so modulus and exponent must
    // live until OSSL_PARAM_BLD_to_param has run.
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) > 0)
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get());
    // Still null when either step above failed.
    return key;
}

// Borrows the key. `begin` and `transform` must belong to the same operation, and the padding can
// be set only after `begin` has chosen it.
std::optional<std::string> Transform(EVP_PKEY* key, std::string_view input, decltype(EVP_PKEY_encrypt_init) begin,
                                     decltype(EVP_PKEY_encrypt) transform) {
    if (!key) return std::nullopt;
    const auto context = Own(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
    // The key size, 256 bytes for 2048 bits, bounds the result either way. `length` goes in as the
    // room available and comes back as the bytes written, often fewer after decryption.
    auto length = static_cast<std::size_t>(EVP_PKEY_get_size(key));
    std::string output(length, '\0');
    if (begin(context.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
        transform(context.get(), Out(output), &length, In(input), input.size()) <= 0) {
        return std::nullopt;
    }
    output.resize(length);
    return output;
}

}  // namespace

RsaKeyPair GenerateRsaKeyPair(int bits) {
    const auto key = Own(EVP_RSA_gen(static_cast<unsigned>(bits)), EVP_PKEY_free);
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    // No cipher or password is given, matching RsaDecrypt, which supplies none when it reads the
    // PEM. On failure both strings of the pair are empty.
    if (!key || !PEM_write_bio_PrivateKey(memory.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)) return {};

    std::string pem(BIO_ctrl_pending(memory.get()), '\0');
    BIO_read(memory.get(), pem.data(), SizeOf(pem));
    return {
        fmt::format("<RSAKeyValue><Modulus>{}</Modulus><Exponent>{}</Exponent></RSAKeyValue>",
                    NumberAsBase64(key.get(), OSSL_PKEY_PARAM_RSA_N), NumberAsBase64(key.get(), OSSL_PKEY_PARAM_RSA_E)),
        pem};
}

std::optional<std::string> RsaEncrypt(std::string_view publicKeyXml, std::string_view plain) {
    const auto key = Own(ReadPublicKey(publicKeyXml), EVP_PKEY_free);
    return Transform(key.get(), plain, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}

std::optional<std::string> RsaDecrypt(std::string_view privateKeyPem, std::string_view cipher) {
    // The BIO reads the caller's text in place, so that text must outlast the parsing on the next
    // line.
    const auto memory = Own(BIO_new_mem_buf(In(privateKeyPem), SizeOf(privateKeyPem)), BIO_free);
    const auto key = Own(PEM_read_bio_PrivateKey(memory.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    return Transform(key.get(), cipher, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
}

}  // namespace tandix::crypto
