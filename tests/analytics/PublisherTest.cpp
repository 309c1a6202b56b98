/*
 * Checks the publisher's layer: events held until their release, the start of the core and its
 * ads, the answers of a full-screen ad slot, and the size bound of the analytics journal. SetUp
 * makes the game without running a frame, so a test first meets a core that hasn't started. From
 * there it calls the layer directly, runs on to a scene or restarts with other settings.
 */
#include "analytics/LogLines.h"
#include "analytics/publisher/FullScreenAdSlot.h"
#include "analytics/publisher/WexaAds.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "analytics/publisher/WexaCore.h"
#include "local/sdk/AnalyticsJournal.h"
#include "local/sdk/LocalAdMediation.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "support/GameTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;

/// A game that has not run its first frame.
class PublisherTest : public GameTest {
protected:
    void SetUp() override { Game(); }
};

TEST_F(PublisherTest, EventsAreHeldInOrderAndCarryTheGlobalsOfTheirRelease) {
    AllowError("AbCohort: experimentName cannot be null or empty");
    WexaAnalytics::SetGlobalAdditionalData({{"kept", 1}, {"cleared", 1}});
    WexaAnalytics::DebugEvent("first");
    WexaAnalytics::ShopEntered("fullShop");
    // Set after both events were logged, yet the first must carry level 7: the globals are
    // attached at the release, not at the call. For the same reason kept arrives as 2 and cleared
    // not at all.
    WexaAnalytics::SetPlayerLevel(7);
    WexaAnalytics::SetGlobalAdditionalData({{"kept", 2}});
    WexaAnalytics::ClearGlobalData("cleared");
    WexaAnalytics::AbCohort("prices", "A");
    // A second cohort for the same experiment is dropped; the expected data lists only A.
    WexaAnalytics::AbCohort("prices", "B");
    WexaAnalytics::AbCohort("", "C");
    EXPECT_EQ(Do("events")["events"].Size(), 0u);

    WexaAnalytics::ReleaseEvents();
    // Logged after the release, it needs no further one and still comes behind the two held
    // events.
    WexaAnalytics::DebugEvent("last");
    const json::Value events = Do("events")["events"];
    ASSERT_EQ(events.Size(), 3u);
    // The comparison is on the written text, so it fixes the order of the keys as well as their
    // values.
    EXPECT_EQ(json::Write(events.At(0)),
              R"({"sink":"publisher","name":"first","data":{"globalParameters":{"userLevel":7},)"
              R"("globalData":{"kept":2},"abCohorts":{"prices":["A"]}}})");
    EXPECT_EQ(events.At(1)["name"], "ShopEntered");
    EXPECT_EQ(events.At(2)["name"], "last");
}

TEST_F(PublisherTest, TheLoadingScreenWaitsUnderASecondForTheCoreAndTheAds) {
    int modules = 0;
    // Subscribed before the first frame, so that no module's start is missed and the count can be
    // held against ModuleCount.
    WexaCore::OnModuleInitialized().Add({Unowned, [&] { ++modules; }});
    Do("until scene LoadingScene");
    const double shownAt = Time::RealNow();
    Do("until scene StarterScene");

    EXPECT_LT(Time::RealNow() - shownAt, 1);
    EXPECT_EQ(modules, WexaCore::ModuleCount());
    EXPECT_TRUE(Service<AdMediation>().IsInitialized());
}

TEST_F(PublisherTest, AdsAreRefusedUntilTheCoreHasStartedThem) {
    AllowError("Wexa Ads is not initialized yet.");
    const LogLines log;
    EXPECT_FALSE(WexaAds::IsInterstitialReady());
    EXPECT_FALSE(WexaAds::TryShowRewarded("Life", {}, {}));
    // One line for each of the two refused calls: a refusal is logged every time, not just the
    // first.
    EXPECT_THAT(log.lines, ElementsAre("Wexa Ads is not initialized yet.", "Wexa Ads is not initialized yet."));

    Game().Options().beforeServices = [] { Settings::Set("adsEnabled", false); };
    Do("restart");
    // Unlike the two calls above, which log and return false, this one throws.
    EXPECT_THROW(WexaAds::ShowBanner(), std::logic_error);
}

TEST_F(PublisherTest, AnAdSlotAnswersEachShowingOnceAndLoadsTheNext) {
    // Claims to be ready and counts the loads, but reports nothing by itself. The test raises the
    // ad events by hand and so decides how each showing ends.
    struct AlwaysReady : LocalAdMediation {
        void Load(AdFormat, const std::string&) override { ++loads; }
        bool IsReady(AdFormat, const std::string&) const override { return true; }
        void Show(AdFormat, const std::string&, const std::string&) override {}
        int loads = 0;
    };
    // Provide hands the service back as its interface; the cast is needed to reach the loads
    // counter.
    auto& sdk = static_cast<AlwaysReady&>(Provide<AdMediation>(std::make_unique<AlwaysReady>()));
    AdEvents& events = sdk.Events(AdFormat::Rewarded);
    FullScreenAdSlot slot(AdFormat::Rewarded, "unit");
    std::string heard;
    const auto show = [&] {
        return slot.TryShow("Life", {Unowned, [&] { heard += "reward "; }}, {Unowned, [&] { heard += "close "; }});
    };

    EXPECT_TRUE(show());
    // Refused although the ad is ready, because the first showing hasn't ended.
    EXPECT_FALSE(show());
    // An event for another unit must not end this slot's showing.
    events.OnHidden("another unit", nullptr);
    events.OnRewardReceived("unit", nullptr);
    // A repeated reward within one showing must not be paid twice.
    events.OnRewardReceived("unit", nullptr);
    events.OnHidden("unit", nullptr);
    EXPECT_TRUE(show());
    // A failure to display ends the showing with neither callback, so heard stays as the first
    // showing left it.
    events.OnDisplayFailed("unit", {}, nullptr);

    EXPECT_EQ(heard, "reward close ");
    // The first load, one after the hidden ad and one after the failed one.
    EXPECT_EQ(sdk.loads, 3);
    EXPECT_TRUE(slot.IsReady());
}

TEST_F(PublisherTest, TheJournalKeepsItsNewestWholeLinesWithinItsBound) {
    const std::string path = Files::DataPath(AnalyticsJournal::FileName);
    // Each record exceeds 100,000 bytes, so the 25 of them come to more than 2.5 million in all.
    const json::Value data = json::Value::Object({{"padding", std::string(100'000, 'x')}});
    for (int i = 0; i < 25; ++i) {
        Global<AnalyticsJournal>().Record("backend", std::to_string(i), data);
        // The signal follows each record, so the bound is checked throughout the growth and not
        // just at the end.
        Application::OnSuspend().Raise();
        EXPECT_LE(Files::Size(path), AnalyticsJournal::MaxBytes);
    }
    const std::vector<std::string> lines = text::Split(text::Trim(Files::Read(path).value()), '\n');
    // A line cut in two by the trimming would fail to parse.
    for (const std::string& line : lines) ASSERT_TRUE(json::Parse(line));
    EXPECT_EQ(json::Parse(lines.back()).value()["name"], "24");
    // Trimming must not discard nearly everything: five lines are still over 500,000 bytes.
    EXPECT_GE(lines.size(), 5u);
}

}  // namespace
}  // namespace tandix
