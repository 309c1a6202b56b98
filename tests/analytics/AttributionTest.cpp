/*
 * Feeds the game attribution results through the local SDK and checks what reaches the player
 * record, the event sinks and tracker links. Tests that need a special start place a
 * beforeServices hook and restart, so the hook's settings are in place when the SDK starts. Data
 * looks only at the batch that the latest Sent fetched, so each check of a payload has to follow
 * its own Sent call.
 */
#include "analytics/AnalyticsTest.h"
#include "local/sdk/LocalAttribution.h"
#include "platform/device/Device.h"
#include "platform/sdk/AdMediation.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {
namespace {

using testing::IsEmpty;

class AttributionTest : public AnalyticsTest {
protected:
    /// The local SDK attributes every start.
    void RestartAttributedTo(json::Value attribution) {
        // Captured by copy, because the options keep the lambda after this function has returned
        // and its parameter is gone.
        Game().Options().beforeServices = [=] { Settings::Set("localAttribution", attribution); };
        Do("restart");
        WaitForMenu();
        // Publisher events are held for about five seconds after a start, and without this wait a
        // test could read the list before they are released.
        Do("wait 5");
    }
};

TEST_F(AttributionTest, AnInviteIsStoredAndReportedOnce) {
    // Forty characters, so that the cut shows: the campaign is expected in both events as its
    // first 30 characters, ending at the third 9.
    const std::string campaign = "0123456789012345678901234567890123456789";
    RestartAttributedTo(
        json::Value::Object({{"trackerName", "Friend Invite"}, {"clickLabel", "friend7"}, {"campaign", campaign}}));

    const Names sent = Sent();
    EXPECT_EQ(std::ranges::count(sent, "publisher:adjustAttribution"), 1);
    EXPECT_EQ(Data("publisher:InviteReceived"), R"({"senderID":"friend7"})");
    EXPECT_EQ(Data("userProperty:campaign", "/value"), '"' + campaign.substr(0, 30) + '"');
    EXPECT_EQ(Data("publisher:campaign_source", "/additionalData/campaign"), '"' + campaign.substr(0, 30) + '"');
    // The record keeps the tracker without the space that the SDK's name has.
    EXPECT_EQ(Player().GetTrackerType(), "FriendInvite");
    EXPECT_EQ(Player().GetReferrerUserId(), "friend7");
    for (const std::string& id : {Player().GetAdId(), Player().GetGoogleAdId(), Player().GetGoogleAppSetId()}) {
        EXPECT_NE(id, "");
    }
}

// The attribution's tracker names are kept as the record's tracker types, by the names the backend checks them by.
TEST_F(AttributionTest, EachKnownTrackerIsKeptAsItsTrackerType) {
    const std::pair<const char*, TrackerTypes> trackers[] = {{"Organic", TrackerTypes::Organic},
                                                             {"Facebook Installs", TrackerTypes::Facebook},
                                                             {"Google Ads ACI", TrackerTypes::Google},
                                                             {"Friend Invite", TrackerTypes::FriendInvite}};
    for (const auto& [name, type] : trackers) {
        RestartAttributedTo(json::Value::Object({{"trackerName", name}}));
        EXPECT_EQ(Player().GetTrackerType(), ToString(type)) << name;
    }
}

TEST_F(AttributionTest, EventsAreDroppedUntilInitialised) {
    Adjust().IsInitialized = false;
    Adjust().SendLevelEvent(100);
    Adjust().SendZundTotalRevenueEvent(1);
    const MediatedAd ad{.adUnitId = "unit", .networkName = "net", .placement = "Life", .revenue = 0.25};
    Adjust().SendAdRevenue(ad);
    EXPECT_THAT(Sent(), IsEmpty());

    // The ad revenue sent after this call gets through, so the call also has to lift the gate that
    // was closed by hand above.
    Adjust().InitializedDependencies();
    EXPECT_THAT(Sent(), testing::IsSupersetOf({"attribution:app_open", "backend:zund_app_opened"}));
    Adjust().SendAdRevenue(ad);
    EXPECT_THAT(Sent(), testing::ElementsAre("attribution:ad_revenue"));
    EXPECT_EQ(Data("attribution:ad_revenue", "/revenue"), "0.25");
}

TEST_F(AttributionTest, ComingBackCountsAsAnOpeningAfterFourSeconds) {
    const auto opensAfter = [this](const char* wait) {
        Do(fmt::format("pause\nwait {}\nresume", wait));
        return std::ranges::count(Sent(), "attribution:app_open");
    };
    // Ten seconds away counts and three do not. The last 2.5 seconds are shorter still, yet count,
    // because the uncounted 3 before them bring the total to 5.5; the limit of four is not applied
    // to each pause by itself.
    EXPECT_EQ(opensAfter("10"), 1);
    EXPECT_EQ(opensAfter("3"), 0);
    EXPECT_EQ(opensAfter("2.5"), 1);
}

TEST_F(AttributionTest, EveryDeviceStartsTheSdkWithTheAndroidToken) {
    Game().Options().beforeServices = [] { Device::Info().platform = DevicePlatform::IOS; };
    Do("restart");
    WaitForMenu();
    EXPECT_EQ(dynamic_cast<LocalAttribution&>(Service<Attribution>()).AppToken(),
              Settings::GetString("attributionAppTokenAndroid"));
}

TEST_F(AttributionTest, TrackerLinksChangeOnlyInIndia) {
    // The domain stands both in the host and in the query, so the check for India also proves that
    // the replacement does not stop at the first match.
    const std::string link = "https://go.example.com/a?to=example.com";
    EXPECT_EQ(Adjust().UpdateTrackerLink(link), link);
    Player().SetCountryCode("IN");
    EXPECT_EQ(Adjust().UpdateTrackerLink(link), "https://go.example.net.in/a?to=example.net.in");
}

}  // namespace
}  // namespace tandix
