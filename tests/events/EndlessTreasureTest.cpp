#include "events/endless_treasure/EndlessTreasureController.h"

#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "core/config/ConfigController.h"
#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/purchase/PurchaseController.h"
#include "events/endless_treasure/EndlessTreasureBarUI.h"
#include "events/endless_treasure/EndlessTreasurePopup.h"
#include "events/endless_treasure/EndlessTreasureRewardItem.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/EndlessTreasureSteps.h"
#include "player/network/wire/RewardRecords.h"
#include "support/OfferTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int MinLevel = 8;
constexpr int WindowSeconds = 3 * 86400;

EndlessTreasureController& Treasure() {
    return *Controllers().EndlessTreasureController;
}

int Last() {
    return Controllers().UserController->GetEndlessTreasureLastClaimRewardIndex();
}

int End() {
    return Controllers().UserController->GetEndlessTreasureEndTimestamp();
}

/// What a player owns that a step can give. Infinite lives are left out: their end moves with the clock.
struct Goods {
    int gold = 0;
    std::map<PowerUpTypes, int> boosters;

    bool operator==(const Goods&) const = default;
    friend void PrintTo(const Goods& goods, std::ostream* out) {
        *out << goods.gold << " gold";
        for (const auto& [type, amount] : goods.boosters) *out << ", " << ToString(type) << " " << amount;
    }
};

Goods Owned() {
    Goods goods{Controllers().UserController->GetGold(), {}};
    for (const PowerUpDTO& powerUp : Controllers().UserController->GetPowerUpList())
        goods.boosters[powerUp.powerUpType] = powerUp.powerUpAmount;
    return goods;
}

Goods Plus(Goods goods, int step) {
    const EndlessTreasureReward reward = Treasure().GetAppropriateEndlessTreasureReward(step);
    goods.gold += reward.GoldRewardAmount;
    for (const PowerUpDTO& powerUp : reward.PowerUpRewardList)
        goods.boosters[powerUp.powerUpType] += powerUp.powerUpAmount;
    return goods;
}

class EndlessTreasure_ : public OfferTest {
protected:
    EndlessTreasure_() { Configure("endless_treasure_min_level", MinLevel); }

    /// A player at the chain's level, back for a second session, in the menu with the window fetched.
    void ComeBackToTheChain() {
        WaitForMenu();
        Do("give level 10");
        Do("restart");
        WaitForMenu();
        Game().WaitUntil("the window", [] { return Treasure().GetRemainingTimestampToEndlessTreasureFinish() > 0; });
        ClearPopups();
    }

    /// Sends away whatever the menu opened by itself.
    void ClearPopups() {
        for (int i = 0; i < 12; ++i) {
            if (State("/popup").IsNull()) return;
            Try("tap #close") || Try("tap #continue") || Try("back");
            Do("wait 1");
        }
        FAIL() << "a popup stays: " << json::Write(State("/popup"));
    }

    void OpenChain() {
        ClearPopups();
        Do("tap #endless-treasure\nuntil popup EndlessTreasurePopup\nwait 0.6");
    }

    static EndlessTreasurePopup* OpenPopup() {
        return dynamic_cast<EndlessTreasurePopup*>(Popups().GetCurrentActivePopup());
    }

    void WaitUntilClosed() {
        Game().WaitUntil("the chain closed", [] { return !OpenPopup(); });
        Do("wait 0.5");
    }

    /// Taps the card on offer and collects its goods, paying in the store's dialog for a step not yet bought.
    void TakeStep(int step) {
        const bool pays = endless_treasure::IsPaidStep(step) && !Treasure().IsEndlessTreasurePaidRewardOwed(step);
        Do(fmt::format("tap #claim-step-{}", step));
        if (pays) Do("until button #store-pay\ntap #store-pay");
        if (endless_treasure::IsChestStep(step)) {
            Do("until button #open-chest\nwait 0.4\ntap #open-chest\nwait 1.4");
        }
        Do("until button #collect\nwait 0.4\ntap #collect\nwait 4.5");  // the column moves up in about 4 s
    }

    /// Claims the steps up to `last` straight at the controller, buying the paid ones, to reach a later step quickly.
    void ClaimThrough(int last) {
        while (Last() < last) {
            const int step = Last() + 1;
            if (endless_treasure::IsPaidStep(step) && !Treasure().IsEndlessTreasurePaidRewardOwed(step)) {
                Controllers().PurchaseController->BuyProduct(endless_treasure::ProductOfStep(step));
                Do("until button #store-pay\ntap #store-pay\nwait 2");
            } else {
                ClaimDirectly(step);
            }
            ASSERT_EQ(Last(), step);
        }
    }

    std::vector<ReturnCodes> ClaimDirectly(int step) {
        std::vector<ReturnCodes> codes;
        Treasure().ClaimEndlessTreasure(
            step, {Unowned, [&codes](ReturnCodes code, const ClaimEndlessTreasureRewardResponseDTO&) {
                       codes.push_back(code);
                   }});
        Game().WaitUntil("the answer", [&codes] { return !codes.empty(); }, 30);
        Do("wait 1");  // room for a second completion, which must not come
        return codes;
    }

    /// Whether the menu's gold counter comes to show that.
    bool ShowsGold(const std::string& text) {
        for (int i = 0; i < 12; ++i) {
            Do("wait 0.5");
            const json::Value buttons = State("/buttons");
            for (const json::Value& button : buttons.Items()) {
                if (button["name"].AsText() == "gold" && button["text"].AsText() == text) return true;
            }
        }
        return false;
    }

    bool ShowsBar() {
        const json::Value buttons = State("/buttons");
        for (const json::Value& button : buttons.Items()) {
            if (button["name"].AsText() == "endless-treasure") return true;
        }
        return false;
    }
};

// Must show: the whole window by touches, the paid steps bought once each, and the next window from step 1.
TEST_F(EndlessTreasure_, AWholeWindowIsClaimedStepByStepAndTheNextOneStartsAgain) {
    ComeBackToTheChain();
    const int end = End();
    EXPECT_EQ(Last(), 0);
    ASSERT_TRUE(ShowsBar());
    Do("requests");

    OpenChain();
    Do("tap #claim-step-2\nwait 0.3");
    EXPECT_TRUE(Shows("Claim previous first!"));
    Do("wait 3");
    EXPECT_EQ(Last(), 0);
    // A chest's peek opens its contents without a sound of its own.
    Do("sounds\ntap #peek-step-3\nwait 0.3");
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array());

    for (int step = 1; step <= endless_treasure::StepCount; ++step) {
        SCOPED_TRACE(step);
        const Goods before = Owned();
        TakeStep(step);
        EXPECT_EQ(Last(), step);
        EXPECT_EQ(Owned(), Plus(before, step));
        if (step < endless_treasure::StepCount) ASSERT_TRUE(OpenPopup());
    }
    WaitUntilClosed();
    EXPECT_EQ(End(), end);
    EXPECT_FALSE(ShowsBar());
    EXPECT_FALSE(IsABarFrozen());
    EXPECT_EQ(Requests("/payment/verifyPayment").size(), endless_treasure::PaidSteps.size());

    // The window runs out; a new one comes with the next fetch and starts the chain again.
    Do(fmt::format("skip {}\nwait 6", end - Controllers().TimeController->GetServerUTCTimestamp() + 1));
    Game().WaitUntil("the next window", [end] { return End() > end; });
    EXPECT_EQ(Last(), 0);
    EXPECT_GE(End() - Controllers().TimeController->GetServerUTCTimestamp(), WindowSeconds - 10);
    Do("wait 1");
    EXPECT_TRUE(ShowsBar());
}

// Must show: while a step's reward panel shows, the menu's counters and the bar hold still; the gold moves only with
// the coins that fly in at Collect. A free, a chest, a bought and the last step, whose claim empties the chain.
TEST_F(EndlessTreasure_, TheCountersMoveOnlyWithTheCoinsOfCollect) {
    ComeBackToTheChain();
    for (const int step : {2, 3, 4, endless_treasure::StepCount}) {
        SCOPED_TRACE(step);
        ClaimThrough(step - 1);
        Do("wait 3");  // the coins of the claims made straight at the controller land
        OpenChain();
        const int shown = GoldBar().ShownAmount();
        const int after = Owned().gold + Treasure().GetAppropriateEndlessTreasureReward(step).GoldRewardAmount;
        Do(fmt::format("tap #claim-step-{}", step));
        if (endless_treasure::IsPaidStep(step)) Do("until button #store-pay\ntap #store-pay");
        if (endless_treasure::IsChestStep(step)) Do("until button #open-chest\nwait 0.4\ntap #open-chest");
        Do("until button #collect\nwait 1");
        EXPECT_EQ(Owned().gold, after);
        EXPECT_EQ(GoldBar().ShownAmount(), shown);
        EXPECT_TRUE(GoldBar().IsFrozen());
        EXPECT_TRUE(Scenes::Root().FindInChildren<LifeBarUI>()->IsFrozen());
        EXPECT_TRUE(ShowsBar());

        Do("tap #collect\nwait 0.2");
        EXPECT_LT(GoldBar().ShownAmount(), after);  // the coins are on their way
        Do("wait 4.5");
        EXPECT_EQ(GoldBar().ShownAmount(), after);
        EXPECT_FALSE(IsABarFrozen());
        EXPECT_EQ(ShowsBar(), step < endless_treasure::StepCount);
        if (OpenPopup()) Do("tap #close");
        WaitUntilClosed();
    }
}

// The popup's title, countdown and close button lie on its own ground: nothing of the menu's top bar beneath shows
// through them.
TEST_F(EndlessTreasure_, NothingOfTheMenuShowsThroughThePopupsHeader) {
    WaitForMenu();
    Do("open EndlessTreasurePopup\nwait 1.5");
    // The popup's own texts are left out: the countdown ticks, and glyph edges may differ with the atlas.
    std::vector<Box> ownTexts;
    for (const json::Value& look : State("/textLooks").Items()) {
        if (look["covered"].AsBool()) continue;
        const json::Value& r = look["rect"];
        const Vec2 corner{r.At(0).AsFloat(), r.At(1).AsFloat()};
        ownTexts.push_back(Box{corner, corner + Vec2(r.At(2).AsFloat(), r.At(3).AsFloat())}.Grown(6));
    }
    float headerBottom = 0;
    for (const json::Value& button : State("/buttons").Items()) {
        const json::Value& r = button["rect"];
        if (button["name"].AsText() == "close") headerBottom = r.At(1).AsFloat() + r.At(3).AsFloat();
    }
    ASSERT_GT(headerBottom, 0);
    const std::string before = (folder.Path() / "before.png").string(), after = (folder.Path() / "after.png").string();
    Do("shot " + before);
    // Without the menu's top bar beneath, the header is drawn the same.
    GoldBar().GetNode().Parent()->SetActive(false);
    Do("shot " + after);
    const std::optional<Bitmap> a = Bitmap::Load(before), b = Bitmap::Load(after);
    ASSERT_TRUE(a && b);
    int differing = 0;
    for (int y = 0; y < static_cast<int>(headerBottom); ++y) {
        for (int x = 0; x < a->Width(); ++x) {
            const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
            if (std::ranges::any_of(ownTexts, [pixel](const Box& box) { return box.Contains(pixel); })) continue;
            const Color32 p = a->At(x, y), q = b->At(x, y);
            differing += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Must show: a paid step whose claim failed is claimed again from the popup, without the store.
TEST_F(EndlessTreasure_, APaidStepWhoseClaimFailedIsClaimedAgainWithoutASecondCharge) {
    ComeBackToTheChain();
    ClaimThrough(3);
    Do("fault /endlessTreasure/claimEndlessTreasureReward 500");
    AllowError("claimEndlessTreasureReward");
    OpenChain();
    const Goods before = Owned();
    Do("tap #claim-step-4\nuntil button #store-pay\ntap #store-pay");
    WaitUntilClosed();
    EXPECT_EQ(Owned(), Plus(before, 4));  // the purchase paid
    EXPECT_EQ(Last(), 3);
    EXPECT_TRUE(Treasure().IsEndlessTreasurePaidRewardOwed(4));
    EXPECT_FALSE(IsABarFrozen());

    Do("fault /endlessTreasure/claimEndlessTreasureReward off\nrequests");
    OpenChain();
    EXPECT_TRUE(Shows("Claim"));
    TakeStep(4);
    EXPECT_EQ(Last(), 4);
    EXPECT_EQ(Owned(), Plus(before, 4));
    EXPECT_FALSE(Treasure().IsEndlessTreasurePaidRewardOwed(4));
    EXPECT_TRUE(Requests("/payment").empty());
    EXPECT_FALSE(Shows("Step 4"));
}

// Must show: a purchase whose verification comes only after the popup has gone still moves the chain on.
TEST_F(EndlessTreasure_, APurchaseVerifiedAfterThePopupClosedClaimsItsStep) {
    ComeBackToTheChain();
    ClaimThrough(3);
    Do("fault /payment/verifyPayment 500");
    AllowError("verifyPayment");
    OpenChain();
    const Goods before = Owned();
    Do("tap #claim-step-4\nuntil button #store-pay\ntap #store-pay\nwait 2");
    EXPECT_TRUE(Shows("Please try again later!"));
    ASSERT_TRUE(OpenPopup());
    Do("wait 3\ntap #close");
    WaitUntilClosed();
    EXPECT_FALSE(IsABarFrozen());
    EXPECT_EQ(Owned(), before);

    Do("fault /payment/verifyPayment off");
    Game().WaitUntil("the claim", [] { return Last() == 4; }, 30);
    EXPECT_EQ(Owned(), Plus(before, 4));
    EXPECT_FALSE(Treasure().IsEndlessTreasurePaidRewardOwed(4));
    EXPECT_FALSE(OpenPopup());
}

// Must show: buying a dearer step while a cheaper one is on offer claims nothing; that step waits for its turn and is
// then claimed without paying again.
TEST_F(EndlessTreasure_, ADearerStepsProductNeverClaimsACheaperOne) {
    ComeBackToTheChain();
    ClaimThrough(3);
    OpenChain();
    const Goods before = Owned();
    Controllers().PurchaseController->BuyProduct(ProductTypes::EndlessTreasure2);
    Do("until button #store-pay\ntap #store-pay\nwait 3");
    EXPECT_EQ(Owned(), Plus(before, 7));
    EXPECT_EQ(Last(), 3);
    EXPECT_TRUE(Treasure().IsEndlessTreasurePaidRewardOwed(7));
    EXPECT_FALSE(Treasure().IsEndlessTreasurePaidRewardOwed(4));
    ASSERT_TRUE(OpenPopup());
    Do("tap #close");
    WaitUntilClosed();

    ClaimThrough(6);  // step 4 is bought on its own
    Do("requests");
    OpenChain();
    const Goods at7 = Owned();
    TakeStep(7);
    EXPECT_EQ(Last(), 7);
    EXPECT_EQ(Owned(), at7);
    EXPECT_TRUE(Requests("/payment").empty());
}

// A paid step is bought with the store's price on its card and the popup's preloader over everything while the
// store works. A refusal, in the store's dialog or at once, gives the popup back with the toast.
TEST_F(EndlessTreasure_, APaidStepIsBoughtUnderThePreloaderAndARefusalGivesThePopupBack) {
    ComeBackToTheChain();
    ClaimThrough(3);
    OpenChain();
    const auto paidCard = [] { return OpenPopup()->GetNode().FindInChildren<InAppEndlessTreasureRewardItem>(); };
    ASSERT_TRUE(paidCard());
    EXPECT_EQ(paidCard()->RewardIndex, 4);
    const std::string price = Controllers().PurchaseController->GetProductPriceString("tandix.endlesstreasure1");
    ASSERT_FALSE(price.empty());
    EXPECT_TRUE(Shows(price));

    // Without a token the store refuses before it starts anything.
    const std::string token = std::exchange(Controllers().UserController->Token, "");
    Do("tap #claim-step-4\nwait 0.3");
    Controllers().UserController->Token = token;
    EXPECT_TRUE(Shows("Please try again later!"));
    EXPECT_FALSE(OpenPopup()->IsPreloaderShown());

    Do("wait 3\ntap #claim-step-4\nuntil button #store-decline");
    EXPECT_TRUE(OpenPopup()->IsPreloaderShown());
    Do("tap #store-decline\nwait 0.3");
    EXPECT_TRUE(Shows("Please try again later!"));
    ASSERT_TRUE(OpenPopup());
    EXPECT_FALSE(OpenPopup()->IsPreloaderShown());
    EXPECT_FALSE(IsABarFrozen());
    EXPECT_EQ(Last(), 3);

    // Refused at once again, now that this popup has started a purchase: one toast, and the popup is back.
    Controllers().UserController->Token.clear();
    Do("wait 3\ntap #claim-step-4\nwait 0.3");
    Controllers().UserController->Token = token;
    EXPECT_TRUE(Shows("Please try again later!"));
    EXPECT_FALSE(OpenPopup()->IsPreloaderShown());
    Do("tap #close");
    WaitUntilClosed();
}

// Must show: every answer of the two endpoints, real and broken. One completion each; only a code 0 pays; the record
// follows the chain's answers and nothing else.
TEST_F(EndlessTreasure_, EachAnswerOfTheChainIsFollowedOnceAndPaysOnlyWhatIsDue) {
    ComeBackToTheChain();
    const int end = End();
    const Goods start = Owned();
    const struct {
        int step;
        ReturnCodes code;
        int last;
        bool pays;
    } answers[] = {
        {1, ReturnCodes::OK, 1, true},
        {1, ReturnCodes::AlreadyClaimedEndlessTreasureReward, 1, false},
        {3, ReturnCodes::InvalidEndlessTreasureRewardIndex, 1, false},
        {0, ReturnCodes::InvalidEndlessTreasureRewardIndex, 1, false},
        {25, ReturnCodes::InvalidEndlessTreasureRewardIndex, 1, false},
        {2, ReturnCodes::OK, 2, true},
        {3, ReturnCodes::OK, 3, true},
        {4, ReturnCodes::InvalidEndlessTreasureRewardIndex, 3, false},  // not paid for
    };
    Goods expected = start;
    for (const auto& [step, code, last, pays] : answers) {
        SCOPED_TRACE(step);
        const std::vector<ReturnCodes> codes = ClaimDirectly(step);
        EXPECT_EQ(codes, std::vector{code});
        EXPECT_EQ(Last(), last);
        EXPECT_EQ(End(), end);
        if (pays) expected = Plus(expected, step);
        EXPECT_EQ(Owned(), expected);
    }

    // Broken answers change nothing at all.
    for (const char* fault : {"drop", "500", "garbage", "badhash", "code 2", "code -5"}) {
        SCOPED_TRACE(fault);
        AllowError("EndlessTreasure");
        Do(fmt::format("fault /endlessTreasure/claimEndlessTreasureReward {}", fault));
        EXPECT_EQ(ClaimDirectly(4).size(), 1u);
        Do("fault /endlessTreasure/claimEndlessTreasureReward off");
        Do(fmt::format("fault /endlessTreasure/getEndlessTreasureEvent {}", fault));
        int fetched = 0, received = 0;
        Treasure().OnEndlessTreasureEventReceived.Add({Unowned, [&received] { ++received; }});
        Treasure().GetEndlessTreasureEvent(
            {Unowned, [&fetched](ReturnCodes code, const GetEndlessTreasureEventResponseDTO&) {
                 ++fetched;
                 EXPECT_NE(code, ReturnCodes::OK);
             }});
        Game().WaitUntil("the fetch", [&fetched] { return fetched > 0; }, 30);
        Do("wait 1");
        Treasure().OnEndlessTreasureEventReceived.Clear();
        EXPECT_EQ(fetched, 1);
        EXPECT_EQ(received, 0);
        Do("fault /endlessTreasure/getEndlessTreasureEvent off");
        EXPECT_EQ(Last(), 3);
        EXPECT_EQ(End(), end);
        EXPECT_EQ(Owned(), expected);
    }

    // Once the window is over the backend says so, and the record takes its end.
    Do(fmt::format("skip {}", end - Controllers().TimeController->GetServerUTCTimestamp()));
    EXPECT_EQ(ClaimDirectly(4), std::vector{ReturnCodes::AlreadyFinishedEndlessTreasure});
    EXPECT_EQ(End(), end);
    EXPECT_TRUE(Treasure().IsEndlessTreasureFinished());
    EXPECT_EQ(Owned(), expected);
}

// Must show: a claim that fails by touch leaves the popup closed, nothing granted and the counters live.
TEST_F(EndlessTreasure_, AFailedClaimByTouchGrantsNothingAndLeavesTheCountersLive) {
    ComeBackToTheChain();
    for (const char* fault : {"drop", "500", "garbage", "badhash", "code 2"}) {
        SCOPED_TRACE(fault);
        AllowError("EndlessTreasure");
        Do(fmt::format("fault /endlessTreasure/claimEndlessTreasureReward {}", fault));
        OpenChain();
        const Goods before = Owned();
        Do("tap #claim-step-1");
        WaitUntilClosed();
        EXPECT_EQ(Owned(), before);
        EXPECT_EQ(Last(), 0);
        EXPECT_FALSE(IsABarFrozen());
        Do("fault /endlessTreasure/claimEndlessTreasureReward off\ngive gold 777");
        EXPECT_TRUE(ShowsGold("777"));
    }
    // A purchase the player backs out of leaves the popup open, with the counters live.
    ClaimThrough(3);
    OpenChain();
    Do("tap #claim-step-4\nuntil button #store-decline\ntap #store-decline\nwait 0.5");
    EXPECT_TRUE(Shows("Please try again later!"));
    EXPECT_TRUE(OpenPopup());
    EXPECT_FALSE(IsABarFrozen());
}

// Offline, a tap sends nothing and says so; the message's close tells the chain's listeners that its popup has gone,
// so that the bar does not later close a popup that is not the chain's.
TEST_F(EndlessTreasure_, AnOfflineTapSendsNothingAndTheChainHearsItsPopupGo) {
    ComeBackToTheChain();
    int closes = 0;
    Treasure().OnEndlessTreasurePopupClose.Add({Unowned, [&closes] { ++closes; }});
    OpenChain();
    Do("requests\noffline\ntap #claim-step-1");
    WaitUntilClosed();
    for (int i = 0; i < 6 && State("/popup").AsText() != "MessagePopup"; ++i) Do("wait 1");
    EXPECT_TRUE(Shows("No Connection!"));
    EXPECT_EQ(closes, 0);
    Do("tap #close\nwait 1");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Scenes::Root().FindInChildren<EndlessTreasureBarUI>()->IsPopupShowing());
    EXPECT_TRUE(Requests("/endlessTreasure/claim").empty());
    EXPECT_EQ(Last(), 0);
    EXPECT_FALSE(IsABarFrozen());
}

// Must show: killed at any frame of a claim or a purchase, the next start neither pays twice nor loses the step.
TEST_F(EndlessTreasure_, AKillDuringAClaimOrAPurchaseNeitherPaysTwiceNorLosesTheStep) {
    ComeBackToTheChain();
    ClaimThrough(2);
    struct Moment {
        std::unique_ptr<TemporaryFolder> copy;
        int step;
        int lastAtKill;  // as the record on disk had it
    };
    std::vector<Moment> moments;
    const auto kill = [&](int step) {
        Moment moment{std::make_unique<TemporaryFolder>(), step, Last()};
        std::filesystem::copy(
            folder.Path(), moment.copy->Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        moments.push_back(std::move(moment));
    };
    const auto killNowAndThen = [&](int step, int frames) {
        for (int i = 0; i < frames; ++i) {
            Game().StepFrames();
            kill(step);
        }
    };
    const Goods atTwo = Owned();
    Treasure().ClaimEndlessTreasure(3, {});
    kill(3);
    killNowAndThen(3, 12);
    // The kill that falls after the backend counted the claim and before the game heard of it: the game's files from
    // the moment it sent the claim, the backend's from after its answer.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        if (!file.path().filename().string().starts_with("backend.db")) continue;
        std::filesystem::copy_file(file.path(), moments.front().copy->Path() / file.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_EQ(Last(), 3);
    Controllers().PurchaseController->BuyProduct(ProductTypes::EndlessTreasure1);
    Do("until button #store-pay\ntap #store-pay");
    killNowAndThen(4, 90);
    ASSERT_EQ(Last(), 4);
    Game().Quit();

    int heardOnlyByTheBackend = 0;
    for (const Moment& moment : moments) {
        DriverOptions resumed = options;
        resumed.engine.dataFolder = moment.copy->Path();
        resumed.engine.virtualNow.reset();
        Driver driver(resumed);
        driver.Do("until scene MenuScene");
        driver.WaitUntil("the token", [] { return !Controllers().UserController->Token.empty(); });
        driver.Do("wait 8");
        const int last = Last();
        SCOPED_TRACE(testing::Message() << "killed at step " << moment.step << ", resumed at " << last);
        EXPECT_GE(last, moment.step - 1);
        Goods expected = atTwo;
        for (int step = 3; step <= last; ++step) expected = Plus(expected, step);
        // Whatever the kill had reached, the goods are those of the steps the backend counts: a purchase that the
        // store took is verified, paid out and claimed at this start.
        EXPECT_LE(last, moment.step);
        EXPECT_EQ(Owned(), expected);
        EXPECT_FALSE(Treasure().IsEndlessTreasurePaidRewardOwed(4));
        if (last > moment.lastAtKill) ++heardOnlyByTheBackend;
        driver.Quit();
    }
    // Some kills fell between the backend's counting and the game's hearing of it.
    EXPECT_GT(heardOnlyByTheBackend, 0);
}

// The backend counts a claim whose answer never reaches the game. The claim made again is answered "already
// claimed" and pays the step once; a step left so pays once at the next start, also after a kill before its time-out.
TEST_F(EndlessTreasure_, AClaimWhoseAnswerWasNotHeardPaysItsStepOnce) {
    ComeBackToTheChain();
    AllowError("EndlessTreasure");
    const Goods atStart = Owned();
    Do("fault /endlessTreasure/claimEndlessTreasureReward unheard");
    OpenChain();
    Do("tap #claim-step-1");
    WaitUntilClosed();
    EXPECT_EQ(Owned(), atStart);
    EXPECT_EQ(Last(), 0);
    Do("fault /endlessTreasure/claimEndlessTreasureReward off");
    EXPECT_EQ(ClaimDirectly(1), std::vector{ReturnCodes::AlreadyClaimedEndlessTreasureReward});
    EXPECT_EQ(Last(), 1);
    EXPECT_EQ(Owned(), Plus(atStart, 1));

    // Step 2 is left unanswered; a copy of the folder a second after it left is a game killed before its time-out.
    Do("fault /endlessTreasure/claimEndlessTreasureReward late 20");
    Treasure().ClaimEndlessTreasure(2, {});
    Do("wait 1");
    TemporaryFolder killed;
    std::filesystem::copy(folder.Path(), killed.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Do("wait 6");
    EXPECT_EQ(Last(), 1);
    const Goods owed = Plus(Plus(atStart, 1), 2);
    Do("restart");
    WaitForMenu();
    Do("wait 8");
    EXPECT_EQ(Last(), 2);
    EXPECT_EQ(Owned(), owed);
    Do("restart");
    WaitForMenu();
    Do("wait 8");
    EXPECT_EQ(Owned(), owed);
    Game().Quit();

    DriverOptions resumed = options;
    resumed.engine.dataFolder = killed.Path();
    resumed.engine.virtualNow.reset();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start + 1 << " after the kill");
        Driver driver(resumed);
        driver.Do("until scene MenuScene");
        driver.WaitUntil("the token", [] { return !Controllers().UserController->Token.empty(); });
        driver.Do("wait 8");
        EXPECT_EQ(Last(), 2);
        EXPECT_EQ(Owned(), owed);
        driver.Quit();
    }
}

TEST_F(EndlessTreasure_, TheBarListensOnlyWhileItShows) {
    WaitForMenu();
    // A first session: the bar has hidden itself and keeps no handler.
    EXPECT_FALSE(ShowsBar());
    EXPECT_FALSE(Treasure().OnEndlessTreasureClaimStart.HasHandlers());
    EXPECT_FALSE(Treasure().OnEndlessTreasurePopupClose.HasHandlers());

    Player().SetPlayerSeenProfile();  // the profile's introduction is not the subject
    Do("give level 10\nrestart");
    WaitForMenu();
    Game().WaitUntil("the window", [] { return Treasure().GetRemainingTimestampToEndlessTreasureFinish() > 0; });
    Do("wait 1");
    EXPECT_TRUE(ShowsBar());
    EXPECT_TRUE(Treasure().OnEndlessTreasureClaimStart.HasHandlers());

    // The window ends with the popup open: the popup goes, then the bar, and with it its handlers.
    OpenChain();
    Do(fmt::format("skip {}\nwait 2", End() - Controllers().TimeController->GetServerUTCTimestamp()));
    EXPECT_FALSE(OpenPopup());
    EXPECT_FALSE(ShowsBar());
    EXPECT_FALSE(Treasure().OnEndlessTreasureClaimStart.HasHandlers());
}

TEST_F(EndlessTreasure_, TheChainOpensByItselfOnceAUtcDay) {
    Configure("lucky_spin_min_level", 1000);  // the wheel would take the chain's turn
    ComeBackToTheChain();
    EXPECT_TRUE(Treasure().ShouldShowEndlessTreasurePopupAutomatic());
    Do("restart");
    WaitForMenu();
    for (int i = 0; i < 12 && !OpenPopup(); ++i) {
        Try("tap #close") || Try("tap #continue") || Try("back");
        Do("wait 1");
    }
    ASSERT_TRUE(OpenPopup());
    EXPECT_EQ(OpenPopup()->GetClaimRewardIndex(), 1);
    EXPECT_FALSE(Treasure().ShouldShowEndlessTreasurePopupAutomatic());
    Do("tap #close");
    WaitUntilClosed();
    Do("skip 43200");  // from 12:00 UTC into the next day
    EXPECT_TRUE(Treasure().ShouldShowEndlessTreasurePopupAutomatic());
}

// The rules of the chain, from the record and the clock alone.
TEST_F(EndlessTreasure_, TheChainIsOfferedOnlyToUnlockedReturningPlayersWithinAWindow) {
    WaitForMenu();
    UserController& player = *Controllers().UserController;
    ConfigController& config = *Controllers().ConfigController;
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    player.SetEndlessTreasureEndTimestamp(0);
    EXPECT_TRUE(Treasure().IsEndlessTreasureFinished());
    int finishes = 0;
    Treasure().OnEndlessTreasureEventFinish.Add({Unowned, [&finishes] { ++finishes; }});
    EXPECT_TRUE(Treasure().IsEndlessTreasureFinished());
    EXPECT_EQ(finishes, 0);  // once per ended window

    player.IncreaseSessionCount();
    const struct {
        int minLevel, level, last, endFromNow;
        bool unlocked, available;
    } cases[] = {
        {8, 8, 0, 100, true, true},     {8, 7, 0, 100, false, false}, {0, 50, 0, 100, false, false},
        {-1, 50, 0, 100, false, false}, {8, 9, 0, 1, true, true},     {8, 9, 0, 0, true, false},
        {8, 9, 23, 100, true, true},    {8, 9, 24, 100, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minLevel << " " << c.level << " " << c.last << " " << c.endFromNow);
        config.EndlessTreasureMinLevel = c.minLevel;
        player.SetUserLevel(c.level);
        player.SetEndlessTreasureLastClaimRewardIndex(c.last);
        player.SetEndlessTreasureEndTimestamp(now + c.endFromNow);
        EXPECT_EQ(Treasure().IsEndlessTreasureUnlocked(), c.unlocked);
        EXPECT_EQ(Treasure().IsEndlessTreasureAvailable(), c.available);
        EXPECT_EQ(Treasure().IsEndlessTreasureAllRewardsClaimed(), c.last >= 24);
    }
    EXPECT_EQ(Treasure().GetAppropriateEndlessTreasurePrice(5), "Free");
    EXPECT_EQ(Treasure().GetAppropriateEndlessTreasurePrice(4), "$2.99");
    EXPECT_EQ(Treasure().GetAppropriateProductTypeFromEndlessTreasureRewardIndex(5), ProductTypes::EndlessTreasure1);
    EXPECT_EQ(Treasure().GetAppropriateProductTypeFromEndlessTreasureRewardIndex(22), ProductTypes::EndlessTreasure7);
    EXPECT_TRUE(Treasure().GetAppropriateEndlessTreasureReward(25).PowerUpRewardList.empty());
}

// A card that is set up again stops every sequence it was running, the move and the colour too.
TEST_F(EndlessTreasure_, ACardSetUpAgainStopsAllItsSequences) {
    WaitForMenu();
    Canvas* canvas = Canvas::Create(Scenes::Root(), CanvasLayer::Hud);
    auto* card = canvas->Add(View<BasicEndlessTreasureRewardItem>());
    const Color gold = EndlessTreasurePopup::GetAppropriateBackgroundColor(1, 1);
    const Color purple = EndlessTreasurePopup::GetAppropriateBackgroundColor(2, 1);
    const auto setUp = [&] {
        card->InitializeEndlessTreasureRewardItem(1, Treasure().GetAppropriateEndlessTreasureReward(1), "Free", false,
                                                  {}, EndlessTreasurePopup::FirstPosition, 1, gold, gold);
    };
    setUp();
    int completed = 0;
    const Action count{Unowned, [&completed] { ++completed; }};
    card->StartShiftSequence(EndlessTreasurePopup::ThirdPosition, 0.1f, count);
    card->StartColorSequence(purple, purple, 0.1f, count);
    card->StartShowSequence(0.1f, count);
    card->StartHideSequence(0.1f, count);
    card->StartLockSequence(0.1f, count);
    card->StartSuccessSequence(0.1f, count);
    Do("wait 0.2");
    setUp();
    Do("wait 2");
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(card->GetOffset(), EndlessTreasurePopup::FirstPosition);
    EXPECT_EQ(card->BackgroundColor(), gold);
    card->Remove();
}

// The reward panel's row shrinks by the number of entries it was given, a booster of none among them.
TEST(EndlessTreasureRewardRow, EveryBoosterEntryCountsForItsScale) {
    using enum PowerUpTypes;
    const struct {
        EndlessTreasureReward reward;
        float scale;
    } cases[] = {
        {{0, 0, {}}, 0.9f},
        {{0, 0, {{Hint, 0}}}, 0.9f},
        {{25, 0, {{Hint, 0}}}, 0.8f},
        {{25, 60, {{Magnet, 1}}}, 0.8f},
        {{25, 60, {{Magnet, 1}, {ExtraTime, 0}}}, 0.675f},
        {{0, 0, {{Hint, 1}, {FreezeTime, 1}, {Magnet, 1}, {ExtraTime, 0}}}, 0.675f},
        {{300, 240, {{Hint, 3}, {FreezeTime, 0}, {Magnet, 0}}}, 0.54f},
    };
    for (const auto& [reward, scale] : cases) {
        EXPECT_FLOAT_EQ(EndlessTreasurePopup::GetRewardsRowScale(reward), scale)
            << reward.GoldRewardAmount << " gold, " << reward.InfiniteLifeRewardMinutes << " min, "
            << reward.PowerUpRewardList.size() << " boosters";
    }
}

}  // namespace
}  // namespace tandix
