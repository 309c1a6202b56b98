#include "liveops/daily_reward/DailyRewardController.h"

#include "core/time/TimeController.h"
#include "liveops/daily_reward/DailyRewardPopup.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RewardRecords.h"
#include "support/SignedInTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int Day = 86400;
// Midnight UTC of the first day after the test epoch.
constexpr int64_t Midnight = (TestEpoch / Day + 1) * Day;

DailyRewardController& Daily() {
    return *Controllers().DailyRewardController;
}

/// What a player owns that a daily reward can give.
struct Goods {
    int gold = 0;
    std::map<PowerUpTypes, int> boosters;

    bool operator==(const Goods&) const = default;
    friend void PrintTo(const Goods& goods, std::ostream* out) {
        *out << goods.gold << " gold";
        for (const auto& [type, amount] : goods.boosters) *out << ", " << ToString(type) << " " << amount;
    }
};

class DailyReward_ : public SignedInTest {
protected:
    DailyReward_() { Configure("daily_reward_ab", 1); }

    static Goods Owned() {
        Goods goods{Player().GetGold(), {}};
        for (const PowerUpDTO& powerUp : Player().GetPowerUpList())
            goods.boosters[powerUp.powerUpType] = powerUp.powerUpAmount;
        return goods;
    }

    static Goods Plus(Goods goods, int day) {
        const DailyReward reward = Daily().GetAppropriateDailyReward(day);
        goods.gold += reward.GoldRewardAmount;
        for (const PowerUpDTO& powerUp : reward.PowerUpRewardList)
            goods.boosters[powerUp.powerUpType] += powerUp.powerUpAmount;
        return goods;
    }

    /// Claims through the popup the menu opens by itself, by touch.
    /// Closes what the menu's chain shows before the daily reward, and fails when the reward never comes.
    void ReachDailyReward() {
        for (int i = 0; i < 12; ++i) {
            const std::string popup = State("/popup").AsText();
            if (popup == "DailyRewardPopup") return Do("wait 1"), void();
            if (!popup.empty()) Try("tap #close") || Try("back");
            Do("wait 1");
        }
        FAIL() << "no daily reward";
    }

    void ClaimByTouch() {
        ReachDailyReward();
        Do("tap #claim");
        WaitUntilClosed();
    }

    void WaitUntilClosed() {
        Game().WaitUntil("the daily reward closed",
                         [] { return !dynamic_cast<DailyRewardPopup*>(Popups().GetCurrentActivePopup()); });
        Do("wait 1");
    }

    /// Comes back to the menu after the clock has moved on, as a player opening the game again.
    void ComeBack(int seconds) { Do("skip " + std::to_string(seconds) + "\nrestart\nuntil scene MenuScene\nwait 2"); }

    std::vector<ClaimDailyRewardResponseDTO> ClaimDirectly(int day) {
        std::vector<ClaimDailyRewardResponseDTO> answers;
        Daily().ClaimDailyReward(
            day, {Unowned, [&](ReturnCodes, const ClaimDailyRewardResponseDTO& answer) { answers.push_back(answer); }});
        Do("wait 1");
        return answers;
    }

    /// Whether the menu's gold counter comes to show that within a few seconds.
    bool ShowsGold(const std::string& text) {
        for (int i = 0; i < 12; ++i) {
            Do("wait 0.5");
            if (GoldShown() == text) return true;
        }
        return false;
    }

    std::string GoldShown() {
        const json::Value buttons = State("/buttons");
        for (const json::Value& button : buttons.Items()) {
            if (button["name"].AsText() == "gold") return button["text"].AsText();
        }
        return {};
    }
};

TEST_F(DailyReward_, SevenDaysOfTouchesPayTheTableAndTheEighthStartsAgain) {
    WaitForMenu();
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        const int expected = (day - 1) % 7 + 1;
        const Goods before = Owned();
        ClaimByTouch();
        EXPECT_EQ(Owned(), Plus(before, expected));
        EXPECT_EQ(Player().GetDailyRewardLastClaimDayIndex(), expected);
        EXPECT_FALSE(Daily().ShouldShowDailyRewardPopupAutomatic());
        ComeBack(Day);
    }
}

TEST_F(DailyReward_, AMissedDayDelaysTheCycleAndASecondClaimOnOneDayPaysNothing) {
    WaitForMenu();
    ClaimByTouch();
    ASSERT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 1);

    // The same day: not offered, and the backend refuses a claim anyway, echoing the day it holds.
    Do("restart\nuntil scene MenuScene\nwait 3");
    EXPECT_NE(State("/popup").AsText(), "DailyRewardPopup");
    const Goods before = Owned();
    const auto refused = ClaimDirectly(2);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].serverReturnCode, ReturnCodes::AlreadyClaimed);
    EXPECT_EQ(refused[0].dailyRewardLastClaimDayIndex, 1);
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 1);

    // Three days away: the next visit offers day 2 and pays it.
    ComeBack(3 * Day);
    const Goods later = Owned();
    ClaimByTouch();
    EXPECT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 2);
    EXPECT_EQ(Owned(), Plus(later, 2));
}

// The gold counter stands still from the claim's start; a popup that closes without paying must let it go.
TEST_F(DailyReward_, AFailedClaimLeavesTheGoldCounterLive) {
    for (const char* fault : {"code 5", "500", "code 2"}) {
        SCOPED_TRACE(fault);
        WaitForMenu();
        Do(std::string("fault /appV2/claimDailyReward ") + fault);
        if (std::string(fault) == "500") AllowError("claimDailyReward");
        const Goods before = Owned();
        ClaimByTouch();
        EXPECT_EQ(Owned(), before);
        Do("give gold 777");
        EXPECT_TRUE(ShowsGold("777"));
        Do("fault /appV2/claimDailyReward off");
        Player().SetDailyRewardLastClaimTimestamp(0);
        Player().SetDailyRewardLastClaimDayIndex(0);
        Do("restart");
    }
}

TEST_F(DailyReward_, TheCloseButtonLeavesTheGoldCounterLive) {
    WaitForMenu();
    ReachDailyReward();
    Do("tap #close");
    WaitUntilClosed();
    Do("give gold 555");
    EXPECT_TRUE(ShowsGold("555"));
    EXPECT_TRUE(Daily().ShouldShowDailyRewardPopupAutomatic());
}

TEST_F(DailyReward_, OfflineClaimSendsNothingAndSaysSo) {
    WaitForMenu();
    ReachDailyReward();
    int closes = 0;
    Daily().OnDailyRewardPopupClose.Add({Unowned, [&closes] { ++closes; }});
    Do("offline\ntap #claim");
    WaitUntilClosed();
    // The message waits behind whatever the menu's chain had queued already.
    for (int i = 0; i < 6 && State("/popup").AsText() != "MessagePopup"; ++i) Do("tap #close\nwait 1");
    EXPECT_TRUE(Shows("No Connection!"));
    // That close is the popup's own, without its close callback, neither then nor with the message.
    Do("tap #close\nwait 1");
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(Requests("/appV2/claimDailyReward").empty());
    EXPECT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 0);
    EXPECT_TRUE(Daily().ShouldShowDailyRewardPopupAutomatic());
}

// The connection is tested again once the popup has gone: back by then, the fault was the backend's.
TEST_F(DailyReward_, AConnectionBackByTheCloseSaysTheServerFailed) {
    WaitForMenu();
    ReachDailyReward();
    Do("offline\ntap #claim\nonline");
    WaitUntilClosed();
    for (int i = 0; i < 6 && State("/popup").AsText() != "MessagePopup"; ++i) Do("tap #close\nwait 1");
    EXPECT_TRUE(Shows("Server Error!\nTry Again Later"));
    EXPECT_TRUE(Requests("/appV2/claimDailyReward").empty());
    EXPECT_TRUE(Daily().ShouldShowDailyRewardPopupAutomatic());
}

// The backend records a claim before the device hears of it. A game killed in between finds the claim still due,
// and the backend's "already claimed" then pays it, once. An answer that did come, even a failure, ends that: a later
// "already claimed" pays nothing.
TEST_F(DailyReward_, AClaimCutShortByAKilledGameIsPaidOnceByTheNextTry) {
    WaitForMenu();
    ReachDailyReward();
    Do("tap #close");
    WaitUntilClosed();
    // What the claim leaves before its request, and the request, whose answer the killed game never handles.
    Prefs::SetInt("DailyRewardClaimInFlight", Controllers().TimeController->GetServerUTCTimestamp());
    Prefs::Flush();
    Network().ClaimDailyRewardRequest(1, {Unowned, [](const ClaimDailyRewardResponseDTO&) {}});
    Do("wait 1\nrestart\nuntil scene MenuScene\nwait 2");
    ASSERT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 0);

    const Goods before = Owned();
    ClaimByTouch();
    EXPECT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 1);
    EXPECT_EQ(Owned(), Plus(before, 1));
    const auto again = ClaimDirectly(2);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].serverReturnCode, ReturnCodes::AlreadyClaimed);
    EXPECT_EQ(Owned(), Plus(before, 1));
}

TEST_F(DailyReward_, AnAlreadyClaimedAnswerAfterAFailedOnePaysNothing) {
    WaitForMenu();
    ReachDailyReward();
    Do("tap #close");
    WaitUntilClosed();
    Network().ClaimDailyRewardRequest(1, {Unowned, [](const ClaimDailyRewardResponseDTO&) {}});
    // The failed claim stays noted, and the one the backend has is seconds older than its note.
    Do("wait 3\nfault /appV2/claimDailyReward code -1");
    const Goods before = Owned();
    EXPECT_EQ(ClaimDirectly(1).at(0).serverReturnCode, ReturnCodes::InternalServerError);
    Do("fault /appV2/claimDailyReward off");
    EXPECT_EQ(ClaimDirectly(1).at(0).serverReturnCode, ReturnCodes::AlreadyClaimed);
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 1);
}

// The backend's day is the one paid, even when the device showed another.
TEST_F(DailyReward_, TheRecordedDayIsTheOnePaid) {
    WaitForMenu();
    ReachDailyReward();
    Do("tap #close");
    WaitUntilClosed();
    const Goods before = Owned();
    const auto answers = ClaimDirectly(6);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].serverReturnCode, ReturnCodes::OK);
    EXPECT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 1);
    EXPECT_EQ(Owned(), Plus(before, 1));
}

TEST_F(DailyReward_, TheOfferedDayFollowsTheLastRecordedOne) {
    WaitForMenu();
    for (const auto& [last, offered] : std::vector<std::pair<int, int>>{{0, 1}, {6, 7}, {7, 1}, {13, 7}, {-3, 1}}) {
        Player().SetDailyRewardLastClaimDayIndex(last);
        EXPECT_EQ(Daily().GetNextClaimDayIndex(), offered) << last;
    }
    EXPECT_EQ(Daily().GetAppropriateDailyReward(0).GoldRewardAmount, 0);
    EXPECT_TRUE(Daily().GetAppropriateDailyReward(8).PowerUpRewardList.empty());
}

// Whatever the device's zone, the day turns at midnight UTC of the server clock.
class DailyRewardZones : public DailyReward_, public testing::WithParamInterface<const char*> {};

TEST_P(DailyRewardZones, TheClaimIsDueAgainAtMidnightUtc) {
    options.engine.timeZone = GetParam();
    options.engine.virtualNow = Midnight - 2 * 3600;  // 22:00 UTC
    WaitForMenu();
    ClaimByTouch();
    ASSERT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 1);
    // The device's own day turns at another hour here (00:00 in Berlin is 23:00 UTC; Kiritimati is a day ahead).
    Do("skip 1800");
    EXPECT_FALSE(Daily().ShouldShowDailyRewardPopupAutomatic());
    const auto early = ClaimDirectly(2);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0].serverReturnCode, ReturnCodes::AlreadyClaimed);
    const int toMidnight = static_cast<int>(Midnight - Controllers().TimeController->GetServerUTCTimestamp());
    Do("skip " + std::to_string(toMidnight - 2));
    EXPECT_FALSE(Daily().ShouldShowDailyRewardPopupAutomatic());
    ComeBack(4);
    EXPECT_TRUE(Daily().ShouldShowDailyRewardPopupAutomatic());
    const Goods before = Owned();
    ClaimByTouch();
    EXPECT_EQ(Player().GetDailyRewardLastClaimDayIndex(), 2);
    EXPECT_EQ(Owned(), Plus(before, 2));
}

INSTANTIATE_TEST_SUITE_P(Zones, DailyRewardZones, testing::Values("UTC", "Europe/Berlin", "Pacific/Kiritimati"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace tandix
