#include "core/config/ConfigController.h"
#include "core/events/EventManager.h"
#include "core/session/SessionDataController.h"
#include "core/time/TimeController.h"
#include "events/treasure_quest/TreasureQuestData.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "platform/json/Json.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {

/// The race as the menu and the level scene drive it, on the shipped configuration; the clock starts at 12:00 UTC.
class TreasureQuest : public GameTest {
protected:
    static TreasureQuestStateMachine& Race() { return *Controllers().TreasureQuest; }
    static UserController& Player() { return *Controllers().UserController; }
    static int Now() { return Controllers().TimeController->GetServerUTCTimestamp(); }

    /// As a visit to the menu at that level would.
    void Arrive(int level) {
        Do("ads noload\n until scene MenuScene");
        Player().SetUserLevel(level);
        Race().Initialize();
    }
    static void Join() { EventManager::DoFireTreasureQuestJoinEvent({}); }
    static void Win() { EventManager::DoFireLevelCompleteEvent(); }
    static void Lose() { EventManager::DoFireLevelFailEvent({}, "Fail"); }
    /// Lets the clock tick past `seconds` from now.
    void Pass(int seconds) { Do(fmt::format("skip {}\n wait 1.5", seconds)); }
};

TEST_F(TreasureQuest, RunsFromItsUnlockLevelAndIsOfferedOneLevelLater) {
    Arrive(28);
    EXPECT_FALSE(Race().IsInitialized());
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStateEvent(), LiveOpsStates::Available);

    Player().SetUserLevel(29);
    Race().Initialize();
    EXPECT_TRUE(Race().IsInitialized());
    EXPECT_TRUE(Race().IsCurrentStateAvailable());
    EXPECT_FALSE(Race().IsTreasureQuestAvailable());
    EXPECT_FALSE(Race().IsFirstTimeOpen());
    EXPECT_FALSE(EventManager::DoFireCanShowTreasureQuestEvent());

    Player().SetUserLevel(30);
    EXPECT_TRUE(Race().IsTreasureQuestAvailable());
    EXPECT_TRUE(Race().IsFirstTimeOpen());
    Race().SetFirstTimeOpened();
    EXPECT_FALSE(Race().IsFirstTimeOpen());
}

TEST_F(TreasureQuest, TheWindowRunsToTheNextNoonAndExactlyNoonCountsAsPast) {
    // The test clock starts at 12:00:00 UTC, so the window ends at tomorrow's noon.
    Arrive(30);
    EXPECT_EQ(Race().RemainingTime(), TestEpoch + 86400);

    // Joined at 11:00 the next day, the run ends at 11:00 the day after, and the following window at 12:00 then.
    Pass(23 * 3600);
    Join();
    ASSERT_TRUE(Race().IsCurrentStateInprogress());
    const int joined = Now();
    EXPECT_EQ(Race().RemainingTime(), joined + 86400);
    EXPECT_EQ(Race().ParticipantsCount(), 100);
    Pass(86400);
    EXPECT_TRUE(Race().IsCurrentStateAvailable());
    EXPECT_EQ(Race().RemainingTime(), TestEpoch + 2 * 86400);
}

// The shipped race has eight steps: the default seven and a last one of five to seven players.
TEST_F(TreasureQuest, EightWinsClimbAShrinkingFieldToAShareOfThePot) {
    Arrive(30);
    Join();
    constexpr int Lowest[] = {80, 60, 40, 30, 20, 15, 8, 5};
    constexpr int Highest[] = {99, 79, 59, 39, 29, 19, 11, 7};
    int field = Race().ParticipantsCount();
    for (int step = 0; step < 8; ++step) {
        EXPECT_EQ(Race().GetDifficulty(), step < 6 ? 1 : 2) << step;
        Win();
        EXPECT_EQ(Race().Streak(), step + 1);
        EXPECT_THAT(Race().ParticipantsCount(), testing::AllOf(testing::Ge(Lowest[step]), testing::Le(Highest[step])));
        EXPECT_LE(Race().ParticipantsCount(), field);
        field = Race().ParticipantsCount();
    }
    ASSERT_TRUE(Race().IsCurrentStateReward());
    EXPECT_EQ(Race().RemainingTime(), 0);
    EXPECT_FALSE(Race().CanShowTreasureQuest());
    EXPECT_TRUE(Race().CanPlayWinningAnimation());
    const int share = TreasureQuestStateMachine::CalculateShare(2000, field);
    EXPECT_THAT(share, testing::AllOf(testing::Ge(286), testing::Le(400)));

    // Claiming rests the race until the next noon, and gives it back a full field.
    const int gold = Player().GetGold();
    EventManager::DoFireAddGoldEvent({share, "TreasureQuestGold"});
    Race().RewardIsClaimed(share);
    EXPECT_EQ(Player().GetGold(), gold + share);
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStateEvent(), LiveOpsStates::Finished);
    EXPECT_FALSE(EventManager::DoFireCanShowTreasureQuestEvent());
    EXPECT_EQ(Race().Streak(), 0);
    EXPECT_EQ(Race().ParticipantsCount(), 100);
    Pass(86400);
    EXPECT_TRUE(Race().IsCurrentStateAvailable());
}

TEST_F(TreasureQuest, TheShareIsThePotOverTheFieldRoundedUpAndAtLeastFourteen) {
    const struct {
        int pot, field, share;
    } cases[] = {{2000, 8, 250}, {2000, 9, 223}, {2000, 10, 200}, {2000, 11, 182}, {0, 11, 14}, {2000, 0, 2000}};
    for (const auto& c : cases) EXPECT_EQ(TreasureQuestStateMachine::CalculateShare(c.pot, c.field), c.share);
}

TEST_F(TreasureQuest, ALossEndsTheRunAndCoolsDownBeforeTheNextOffer) {
    Arrive(30);
    Join();
    for (int i = 0; i < 4; ++i) Win();
    const int field = Race().ParticipantsCount();
    Lose();
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStateEvent(), LiveOpsStates::CoolDown);
    EXPECT_EQ(Race().Streak(), 0);
    EXPECT_EQ(Race().ParticipantsCount(), 100);
    EXPECT_EQ(Race().RemainingTime(), Now() + 1800);
    EXPECT_LT(field, 40);

    // Nothing counts while it cools down.
    Win();
    EXPECT_EQ(Race().Streak(), 0);
    Pass(1800);
    EXPECT_TRUE(Race().IsCurrentStateAvailable());
}

TEST_F(TreasureQuest, EventAndChallengeLevelsCountForNothing) {
    Arrive(30);
    Join();
    SessionDataController& session = *Controllers().SessionDataController;
    session.IsEventLevel = true;
    Win();
    Lose();
    session.IsEventLevel = false;
    session.SelectedDailyChallenge = {2026, 1, 4};
    Win();
    Lose();
    EXPECT_EQ(Race().Streak(), 0);
    EXPECT_TRUE(Race().IsCurrentStateInprogress());
    EXPECT_EQ(Race().GetDifficulty(), 0);
}

TEST_F(TreasureQuest, ARestartResumesTheSameCoolDownOneSecondShorter) {
    Arrive(30);
    Join();
    Win();
    Lose();
    const int end = Race().RemainingTime();
    Do("restart\n until scene MenuScene");
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStateEvent(), LiveOpsStates::CoolDown);
    EXPECT_EQ(Race().RemainingTime(), end - 1);

    Do("restart");
    Do(fmt::format("skip {}\n until scene MenuScene\n wait 1", 1800));
    EXPECT_TRUE(Race().IsCurrentStateAvailable());
}

TEST_F(TreasureQuest, AStoredRewardOpensItsPopupOnceAtLaunch) {
    Arrive(30);
    Join();
    Race().ActivateLastStage();
    Win();
    ASSERT_TRUE(Race().IsCurrentStateReward());
    Do("restart\n until scene MenuScene");
    EXPECT_TRUE(Race().IsCurrentStateReward());
    EXPECT_EQ(Prefs::GetInt("CurrentTreasureQuestStateKey"), 4);
}

// A remote list of steps that is empty, or shorter than a run under way, must not be read past its end.
TEST_F(TreasureQuest, AnEmptyStepListSwitchesTheRaceOffAndAShortenedOneEndsTheRun) {
    json::Value config = json::Parse(R"({"TreasureQuestEnable": true, "EventDuration": 86400,
        "CoolDownDuration": 1800, "RewardAmount": 2000, "MinLevelToStartEvent": 29, "TreasureQuestLevels": []})")
                             .value();
    Configure("Treasure_Quest_Configs", config);
    Arrive(30);
    EXPECT_FALSE(Race().IsInitialized());
    EXPECT_EQ(Race().GetDifficulty(), 0);

    // The full list, a run three steps up, and then a list of two steps.
    TreasureQuestData& steps = *Controllers().ConfigController->TreasureQuestData;
    steps.TreasureQuestLevels = {{1, 80, 100, 1}, {2, 60, 80, 1}, {3, 40, 60, 1}, {4, 30, 40, 1}};
    Race().Initialize();
    ASSERT_TRUE(Race().IsInitialized());
    Join();
    for (int i = 0; i < 3; ++i) Win();
    steps.TreasureQuestLevels.resize(2);
    Race().Initialize();
    EXPECT_EQ(Race().GetDifficulty(), 1);
    Win();
    EXPECT_TRUE(Race().IsCurrentStateReward());
    EXPECT_THAT(Race().ParticipantsCount(), testing::AllOf(testing::Ge(60), testing::Lt(80)));

    steps.TreasureQuestLevels.clear();
    Race().Initialize();
    EXPECT_FALSE(Race().CanPlayWinningAnimation());
    EXPECT_EQ(Race().GetDifficulty(), 0);
}

}  // namespace tandix

namespace tandix {

// The tutorial runs once, over the first look at the start; a race whose first popup is already a later scene
// (here a fall) marks it done unseen, and no look after shows it.
TEST_F(TreasureQuest, TheBoosterChoiceShowsTheStreakOnlyWhileARunIsUnderWay) {
    Arrive(30);
    const auto choosing = [this] {
        Do("home\n tap #play\n until popup PreLevelPowerUpPopup\n wait 0.5");
        const bool shown = Shows("streak");
        Do("home");
        return shown;
    };
    EXPECT_FALSE(choosing());
    Join();
    Win();
    Win();
    Win();
    Do("home\n tap #play\n until popup PreLevelPowerUpPopup\n wait 0.5");
    EXPECT_TRUE(Shows("streak 3"));
    Do("home");
    Lose();
    EXPECT_FALSE(choosing());
}

// Each time of the race says what it counts: the join popup the offer's window to the next noon, the race's page
// the run, and after a loss the page, the menu's button and the popup it opens the cool-down.
TEST_F(TreasureQuest, EachTimeShownSaysWhatItCounts) {
    Arrive(30);
    Prefs::SetInt("IsFtueCompleted", 1);
    Pass(22 * 3600 + 23 * 60);  // 10:23, an hour and a half before the window's noon
    // What the state's end leaves, as a countdown that ticked up to a second ago shows it.
    const auto left = [this] {
        for (const int late : {0, 1, 2}) {
            const std::string text = Controllers().TimeController->GetRemaningTimerText(Race().RemainingTime() + late);
            if (Shows(text)) return text;
        }
        return std::string("nothing for ") + std::to_string(Race().RemainingTime() - Now()) + " s";
    };
    Do("home\n tap #treasure-quest\n until popup TreasureQuestPopup\n wait 1");
    EXPECT_TRUE(Shows("Offer ends in"));
    EXPECT_TRUE(Shows(left())) << left();
    Do("tap #join\n until popup TreasureQuestProgressPopupJoining\n wait 4\n tap #continue");
    Do("until popup TreasureQuestProgressPopup\n wait 1");
    EXPECT_TRUE(Shows("Race ends in"));
    EXPECT_TRUE(Shows(left())) << left();

    Do("tap #close\n until no popup");
    Lose();
    Do("until popup TreasureQuestProgressPopup\n wait 1");
    EXPECT_TRUE(Shows("Next race in"));
    EXPECT_TRUE(Shows(left())) << left();
    Do("wait 4\n tap #continue\n home");
    EXPECT_FALSE(Shows("Cool-down"));  // the button's caption is the countdown alone
    bool counts = false;
    for (const json::Value& button : State("/buttons").Items())
        counts |=
            button["name"].AsText() == "treasure-quest" && button["text"].AsText().find(left()) != std::string::npos;
    EXPECT_TRUE(counts);
    Do("tap #treasure-quest\n until popup TreasureQuestPopup\n wait 1");
    EXPECT_TRUE(Shows("Next race in"));
    EXPECT_TRUE(Shows(left())) << left();
}

// The rules close by their close button only: a tap beside them leaves them up.
TEST_F(TreasureQuest, TheRulesCloseOnlyByTheirCloseButton) {
    Arrive(30);
    Do("home");
    Popups().ShowTreasureQuestInfoView(2000);
    Do("wait 1");
    ASSERT_TRUE(Shows("How to Play"));
    Do("touch down 20 940\n touch up\n wait 1");
    EXPECT_TRUE(Shows("How to Play"));
    Do("tap #close\n wait 1");
    EXPECT_FALSE(Shows("How to Play"));
}

// The prize is paid by the claim that ends the race's Reward state, and reaches the saved record with it: a second
// popup of the same prize pays nothing, and a kill right after the claim cannot leave the race Finished unpaid.
TEST_F(TreasureQuest, ThePrizeIsPaidOnceAndSavedWithTheClaim) {
    Arrive(30);
    Join();
    Race().ActivateLastStage();
    Win();
    ASSERT_TRUE(Race().IsCurrentStateReward());
    Do("wait 1");
    Popups().ClearPopupQueueAndStack();
    Popups().CloseActivePopupImmediate();
    const int share = TreasureQuestStateMachine::CalculateShare(2000, Race().ParticipantsCount());
    const int gold = Player().GetGold();
    Player().SaveNow();  // the record was just saved: a routine save would now wait its turn
    EventManager::DoFireShowTreasureQuestRewardPopupEvent(true);
    EventManager::DoFireShowTreasureQuestRewardPopupEvent(true);
    Do("until popup TreasureQuestRewardPopup\n wait 3.5\n tap #claim\n wait 0.5");
    EXPECT_EQ(Player().GetGold(), gold + share);
    const json::Value saved = json::Parse(Prefs::GetString("current_user")).value();
    ASSERT_TRUE(saved.Find("Gold"));
    EXPECT_EQ(saved.Find("Gold")->AsInt(), gold + share);
    EXPECT_EQ(Prefs::GetInt("CurrentTreasureQuestStateKey"), static_cast<int>(LiveOpsStates::Finished));

    Do("until popup TreasureQuestRewardPopup\n wait 3.5\n tap #claim\n wait 2");
    EXPECT_EQ(Player().GetGold(), gold + share);
}

TEST_F(TreasureQuest, TheShareNamesTheOtherWinnersInTheRightNumber) {
    Arrive(30);
    const struct {
        int winners;
        const char* text;
    } cases[] = {{1, nullptr},
                 {2, "You are sharing the reward with 1 other winner!"},
                 {11, "You are sharing the reward with 10 other winners!"}};
    for (const auto& c : cases) {
        auto args = std::make_shared<TreasureQuestRewardPopupArgs>();
        args->Reward = TreasureQuestStateMachine::CalculateShare(2000, c.winners);
        args->TotalReward = 2000;
        args->Participants = c.winners;
        args->IsNewCanvas = true;
        Popups().ClearPopupQueueAndStack();
        Popups().CloseActivePopupImmediate();
        Popups().ShowTreasureQuestRewardPopup(true, std::move(args));
        Do("until popup TreasureQuestRewardPopup\n wait 0.5");
        EXPECT_TRUE(Shows(std::to_string(TreasureQuestStateMachine::CalculateShare(2000, c.winners)))) << c.winners;
        if (c.text)
            EXPECT_TRUE(Shows(c.text)) << c.winners;
        else
            EXPECT_FALSE(Shows("You are sharing")) << c.winners;
    }
}

TEST_F(TreasureQuest, TheTutorialShowsOnlyBeforeAnyLaterSceneAndOnlyOnce) {
    Arrive(30);
    const auto show = [this](TreaseQuestJoinedPopupState scene) {
        auto args = std::make_shared<TreasureQuestProgressPopupArgs>();
        args->PopupState = scene;
        args->Streak = 2;
        args->Participants = 60;
        args->Reward = 2000;
        args->Time = Now() + 3600;
        args->TotalLevels = 8;
        args->IsNewCanvas = true;
        Popups().ClearPopupQueueAndStack();
        Popups().CloseActivePopupImmediate();
        Popups().ShowTreasureQuestProgressPopup(std::move(args));
        Do("until popup TreasureQuestProgressPopup\n wait 1");
        return Shows("There are 100 players in the challenge!");  // the race's own count, not yet joined
    };
    EXPECT_FALSE(show(TreaseQuestJoinedPopupState::LevelFail));
    EXPECT_EQ(Prefs::GetInt("IsFtueCompleted", 0), 1);
    EXPECT_FALSE(show(TreaseQuestJoinedPopupState::Joining));
    EXPECT_TRUE(Try("tap #continue"));

    Prefs::SetInt("IsFtueCompleted", 0);
    EXPECT_TRUE(show(TreaseQuestJoinedPopupState::Static));
    Do("tap #tutorial-next\n wait 0.3\n tap #tutorial-next\n wait 0.3\n tap #tutorial-next\n wait 0.3");
    EXPECT_FALSE(Shows("The grand prize will be shared equally between winners!"));
    EXPECT_FALSE(show(TreaseQuestJoinedPopupState::Static));
    // The back key does nothing on this popup, the tutorial included.
    Prefs::SetInt("IsFtueCompleted", 0);
    EXPECT_TRUE(show(TreaseQuestJoinedPopupState::Joining));
    Do("back\n wait 0.3");
    EXPECT_TRUE(Shows("There are 100 players in the challenge!"));
    EXPECT_EQ(State("/popup"), "TreasureQuestProgressPopup");
    Do("tap #tutorial-next\n wait 0.3\n tap #tutorial-next\n wait 0.3\n tap #tutorial-next\n wait 0.3");
    EXPECT_EQ(Prefs::GetInt("IsFtueCompleted", 0), 1);
    EXPECT_TRUE(Try("tap #continue"));
    EXPECT_FALSE(show(TreaseQuestJoinedPopupState::Static));
    // A tip button shows its tip, and a second tap hides it at once; it makes no sound of its own.
    Do("sounds\n tap #tip-reward\n wait 0.3");
    EXPECT_TRUE(Shows("The grand prize will be shared equally between winners!"));
    Do("tap #tip-reward\n wait 0.1");
    EXPECT_FALSE(Shows("The grand prize will be shared equally between winners!"));
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array());
}

}  // namespace tandix
