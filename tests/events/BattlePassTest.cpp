#include "core/time/TimeController.h"
#include "economy/lives/LifeController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/battle_pass/BattlePassDataDTO.h"
#include "events/battle_pass/BattlePassPopup.h"
#include "gameplay/boosters/PowerUpController.h"
#include "platform/storage/Prefs.h"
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
    void SetUp() override {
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

}  // namespace
}  // namespace tandix
