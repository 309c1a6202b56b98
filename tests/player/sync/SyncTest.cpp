/*
 * Tests how the player's record and the backend's copy stay in step when a sync succeeds, fails,
 * loses its answer or meets progress from another device. The fixture settles the game and syncs
 * once before it counts successes, failures and menu loads. SyncNow() runs a sync to its end,
 * while Sync().SyncNow() followed by AwaitSync() leaves room to change the record in between. The
 * expected numbers build on a new player with 300 gold at level 1.
 */
#include "core/scenes/SceneLoadingController.h"
#include "local/backend/LocalBackend.h"
#include "platform/storage/Files.h"
#include "player/PlayerTest.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/UserDataRecords.h"

namespace tandix {
namespace {

using enum PowerUpTypes;
using testing::ElementsAre;
using testing::IsEmpty;

class SyncTest : public PlayerTest {
protected:
    void SetUp() override {
        Settle();
        SyncNow();
        Listen();
    }

    void Listen() {
        Sync().OnSyncSuccess.Add(&_listener, [this] { ++successes; });
        Sync().OnSyncFail.Add(&_listener, [this] { ++failures; });
        Scenes::OnLoaded().Add(&_listener, [this](const std::string& scene) { menuLoads += scene == "MenuScene"; });
    }

    void Fault(const std::string& kind) { Do("fault /appV2/updateUserData " + kind); }

    void OpenScene(const std::string& name) {
        Controllers().SceneLoadingController->OpenScene(name, false);
        Do("until scene " + name);
    }

    /// The backend takes in a sync whose answer the record never sees.
    void LoseAnAnswer() {
        // Calling the network directly with an empty callback leaves the deltas in the record, so
        // they go out again with the next request.
        Network().UpdateUserDataRequest({});
        Game().StepFrames(5);
    }

    /// The player gains gold and a level that this device knows nothing of.
    void PlayOnAnotherDevice(int gold, int level) {
        // The sync hands gold and level to the backend, then the whole saved record is put back,
        // deltas included. After a call with 50 gold the device is at 300 again while the backend
        // has 350.
        const User own = Record();
        Player().AddGold(gold, "none");
        Player().SetUserLevel(level);
        SyncNow();
        const_cast<User&>(Record()) = own;
    }

    /// Touches every kind of field that the merge takes over.
    static void Play() {
        // Two calls take gold from 300 to 310 to 320 and the level from 1 to 3 to 5, the numbers
        // the tests below expect.
        UserController& player = Player();
        player.SetUserLevel(player.GetUserLevel() + 2);
        player.AddGold(10, "none");
        player.AddSkipIts(2);
        player.SetPiggyBankCollectedGoldCount(player.GetPiggyBankCollectedGoldCount() + 20);
        player.SetPiggyBankUpgradeTier(PiggyBankUpgradeTiers::UpgradeTier1);
        player.SetInfiniteLifeTimestamp(std::max<int>(player.GetInfiniteLifeTimestamp(), TestEpoch) + 600);
        player.SetCrownRushTier(CrownRushTiers{static_cast<int>(player.GetCrownRushTier()) + 1});
        player.SetUserDifficultyTier(player.GetUserDifficultyTier() + 1);
        player.SetHelperTier(player.GetHelperTier() + 1);
        player.DecreasePowerUpAmount(Hint, 1);
        player.IncreasePowerUpUsageAmount(Hint, 1);
        player.AddPairMatchPackToPairMatchPackInventory(PairMatchPacks{player.GetUserLevel()});
        player.SetIsGameRated(!player.GetIsGameRated());
        player.SetTrophyRecords({{1, 2026, player.GetUserLevel()}});
    }

    int successes = 0;
    int failures = 0;
    int menuLoads = 0;

private:
    Object _listener;
};

TEST_F(SyncTest, NewPlayerKeepsTheStartingStockOverSyncsAndRestarts) {
    for (int launch = 1; launch <= 3; ++launch) {
        SyncNow();
        SyncNow();
        Do("wait 2");
        EXPECT_EQ(Player().GetGold(), 300);
        for (const PowerUpTypes type : {Hint, FreezeTime, Magnet, ExtraTime}) EXPECT_EQ(Stock(type), 3);
        EXPECT_TRUE(Sync().IsUserFullySynced());
        // SetUp() listens only after Settle(), so launch 1 expects no menu load. After a restart
        // Listen() comes before Settle(), so each later launch adds one: launch 3 expects 2.
        EXPECT_EQ(menuLoads, launch - 1);

        Do("restart");
        Game().WaitUntil("the record", [] { return ControllerManager::Instance() && Player().IsUserDataLoaded; });
        Listen();
        Settle();
    }
}

TEST_F(SyncTest, ChangesMadeInFlightSurviveAndGoWithTheNextSync) {
    Play();
    Sync().SyncNow();
    // These changes come after the sync has started, so its answer covers only level 3 and 310
    // gold. The merge must keep level 5 and 320 gold and leave the newer part as deltas: 10 gold
    // and level 5.
    Play();
    const json::Value played = Values();
    AwaitSync();

    ExpectValues(played);
    EXPECT_EQ(Player().GetGoldDelta(), 10);
    EXPECT_THAT(Player().GetLevelsDelta(), ElementsAre(5));
    EXPECT_FALSE(Sync().IsUserFullySynced());

    SyncNow();
    ExpectValues(played);
    EXPECT_TRUE(Sync().IsUserFullySynced());
    EXPECT_EQ(Player().GetPiggyBankUpgradeTierDelta(), 1);
    Do("wait 2");
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(menuLoads, 0);
}

TEST_F(SyncTest, AnAnswerWithoutItsBoosterListHasTakenTheBoostersSent) {
    const std::pair<std::optional<std::vector<PowerUpDTO>>, int> answers[] = {
        {std::nullopt, 0}, {std::vector<PowerUpDTO>{}, -1}, {std::vector<PowerUpDTO>{{Hint, -1}}, 0}};
    // Each round spends one Hint, a delta of -1. No list means that all of it was taken and leaves
    // 0, an empty list leaves -1, and a list with -1 leaves -1 - (-1) = 0.
    for (const auto& [powerUpsDelta, left] : answers) {
        Player().DecreasePowerUpAmount(Hint, 1);
        Player().ResetOrUpdateAllDeltaVariables(0, 0, powerUpsDelta);
        const auto twin = Player().GetPowerUpListDelta();
        const auto hint = std::ranges::find(twin, Hint, &PowerUpDTO::powerUpType);
        ASSERT_NE(hint, twin.end());
        EXPECT_EQ(hint->powerUpAmount, left) << (powerUpsDelta ? powerUpsDelta->size() : -1);
        // Without this the -1 left by the second round would go into the third, which would then
        // end at -1 instead of 0.
        Player().ResetAllDeltaVariables();
    }
}

TEST_F(SyncTest, AdFreeTimeCountsDownThroughASync) {
    Player().SetAdBlockTimeRemaining(600);
    Sync().SyncNow();
    Player().SetAdBlockTimeRemaining(599);
    AwaitSync();
    EXPECT_EQ(Player().GetAdBlockTimeRemaining(), 599);
    SyncNow();
    EXPECT_EQ(Player().GetAdBlockTimeRemaining(), 599);
}

TEST_F(SyncTest, EveryBadAnswerFailsOnceAndLosesNothing) {
    Play();
    const json::Value played = Values();
    int cheats = 0;
    Object listener;
    Sync().OnCheatDetected.Add(&listener, [&] { ++cheats; });

    // "code 0" is a success without the player's data.
    for (const char* fault : {"drop", "500", "garbage", "badhash", "code 0", "code 2"}) {
        SCOPED_TRACE(fault);
        Fault(fault);
        failures = 0;
        SyncNow();
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(Player().GetGold(), 310);
        EXPECT_FALSE(Sync().IsUserFullySynced());
    }
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(cheats, 1);

    Fault("off");
    SyncNow();
    EXPECT_EQ(successes, 1);
    ExpectValues(played);
}

TEST_F(SyncTest, DeltasWhoseAnswerWasLostCountOnce) {
    Play();
    LoseAnAnswer();
    Play();
    LoseAnAnswer();
    const json::Value played = Values();
    // The three requests carry gold deltas of 10, 20 and 20, since no answer cleared them. Adding
    // them all up would give 350, while the player has 320.
    SyncNow();
    ExpectValues(played);

    Player().AddGold(5, "none");
    LoseAnAnswer();
    Do("restart");
    Settle();
    EXPECT_EQ(Player().GetGoldDelta(), 0);
    EXPECT_EQ(Player().GetGold(), 325);
}

TEST_F(SyncTest, TheBackOffDoublesAndAnswersThoseWhoAskDuringIt) {
    const auto secondsOfAFailure = [&] {
        Fault("500");
        const double start = Time::Now();
        SyncNow();
        return RoundToInt(Time::Now() - start);
    };
    EXPECT_EQ(secondsOfAFailure(), 1);
    EXPECT_EQ(secondsOfAFailure(), 2);
    EXPECT_EQ(secondsOfAFailure(), 4);
    Fault("off");
    SyncNow();
    // One success resets the wait, so the next failure takes 1 second again and not 8.
    EXPECT_EQ(secondsOfAFailure(), 1);

    failures = 0;
    // The fault is still on from the last measurement. The second call comes half a second later,
    // during the wait, and both callers get their failure.
    Sync().SyncNow();
    Do("wait 0.5");
    Sync().SyncNow();
    AwaitSync();
    EXPECT_EQ(failures, 2);
}

TEST_F(SyncTest, SyncsOnlyInTheMenu) {
    OpenScene("EmptyScene");
    Player().AddGold(1, "none");
    Sync().SyncNow();
    Do("wait 1");
    EXPECT_EQ(successes, 0);

    OpenScene("MenuScene");
    AwaitSync();
    EXPECT_EQ(successes, 1);
}

TEST_F(SyncTest, TheLoopSyncsEveryFiveMinutesWhenThereIsAReason) {
    Player().AddGold(1, "none");
    // 280 seconds fall short of the five minutes, 280 + 25 = 305 go past them. The last 305
    // seconds bring no sync, as nothing has changed since.
    Do("wait 280");
    EXPECT_EQ(successes, 0);
    Do("wait 25");
    EXPECT_EQ(successes, 1);
    Do("wait 305");
    EXPECT_EQ(successes, 1);
}

TEST_F(SyncTest, ProgressFromElsewhereReopensTheMenu) {
    PlayOnAnotherDevice(50, 12);
    SyncNow();
    Do("wait 2");
    EXPECT_EQ(Player().GetGold(), 350);
    EXPECT_EQ(Player().GetUserLevel(), 12);
    EXPECT_EQ(Player().GetReachLevelQuest().requiredLevel, 15);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(SyncTest, ProgressFromElsewhereDoesNotThrowThePlayerOutOfALevel) {
    PlayOnAnotherDevice(50, 12);
    Sync().SyncNow();
    Controllers().SceneLoadingController->OpenScene("GameplayScene", true);
    Do("wait 3");
    EXPECT_EQ(Player().GetGold(), 350);
    EXPECT_EQ(State("/scene"), "GameplayScene");
}

TEST_F(SyncTest, ASwitchStartsWithoutDeltasAndIgnoresTheOldAccountsAnswer) {
    UserDataServerResponseDTO other;
    other.deviceUniqueId = "other-device";
    other.currentLevel = 20;
    other.gold = 7;
    other.powerUps = {{Hint, 9}};
    other.streakEventProgress.emplace().winStreak = 4;

    Sync().SyncNow();
    // Replaces the record while a sync of the old account is under way. That sync ends as a
    // failure, and its answer must not touch the new values.
    Player().SwitchLocalUserDataWithServerResponse(other);
    AwaitSync();

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Player().GetUserLevel(), 20);
    EXPECT_EQ(Player().GetGold(), 7);
    EXPECT_EQ(Stock(Hint), 9);
    EXPECT_EQ(Player().GetUserWinStreakProgress(), 4);
    EXPECT_EQ(Player().GetUserPassword(), UserController::GenerateAndReturnAppropriateKeys("other-device").key3);
    EXPECT_THAT(Player().GetLevelsDelta(), IsEmpty());

    Player().CheckDefaultVariables();
    EXPECT_THAT(Player().GetPowerUpListDelta(), IsEmpty());
}

TEST_F(SyncTest, ADeviceThatLostItsRecordGetsThePlayerBack) {
    Play();
    Player().SetAdsRemoved(true);
    SyncNow();
    const std::string nickname = Player().GetNickname();

    Player().ClearUser();
    SyncNow();
    EXPECT_EQ(Player().GetUserLevel(), 3);
    EXPECT_EQ(Player().GetNickname(), nickname);
    EXPECT_TRUE(Player().IsAdsRemoved());
    EXPECT_EQ(Player().GetTrophyRecords().size(), 1u);
}

TEST_F(SyncTest, ABackendThatLostItsDatabaseGetsThePlayerBack) {
    Play();
    SyncNow();
    Play();
    Do("wait 0.1\n restart");
    Settle();
    const std::string userId = Player().GetUserId();
    const std::string database = Files::DataPath(backend::LocalBackend::DatabaseName);
    json::Value expected = Values();
    // Every launch moves these.
    for (const char* key : {"SessionCount", "SessionStartTimestamp", "TotalPlayTime", "InAppOfferEndTimestamp"}) {
        expected.Remove(key);
    }

    Do("quit");
    // Deleted between quit and restart, so that the backend starts without its file while the
    // device still has its record.
    ASSERT_TRUE(Files::Delete(database));
    Do("restart");
    Settle();
    EXPECT_EQ(Player().GetUserId(), userId);
    EXPECT_TRUE(Sync().IsUserFullySynced());
    ExpectValues(expected);

    // Asks the backend itself, since the local record alone cannot show what was sent back: level
    // 1 + 2 + 2, gold 300 + 10 + 10.
    std::vector<GetUserDataResponseDTO> answers;
    Network().GetUserDataRequest(Into(answers));
    Do("wait 0.2");
    const UserDataServerResponseDTO copy = answers.at(0).userData.value();
    EXPECT_EQ(copy.currentLevel, 5);
    EXPECT_EQ(copy.gold, 320);
}

}  // namespace
}  // namespace tandix
