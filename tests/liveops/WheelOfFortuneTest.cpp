#include "liveops/wheel/WheelOfFortuneController.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "ads/rewarded/RVButton.h"
#include "core/time/TimeController.h"
#include "liveops/wheel/WheelOfFortunePopup.h"
#include "liveops/wheel/WheelOfFortuneSpinController.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RewardRecords.h"
#include "support/SignedInTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int Day = 86400;
constexpr int64_t Midnight = (TestEpoch / Day + 1) * Day;

WheelOfFortuneController& Wheel() {
    return *Controllers().WheelOfFortuneController;
}

TEST(WheelOfFortuneSpin, TheStopTargetIsWholeTurnsAwayAtTheSlicesAngle) {
    // Slice 3, two turns, from -1000 degrees: -1000 + 280 - 720 - 90.
    EXPECT_FLOAT_EQ(WheelOfFortuneSpinController::StopTargetFor(-1000, 2, 3, 45, 0), -1530);
    EXPECT_FLOAT_EQ(WheelOfFortuneSpinController::StopTargetFor(-1000, 2, 3, 45, 16.5f), -1513.5f);
    EXPECT_FLOAT_EQ(WheelOfFortuneSpinController::StopTargetFor(-1000, 2, 3, 45, -16.5f), -1546.5f);
    for (int slice = 1; slice <= 8; ++slice) {
        const float target = WheelOfFortuneSpinController::StopTargetFor(-123.4f, 3, slice, 45, 0);
        EXPECT_NEAR(std::fmod(-target, 360.0f), 45.0f * static_cast<float>(slice - 1), 1e-3f) << slice;
        EXPECT_LT(target, -123.4f - 2 * 360);
    }
}

class WheelOfFortune : public SignedInTest {
protected:
    WheelOfFortunePopup* Popup() { return dynamic_cast<WheelOfFortunePopup*>(Popups().GetCurrentActivePopup()); }

    void Open() {
        Do("home");
        Wheel().ShowWheelOfFortunePopup();
        Game().WaitUntil("the wheel", [this] { return Popup() != nullptr; });
        Do("wait 1");
    }

    /// Spins by touch and stops it; answers the slice under the pointer when the wheel has come to rest.
    int SpinAndStop(const char* button) {
        Do(std::string("tap #") + button);
        return StopAndRead();
    }

    /// Stops a spinning wheel by touch; answers the slice under the pointer once it has come to rest.
    int StopAndRead() {
        Do("wait 1.5\ntap #stop");
        WheelOfFortuneSpinController& spin = Popup()->SpinController();
        Game().WaitUntil("the wheel at rest", [&] { return !spin.IsSpinning() && !spin.IsStopping(); }, 30);
        Do("wait 1");
        const float turned = std::fmod(-spin.Rotation(), 360.0f);
        const int slice = static_cast<int>(std::lround(turned / 45)) % 8 + 1;
        // Clear of the slice's edges.
        EXPECT_LE(std::abs(turned - 45.0f * static_cast<float>(slice - 1)), 16.5f + 1e-3f);
        return slice;
    }

    static int Owned(const WheelOfFortuneReward& reward) {
        if (reward.GoldRewardAmount > 0) return Player().GetGold();
        if (reward.PowerUpReward) {
            for (const PowerUpDTO& powerUp : Player().GetPowerUpList()) {
                if (powerUp.powerUpType == reward.PowerUpReward->powerUpType) return powerUp.powerUpAmount;
            }
            return 0;
        }
        return std::max(0,
                        Player().GetInfiniteLifeTimestamp() - Controllers().TimeController->GetServerUTCTimestamp()) /
               60;
    }

    static int Amount(const WheelOfFortuneReward& reward) {
        if (reward.GoldRewardAmount > 0) return reward.GoldRewardAmount;
        if (reward.PowerUpReward) return reward.PowerUpReward->powerUpAmount;
        return reward.InfiniteLifeRewardMinutes;
    }
};

TEST_F(WheelOfFortune, ATappedSpinLandsOnTheSliceItPaysOncePerUtcDay) {
    WaitForMenu();
    Open();
    std::map<int, int> before;
    for (int slice = 1; slice <= 8; ++slice) before[slice] = Owned(Wheel().GetAppropriateWheelOfFortuneReward(slice));
    const int slice = SpinAndStop("spin");
    const WheelOfFortuneReward reward = Wheel().GetAppropriateWheelOfFortuneReward(slice);
    EXPECT_NEAR(Owned(reward), before[slice] + Amount(reward), reward.InfiniteLifeRewardMinutes > 0 ? 1 : 0);
    EXPECT_TRUE(Shows("You won!"));
    // The result lies over the whole popup, not over the wheel alone.
    const json::Value buttons = State("/buttons");
    const auto close =
        std::ranges::find_if(buttons.Items(), [](const json::Value& b) { return b["name"].AsText() == "close"; });
    ASSERT_NE(close, buttons.Items().end());
    EXPECT_TRUE((*close)["covered"].AsBool());
    Do("tap #collect\nwait 1");
    EXPECT_FALSE(Wheel().ShouldShowWheelOfFortunePopupAutomatic());
    EXPECT_EQ(Requests("/appV2/claimWheelOfFortune").size(), 1u);

    // The same day the backend answers "already claimed", and the popup closes without paying.
    Do("tap #close\nwait 1");
    Open();
    const int gold = Player().GetGold();
    Do("tap #spin\nwait 2");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Player().GetGold(), gold);
}

// After the free spin a video buys a second one, paid on the device alone: the backend hears of one claim a day.
TEST_F(WheelOfFortune, AVideoSpinAfterTheFreeOneLandsOnTheSliceItPays) {
    WaitForMenu();
    Open();
    SpinAndStop("spin");
    Do("tap #collect\nwait 1");
    ASSERT_EQ(Requests("/appV2/claimWheelOfFortune").size(), 1u);
    EXPECT_TRUE(Shows("Spin Again"));

    std::map<int, int> before;
    for (int slice = 1; slice <= 8; ++slice) before[slice] = Owned(Wheel().GetAppropriateWheelOfFortuneReward(slice));
    Do("events\ntap #videospin\nwait 6\ntap #close\nwait 0.5");
    const int slice = StopAndRead();
    const WheelOfFortuneReward reward = Wheel().GetAppropriateWheelOfFortuneReward(slice);
    EXPECT_NEAR(Owned(reward), before[slice] + Amount(reward), reward.InfiniteLifeRewardMinutes > 0 ? 1 : 0);

    // The video's report names what the slice pays, and nothing it does not.
    std::set<std::string> reported, expected;
    for (const json::Value& event : Do("events")["events"].Items()) {
        if (event["name"].AsText() != "RewardVideoCollect" || event["data"]["placement"].AsText() != "WheelOfFortune")
            continue;
        const json::Value& products = event["data"]["reward"]["rewardProducts"];
        for (const json::Value& item : products["items"].Items()) {
            reported.insert(fmt::format("{} {} {}", item["itemType"].AsText(), item["itemName"].AsText(),
                                        item["itemAmount"].AsInt()));
        }
        for (const json::Value& currency : products["virtualCurrencies"].Items()) {
            reported.insert(fmt::format("{} {} {}", currency["virtualCurrencyType"].AsText(),
                                        currency["virtualCurrencyName"].AsText(),
                                        currency["virtualCurrencyAmount"].AsInt()));
        }
    }
    if (reward.GoldRewardAmount > 0) expected.insert(fmt::format("currency gold {}", reward.GoldRewardAmount));
    if (reward.InfiniteLifeRewardMinutes > 0)
        expected.insert(fmt::format("life infiniteLife {}", reward.InfiniteLifeRewardMinutes));
    if (reward.PowerUpReward) {
        expected.insert(fmt::format("booster {} {}", ToString(reward.PowerUpReward->powerUpType),
                                    reward.PowerUpReward->powerUpAmount));
    }
    EXPECT_EQ(reported, expected) << "slice " << slice;
    Do("tap #collect\nwait 1");
    EXPECT_EQ(Popup(), nullptr) << "the video spin's collect closes the wheel";
    EXPECT_TRUE(Requests("/appV2/claimWheelOfFortune").empty());
}

// A video closed early counts only when it stayed open 20 s: after 10 s the button is offered again and nothing turns,
// after 25 s the spin is granted though the video never said it rewarded.
TEST_F(WheelOfFortune, AVideoClosedEarlyBuysTheSpinOnlyAfterTwentySeconds) {
    WaitForMenu();
    Open();
    SpinAndStop("spin");
    Do("tap #collect\nwait 1");
    Do("tap #videospin\nwait 1\nskip 10\nback\nwait 1");
    EXPECT_FALSE(Popup()->SpinController().IsSpinning());
    EXPECT_TRUE(Shows("Spin Again"));
    Do("tap #videospin\nwait 1\nskip 25\nback\nwait 0.5");
    EXPECT_TRUE(Popup()->SpinController().IsSpinning());
}

// A spin whose answer a killed game never heard is recorded by the backend; the next spin that day pays it, on the
// slice it was spun to, and only once.
TEST_F(WheelOfFortune, ASpinCutShortByAKilledGameIsPaidOnItsOwnSliceByTheNextTry) {
    WaitForMenu();
    constexpr int CutShortSlice = 3;
    Prefs::SetInt("WheelOfFortuneClaimInFlight", Controllers().TimeController->GetServerUTCTimestamp());
    Prefs::SetInt("WheelOfFortuneClaimInFlightSlice", CutShortSlice);
    Prefs::Flush();
    Network().ClaimWheelOfFortuneRequest({Unowned, [](const ClaimWheelOfFortuneResponseDTO&) {}});
    Do("wait 1\nrestart\nuntil scene MenuScene\nwait 2");
    ASSERT_TRUE(Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(
        Player().GetWheelOfFortuneLastClaimTimestamp()));

    const WheelOfFortuneReward reward = Wheel().GetAppropriateWheelOfFortuneReward(CutShortSlice);
    const int before = Owned(reward);
    Open();
    EXPECT_EQ(SpinAndStop("spin"), CutShortSlice);
    EXPECT_NEAR(Owned(reward), before + Amount(reward), reward.InfiniteLifeRewardMinutes > 0 ? 1 : 0);
    Do("tap #collect\nwait 1");
    EXPECT_FALSE(Wheel().ShouldShowWheelOfFortunePopupAutomatic());
    EXPECT_FALSE(Prefs::HasKey("WheelOfFortuneClaimInFlight"));
}

// The body turns 50 times a second and frames come 60 times: the wheel as drawn must still turn by the same angle
// every frame, not stand still in one and jump in the next. Then it stops within a few seconds, on its slice.
TEST_F(WheelOfFortune, TheWheelTurnsEvenlyFromFrameToFrameAndStopsWithinSeconds) {
    WaitForMenu();
    Open();
    Do("tap #spin\nwait 1.5");
    WheelOfFortuneSpinController& spin = Popup()->SpinController();
    ASSERT_TRUE(spin.IsSpinning());
    std::vector<float> turns;
    float shown = spin.ShownRotation();
    for (int frame = 0; frame < 30; ++frame) {
        Game().StepFrames(1);
        turns.push_back(shown - spin.ShownRotation());
        shown = spin.ShownRotation();
    }
    const auto [least, most] = std::ranges::minmax(turns);
    EXPECT_GT(least, 10) << "degrees in a frame at full speed";
    EXPECT_LT(most - least, 0.5f);

    Do("tap #stop");
    const int64_t stopped = Game().FramesRun();
    Game().WaitUntil("the wheel at rest", [&] { return !spin.IsStopping(); }, 30);
    const float seconds = static_cast<float>(Game().FramesRun() - stopped) * Driver::FrameSeconds;
    EXPECT_GT(seconds, 1.5f);
    EXPECT_LT(seconds, 5.5f);
    Do("wait 0.2");
    EXPECT_FLOAT_EQ(spin.ShownRotation(), spin.Rotation()) << "drawn where it landed";
}

// "lucky_spin_min_level" is 7 in the shipped configuration; a first session and an offline device never see it.
TEST_F(WheelOfFortune, ItOpensByItselfFromTheMinimumLevelAfterTheFirstSession) {
    Configure("seasonal_event_config", nullptr);  // its starter would take the wheel's turn
    WaitForMenu();
    Do("give level 7");
    EXPECT_FALSE(Wheel().ShouldShowWheelOfFortunePopupAutomatic()) << "the first session";
    Do("give level 6\nrestart\nuntil scene MenuScene\nwait 3");
    EXPECT_FALSE(Wheel().ShouldShowWheelOfFortunePopupAutomatic()) << "level 6";
    Do("give level 7\nrestart\nuntil scene MenuScene");
    bool isShown = false;
    for (int i = 0; i < 12 && !isShown; ++i) {
        Do("wait 1");
        isShown = Popup() != nullptr;
        if (!isShown && !State("/popup").AsText().empty()) Try("tap #close") || Try("back");
    }
    EXPECT_TRUE(isShown) << "level 7, second session";
    Do("offline");
    EXPECT_FALSE(Wheel().ShouldShowWheelOfFortunePopupAutomatic()) << "offline";
}

TEST_F(WheelOfFortune, TheWeightsAreTheTablesAndCountOneHundred) {
    WaitForMenu();
    std::map<int, int> drawn;
    for (int i = 0; i < 20000; ++i) ++drawn[Wheel().GetRandomWheelOfFortuneRewardIndex()];
    int total = 0;
    for (int slice = 1; slice <= 8; ++slice) {
        total += Wheel().GetWeight(slice);
        EXPECT_NEAR(drawn[slice] / 200.0, Wheel().GetWeight(slice), 1.5) << slice;
    }
    EXPECT_EQ(total, 100);
    EXPECT_EQ(Wheel().GetWeight(4), 1);
    EXPECT_EQ(Wheel().GetWeight(6), 20);
    EXPECT_EQ(Wheel().GetAppropriateWheelOfFortuneReward(9).GoldRewardAmount, 0);
}

// Offline, the spin closes the wheel without its close callback and says why; nothing is claimed.
TEST_F(WheelOfFortune, AnOfflineSpinClosesTheWheelAndSaysSo) {
    WaitForMenu();
    Open();
    int closes = 0;
    Wheel().OnWheelOfFortunePopupClose.Add({Unowned, [&closes] { ++closes; }});
    Do("offline\ntap #spin\nuntil popup MessagePopup");
    EXPECT_TRUE(Shows("No Connection!"));
    Do("tap #close\nwait 1");
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(Requests("/appV2/claimWheelOfFortune").empty());
    EXPECT_TRUE(Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(
        Player().GetWheelOfFortuneLastClaimTimestamp()));
}

// The connection is tested again once the wheel has gone: back by then, the fault was the backend's.
TEST_F(WheelOfFortune, AConnectionBackByTheCloseSaysTheServerFailed) {
    WaitForMenu();
    Open();
    Do("offline\ntap #spin\nonline\nuntil popup MessagePopup");
    EXPECT_TRUE(Shows("Server Error!\nTry Again Later"));
    EXPECT_TRUE(Requests("/appV2/claimWheelOfFortune").empty());
}

// While the wheel turns the stop button's caption pulses, not the button; the second press does nothing.
TEST_F(WheelOfFortune, TheStopCaptionPulsesUntilTheFirstPress) {
    WaitForMenu();
    Open();
    Do("tap #spin\nwait 1.5");
    ButtonWidget& stop = *Popup()->GetNode().FindNode("stop")->Find<ButtonWidget>();
    float largest = 1;
    for (int i = 0; i < 20; ++i) {
        Do("wait 0.1");
        EXPECT_FLOAT_EQ(stop.GetNode().LocalScale().x, 1);
        largest = std::max(largest, stop.CaptionLabel().GetNode().LocalScale().x);
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_LE(largest, 1.06f + 1e-4f);
    Do("tap #stop");
    WheelOfFortuneSpinController& spin = Popup()->SpinController();
    EXPECT_TRUE(spin.IsStopping());
    EXPECT_FLOAT_EQ(stop.CaptionLabel().GetNode().LocalScale().x, 1);
    EXPECT_FALSE(stop.IsInteractable());
    Do("wait 0.2");
    EXPECT_FALSE(Try("tap #stop") && spin.IsSpinning());
}

// With no video to show, the video spin waits with its icon dimmed and a spinner, and is offered again once one is.
TEST_F(WheelOfFortune, TheVideoSpinWaitsForAVideoWithItsIconDimmed) {
    WaitForMenu();
    Open();
    SpinAndStop("spin");
    Do("tap #collect\nwait 1\nads noload\ntap #videospin\nwait 1");
    RVButton& video = *Popup()->GetNode().FindNode("videospin")->Find<RVButton>();
    EXPECT_FALSE(video.IsInteractable());
    EXPECT_FALSE(video.IsLoading()) << "its face stays";
    EXPECT_NEAR(video.IconPicture().Alpha(), 160.0f / 255, 1e-4f);
    EXPECT_TRUE(Shows("Spin Again"));
    Do("ads ok");
    Game().WaitUntil("a video", [&video] { return video.IsInteractable(); }, 60);
    EXPECT_FLOAT_EQ(video.IconPicture().Alpha(), 1);
    EXPECT_FALSE(Popup()->SpinController().IsSpinning()) << "the player presses again";
}

// A failed claim closes the popup; the gold and life counters must not stay frozen.
TEST_F(WheelOfFortune, AFailedClaimLeavesTheCountersLive) {
    WaitForMenu();
    Do("fault /appV2/claimWheelOfFortune code 2");
    Open();
    Do("tap #spin");
    Game().WaitUntil("the wheel closed", [this] { return Popup() == nullptr; });
    Do("give gold 4321");
    std::string shown;
    for (int i = 0; i < 12 && shown != "4321"; ++i) {
        Do("wait 0.5");
        const json::Value buttons = State("/buttons");
        for (const json::Value& button : buttons.Items()) {
            if (button["name"].AsText() == "gold") shown = button["text"].AsText();
        }
    }
    EXPECT_EQ(shown, "4321");
    EXPECT_TRUE(Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(
        Player().GetWheelOfFortuneLastClaimTimestamp()));
}

// The back key is heard during a spin, whose reward is already paid: closing then, before its fly-in, must still
// let the gold counter show what the player has. Spun day after day until a spin pays gold.
TEST_F(WheelOfFortune, TheBackKeyDuringASpinLeavesTheGoldCounterLive) {
    WaitForMenu();
    for (int day = 0; day < 16; ++day) {
        Open();
        Do("tap #spin\nwait 1");
        ASSERT_TRUE(Popup()->SpinController().IsSpinning());
        if (Wheel().GetAppropriateWheelOfFortuneReward(Wheel().GetClaimedSlice()).GoldRewardAmount > 0) {
            Do("back\nwait 1");
            EXPECT_EQ(Popup(), nullptr);
            Do("give gold 4321");
            std::string shown;
            for (int i = 0; i < 12 && shown != "4321"; ++i) {
                Do("wait 0.5");
                const json::Value buttons = State("/buttons");
                for (const json::Value& button : buttons.Items()) {
                    if (button["name"].AsText() == "gold") shown = button["text"].AsText();
                }
            }
            EXPECT_EQ(shown, "4321");
            return;
        }
        Do("wait 1.5\ntap #stop");
        Game().WaitUntil("the reward", [this] { return Shows("You won!"); }, 30);
        Do("until button #collect\ntap #collect\nwait 1\ntap #close\nwait 1\nskip 86400\nwait 1");
    }
    FAIL() << "no spin paid gold";
}

class WheelOfFortuneZones : public WheelOfFortune, public testing::WithParamInterface<const char*> {};

TEST_P(WheelOfFortuneZones, TheFreeSpinTurnsAtMidnightUtc) {
    options.engine.timeZone = GetParam();
    options.engine.virtualNow = Midnight - 3600;
    WaitForMenu();
    Do("give level 7\nrestart\nuntil scene MenuScene\nwait 2");
    Open();
    SpinAndStop("spin");
    Do("tap #collect\nwait 1\ntap #close\nwait 1");
    EXPECT_FALSE(Wheel().ShouldShowWheelOfFortunePopupAutomatic());
    const int toMidnight = static_cast<int>(Midnight - Controllers().TimeController->GetServerUTCTimestamp());
    Do("skip " + std::to_string(toMidnight - 5));
    EXPECT_FALSE(Wheel().ShouldShowWheelOfFortunePopupAutomatic());
    Do("skip 10");
    EXPECT_TRUE(Wheel().ShouldShowWheelOfFortunePopupAutomatic());
}

INSTANTIATE_TEST_SUITE_P(Zones, WheelOfFortuneZones, testing::Values("UTC", "Europe/Berlin", "Pacific/Kiritimati"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace tandix
