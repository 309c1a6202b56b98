/*
 * Checks when the privacy policy notice appears at the menu and what it shows. The fixture holds
 * the policy and the device language as members, and a hook copies them into the settings and the
 * device at every start. A test therefore edits a member and restarts the game; an edit without a
 * restart has no effect on the running game.
 */
#include "analytics/privacy/PrivacyPolicyUpdateManager.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "support/GameTest.h"

namespace tandix {
namespace {

class PrivacyNoticeTest : public GameTest {
protected:
    PrivacyNoticeTest() {
        // Noon on the day the default policy is dated, so that policy is already due at the first
        // start.
        options.engine.virtualNow = DateTime{2030, 6, 10, 12}.ToUnix();
        options.beforeServices = [this] {
            Settings::Set("localPublisherSettings", json::Value::Object({{"privacyPolicy", json::ToValue(policy)}}));
            Device::Info().language = language;
        };
    }

    // Recognises the notice by its Okay button, one second after the menu scene has come.
    bool ShowsNotice() {
        Do("until scene MenuScene\nwait 1");
        return Shows("Okay");
    }

    bool ShowsNoticeAfterRestart() {
        Do("restart");
        return ShowsNotice();
    }

    PrivacyPolicyUpdateConfig policy{.Enable = true, .Id = "v2", .Date = "2030-06-10"};
    std::string language = "en";
};

TEST_F(PrivacyNoticeTest, AReturningPlayerSeesEachPolicyUntilItIsDismissed) {
    EXPECT_FALSE(ShowsNotice());
    EXPECT_FALSE(State("/store/vq_MaxSdkInitialized").IsNull());
    // Having been shown doesn't count as having been viewed: the notice returns at each start
    // until Okay is tapped.
    EXPECT_TRUE(ShowsNoticeAfterRestart());
    EXPECT_TRUE(ShowsNoticeAfterRestart());

    // The viewed mark carries the policy's Id, so it silences v2 only and the change to v3 below
    // brings the notice back.
    Do("tap #okay\nwait 0.1\nexpect /store/vq_PrivacyPolicyViewed_v2 1");
    EXPECT_FALSE(Shows("Okay"));
    EXPECT_FALSE(ShowsNoticeAfterRestart());
    policy.Id = "v3";
    EXPECT_TRUE(ShowsNoticeAfterRestart());
}

TEST_F(PrivacyNoticeTest, NothingShowsBeforeAValidDateHasCome) {
    AllowError("Could not parse config date");
    ShowsNotice();
    // Among these are a date one day ahead, a day that February lacks, and a month and day without
    // leading zeros.
    for (const char* date : {"2030-06-11", "2030-02-30", "2030-6-1", ""}) {
        policy.Date = date;
        EXPECT_FALSE(ShowsNoticeAfterRestart()) << date;
    }
}

TEST_F(PrivacyNoticeTest, WithoutARecordFileTheInstallDateDecides) {
    ShowsNotice();
    // 432000 seconds are five days, so on 15 June both dates have come. Only the 12th lies after
    // the install on the 10th, and only that policy is news to this player.
    Do("skip 432000");
    for (const auto& [date, isShown] : {std::pair{"2030-06-10", false}, {"2030-06-12", true}}) {
        policy.Date = date;
        Do("restart");
        // Set between the restart and the menu, so that the install date decides when the notice
        // is considered.
        PrivacyPolicyUpdateManager::Instance().SetReturningUser(false);
        EXPECT_EQ(ShowsNotice(), isShown) << date;
    }
}

TEST_F(PrivacyNoticeTest, TextsFollowTheLanguageAndOnlyWebPagesAreOpened) {
    ShowsNotice();
    // The keys are upper case though the device gives its language in lower case. Italian has a
    // header here, yet the second row expects the English one.
    policy.Header = {{"EN", "News"}, {"PT", "Novidades"}, {"IT", "Notizie"}};
    policy.Details = {{"EN", "About {APP_NAME}"}};
    const struct {
        const char* language;
        const char* header;
        const char* url;
        const char* opened;
    } cases[] = {{"pt", "Novidades", "https://example.com/policy", "https://example.com/policy"},
                 {"it", "News", "file:///etc/passwd", nullptr}};
    for (const auto& row : cases) {
        language = row.language;
        policy.Url = row.url;
        ASSERT_TRUE(ShowsNoticeAfterRestart());
        EXPECT_TRUE(Shows(row.header));
        EXPECT_TRUE(Shows("About Tandix"));
        Do("tap View Policy");
        // Exactly one address may have been opened since the restart. A row with a null expects
        // the page from the settings instead of the policy's own.
        EXPECT_THAT(Device::OpenedUrls(),
                    testing::ElementsAre(row.opened ? row.opened : Settings::GetString("privacyPolicyPage")));
    }
}

}  // namespace
}  // namespace tandix
