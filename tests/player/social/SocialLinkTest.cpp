/*
 * Links a player's account with Facebook or Google Play Games and follows it to a second device.
 * The fixture runs its own backend and names it in the settings of both data folders, so an
 * account linked from one folder is known when the game starts from the other. The tests begin a
 * connection with Note, answer the dialogs with Choose, and compare the outcomes, which gather in
 * order over the whole test, moves between devices included.
 */
#include "core/config/ConfigController.h"
#include "local/backend/IdentityProtocol.h"
#include "local/backend/LocalBackend.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "player/social/FacebookController.h"
#include "player/social/GooglePlayGamesController.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;

// Two devices, each a data folder, that share one backend.
class SocialLinkTest : public SignedInTest {
protected:
    // The backend keeps its data in memory and its clock stands at TestEpoch. It must exist before
    // the settings are written, since they carry its base URL.
    SocialLinkTest()
        : _server(
              {":memory:", Settings::LoadOverlaid(Files::AssetPath("settings.json"), ""), [] { return TestEpoch; }}) {
        const std::string settings = json::Write(json::Value::Object({{"backendHost", _server.BaseUrl()}}));
        Files::Replace(folder.Path() / "settings.json", settings);
        Files::Replace(folder.Path() / "second" / "settings.json", settings);
    }

    void SetUp() override { WaitForMenu(); }

    // The folder and the seed are changed between quitting and restarting, so the new run starts
    // from the second folder, where the first player's record does not exist.
    void MoveToSecondDevice() {
        Do("quit");
        Game().Options().engine.dataFolder = folder.Path() / "second";
        Game().Options().engine.seed = 2;
        Do("restart");
        WaitForMenu();
    }

    static FacebookController& SocialNetwork() { return *Controllers().FacebookController; }
    static GooglePlayGamesController& GameServices() { return *Controllers().GooglePlayGamesController; }

    // The callback holds a pointer to the fixture and has no owner to end it, so it must not run
    // after the test object is gone.
    Callback<bool> Note() {
        return {Unowned, [this](bool outcome) { outcomes.push_back(outcome); }};
    }
    // The waits leave time for the dialog to open before the tap and for the answer to arrive
    // after it.
    void Choose(const std::string& button) { Do("wait 1\n tap #" + button + "\n wait 2"); }

    void BreakPath(std::string_view path) { _server.SetFault(path, {backend::Fault::Kind::ServerError}); }

    std::vector<bool> outcomes;

private:
    backend::LocalBackend _server;
};

TEST_F(SocialLinkTest, ASecondDeviceMayKeepItsGameOrSwitchToTheLinkedOne) {
    Do("give level 7\n give gold 1234");
    SocialNetwork().ConnectToFacebook(Note());
    Choose("profile_Alex");
    const std::string linkedUserId = Player().GetUserId();
    const std::string linkedName = Player().GetNickname();
    EXPECT_NE(Player().GetFacebookId(), "");

    MoveToSecondDevice();
    EXPECT_NE(Player().GetUserId(), linkedUserId);
    SocialNetwork().ConnectToFacebook(Note());
    Choose("profile_Alex");
    EXPECT_TRUE(Shows(linkedName));
    EXPECT_TRUE(Shows("Level 7"));
    // Keeping the own game turns the connection down: it reports false and the login is undone, so
    // the same profile can be chosen afresh below.
    Choose("keep");
    EXPECT_EQ(Player().GetUserLevel(), 1);
    EXPECT_FALSE(SocialNetwork().IsLoggedIn());
    EXPECT_THAT(outcomes, ElementsAre(true, false));

    Do("open SettingsPopup\n tap #social");
    Choose("profile_Alex");
    Choose("switch");
    // The first round looks at the game straight after the switch, the second after a restart, so
    // the switched account must have been stored and not just held in memory.
    for (int start = 0; start < 2; ++start) {
        if (start > 0) Do("restart");
        WaitForMenu();
        EXPECT_EQ(Player().GetUserId(), linkedUserId);
        EXPECT_EQ(Player().GetUserLevel(), 7);
        EXPECT_EQ(Player().GetGold(), 1234);
        EXPECT_EQ(Player().GetPowerUpList().at(0).powerUpAmount, 3);
        EXPECT_TRUE(Player().GetIsLoggedInWithFacebook());
    }
}

TEST_F(SocialLinkTest, LogoutKeepsTheLinkAndDisconnectRemovesIt) {
    SocialNetwork().ConnectToFacebook(Note());
    Choose("system-close");
    SocialNetwork().ConnectToFacebook(Note());
    Choose("profile_Sam");

    Do("restart");  // the SDK forgets its login
    WaitForMenu();
    SocialNetwork().LogoutFromFacebook(Note());
    EXPECT_FALSE(Player().GetIsLoggedInWithFacebook());
    EXPECT_NE(Player().GetFacebookId(), "");

    SocialNetwork().ConnectToFacebook(Note());
    Choose("profile_Sam");
    EXPECT_TRUE(Player().GetIsLoggedInWithFacebook());
    SocialNetwork().DisconnectFromFacebook(Note());
    Do("wait 1");
    EXPECT_EQ(Player().GetFacebookId(), "");

    MoveToSecondDevice();
    SocialNetwork().ConnectToFacebook(Note());
    Choose("profile_Sam");
    // In order: the closed dialog, Sam's link, the logout, the new login, the disconnect and the
    // link on the second device. The last is true without a question about switching, because the
    // disconnect had freed Sam's profile.
    EXPECT_THAT(outcomes, ElementsAre(false, true, true, true, true, true));
}

TEST_F(SocialLinkTest, AFailedSignInWithAnotherPlayersCredentialReturnsToTheOwnAccount) {
    AllowError("encountered an error");
    SocialNetwork().ConnectToFacebook(Note());
    Choose("profile_Alex");
    // Built by hand from the first device's access token, which has to be taken before the move
    // because the restart makes the SDK forget its login.
    const AuthCredential credential{AuthProviders::Facebook,
                                    Service<tandix::SocialNetwork>().CurrentAccessToken().value().tokenString};

    MoveToSecondDevice();
    const std::string userId = Player().GetUserId();
    // Set only now, after the first device has made its link through a working backend.
    BreakPath(identity::SocialSignInPath);
    Player().StartLinkWithCredentialFirebaseFlow(
        credential, {Unowned, [this](const std::optional<AuthUser>& user) { outcomes.push_back(user.has_value()); }});
    Do("wait 1");
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_EQ(Player().GetUserId(), userId);
    // The right id alone could be a leftover in the record; the token shows that the player is
    // signed in as well.
    EXPECT_NE(Player().Token, "");
}

TEST_F(SocialLinkTest, AnAutomaticConnectionNeverSwitches) {
    GameServices().ConnectToGooglePlayGames(true, Note());  // nobody has signed in here yet
    Do("wait 1");
    GameServices().ConnectToGooglePlayGames(false, Note());
    Choose("profile_Robin");
    EXPECT_TRUE(Player().GetIsLoggedInWithGooglePlayGames());

    MoveToSecondDevice();
    const std::string userId = Player().GetUserId();
    GameServices().ConnectToGooglePlayGames(false, Note());
    Choose("profile_Robin");
    // Going back closes the question about switching. That reports false for the link, yet the
    // login to the service itself remains, which sets the stage for the automatic attempt.
    Do("back\n wait 1");
    EXPECT_TRUE(GameServices().IsLoggedIn());
    GameServices().ConnectToGooglePlayGames(true, Note());
    Do("wait 1");
    // False before the first sign-in, true for Robin's link, false for the dismissed question, and
    // false for the automatic attempt, which meets the account linked elsewhere and gives up
    // without asking.
    EXPECT_THAT(outcomes, ElementsAre(false, true, false, false));
    EXPECT_NE(State("/popup").AsText(), "SwitchAccountPopup");
    EXPECT_EQ(Player().GetUserId(), userId);

    Player().SetUserLevel(20);
    // At level 20 a minimum of 20 is reached and 21 is not. A minimum of 0 switches the automatic
    // login off; it does not admit everybody.
    for (const auto& [minLevel, expected] : {std::pair{0, false}, {20, true}, {21, false}}) {
        Controllers().ConfigController->GameServiceAutomaticLoginMinLevel = minLevel;
        EXPECT_EQ(GameServices().ShouldConnectToGooglePlayGamesAutomatic(), expected) << minLevel;
    }
}

}  // namespace
}  // namespace tandix
