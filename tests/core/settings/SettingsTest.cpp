#include "core/settings/SettingsController.h"
#include "core/util/CryptoHelper.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/Haptics.h"
#include "platform/storage/Prefs.h"
#include "player/social/GooglePlayGamesController.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

using SettingsTest = SignedInTest;

TEST_F(SettingsTest, SoundAndVibrationSurviveARestart) {
    Do("open SettingsPopup");
    EXPECT_FALSE(Prefs::HasKey("settings"));
    Haptics::ClearHistory();
    Do("tap #vibration\ntap #vibration\ntap #vibration\ntap #sound");
    EXPECT_EQ(Haptics::History(), (std::vector<Vibration>{{20, 80}})) << "only turning it on vibrates";

    Do("restart\nuntil scene MenuScene");
    EXPECT_TRUE(Audio::IsMuted());
    EXPECT_FALSE(Player().GetIsVibrationActive());
    EXPECT_EQ(Prefs::GetString("settings"), R"({"IsAudioMuted":true})");
}

TEST_F(SettingsTest, ALegacyRecordIsDecipheredOrElseReplaced) {
    Do("until scene MenuScene");
    SettingsController& settings = *Controllers().SettingsController;
    const std::pair<std::string, bool> cases[] = {{CryptoHelper::Encrypt(R"({"IsAudioMuted":true})"), true},
                                                  {"not a cipher text", false},
                                                  {CryptoHelper::Encrypt("{"), false}};
    for (const auto& [stored, isMuted] : cases) {
        Prefs::SetString("settings", stored);
        settings.GetSettingsFromLocalData();
        EXPECT_EQ(settings.IsAudioMuted(), isMuted);
    }
}

TEST_F(SettingsTest, TheGameServicesButtonDoesNotBlockAPlayerWhoSignedInMeanwhile) {
    WaitForMenu();
    Do("open SettingsPopup");
    Controllers().GooglePlayGamesController->ConnectToGooglePlayGames(false, {});
    Do("wait 0.5\ntap Sign In\nwait 1");
    ASSERT_TRUE(Controllers().GooglePlayGamesController->IsLoggedIn());

    Do("tap #game-services");
    EXPECT_FALSE(Shows("Game Services"));
    Do("tap #close\nuntil no popup");
}

TEST_F(SettingsTest, TheBackKeyClosesTheSettingsAlsoFromTheDeletionPanel) {
    WaitForMenu();
    Do("open SettingsPopup\ntap #delete\nuntil text Delete Account?\nback\nuntil no popup");
    EXPECT_FALSE(Player().GetUserId().empty()) << "the account is kept";
}

TEST_F(SettingsTest, TheTermsPopupLinksToThePagesAndIsAcceptedSilentlyFromEitherView) {
    const std::pair<const char*, const char*> views[] = {
        {"", "#ok"},
        {"tap #details\ntap Terms of Service\ntap Privacy Policy\nback\n", "#expanded-ok"},
    };
    WaitForMenu();
    for (const auto& [reach, ok] : views) {
        Prefs::DeleteKey("TOSUpdate");
        Do("open TermsOfServiceUpdatePopup\n" + std::string(reach) + "sounds");
        Do(std::string("tap ") + ok + "\nuntil no popup");
        EXPECT_EQ(Prefs::GetInt("TOSUpdate"), 1) << ok;
        EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array()) << ok;
    }
    EXPECT_THAT(Device::OpenedUrls(),
                testing::ElementsAre(testing::EndsWith("/pages/terms"), testing::EndsWith("/pages/privacy")));
}

TEST_F(SettingsTest, TheMainPageDropDownSwitchesVibration) {
    Do("home\ntap #bar-settings\nwait 0.5");
    Haptics::ClearHistory();
    Do("tap #bar-vibration");
    EXPECT_FALSE(Player().GetIsVibrationActive());
    Do("tap #bar-vibration");
    EXPECT_TRUE(Player().GetIsVibrationActive());
    EXPECT_EQ(Haptics::History(), (std::vector<Vibration>{{20, 80}})) << "only turning it on vibrates";
}

}  // namespace
}  // namespace tandix
