/*
 * Follows a web-to-app link from its arrival to the player's level and to the reports sent to the
 * tracker. The link is handed to the manager directly, or comes through the device, at launch or
 * as a deferred link. Reports not yet delivered wait in the preferences, where Stored finds them,
 * while Delivered gives what reached the tracker since the previous call. The RevudidWeb2AppUser
 * preference marks a player whose link has been taken, and later links then leave the level alone.
 */
#include "analytics/LogLines.h"
#include "analytics/web_to_app/DeeplinkUtil.h"
#include "analytics/web_to_app/ZedoruzAvuviro.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/runtime/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Endpoints = std::vector<std::string>;

// Escaped, so that no character of the encoded progress is read as part of the query's own syntax.
std::string Progress(int lastLevel) {
    return Url::Escape(DeeplinkUtil::Encode({.key1 = "secret", .userId = "u1", .lastLevel = lastLevel}));
}

std::string Link(int lastLevel) {
    return "tandix://revudid?web2App=" + Progress(lastLevel) + "&from=web%20shop";
}

class WebToAppTest : public SignedInTest {
protected:
    static ZedoruzAvuviro& Manager() { return *ZedoruzAvuviro::Instance(); }

    // Keeps the order of the queue, so a comparison checks the order of the reports as well as
    // which they are.
    static Endpoints Stored() {
        const auto queue = json::Read<PendingRequestWrapper>(Prefs::GetString("RevudidPendingRequest")).value();
        Endpoints endpoints;
        for (const PendingRequest& request : queue.requests) endpoints.push_back(request.endpoint);
        return endpoints;
    }

    /// What the tracker has accepted since last asked.
    Endpoints Delivered() {
        // The half second gives reports under way time to arrive. Reading the events also uses
        // them up, so each call starts from the last one.
        const json::Value answer = Do("wait 0.5\nevents");
        Endpoints endpoints;
        for (const json::Value& event : answer["events"].Items()) {
            if (event["sink"] != "webToApp") continue;
            endpoints.push_back(event["name"].AsText());
            lastPayload = event["data"];
        }
        return endpoints;
    }

    // The data of the newest report that Delivered found; a call that finds none leaves the former
    // value.
    json::Value lastPayload;
};

TEST_F(WebToAppTest, TheFirstLinkRegistersThePlayerAndBringsTheLevel) {
    WaitForMenu();
    // A level completed before any link isn't reported; only the registration of the device is.
    Manager().LevelCompleted(2);
    EXPECT_THAT(Delivered(), ElementsAre("register_device"));

    const LogLines log;
    Manager().ProcessDeepLink(Link(25));
    // The player has been marked by the first link, so this one neither raises the level to 50 nor
    // registers again.
    Manager().ProcessDeepLink(Link(50));
    EXPECT_EQ(Player().GetUserLevel(), 25);
    EXPECT_THAT(Delivered(), ElementsAre("register_install"));
    EXPECT_EQ(lastPayload["userId"], "u1");
    // Only the names of the parameters are sent, not their values, and not in the link's order.
    EXPECT_EQ(lastPayload["parameters"], json::Value::Array({"from", "web2App"}));
    EXPECT_THAT(log.lines, testing::IsSupersetOf(
                               {"Revudid deeplink parameter from:web shop", "Revudid deeplink parameter web2App"}));
    // The first twenty characters are enough to catch a line that holds even the beginning of the
    // progress.
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr(Progress(25).substr(0, 20)))));

    Manager().LevelCompleted(26);
    EXPECT_THAT(Delivered(), ElementsAre("level_completed"));
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(WebToAppTest, ALinkFromTheDeviceArrivesWithoutItsKeysBeingLogged) {
    AllowError("Revudid deeplink");
    WaitForMenu();
    const LogLines log;
    Do("link tandix://revudid?web2App=!!!\nwait 1\nexpect /user/Level 1");
    // An unreadable link must not set the mark, or the good link below would be ignored.
    EXPECT_FALSE(Prefs::HasKey("RevudidWeb2AppUser"));

    Do("link " + Link(25) + "\nwait 1\nexpect /user/Level 25");
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr(Progress(25).substr(0, 20)))));
}

TEST_F(WebToAppTest, ALinkThatLaunchesTheGameBringsTheLevel) {
    options.beforeServices = [] { Engine::Current().DeliverLink(Link(25)); };
    WaitForMenu();
    EXPECT_EQ(Player().GetUserLevel(), 25) << "before the first frame";
    std::string sent;
    for (const json::Value& sync : Requests("/appV2/updateUserData")) sent += sync["body"].AsText();
    // Level 25 must end the list in some sync, whatever levels are listed before it.
    EXPECT_THAT(sent, testing::ContainsRegex("\"levelsDelta\":\\[[0-9,]*25\\]")) << "synced";
    // The hook runs at this start too, so the same link arrives a second time and must change
    // nothing.
    Do("restart\nuntil scene MenuScene\nwait 1");
    EXPECT_EQ(Player().GetUserLevel(), 25);
}

TEST_F(WebToAppTest, ALinkDuringTheSplashBringsTheLevel) {
    Do("link " + Link(25) + "\nuntil scene MenuScene");
    WaitForMenu();
    EXPECT_EQ(Player().GetUserLevel(), 25);
}

TEST_F(WebToAppTest, ALinkNeitherLowersTheLevelNorRaisesItBeyondPlay) {
    WaitForMenu();
    Do("give level 30");
    // With the player at 30, 25 would lower the level and 10,000,001 is one past the highest
    // accepted, so both leave 30. The accepted 10,000,000 comes last because it raises the level
    // for good.
    for (const auto [lastLevel, expected] : {std::pair{25, 30}, {10'000'001, 30}, {10'000'000, 10'000'000}}) {
        // Without this the mark from the previous row would keep the link from being considered.
        Prefs::DeleteKey("RevudidWeb2AppUser");
        Manager().ProcessDeepLink(Link(lastLevel));
        EXPECT_EQ(Player().GetUserLevel(), expected);
        // The mark is set even when the link's level is turned down.
        EXPECT_EQ(Prefs::GetInt("RevudidWeb2AppUser"), 1);
    }
}

TEST_F(WebToAppTest, AMalformedLinkChangesNothing) {
    AllowError("Revudid deeplink");
    WaitForMenu();
    // Takes the device's registration out of the way, so that the last check sees only what the
    // links caused.
    Delivered();
    const json::Value store = State("/store");
    for (const char* link :
         {"", "no address", "tandix://claim?id=3", "tandix://revudid?web2App=", "tandix://revudid?web2App=!!!",
          "tandix://revudid?web2App=bm90IGpzb24%3D", "tandix://revudid?web2App=WzFd", "?web2App=e30%3D"}) {
        Manager().ProcessDeepLink(link);
    }
    EXPECT_EQ(State("/store"), store);
    EXPECT_EQ(Player().GetUserLevel(), 1);
    EXPECT_THAT(Delivered(), IsEmpty());
}

TEST_F(WebToAppTest, FailedAndUnfinishedReportsAreSentAtTheNextStart) {
    // The hook takes the device offline at every start until it is removed, so the first restart
    // below fails to deliver as well.
    options.beforeServices = [] { Device::SetOnline(false); };
    Do("until scene MenuScene");
    Manager().ProcessDeepLink(Link(4));
    EXPECT_THAT(Delivered(), IsEmpty());
    Manager().LevelCompleted(5);  // still under way when the game ends
    // The first two had Delivered's half second to fail, the third has had no time at all; each
    // must be in the queue already.
    const Endpoints unsent = {"register_device", "register_install", "level_completed"};
    EXPECT_EQ(Stored(), unsent);

    Do("restart\nuntil scene MenuScene");
    EXPECT_EQ(Stored(), unsent) << "a retry that fails keeps them";

    Game().Options().beforeServices = nullptr;
    Do("restart\nuntil scene MenuScene");
    EXPECT_EQ(Delivered(), unsent);
    EXPECT_THAT(Stored(), IsEmpty());

    // Once delivered, neither the queue nor the device's registration is sent again.
    Do("restart\nuntil scene MenuScene");
    EXPECT_THAT(Delivered(), IsEmpty());
}

TEST_F(WebToAppTest, ADeviceMatchedWithAWebVisitGetsItsProgress) {
    options.beforeServices = [] { Settings::Set("localDeferredLink", "?web2App=" + Progress(12)); };
    WaitForMenu();
    EXPECT_EQ(Player().GetUserLevel(), 12);
    EXPECT_THAT(Delivered(), ElementsAre("register_device", "register_install"));
}

TEST(DeeplinkUtilTest, RedactingLeavesAllButTheProgress) {
    // The value goes up to the next ampersand, its own equals signs included, while the name and
    // the other parameters stay.
    EXPECT_EQ(DeeplinkUtil::Redact("tandix://a?x=1&web2App=AB==&y=2"), "tandix://a?x=1&web2App&y=2");
    // %32 is the digit 2, so an escaped spelling of the name must be recognised too; the name
    // itself stays as it was written.
    EXPECT_EQ(DeeplinkUtil::Redact("tandix://a?web%32App=AB"), "tandix://a?web%32App");
    EXPECT_EQ(DeeplinkUtil::Redact("tandix://claim"), "tandix://claim");
}

}  // namespace
}  // namespace tandix
