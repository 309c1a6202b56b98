/*
 * Follows a player's identity from the device id through sign-up, restart, token renewal and
 * renaming. The tests steer the game with Do scripts and then read the player, the saved
 * preferences or the support log. The fixture does not wait for the menu by itself, so tests that
 * need a signed-in player call WaitForMenu first.
 */
#include "core/support/SupportLogController.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/sync/SyncController.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

using testing::HasSubstr;
using testing::Not;
using IdentityTest = SignedInTest;

// The three keys depend on the device id alone. Fixed values guard the derivation, since a change
// to it would keep a player whose stored keys are lost from finding the account again.
TEST_F(IdentityTest, DerivesTheAccountFromTheDeviceId) {
    Game();
    const auto keys = UserController::GenerateAndReturnAppropriateKeys("device");
    EXPECT_EQ(keys.key1, "7b5bb726c7fc10daee6a8f6ee1b7209303e261648b64b86f0ca03ede0b1a3b");
    EXPECT_EQ(keys.key2, "597387b44db7fe4e09326a40731c45baf914dc3b8a7ba706bff04be3bb0dab");
    EXPECT_EQ(keys.key3, "008ca07eb101f7f742fba5c35f0a736ee4c5e100ee60e1341e3087de2433c1");
}

TEST_F(IdentityTest, CreatesTheAccountOnceAndFindsItAgainWithoutItsKeys) {
    WaitForMenu();
    const std::string userId = Player().GetUserId();
    EXPECT_EQ(Player().GetCountryCode(), "us");
    EXPECT_TRUE(Player().GetIsInstallRequestSent());

    // The first round restarts with the stored keys. The second empties them, so they must be
    // derived anew and lead to the same user id.
    for (const bool forgetKeys : {false, true}) {
        if (forgetKeys) Player().SetUserEmailPassword("", "", "");
        Do("wait 0.1\n restart");
        WaitForMenu();
        EXPECT_EQ(Player().GetUserId(), userId);
        EXPECT_TRUE(Player().IsUserHaveEmailPassword());
    }
}

TEST_F(IdentityTest, TheSupportLogHoldsNoSecret) {
    WaitForMenu();
    // The line about the update from the server is looked for below, so a sync has to be complete
    // before the log is saved.
    Game().WaitUntil("a sync", [] { return Controllers().SyncController->IsUserFullySynced(); });
    Controllers().SupportLogController->SaveLog();
    const std::string log = Files::Read(Files::DataPath("support.log")).value();
    // These two lines prove that the log was filled. An empty log would pass the search for
    // secrets without showing anything.
    EXPECT_THAT(log, HasSubstr("success with user Id"));
    EXPECT_THAT(log, HasSubstr("Device Unique Id After Update User Data From Server: "));
    // An empty secret would fail here, because any text contains the empty string, so the loop
    // also proves that all three are set.
    for (const std::string& secret : {Player().GetDeviceUniqueId(), Player().GetUserPassword(), Player().Token}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

// At 40 s after the menu the sign-in has not been retried; at 61 s it has. The token then outlives
// about 1711 s and falls due once 1800 s have passed, in the next step at about 1822 s. A failed
// renewal keeps the old token, and another try within 11 s brings the new one.
TEST_F(IdentityTest, RetriesTheSignInEveryMinuteAndRenewsTheTokenEveryHalfHour) {
    Do("fault /auth/signUp drop\n until scene MenuScene\n fault /auth/signUp off\n wait 40");
    EXPECT_FALSE(Player().IsLoggedIn());
    Do("wait 21");
    const std::string token = Player().Token;
    ASSERT_NE(token, "");

    Do("skip 1700\n wait 11");
    EXPECT_EQ(Player().Token, token);
    Do("fault /auth/token 500\n skip 100\n wait 11");
    EXPECT_EQ(Player().Token, token);
    Do("fault /auth/token off\n wait 11");
    EXPECT_NE(Player().Token, token);

    Player().LogoutFirebase();
    EXPECT_EQ(Player().Token, "");
}

// Both renames are under way at once. The refused one completes too, but must not overwrite the
// name that was accepted.
TEST_F(IdentityTest, StoresOnlyTheNicknameThatWasAccepted) {
    WaitForMenu();
    EXPECT_FALSE(Player().IsNicknameChanged());
    std::vector<NicknameInfoDTO> accepted, refused;
    Player().SetNickname("Player1234567", Into(accepted));
    Player().SetNickname("Bastard", Into(refused));
    Do("wait 0.2");
    EXPECT_TRUE(accepted.at(0).IsOk());
    EXPECT_FALSE(refused.at(0).IsOk());
    EXPECT_EQ(Player().GetNickname(), "Player1234567");
    EXPECT_TRUE(Player().IsNicknameChanged());
}

TEST_F(IdentityTest, OnlyAGeneratedNameCountsAsUnchanged) {
    WaitForMenu();
    // Player with five or eight digits counts as generated, while seven digits count as the
    // player's own choice, so the number of digits decides and not the word alone.
    const std::pair<const char*, bool> names[] = {
        {"Player12345678", false}, {"Player1234567", true}, {"Bob", true}, {"Player54321", false}};
    for (const auto& [name, isChanged] : names) {
        Player().SetNickname(name, {});
        Do("wait 0.2");
        // Stops unless the name was really stored; otherwise the next check would judge the
        // previous name.
        ASSERT_EQ(Player().GetNickname(), name);
        EXPECT_EQ(Player().IsNicknameChanged(), isChanged) << name;
    }
}

TEST_F(IdentityTest, AFailedNameCheckIsRepeated) {
    WaitForMenu();
    Player().SetNickname("Bob", {});
    Do("wait 0.2");
    std::vector<ProfanityCheckInfoDTO> answers;
    // The mark in the preferences is missing after the failed check and present after the two
    // later rounds, so an error must not count as checked. The three calls give two answers in
    // all.
    for (const std::string fault : {"500", "off", "off"}) {
        Do("fault /app/profanityCheck " + fault);
        Player().IsNicknameInvalid(Into(answers));
        Do("wait 0.2");
        EXPECT_EQ(Prefs::HasKey("invalid_nickname_checked"), fault == "off");
    }
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
}  // namespace tandix
