#include <filesystem>

#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/lives/LifeBarUI.h"
#include "economy/lives/LifeController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "events/battle_pass/BattlePassBarUI.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/battle_pass/BattlePassPopup.h"
#include "events/battle_pass/BattlePassRewardItems.h"
#include "liveops/common/RewardBubble.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/BattlePassDataDTO.h"
#include "player/network/wire/BattlePassRecords.h"
#include "player/sync/SyncController.h"
#include "support/SignedInTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

using enum ReturnCodes;

BattlePassController& Pass() {
    return *Controllers().BattlePassController;
}

const BattlePassDataDTO& Season() {
    return Controllers().UserController->GetBattlePassData();
}

int Stock(PowerUpTypes type) {
    return Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(type).powerUpAmount;
}

int InfiniteLifeSeconds() {
    return Controllers().LifeController->CalculateTimestampToEndInfiniteLife();
}

/// A signed-in player in the menu, with the shipped minimum level of 21.
class BattlePassTest : public SignedInTest {
protected:
    // 1 January 2026, 00:00 UTC: ten days into a season, so that no season ends under a test by chance.
    static constexpr int64_t InSeason = 1767225600;

    void SetUp() override {
        options.engine.virtualNow = InSeason;
        WaitForMenu();
        Do("home");
    }

    /// The level as the backend hears it with the next sync.
    void ReachLevel(int level) {
        Do("give level " + std::to_string(level));
        Controllers().SyncController->SyncNow();
        Do("wait 1");
    }

    /// Enrolled from the synced level, as the menu's arrival would.
    void Enrol(int level = 21) {
        ReachLevel(level);
        Pass().SyncBattlePassOnExpiration();
        Game().WaitUntil("the season", [] { return Pass().IsBattlePassAvailable(); });
        Do("wait 0.5");
    }

    void OpenPopup() {
        Do("tap #battle-pass\nuntil popup BattlePassPopup");
        Game().WaitUntil(
            "the replay",
            [] {
                const auto* popup = dynamic_cast<BattlePassPopup*>(Popups().GetCurrentActivePopup());
                return popup && popup->IsOpeningDone();
            },
            120);
        Do("wait 0.5");
    }

    static GoldBarUI& GoldBar() { return *Scenes::Root().FindInChildren<GoldBarUI>(); }
    static LifeBarUI& LifeBar() { return *Scenes::Root().FindInChildren<LifeBarUI>(); }

    void BuyPremium() {
        Controllers().PurchaseController->BuyProduct(ProductTypes::BattlePass);
        Do("until button #store-pay\ntap #store-pay\nwait 3");
        ASSERT_TRUE(Pass().IsBattlePassPremiumPurchased());
        Do("home");
    }

    /// A copy of a data folder, as a kill at this moment would leave it.
    static void CopyData(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::copy(
            from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    /// The backend's database alone.
    static void CopyBackend(const std::filesystem::path& from, const std::filesystem::path& to) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            if (entry.path().filename().string().starts_with("backend.db"))
                std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
        }
    }

    bool ShowsBar() {
        const std::vector<json::Value> buttons = State("/buttons").Items();
        return std::ranges::any_of(buttons, [](const json::Value& b) { return b["name"].AsText() == "battle-pass"; });
    }

    /// The reward panel's claim, then the tick.
    void CollectPanel() { Do("until button #claim-milestone\nwait 0.3\ntap #claim-milestone\nwait 1.5"); }
};

// The tables and rules, from the record and the level alone.
TEST_F(BattlePassTest, TierIndexProgressAndBonusBankFollowTheLevelsSinceJoining) {
    struct Case {
        int progress, lastBonusClaim;
        int index, inTier, bonus;
    };
    const Case cases[] = {
        {0, 0, 2, 0, 0},      {1, 0, 3, 0, 0},       {2, 0, 4, 0, 0},      {3, 0, 4, 1, 0},     {9, 0, 7, 0, 0},
        {174, 0, 31, 9, 0},   {175, 0, 32, 0, 0},    {180, 0, 32, 0, 5},   {185, 0, 32, 0, 10}, {199, 0, 32, 0, 10},
        {204, 199, 32, 0, 5}, {210, 199, 32, 0, 10}, {176, 150, 32, 0, 1},
    };
    constexpr int JoinLevel = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress);
        Player().SetUserLevel(JoinLevel + c.progress);
        Player().SetBattlePassData(
            {.battlePassId = "s",
             .battlePassJoinLevel = JoinLevel,
             .battlePassBonusBankRewardLastClaimLevel = c.lastBonusClaim ? JoinLevel + c.lastBonusClaim : 0,
             .endTimestamp = Controllers().TimeController->GetServerUTCTimestamp() + 3600});
        EXPECT_EQ(Pass().GetCurrentBattlePassRewardIndex(), c.index);
        EXPECT_EQ(Pass().GetCurrentBattlePassUserIndexProgress(), c.inTier);
        EXPECT_EQ(Pass().GetCurrentBattlePassBonusBankRewardIndexProgress(), c.bonus);
        EXPECT_EQ(Pass().IsBonusBankClaimable(), c.bonus == 10);
    }
    EXPECT_EQ(Pass().GetLastBattlePassUnlockRewardIncrementalFrequency(), 175);
    EXPECT_EQ(Pass().GetAppropriateBattlePassFreeReward(32), ItemRewards{});
    EXPECT_EQ(Pass().GetAppropriateBattlePassFreeReward(6), (ItemRewards{0, 30, {{PowerUpTypes::Hint, 1}}}));
    for (int tier : {6, 11, 16, 21, 26, 31}) EXPECT_TRUE(BattlePassController::IsChestBattlePassReward(tier)) << tier;
    for (int tier : {1, 5, 7, 32, 36}) EXPECT_FALSE(BattlePassController::IsChestBattlePassReward(tier)) << tier;
}

TEST_F(BattlePassTest, ASeasonThatEndsRaisesItsEndOnceAndPremiumEndsWithIt) {
    int finishes = 0;
    Pass().OnBattlePassEventFinish.Add({Unowned, [&finishes] { ++finishes; }});
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    Player().SetUserLevel(30);
    Player().SetBattlePassData({.battlePassId = "s",
                                .battlePassJoinLevel = 30,
                                .endTimestamp = now - 1,
                                .isBattlePassPremiumPurchased = true});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Pass().IsBattlePassFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Pass().IsBattlePassPremiumPurchased());
    EXPECT_FALSE(Pass().IsBattlePassAvailable());

    // Not joined counts as over too; a record without an id is no season, whatever its end.
    Player().SetBattlePassData({.endTimestamp = now + 3600});
    EXPECT_FALSE(Pass().IsUserJoinedBattlePass());
    EXPECT_TRUE(Pass().IsBattlePassFinished());
    EXPECT_EQ(finishes, 1);
}

// A season as a player lives it, by touches: joined at the minimum level, free and premium tiers and a chest claimed
// with their exact goods, premium bought, the bonus bank emptied, and the season's end bringing in the next one.
TEST_F(BattlePassTest, AWholeSeasonByTouches) {
    using enum PowerUpTypes;
    Enrol(21);
    EXPECT_EQ(Season().battlePassJoinLevel, 21);
    EXPECT_TRUE(ShowsBar());

    const int hints = Stock(Hint);
    OpenPopup();
    Do("tap #pass-claim-free-1");
    CollectPanel();
    EXPECT_EQ(Stock(Hint), hints + 1);
    EXPECT_EQ(Season().battlePassClaimFreeRewardIndexes, std::vector{1});
    Do("back\nwait 1");

    // Nine levels on: tiers 2 to 6 reached, and the free chest of tier 6 holds 30 minutes of lives and a hint.
    ReachLevel(30);
    OpenPopup();
    Do("tap #pass-claim-free-6\nuntil button #claim\ntap #claim\nuntil button #continue\nwait 1\ntap #continue\nwait "
       "1.5");
    EXPECT_EQ(Stock(Hint), hints + 2);
    EXPECT_NEAR(InfiniteLifeSeconds(), 30 * 60, 60);

    // Premium: the buy popup, the store, and the pass again with its locks opening.
    Do("tap #pass-activate\nuntil popup BattlePassBuyPopup\ntap #pass-buy\nuntil button #store-pay\ntap #store-pay");
    Do("until popup BattlePassPopup\nwait 5");
    EXPECT_TRUE(Pass().IsBattlePassPremiumPurchased());
    EXPECT_EQ(Controllers().LifeController->GetCurrentLife(), 8);
    EXPECT_EQ(Season().battlePassClaimPremiumRewardIndexes, std::vector{1});

    // Premium tier 2: 15 minutes of lives; the premium chest of tier 6: 100 gold, two hints and two extra times.
    const int gold = Player().GetGold();
    const int extraTimes = Stock(ExtraTime);
    Do("tap #pass-claim-premium-2");
    CollectPanel();
    EXPECT_NEAR(InfiniteLifeSeconds(), 45 * 60, 60);
    Do("tap #pass-claim-premium-6\nuntil button #claim\ntap #claim\nuntil button #continue\nwait 1\ntap "
       "#continue\nwait 1.5");
    EXPECT_EQ(Player().GetGold(), gold + 100);
    EXPECT_EQ(Stock(Hint), hints + 4);
    EXPECT_EQ(Stock(ExtraTime), extraTimes + 2);
    EXPECT_EQ(Season().battlePassClaimPremiumRewardIndexes, (std::vector{1, 2, 6}));
    Do("back\nwait 1");

    // Ten levels past the last tier fill the bank with 100 gold.
    ReachLevel(21 + 185);
    OpenPopup();
    Do("tap #pass-claim-bonus-bank");
    CollectPanel();
    EXPECT_EQ(Player().GetGold(), gold + 200);
    EXPECT_EQ(Season().battlePassBonusBankRewardLastClaimLevel, 206);
    // The bank is not drawn again once collected: its claim button still takes a tap, and says why it pays nothing.
    Do("tap #pass-claim-bonus-bank\nwait 0.3");
    EXPECT_TRUE(Shows("Pass levels to claim this reward!"));
    EXPECT_TRUE(Shows("0/10"));
    EXPECT_EQ(Player().GetGold(), gold + 200);

    // The end closes the popup and hides the bar; four seconds later the next season takes the player in.
    const std::string ended = Season().battlePassId;
    Do("skip " + std::to_string(Pass().GetRemainingTimestampToBattlePassFinish() - 20) + "\nwait 15");
    Do("skip 10\nwait 2");
    EXPECT_TRUE(State("/popup").IsNull());
    EXPECT_FALSE(ShowsBar());
    EXPECT_EQ(Controllers().LifeController->MaxLife(), 5);
    Do("wait 5");
    EXPECT_NE(Season().battlePassId, ended);
    EXPECT_EQ(Season().battlePassJoinLevel, 206);
    EXPECT_TRUE(ShowsBar());
}

// The pass opens by itself at most once per UTC day of the server clock, never in the first session, and never for a
// season that is over.
TEST_F(BattlePassTest, ThePopupOpensByItselfAtMostOnceADayFromTheSecondSession) {
    Enrol(21);
    EXPECT_FALSE(Pass().ShouldShowBattlePassPopupAutomatic()) << "the first session";
    Do("restart");
    WaitForMenu();
    Do("home");
    if (Prefs::GetInt("LastShowBattlePassPopupTimestamp") == 0) {
        EXPECT_TRUE(Pass().ShouldShowBattlePassPopupAutomatic());
        Pass().ShowBattlePassPopupAutomatic();
        Do("until popup BattlePassPopup\nback\nwait 1");
    }
    EXPECT_FALSE(Pass().ShouldShowBattlePassPopupAutomatic()) << "shown today";
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    Do("skip " + std::to_string(86400 - now % 86400 - 30) + "\nwait 15");
    EXPECT_FALSE(Pass().ShouldShowBattlePassPopupAutomatic()) << "still the same UTC day";
    Do("skip 60");
    EXPECT_TRUE(Pass().ShouldShowBattlePassPopupAutomatic()) << "the next UTC day";
    Do("skip " + std::to_string(Pass().GetRemainingTimestampToBattlePassFinish() + 1));
    EXPECT_FALSE(Pass().ShouldShowBattlePassPopupAutomatic()) << "the season is over";
}

// Every call of the pass, answered by the backend as the season stands.
TEST_F(BattlePassTest, TheBackendAnswersEveryCallWithTheWholeSeason) {
    std::vector<GetBattlePassEventResponseDTO> seasons;
    Network().GetBattlePassEventRequest(Into(seasons));
    Do("wait 0.5");
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons[0].serverReturnCode, NotJoinedBattlePass) << "below the minimum level";

    Enrol(25);
    EXPECT_EQ(Season().battlePassJoinLevel, 25);
    EXPECT_GT(Season().endTimestamp, Controllers().TimeController->GetServerUTCTimestamp() + 86400);
    ReachLevel(34);  // progress 9: tiers 1 to 6

    std::vector<ClaimBattlePassFreeRewardResponseDTO> free;
    std::vector<ClaimBattlePassPremiumRewardResponseDTO> premium;
    std::vector<ClaimBattlePassBonusBankRewardResponseDTO> bonus;
    std::vector<InformBattlePassPurchaseResponseDTO> informs;
    const auto claimFree = [&](int tier) {
        Network().ClaimBattlePassFreeRewardRequest(tier, Into(free));
        Do("wait 0.5");
        return free.back();
    };
    const auto claimPremium = [&](int tier) {
        Network().ClaimBattlePassPremiumRewardRequest(tier, Into(premium));
        Do("wait 0.5");
        return premium.back();
    };
    const auto claimBonus = [&] {
        Network().ClaimBattlePassBonusBankRewardRequest(Into(bonus));
        Do("wait 0.5");
        return bonus.back();
    };
    const auto inform = [&] {
        Network().InformBattlePassPurchaseRequest(Into(informs));
        Do("wait 0.5");
        return informs.back();
    };

    const auto first = claimFree(6);
    EXPECT_EQ(first.serverReturnCode, OK);
    EXPECT_EQ(first.battlePassLastClaimFreeRewardIndex, 6);
    EXPECT_EQ(first.battlePassData.battlePassClaimFreeRewardIndexes, std::vector{6});
    EXPECT_EQ(claimFree(6).serverReturnCode, AlreadyClaimedBattlePassReward);
    EXPECT_EQ(claimFree(6).battlePassData.battlePassClaimFreeRewardIndexes, std::vector{6});
    EXPECT_EQ(claimFree(7).serverReturnCode, InvalidBattlePassRewardIndex) << "not reached";
    EXPECT_EQ(claimFree(0).serverReturnCode, InvalidBattlePassRewardIndex);
    EXPECT_EQ(claimFree(32).serverReturnCode, InvalidBattlePassRewardIndex);
    EXPECT_EQ(claimPremium(2).serverReturnCode, NotPurchasedBattlePassPremium);
    EXPECT_EQ(claimBonus().serverReturnCode, NotPurchasedBattlePassPremium);
    EXPECT_EQ(inform().serverReturnCode, NotPurchasedBattlePassPremium) << "no payment was verified";
    EXPECT_FALSE(informs.back().battlePassData.isBattlePassPremiumPurchased);

    // A verified payment turns premium on once, with premium tier 1 claimed.
    Controllers().PurchaseController->BuyProduct(ProductTypes::BattlePass);
    Do("until button #store-pay\ntap #store-pay\nwait 2");
    EXPECT_TRUE(Season().isBattlePassPremiumPurchased);
    EXPECT_EQ(Season().battlePassClaimPremiumRewardIndexes, std::vector{1});
    EXPECT_EQ(Controllers().LifeController->MaxLife(), 8);
    const auto again = inform();
    EXPECT_EQ(again.serverReturnCode, AlreadyPurchasedBattlePassPremium);
    EXPECT_TRUE(again.battlePassData.isBattlePassPremiumPurchased);
    EXPECT_EQ(claimPremium(1).serverReturnCode, AlreadyClaimedBattlePassReward);
    EXPECT_EQ(claimPremium(6).serverReturnCode, OK);
    EXPECT_EQ(claimBonus().serverReturnCode, InvalidBattlePassRewardIndex) << "the bank opens after tier 31";

    ReachLevel(25 + 185);
    EXPECT_EQ(claimBonus().serverReturnCode, OK);
    EXPECT_EQ(bonus.back().battlePassData.battlePassBonusBankRewardLastClaimLevel, 210);
    EXPECT_EQ(claimBonus().serverReturnCode, AlreadyClaimedBattlePassReward);

    // The season's end, and the next one.
    const BattlePassDataDTO ended = Season();
    // Just before the end, so that the token is fresh when the season is over.
    Do("skip " + std::to_string(ended.endTimestamp - Controllers().TimeController->GetServerUTCTimestamp() - 20));
    Do("wait 15\nskip 10");
    EXPECT_EQ(claimFree(7).serverReturnCode, AlreadyFinishedBattlePass);
    EXPECT_EQ(free.back().battlePassData.battlePassId, ended.battlePassId);
    EXPECT_EQ(inform().serverReturnCode, AlreadyFinishedBattlePass);
    Network().GetBattlePassEventRequest(Into(seasons));
    Do("wait 0.5");
    const BattlePassDataDTO& next = seasons.back().battlePassData;
    EXPECT_EQ(seasons.back().serverReturnCode, OK);
    EXPECT_NE(next.battlePassId, ended.battlePassId);
    EXPECT_EQ(next.battlePassJoinLevel, 210);
    EXPECT_EQ(next.endTimestamp, ended.endTimestamp + 28 * 86400);
    EXPECT_FALSE(next.isBattlePassPremiumPurchased) << "premium is bought for one season";
}

// A claim that the backend refused, or whose answer never came, pays nothing, ends once, and leaves the counters as
// the balance stands. Codes that carry no season leave none stored, and the season is fetched again.
TEST_F(BattlePassTest, AFailedClaimPaysNothingEndsOnceAndLeavesNoCounterFrozen) {
    Enrol(21);
    ReachLevel(24);  // tiers 1 to 3
    int failures = 0, successes = 0;
    Pass().OnBattlePassClaimFail.Add({Unowned, [&failures](ReturnCodes) { ++failures; }});
    Pass().OnBattlePassClaimSuccess.Add({Unowned, [&successes](const ItemRewards&) { ++successes; }});
    const std::string answers[] = {"drop",     "500",      "garbage",  "badhash",  "code -1",
                                   "code 240", "code 244", "code 247", "code 248", "code 249"};
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        if (!Pass().IsBattlePassAvailable()) {
            Pass().GetBattlePassEvent();
            Do("wait 1");
        }
        ASSERT_TRUE(Pass().IsBattlePassAvailable());
        const int gold = Player().GetGold();
        const int freezes = Stock(PowerUpTypes::FreezeTime);
        OpenPopup();
        failures = 0;
        Do("fault /battlePass/claimBattlePassFreeReward " + answer + "\ntap #pass-claim-free-3\nwait 7");
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(Stock(PowerUpTypes::FreezeTime), freezes);
        EXPECT_EQ(Player().GetGold(), gold);
        EXPECT_FALSE(GoldBar().IsFrozen());
        EXPECT_FALSE(LifeBar().IsFrozen());
        // No usable answer came, so the backend may have counted it: it stays noted.
        const bool isUnheard =
            answer == "drop" || answer == "500" || answer == "garbage" || answer == "badhash" || answer == "code -1";
        EXPECT_EQ(Prefs::HasKey(BattlePassController::PendingClaimKey), isUnheard);
        Do("fault /battlePass/claimBattlePassFreeReward off");
        if (State("/popup").AsText() == "BattlePassPopup") Do("back\nwait 1");
    }

    // The same tap, answered: the goods once, and the counters fly again.
    OpenPopup();
    const int freezes = Stock(PowerUpTypes::FreezeTime);
    Do("tap #pass-claim-free-3");
    EXPECT_TRUE(GoldBar().IsFrozen());
    CollectPanel();
    EXPECT_EQ(Stock(PowerUpTypes::FreezeTime), freezes + 1);
    EXPECT_EQ(successes, 1);
    Do("wait 2");
    EXPECT_FALSE(GoldBar().IsFrozen());
    EXPECT_FALSE(LifeBar().IsFrozen());
}

// The premium and bank claims share the lane claim's handling of what comes back.
TEST_F(BattlePassTest, APremiumOrBankClaimThatFailsPaysNothing) {
    Enrol(21);
    BuyPremium();
    ReachLevel(21 + 185);
    int failures = 0;
    Pass().OnBattlePassClaimFail.Add({Unowned, [&failures](ReturnCodes) { ++failures; }});
    const int gold = Player().GetGold();
    for (const std::string answer : {"drop", "500", "badhash", "code 247"}) {
        SCOPED_TRACE(answer);
        failures = 0;
        std::vector<ReturnCodes> codes;
        Do("fault /battlePass/claimBattlePassBonusBankReward " + answer);
        Pass().ClaimBattlePassBonusBankReward(
            {Unowned,
             [&codes](ReturnCodes code, const ClaimBattlePassBonusBankRewardResponseDTO&) { codes.push_back(code); }});
        Do("fault /battlePass/claimBattlePassPremiumReward " + answer);
        Pass().ClaimBattlePassPremiumReward(
            30, {Unowned, [&codes](ReturnCodes code, const ClaimBattlePassPremiumRewardResponseDTO&) {
                     codes.push_back(code);
                 }});
        Do("wait 7");
        EXPECT_EQ(codes.size(), 2u);
        EXPECT_EQ(failures, 2);
        EXPECT_EQ(Player().GetGold(), gold);
        EXPECT_EQ(InfiniteLifeSeconds(), 0);
        Do("fault /battlePass/claimBattlePassBonusBankReward off\nfault /battlePass/claimBattlePassPremiumReward off");
        if (!Pass().IsUserJoinedBattlePass()) {
            Pass().GetBattlePassEvent();
            Do("wait 1");
        }
    }
}

// A season question that fails stores nothing and may be asked again at once.
TEST_F(BattlePassTest, AFailedSeasonQuestionStoresNothing) {
    Enrol(21);
    const BattlePassDataDTO season = Season();
    int received = 0;
    Pass().OnBattlePassEventReceived.Add({Unowned, [&received] { ++received; }});
    for (const std::string answer : {"drop", "500", "garbage", "badhash", "code -1", "code 243"}) {
        SCOPED_TRACE(answer);
        Do("fault /battlePass/getBattlePassEvent " + answer);
        Pass().GetBattlePassEvent();
        Do("wait 7");
        EXPECT_EQ(Season(), season);
        EXPECT_EQ(received, 0);
    }
    Do("fault /battlePass/getBattlePassEvent off");
    Pass().GetBattlePassEvent();
    Do("wait 1");
    EXPECT_EQ(received, 1);
}

// The store finishes a purchase whose premium the backend already knows (249) as it does a fresh one (0): once,
// with one refill and one popup, and without queueing the receipt again.
TEST_F(BattlePassTest, AnAlreadyPurchasedAnswerFinishesThePurchaseOnce) {
    Enrol(21);
    int informed = 0, opened = 0, purchases = 0;
    Pass().OnBattlePassPurchaseInformSuccess.Add({Unowned, [&informed] { ++informed; }});
    Pass().OnBattlePassPopupOpen.Add({Unowned, [&opened] { ++opened; }});
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add({Unowned, [&purchases] { ++purchases; }});
    Do("give lives 2\nfault /battlePass/informBattlePassPurchase code 249");
    Controllers().PurchaseController->BuyProduct(ProductTypes::BattlePass);
    Do("until button #store-pay\ntap #store-pay\nwait 3");
    Do("give lives 2\nwait 60");
    EXPECT_EQ(informed, 1);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Requests("/battlePass/informBattlePassPurchase").size(), 1u);
    EXPECT_EQ(Controllers().LifeController->GetCurrentLife(), 2) << "no second refill";
    EXPECT_LE(opened, 1);
}

// A purchase whose report to the backend fails stays in the store's queue and turns premium on once it is heard;
// each failure reopens the pass without the locks opening, and nothing is granted before.
TEST_F(BattlePassTest, APurchaseReportThatFailsIsRepeatedUntilHeard) {
    Enrol(21);
    int fails = 0, successes = 0, opened = 0;
    Pass().OnBattlePassPurchaseInformFail.Add({Unowned, [&fails](ReturnCodes) { ++fails; }});
    Pass().OnBattlePassPopupOpen.Add({Unowned, [&opened] { ++opened; }});
    Pass().OnBattlePassPurchaseInformSuccess.Add({Unowned, [&successes] { ++successes; }});
    Do("fault /battlePass/informBattlePassPurchase 500");
    Controllers().PurchaseController->BuyProduct(ProductTypes::BattlePass);
    Do("until button #store-pay\ntap #store-pay\nwait 3");
    EXPECT_GE(fails, 1);
    EXPECT_EQ(opened, 1) << "one pass popup is enough";
    EXPECT_FALSE(Pass().IsBattlePassPremiumPurchased());
    Do("fault /battlePass/informBattlePassPurchase off\nwait 90");
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(Pass().IsBattlePassPremiumPurchased());
    EXPECT_EQ(Controllers().LifeController->GetCurrentLife(), 8);
}

// Paid for, but not yet heard by the backend: the buy popup stops waiting and says so, and sells no second premium
// while the store still holds the first; once the report gets through, premium is on, paid once.
TEST_F(BattlePassTest, APremiumPaidButNotYetReportedIsPendingAndNotSoldAgain) {
    Enrol(21);
    int started = 0, succeeded = 0;
    PurchaseController& purchases = *Controllers().PurchaseController;
    purchases.OnPurchaseItemStarted.Add({Unowned, [&started] { ++started; }});
    purchases.OnPurchaseItemSucceed.Add({Unowned, [&succeeded] { ++succeeded; }});
    const auto buyButton = [this] {
        for (const json::Value& button : State("/buttons").Items())
            if (button["name"].AsText() == "pass-buy") return button;
        return json::Value();
    };
    const auto passShown = [this] {
        Do("until popup BattlePassPopup");
        Game().WaitUntil("the replay", [] {
            const auto* popup = dynamic_cast<BattlePassPopup*>(Popups().GetCurrentActivePopup());
            return popup && popup->IsOpeningDone();
        });
    };

    Do("fault /battlePass/informBattlePassPurchase 500");
    OpenPopup();
    Do("tap #pass-activate\nuntil popup BattlePassBuyPopup\ntap #pass-buy\nuntil button #store-pay\ntap #store-pay");
    Do("until text Purchase pending, try again later.");
    EXPECT_EQ(buyButton()["text"].AsText(), "Pending");
    EXPECT_FALSE(buyButton()["enabled"].AsBool());

    // Leaving it, the pass comes back with the next failed report; its buy popup is still pending.
    Do("tap #close");
    passShown();
    Do("tap #pass-activate\nuntil popup BattlePassBuyPopup");
    EXPECT_EQ(buyButton()["text"].AsText(), "Pending");
    EXPECT_FALSE(buyButton()["enabled"].AsBool());
    purchases.BuyProduct(ProductTypes::BattlePass);
    Do("wait 1");
    EXPECT_EQ(started, 1) << "a second premium was put on sale";
    EXPECT_FALSE(Pass().IsBattlePassPremiumPurchased());

    Do("fault /battlePass/informBattlePassPurchase off");
    Game().WaitUntil("the premium", [] { return Pass().IsBattlePassPremiumPurchased(); }, 300);
    Do("wait 3");
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(State("/popup").AsText(), "BattlePassPopup");
}

// The pass gives way to its buy popup, or to the message that there is no connection, without its own close: the
// bar still counts it as showing. A purchase whose report fails opens the pass all the same, and once however often
// the store repeats the report.
TEST_F(BattlePassTest, ThePassGivesWayToTheBuyPopupAndTheMessageWithoutItsClose) {
    Enrol(21);
    const auto* bar = Scenes::Root().FindInChildren<BattlePassBarUI>();
    ASSERT_NE(bar, nullptr);
    int opens = 0, closes = 0;
    Pass().OnBattlePassPopupOpen.Add({Unowned, [&opens] { ++opens; }});
    Pass().OnBattlePassPopupClose.Add({Unowned, [&closes] { ++closes; }});
    OpenPopup();
    Do("offline\ntap #pass-free-1\nuntil popup MessagePopup");
    EXPECT_TRUE(Shows("No Connection!"));
    Do("online\nback\nuntil no popup");
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(bar->IsPopupShowing());

    OpenPopup();
    Do("tap #pass-activate\nuntil popup BattlePassBuyPopup\ntap #close\nuntil no popup");
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(opens, 2);

    Do("fault /battlePass/informBattlePassPurchase code 240");
    Controllers().PurchaseController->BuyProduct(ProductTypes::BattlePass);
    Do("until button #store-pay\ntap #store-pay");
    Game().WaitUntil("the pass again",
                     [] { return dynamic_cast<BattlePassPopup*>(Popups().GetCurrentActivePopup()) != nullptr; });
    Do("wait 30");
    EXPECT_GE(Requests("/battlePass/informBattlePassPurchase").size(), 2u);
    EXPECT_EQ(opens, 3);
    EXPECT_FALSE(Pass().IsBattlePassPremiumPurchased());
}

// A tap on a reward the player cannot take yet says why in a bubble beside it, its near edge 110 above the reward's
// middle (or 120 below): the free lane's bubble reaches to the right of the reward with its pointer at its left
// corner, the premium lane's to the left with the pointer at its right corner. A sentence's bubble is 1.32 times its
// width (at least 380) by 1.4 times its height; a chest's contents are drawn at 0.55 and framed 1.14 by 1.1 times
// larger. The next touch sends a sentence at once and a chest's contents after they have shrunk away.
TEST_F(BattlePassTest, ABubbleOpensBesideTheRewardToTheLanesSideAndGoesAtTheNextTouch) {
    Enrol(21);
    ReachLevel(30);
    OpenPopup();
    struct Case {
        std::string tap;
        bool isFreeLane, isChest;
        std::string text;
    };
    const Case cases[] = {
        {"pass-free-8", true, false, "Pass levels to unlock this reward!"},
        {"pass-premium-8", false, false, "Activate Tandix Pass to claim this reward!"},
        {"pass-free-6", true, true, ""},
        {"pass-premium-6", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        Do("tap #" + c.tap + "\nwait 0.5");
        RewardBubble* bubble = nullptr;
        for (RewardBubble* each : Popups().GetCurrentActivePopup()->GetNode().FindAllInChildren<RewardBubble>()) {
            if (each->IsShowing()) bubble = each;
        }
        ASSERT_NE(bubble, nullptr);
        if (!c.text.empty()) EXPECT_TRUE(Shows(c.text));
        Node* node = Popups().GetCurrentActivePopup()->GetNode().FindNode(c.tap);
        ASSERT_NE(node, nullptr);
        Widget* area = node->Find<Widget>();
        ASSERT_NE(area, nullptr);
        const Vec2 at = area->CanvasPosition();
        const Box box = bubble->BubbleBox();
        const Vec2 pointer = bubble->PointerPosition();
        if (c.isFreeLane) {
            EXPECT_NEAR(box.min.x, at.x - 92, 1);
            EXPECT_NEAR(pointer.x, box.min.x + RewardBubble::ArrowInset, 1);
        } else {
            EXPECT_NEAR(box.max.x, at.x + 96, 1);
            EXPECT_NEAR(pointer.x, box.max.x - RewardBubble::ArrowInset, 1);
        }
        if (bubble->IsPointerDown()) {
            EXPECT_NEAR(box.min.y, at.y + 110, 1);
            EXPECT_LT(pointer.y, box.min.y);
        } else {
            EXPECT_NEAR(box.max.y, at.y - 120, 1);
            EXPECT_GT(pointer.y, box.max.y);
        }
        const float narrowest = c.isChest ? 1.14f * 0.55f * 380 : 1.32f * 380;
        EXPECT_GE(box.max.x - box.min.x, narrowest - 1);

        // A touch on the popup's title, away from every button.
        Do("touch down 270 60\ntouch up\nwait 0.05");
        EXPECT_EQ(bubble->IsShowing(), false);
        EXPECT_EQ(Shows(c.text) && !c.text.empty(), false);
        if (c.isChest) {
            EXPECT_GT(bubble->BubbleBox().max.x - bubble->BubbleBox().min.x, 0) << "still shrinking";
        }
        Do("wait 0.3");
    }
}

// Replaying two tiers reached since the last visit, the slider's sparkles are there from the start but stay dark
// until the first tier fills, and burst as each one completes.
TEST_F(BattlePassTest, TheSlidersSparklesBurstAsEachTierCompletes) {
    Enrol(21);
    ReachLevel(23);
    Do("tap #battle-pass\nuntil popup BattlePassPopup");
    const auto* popup = dynamic_cast<BattlePassPopup*>(Popups().GetCurrentActivePopup());
    ASSERT_NE(popup, nullptr);
    std::vector<float> shown;  // the sparkles' alpha while they show, frame by frame
    for (int frame = 0; frame < 60 * 20 && !popup->IsOpeningDone(); ++frame) {
        Do("wait 0.0167");
        const Widget& sparkles = popup->SliderParticle();
        if (sparkles.IsVisible()) shown.push_back(sparkles.Alpha());
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0) << "dark before the first tier completes";
    int bursts = 0;
    for (std::size_t i = 1; i < shown.size(); ++i) bursts += shown[i] > 0.9f && shown[i - 1] < 0.5f;
    EXPECT_EQ(bursts, 2);
    EXPECT_FALSE(popup->SliderParticle().IsVisible());
}

// The "how it works" panel goes with a click, whether its button or the panel itself is tapped.
TEST_F(BattlePassTest, TheInfoPanelClicksAsItGoes) {
    Enrol(21);
    OpenPopup();
    Do("tap #pass-info\nwait 2.5");
    EXPECT_TRUE(Shows("Tap to continue"));
    Do("sounds\ntouch down 270 480\ntouch up\nwait 0.5");
    const json::Value sounds = Do("sounds")["sounds"];
    ASSERT_EQ(sounds.Items().size(), 1u);
    EXPECT_EQ(sounds.At(0)["clip"], "button");
    EXPECT_FALSE(Shows("Tap to continue"));
}

// At the end of the track the whole bonus bank can be seen, its card and its claim button, open or not.
TEST_F(BattlePassTest, TheTracksEndShowsTheWholeBonusBank) {
    Enrol(21);
    for (const int level : {21, 21 + 185}) {
        SCOPED_TRACE(level);
        ReachLevel(level);
        OpenPopup();
        Popup* popup = Popups().GetCurrentActivePopup();
        auto* scroll = popup->GetNode().FindInChildren<ScrollWidget>();
        auto* bank = popup->GetNode().FindInChildren<BonusBankBattlePassRewardItem>();
        ASSERT_TRUE(scroll && bank);
        scroll->ScrollToEnd();
        Do("wait 0.5");
        const Box view = scroll->CanvasBox();
        for (ButtonWidget* part : bank->GetNode().FindAllInChildren<ButtonWidget>()) {
            if (!part->IsVisible()) continue;
            const Box box = part->CanvasBox();
            EXPECT_GE(box.min.y, view.min.y - 0.5f) << part->GetNode().name;
            EXPECT_LE(box.max.y, view.max.y + 0.5f) << part->GetNode().name;
        }
        Do("back\nwait 1");
    }
}

// The bar listens only while it shows: one that hides itself at once holds no handler, and one that hides at the
// season's end drops its own.
TEST_F(BattlePassTest, TheBarListensOnlyWhileItShows) {
    auto* bar = Scenes::Root().FindInChildren<BattlePassBarUI>();
    ASSERT_NE(bar, nullptr);
    bar->SetVisible(true);  // woken with no season
    Do("wait 0.5");
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(Pass().OnBattlePassClaimStart.HasHandlers());

    Enrol(21);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_TRUE(Pass().OnBattlePassClaimStart.HasHandlers());
    Do("skip " + std::to_string(Pass().GetRemainingTimestampToBattlePassFinish() + 1) + "\nwait 2");
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(Pass().OnBattlePassClaimStart.HasHandlers());
    EXPECT_FALSE(Pass().OnBattlePassClaimSuccess.HasHandlers());
    EXPECT_FALSE(Pass().OnBattlePassPopupOpen.HasHandlers());
}

// What a kill leaves is what is on disk. A claim is cut at three moments: before its request left (the device's
// files and the backend as they were), with its answer on the way (the backend has recorded it, the device has
// not heard), and after it was paid. A game started on each pays the claim exactly once in all.
TEST_F(BattlePassTest, AClaimCutShortByAKillIsPaidExactlyOnce) {
    Enrol(21);
    BuyPremium();
    ReachLevel(21 + 185);
    struct Claim {
        std::string name;
        std::function<void()> send;
        std::function<int()> goods;
        int amount;
    };
    const Claim claims[] = {
        {"free tier 3", [] { Pass().ClaimBattlePassFreeReward(3, {}); }, [] { return Stock(PowerUpTypes::FreezeTime); },
         1},
        {"premium tier 14", [] { Pass().ClaimBattlePassPremiumReward(14, {}); }, [] { return Player().GetGold(); },
         200},
        {"bonus bank", [] { Pass().ClaimBattlePassBonusBankReward({}); }, [] { return Player().GetGold(); }, 100},
    };
    struct Start {
        std::unique_ptr<TemporaryFolder> data;
        const Claim* claim;
        int expected;
    };
    std::vector<Start> starts;
    for (const Claim& claim : claims) {
        Do("wait 1");
        const int before = claim.goods();
        // The sync that follows a grant is held back, so that the backend has the claim and not yet its goods.
        Do("fault /appV2/updateUserData drop");
        claim.send();  // the request leaves with the next frame
        auto unsent = std::make_unique<TemporaryFolder>(), unheard = std::make_unique<TemporaryFolder>(),
             paid = std::make_unique<TemporaryFolder>();
        CopyData(folder.Path(), unsent->Path());
        Do("wait 2");
        ASSERT_EQ(claim.goods(), before + claim.amount) << claim.name;
        CopyData(folder.Path(), paid->Path());
        CopyData(unsent->Path(), unheard->Path());
        CopyBackend(folder.Path(), unheard->Path());
        Do("fault /appV2/updateUserData off");
        Controllers().SyncController->SyncNow();
        starts.push_back({std::move(unsent), &claim, before});
        starts.push_back({std::move(unheard), &claim, before + claim.amount});
        starts.push_back({std::move(paid), &claim, before + claim.amount});
    }
    Game().Quit();
    for (const Start& start : starts) {
        SCOPED_TRACE(start.claim->name);
        DriverOptions resumed = options;
        resumed.engine.dataFolder = start.data->Path();
        Driver driver(resumed);
        driver.Do("until scene MenuScene");
        driver.WaitUntil("the season", [] { return Pass().IsUserJoinedBattlePass(); });
        driver.Do("wait 3");
        EXPECT_EQ(start.claim->goods(), start.expected);
        EXPECT_FALSE(Prefs::HasKey(BattlePassController::PendingClaimKey));
        driver.Quit();
    }
}

// The backend counts a claim whose answer never reaches the game, or reaches it past its time-out. The note of it
// stays: the claim made again, answered "already claimed", pays it once and shows it, and so does the next start.
TEST_F(BattlePassTest, AClaimWhoseAnswerWasNotHeardIsPaidOnceByTheClaimMadeAgainOrTheNextStart) {
    Enrol(21);
    BuyPremium();
    ReachLevel(21 + 185);
    struct Claim {
        std::string path;
        std::string fault;
        std::function<void(std::vector<ReturnCodes>&)> send;
        std::function<int()> goods;
        int amount;
        bool settledByRestart;
    };
    const auto freeTier = [](int tier) {
        return [tier](std::vector<ReturnCodes>& codes) {
            Pass().ClaimBattlePassFreeReward(
                tier, {Unowned, [&codes](ReturnCodes code, const auto&) { codes.push_back(code); }});
        };
    };
    const Claim claims[] = {
        {"/battlePass/claimBattlePassFreeReward", "unheard", freeTier(3),
         [] { return Stock(PowerUpTypes::FreezeTime); }, 1, false},
        {"/battlePass/claimBattlePassPremiumReward", "late 8",
         [](std::vector<ReturnCodes>& codes) {
             Pass().ClaimBattlePassPremiumReward(
                 14, {Unowned, [&codes](ReturnCodes code, const auto&) { codes.push_back(code); }});
         },
         [] { return Player().GetGold(); }, 200, false},
        {"/battlePass/claimBattlePassBonusBankReward", "unheard",
         [](std::vector<ReturnCodes>& codes) {
             Pass().ClaimBattlePassBonusBankReward(
                 {Unowned, [&codes](ReturnCodes code, const auto&) { codes.push_back(code); }});
         },
         [] { return Player().GetGold(); }, 100, true},
    };
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.path + " " + claim.fault);
        const int before = claim.goods();
        std::vector<ReturnCodes> codes;
        Do("fault " + claim.path + " " + claim.fault);
        claim.send(codes);
        Do("wait 6");
        ASSERT_EQ(codes, std::vector{InternalServerError});
        EXPECT_EQ(claim.goods(), before);
        EXPECT_TRUE(Prefs::HasKey(BattlePassController::PendingClaimKey));
        Do("fault " + claim.path + " off\nwait 3");
        if (claim.settledByRestart) {
            Do("restart");
            WaitForMenu();
            Game().WaitUntil("the season", [] { return Pass().IsUserJoinedBattlePass(); });
            Do("wait 2");
        } else {
            claim.send(codes);
            Do("wait 2");
            EXPECT_EQ(codes.back(), OK) << "the player sees the claim paid";
        }
        EXPECT_EQ(claim.goods(), before + claim.amount);
        EXPECT_FALSE(Prefs::HasKey(BattlePassController::PendingClaimKey));
        // Neither asked again nor started again does it pay twice.
        claim.send(codes);
        Do("wait 2\nrestart");
        WaitForMenu();
        Do("wait 3");
        EXPECT_EQ(claim.goods(), before + claim.amount);
    }
}

// Another device of the same player claims a tier first, which this device's stored season does not know of. The
// claim made here is answered "already claimed" and pays nothing: the tier was paid where it was claimed.
TEST_F(BattlePassTest, ATierClaimedOnAnotherDeviceIsNotPaidAgainHere) {
    Enrol(21);
    BuyPremium();
    ReachLevel(21 + 185);
    NetworkController& network = *Controllers().NetworkController;
    struct Lane {
        std::string name;
        std::function<void(ReturnCodes&)> elsewhere, here;
    };
    const Lane lanes[] = {
        {"free tier 3",
         [&](ReturnCodes& code) {
             network.ClaimBattlePassFreeRewardRequest(
                 3, {Unowned, [&code](const ClaimBattlePassFreeRewardResponseDTO& a) { code = a.serverReturnCode; }});
         },
         [](ReturnCodes& code) {
             Pass().ClaimBattlePassFreeReward(3, {Unowned, [&code](ReturnCodes c, const auto&) { code = c; }});
         }},
        {"premium tier 14",
         [&](ReturnCodes& code) {
             network.ClaimBattlePassPremiumRewardRequest(
                 14,
                 {Unowned, [&code](const ClaimBattlePassPremiumRewardResponseDTO& a) { code = a.serverReturnCode; }});
         },
         [](ReturnCodes& code) {
             Pass().ClaimBattlePassPremiumReward(14, {Unowned, [&code](ReturnCodes c, const auto&) { code = c; }});
         }},
    };
    for (const Lane& lane : lanes) {
        SCOPED_TRACE(lane.name);
        ReturnCodes elsewhere = InternalServerError, here = InternalServerError;
        lane.elsewhere(elsewhere);
        Do("wait 2");
        ASSERT_EQ(elsewhere, OK);
        const int gold = Player().GetGold(), freezes = Stock(PowerUpTypes::FreezeTime);
        lane.here(here);
        Do("wait 2");
        EXPECT_EQ(here, AlreadyClaimedBattlePassReward);
        EXPECT_EQ(Player().GetGold(), gold);
        EXPECT_EQ(Stock(PowerUpTypes::FreezeTime), freezes);
        EXPECT_FALSE(Prefs::HasKey(BattlePassController::PendingClaimKey));
    }
}

// A purchase cut by a kill at any moment, from the store's dialog to the premium, is paid for once and turns
// premium on once the game runs again.
TEST_F(BattlePassTest, APurchaseCutShortByAKillEndsInPremiumPaidOnce) {
    Enrol(21);
    Controllers().PurchaseController->BuyProduct(ProductTypes::BattlePass);
    Do("until button #store-pay\ntap #store-pay");
    std::vector<std::unique_ptr<TemporaryFolder>> moments;
    for (int frame = 0; frame < 40 && !Pass().IsBattlePassPremiumPurchased(); ++frame) {
        moments.push_back(std::make_unique<TemporaryFolder>());
        CopyData(folder.Path(), moments.back()->Path());
        Game().StepFrames(3);
    }
    ASSERT_TRUE(Pass().IsBattlePassPremiumPurchased());
    ASSERT_GE(moments.size(), 3u);
    Game().Quit();
    for (const auto& moment : moments) {
        DriverOptions resumed = options;
        resumed.engine.dataFolder = moment->Path();
        Driver driver(resumed);
        driver.Do("until scene MenuScene");
        driver.WaitUntil("the premium", [] { return Pass().IsBattlePassPremiumPurchased(); }, 120);
        driver.Do("wait 3");
        EXPECT_EQ(Season().battlePassClaimPremiumRewardIndexes, std::vector{1});
        const json::Value ledger = json::Parse(Files::Read(Files::DataPath("store_ledger.json")).value_or("{}"))
                                       .value_or(json::Value::Object({}));
        EXPECT_TRUE(ledger["unconfirmed"].Items().empty());
        driver.Quit();
    }
}

}  // namespace
}  // namespace tandix
