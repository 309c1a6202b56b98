#include "core/consent/IosSupportController.h"
#include "core/session/SessionDataController.h"
#include "core/support/HelpshiftController.h"
#include "core/support/SupportLogController.h"
#include "local/sdk/LocalSharing.h"
#include "local/sdk/LocalSupportDesk.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class SupportTest : public SignedInTest {
protected:
    void SetUp() override { WaitForMenu(); }
    void TearDown() override {
        Files::SimulateFreeSpace(std::nullopt);
        SignedInTest::TearDown();
    }

    static SupportLogController& SupportLog() { return *Controllers().SupportLogController; }
    static std::string LogFile() { return Files::Read(SupportLogController::GetProgressDataPath()).value_or(""); }
    static std::string Ticket() { return *crypto::FromBase64(*Files::Read(SupportLog().GetBase64ProgressData())); }
    static json::Value AttachedLog() {
        return dynamic_cast<LocalSupportDesk&>(Service<SupportDesk>()).LastConfig()["customMetadata"]["supportlog"];
    }
};

TEST_F(SupportTest, TheLogHoldsTheStartUpAndErrors) {
    AllowError("it broke");
    Log::Error("it broke");
    Log::Warning("only a warning");
    Do("pause");

    const std::string log = LogFile();
    EXPECT_THAT(log, ContainsRegex("01/05/2026 12:00:.. INFO \\[StarterSceneController\\] -{80}\n"));
    for (const char* line : {"Session count: 1\n", "[ConfigController] Remote data loaded and ready",
                             "IDFA fetched -> ", "ERROR [SupportLogController] it broke\n  at "}) {
        EXPECT_THAT(log, HasSubstr(line));
    }
    EXPECT_THAT(log, Not(HasSubstr("only a warning")));
}

TEST_F(SupportTest, TheLogHoldsNoSecretAndNothingThatThePasswordFollowsFrom) {
    std::vector<std::string> secrets = {Player().Token};
    Do("open SettingsPopup\ntap #social\nwait 0.5\ntap Sign In\nwait 3\nrestart");
    WaitForMenu();
    Do("pause");

    // The password is a digest of the device id, which is the advertising id, which is made from the device's own.
    secrets.insert(secrets.end(),
                   {Player().Token, Player().GetUserPassword(), Player().GetDeviceUniqueId().substr(0, 8),
                    Controllers().SessionDataController->AdvertisingIdentifier, Device::UniqueId()});
    for (const char* setting : {"accountSuffix1", "accountSuffix2", "accountSuffix3", "signingConstant", "saveSalt",
                                "legacyCipherPassword", "eventHashSuffix", "featureFlagClientKey", "adSdkKey",
                                "localStoreKey", "surveyApiKey", "surveyIdKey", "geolocationApiKey"}) {
        secrets.push_back(Settings::GetString(setting));
    }
    const std::string ticket = Ticket();
    ASSERT_THAT(ticket, HasSubstr("Facebook Login Success"));
    for (const std::string& secret : secrets) EXPECT_THAT(ticket, Not(HasSubstr(secret)));
}

TEST_F(SupportTest, TheLogIsCutToItsLastLines) {
    SupportLog().SaveLog();
    std::string lines;
    for (int line = 1; line < SupportLogController::MaxLines; ++line) lines += std::to_string(line) + "\n";
    Files::Replace(SupportLogController::GetProgressDataPath(), lines);

    for (const char* firstLine : {"1\n", "2\n"}) {
        SupportLog().Log("one more", "Test");
        SupportLog().SaveLog();
        EXPECT_EQ(std::ranges::count(LogFile(), '\n'), SupportLogController::MaxLines);
        EXPECT_TRUE(LogFile().starts_with(firstLine));
    }
}

TEST_F(SupportTest, LinesWaitInTheBufferWhileTheFileCannotBeWritten) {
    const std::string path = SupportLogController::GetProgressDataPath();
    Files::Delete(path);
    Files::CreateFolder(path);
    SupportLog().Log("kept", "Test");
    SupportLog().SaveLog();
    std::filesystem::remove(path);
    SupportLog().SaveLog();
    EXPECT_THAT(LogFile(), HasSubstr("[Test] kept\n"));
}

TEST_F(SupportTest, ALowDiskCostsTheHistoryButNeverTheBuffer) {
    const std::string path = SupportLogController::GetProgressDataPath();
    SupportLog().Log("old", "Test");
    SupportLog().SaveLog();
    Files::SimulateFreeSpace(int64_t{200} << 20);
    SupportLog().Log("new", "Test");
    SupportLog().SaveLog();
    EXPECT_THAT(LogFile(), HasSubstr("[Test] new\n"));
    EXPECT_THAT(LogFile(), Not(HasSubstr("[Test] old")));

    // A history that cannot be given up keeps the lines waiting.
    Files::Delete(path);
    Files::CreateFolder(path + "/in the way");
    SupportLog().Log("waiting", "Test");
    SupportLog().SaveLog();
    std::filesystem::remove_all(path);
    SupportLog().SaveLog();
    EXPECT_THAT(LogFile(), HasSubstr("[Test] waiting\n"));
}

TEST_F(SupportTest, AMailCarriesTheTagsAndTheTicket) {
    for (const auto& [level, tags] :
         {std::pair{500, "#tandix#a2nd3"}, {501, "#tandix#t8ghd#a2nd3"}, {2001, "#tandix#h5erw#a2nd3"}}) {
        Do("give level " + std::to_string(level));
        EXPECT_EQ(SupportLog().GetTagString(), tags);
    }
    // Past level 9 the profile introduces itself at every arrival, over the settings, until its button is used.
    Do("open SettingsPopup\nuntil popup ProfileAnnouncementPopup\ntap #continue\nuntil popup SettingsPopup");
    Do("tap #mail\nuntil text FEEDBACK/SUGGESTION");
    const Email mail = *dynamic_cast<LocalSharing&>(Service<Sharing>()).LastEmail();
    EXPECT_EQ(mail.body, "\n\n\n\n\n\n\n\n____________\n#tandix#h5erw#a2nd3");
    EXPECT_THAT(
        *crypto::FromBase64(*Files::Read(mail.attachmentPath)),
        ContainsRegex("^Model: .*Level: 2001\n\nATT Status: Authorized\n\nUpdate Date: Monday, 05 January 2026\n\n"
                      ".*Version: 1.0.0\n\n________\n.*Session count"));
}

TEST_F(SupportTest, TheDeskOpensOnceWithTheLogOrWithoutIt) {
    HelpshiftController& desk = *Controllers().HelpshiftController;
    desk.ShowConversation();
    desk.ShowConversation();
    Do("wait 1\ntap #system-close");
    EXPECT_EQ(Requests("/helpshiftApp/supportLog").size(), 1u);
    EXPECT_TRUE(AttachedLog().IsText());
    EXPECT_TRUE(desk.hasFocusedToHelpshift);

    Do("offline");
    desk.ShowFAQs();
    Do("until text Help Center\nback");
    EXPECT_TRUE(AttachedLog().IsNull());

    Files::Delete(Files::DataPath("support64.log"));
    Files::CreateFolder(Files::DataPath("support64.log"));
    desk.ShowConversation();
    EXPECT_TRUE(Shows("Hello! How can we help?"));
}

TEST_F(SupportTest, OnlyIosAsksForTrackingAndOnlyOnce) {
    IosSupportController& consent = *Controllers().IosSupportController;
    std::vector<ATTStatus> answers;
    consent.OnATTResponseReceived.Add(&consent, [&](ATTStatus status) { answers.push_back(status); });
    consent.RequestAuthorizationTrackingIfNecessary();
    EXPECT_EQ(consent.GetCurrentAttStatus(), ATTStatus::NotAvailable);

    Device::Info().platform = DevicePlatform::IOS;
    consent.RequestAuthorizationTrackingIfNecessary();
    Do("wait 0.5\ntap #deny");
    consent.RequestAuthorizationTrackingIfNecessary();
    consent.OnATTRequestResponse("maybe");
    EXPECT_FALSE(Shows("Allow"));
    EXPECT_THAT(answers, testing::ElementsAre(ATTStatus::Denied, ATTStatus::Denied, ATTStatus::NotAvailable));
    EXPECT_THAT(Ticket(), HasSubstr("ATT Status: Denied"));
}

}  // namespace
}  // namespace tandix
