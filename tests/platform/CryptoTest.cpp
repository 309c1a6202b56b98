/*
 * Checks digests, ciphers, text encodings, Fernet tokens and RSA against fixed vectors and against
 * Python's cryptography package. RunPython hands keys and data to the interpreter as command line
 * arguments, so raw bytes travel as hex or Base64, and the first printed line comes back for
 * comparison. Where output depends on random input, one side encrypts and the other decrypts, or
 * both encrypt under the same key. Refused input shows as an empty optional, which the tests check
 * with EXPECT_FALSE.
 */
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/crypto/Fernet.h"
#include "platform/crypto/Rsa.h"

namespace tandix::crypto {
namespace {

/// What a script prints when run by the system's Python, whose cryptography package is the independent
/// implementation these tests compare with. Neither the script nor the arguments may hold a single quote.
std::string RunPython(const std::string& script, const std::vector<std::string>& arguments) {
    // Under -c, argv[0] is "-c", so the first argument is argv[1] in the scripts. The quotes
    // around each argument let an empty one still arrive in its place.
    std::string command = "/usr/bin/python3 -c 'from sys import argv\n" + script + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // Reading stops at the first line break, so a script has to put its whole result on one line.
    for (int c = 0; pipe && (c = std::fgetc(pipe)) != EOF && c != '\n';) output += static_cast<char>(c);
    // pclose waits for the interpreter and returns its exit status, so an uncaught Python
    // exception fails the test too.
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << "is python3-cryptography installed?";
    return output;
}

TEST(Crypto, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Hmac(Digest::Sha256, "Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Two rounds and 20 bytes of output, which make the 40 hex digits expected.
    EXPECT_EQ(ToHex(Pbkdf2(Digest::Sha1, "password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
}

TEST(Crypto, CiphersAgreeWithAnotherImplementation) {
    struct Case {
        Algorithm algorithm;
        std::string name;
        std::size_t keyLength;
        std::string iv;
    };
    // The 16 byte Triple DES key is the two-key form, whose first 8 bytes serve again as the third
    // key. The CBC rows give an IV of one block: 16 bytes for AES, 8 for Triple DES.
    const Case cases[] = {
        {Algorithm::AesCbc, "AES", 32, "0123456789abcdef"},
        {Algorithm::AesEcb, "AES", 32, ""},
        {Algorithm::TripleDesCbc, "TripleDES", 24, "01234567"},
        {Algorithm::TripleDesEcb, "TripleDES", 16, ""},
    };
    // The script pads by hand: 12 bytes of text plus four bytes of value 4 make 16, which is one
    // AES block or two Triple DES blocks. One padding therefore fits all the cases, and update()
    // returns everything without a finalize step. An empty third argument selects ECB.
    const std::string script = R"(
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
algorithm = getattr(algorithms, argv[1])(bytes.fromhex(argv[2]))
mode = modes.CBC(argv[3].encode()) if argv[3] else modes.ECB()
print(Cipher(algorithm, mode).encryptor().update(b"hello, world" + bytes([4] * 4)).hex()))";

    for (const auto& [algorithm, name, keyLength, iv] : cases) {
        const std::string key = RandomBytes(keyLength);
        const std::string cipher = Encrypt(algorithm, "hello, world", key, iv).value();
        EXPECT_EQ(ToHex(cipher), RunPython(script, {name, ToHex(key), iv}));
        EXPECT_EQ(Decrypt(algorithm, cipher, key, iv), "hello, world");
        // One byte less leaves 15, which is no whole number of blocks for either cipher.
        EXPECT_FALSE(Decrypt(algorithm, cipher.substr(1), key, iv));
        // The keys are now 31, 23 or 15 bytes long, sizes that neither cipher takes.
        EXPECT_FALSE(Encrypt(algorithm, "x", key.substr(1), iv));
        EXPECT_FALSE(Encrypt(algorithm, "x", key, iv + "x"));
    }
}

TEST(Crypto, EncodingsRoundTripAndRefuseWhatIsMalformed) {
    // Lengths 0 to 6 meet every remainder of a division by 3, and so Base64 endings with no, one
    // and two padding signs.
    for (std::size_t length = 0; length < 7; ++length) {
        const std::string bytes = RandomBytes(length);
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
        EXPECT_EQ(FromHex(ToHex(bytes)), bytes);
    }
    // FB FF splits into the six-bit groups 62, 63 and 60. The first two are exactly the signs in
    // which the URL alphabet differs from the standard one.
    EXPECT_EQ(ToBase64Url("\xFB\xFF"), "-_8=");
    // The URL form may come without its padding, while the standard form below refuses "aGk" for
    // lacking it.
    EXPECT_EQ(FromBase64Url("-_8"), "\xFB\xFF");
    // Line breaks inside the text are skipped.
    EXPECT_EQ(FromBase64("aG\r\nk="), "hi");
    for (const char* text : {"a", "aGk", "a===", "====", "aG=k", "aGk=aGk=", "aG-_"})
        EXPECT_FALSE(FromBase64(text)) << text;
    EXPECT_FALSE(FromHex("0g"));
}

/// The token with one bit of its byte at `position` flipped.
std::string Altered(const std::string& token, std::size_t position) {
    // The token is decoded first, so that the flip hits a known byte of the layout and the result
    // is still well-formed Base64. A position past the end throws from at().
    std::string bytes = FromBase64Url(token).value();
    bytes.at(position) ^= 1;
    return ToBase64Url(bytes);
}

TEST(Fernet, TokensPassBothWaysWithAnotherImplementation) {
    const std::string key = GenerateFernetKey();
    const std::string prelude =
        "from cryptography.fernet import Fernet, InvalidToken\nf = Fernet(argv[1])\ndata = argv[2].encode()\n";
    // The script catches InvalidToken and prints a word instead, because an exception would end it
    // with a failing status and trip the check in RunPython.
    const std::string read = prelude +
                             "try:\n    print(f.decrypt(data).decode(), f.extract_timestamp(data))\n"
                             "except InvalidToken:\n    print(\"refused\")";
    const std::string ours = FernetEncrypt(key, "ours", 1700000000).value();
    EXPECT_EQ(RunPython(read, {key, ours}), "ours 1700000000");
    const std::string theirs = RunPython(prelude + "print(f.encrypt(data).decode())", {key, "theirs"});
    EXPECT_EQ(FernetDecrypt(key, theirs), "theirs");

    // Each refuses the other's token once its version, time, IV, cipher text or signature is altered.
    constexpr std::size_t Positions[] = {0, 5, 20, 30, 60};
    // The layout is 1 byte of version, 8 of time, 16 of IV, the cipher text and 32 of signature.
    // Both texts fit one block, so the cipher text is bytes 25 to 40, the signature 41 to 72, and
    // each position falls in a different part.
    for (const std::size_t position : Positions) {
        EXPECT_EQ(RunPython(read, {key, Altered(ours, position)}), "refused") << position;
        EXPECT_FALSE(FernetDecrypt(key, Altered(theirs, position))) << position;
    }
    EXPECT_EQ(RunPython(read, {GenerateFernetKey(), ours}), "refused");
}

TEST(Fernet, RefusesAlteredTokensAndOtherKeys) {
    const std::string key = GenerateFernetKey();
    const std::string token = FernetEncrypt(key, "payload", 0).value();
    const std::string bytes = FromBase64Url(token).value();
    // Tries a flipped bit in each byte and each shorter prefix, the empty one included.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string altered = bytes;
        altered[i] ^= 1;
        EXPECT_FALSE(FernetDecrypt(key, ToBase64Url(altered))) << i;
        EXPECT_FALSE(FernetDecrypt(key, ToBase64Url(bytes.substr(0, i)))) << i;
    }
    EXPECT_FALSE(FernetDecrypt(GenerateFernetKey(), token));
    EXPECT_FALSE(FernetEncrypt("short", "payload", 0));
}

TEST(Rsa, EncryptsUnderAnXmlKeyWithPkcs1Padding) {
    const RsaKeyPair pair = GenerateRsaKeyPair(1024);
    // PKCS #1 v1.5 padding is random, so two cipher texts of one message differ. The test
    // therefore compares what each side decrypts.
    const std::string cipher = RsaEncrypt(pair.publicKeyXml, "secret").value();
    EXPECT_EQ(RsaDecrypt(pair.privateKeyPem, cipher), "secret");
    const std::string script = R"(
from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import padding
key = serialization.load_pem_private_key(argv[1].encode(), None)
print(key.decrypt(bytes.fromhex(argv[2]), padding.PKCS1v15()).decode()))";
    EXPECT_EQ(RunPython(script, {pair.privateKeyPem, ToHex(cipher)}), "secret");

    // A 1024 bit key gives 128 byte blocks, of which the padding needs at least 11. That leaves
    // 117 bytes for the message, so 118 is the first length refused.
    EXPECT_FALSE(RsaEncrypt(pair.publicKeyXml, std::string(118, 'x')));
    EXPECT_FALSE(RsaEncrypt("<RSAKeyValue><Modulus>", "secret"));
    EXPECT_FALSE(RsaDecrypt("no key", cipher));
}

}  // namespace
}  // namespace tandix::crypto
