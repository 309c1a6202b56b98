/*
 * Pins the salted hash and the legacy cipher to values computed by outside tools, so a change that
 * only agrees with itself still fails.
 */
#include "core/util/CryptoHelper.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Settings.h"
#include "player/integrity/HashStringHelper.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using IntegrityTest = EngineTest;

TEST_F(IntegrityTest, HashesTheConstantTheSaltAndTheInput) {
    const std::string expected = "aa8376c1b5cbb13996a0a29cd9b62833406fc7466617d9d20dd379acb6fd4e95";  // from sha256sum
    // Must be set before hashing, since the expected digest depends on it.
    Settings::Set("signingConstant", "constant9");

    EXPECT_EQ(HashStringHelper::GetSha256Hash("input", "salt"), expected);
    // Upper-case hex must verify too.
    EXPECT_TRUE(HashStringHelper::VerifySha256Hash("input", "salt", text::ToUpper(expected)));
    EXPECT_FALSE(HashStringHelper::VerifySha256Hash("input", "pepper", expected));
    EXPECT_FALSE(HashStringHelper::VerifySha256Hash("input", "salt", ""));
}

TEST_F(IntegrityTest, LegacyCipherMatchesAnotherImplementation) {
    const std::string plain = R"({"Level":42,"Nickname":"Zoë"})";
    const std::string cipher =  // from openssl enc
        "EajcbF0aR0DU7w4Sr4sb0iE/U5OQJdzMzmB5lo67rJjFv7ftcvddrRLtRacBCAWFZ5T9LHqFmEwqhcqQuRtMKg==";

    // Exact equality holds only while encryption is deterministic, with no random salt or IV for
    // each call.
    EXPECT_EQ(CryptoHelper::Encrypt(plain), cipher);
    EXPECT_EQ(CryptoHelper::Decrypt(cipher), plain);
    EXPECT_EQ(CryptoHelper::Decrypt("not a cipher text"), std::nullopt);

    Settings::Set("legacyCipherPassword", "another");
    // Compares with the plain text, not nullopt, because a wrong password can by chance leave
    // valid padding and yield garbage.
    EXPECT_NE(CryptoHelper::Decrypt(cipher), plain);
}

TEST_F(IntegrityTest, LegacyCipherReadsSpacesAsPlusSigns) {
    const std::string plain(400, 'x');
    const std::string cipher = CryptoHelper::Encrypt(plain);
    // Without a plus sign the replacement below would change nothing and prove nothing.
    ASSERT_TRUE(text::Contains(cipher, "+"));
    EXPECT_EQ(CryptoHelper::Decrypt(text::ReplaceAll(cipher, "+", " ")), plain);
}

}  // namespace
}  // namespace tandix
