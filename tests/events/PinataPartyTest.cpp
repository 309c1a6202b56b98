#include <filesystem>

#include "core/config/ConfigController.h"
#include "core/events/EventManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/time/TimeController.h"
#include "events/pinata/PinataData.h"
#include "events/pinata/PinataMainMenuButton.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataViewConfigs.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {

/// The party on the shipped configuration: windows of three days from Tuesday 06:15:56 UTC, and pinatas at 5, 15
/// and 30 candies. The test clock starts on a Monday at 12:00 UTC, 65756 s before a window.
class PinataParty : public GameTest {
protected:
    static constexpr int64_t WindowStart = 1767680156;
    static constexpr int Window = 259200;

    static PinataPartySystem& Party() { return *Controllers().PinataParty; }
    static UserController& Player() { return *Controllers().UserController; }
    static LiveOpsStates State() { return EventManager::DoFireGetPinataStateEvent(); }
    static int Now() { return Controllers().TimeController->GetServerUTCTimestamp(); }

    /// As a visit to the menu at that level would.
    void Arrive(int level) {
        Do("ads noload\n until scene MenuScene");
        Player().SetUserLevel(level);
        Party().Initialize();
    }
    void Pass(int64_t seconds) { Do(fmt::format("skip {}\n wait 1.5", seconds)); }
    /// Into the window, joined.
    void Join() {
        Arrive(11);
        Pass(WindowStart - Now());
        ASSERT_EQ(State(), LiveOpsStates::Available);
        EventManager::DoFirePinataJoinEvent();
        ASSERT_EQ(State(), LiveOpsStates::InProgress);
    }
    static void Win(int times = 1) {
        for (int i = 0; i < times; ++i) EventManager::DoFireLevelCompleteEvent();
    }
    static std::vector<std::pair<RewardType, int>> Pairs(const std::vector<GameReward>& rewards) {
        std::vector<std::pair<RewardType, int>> pairs;
        for (const GameReward& reward : rewards) pairs.emplace_back(reward.RewardType, reward.Amount);
        return pairs;
    }
};

TEST_F(PinataParty, WaitsForItsWindowFromLevelElevenAndOpensInIt) {
    Arrive(10);
    EXPECT_FALSE(EventManager::DoFireCanShowPinataEvent());
    Player().SetUserLevel(11);
    Party().Initialize();
    EXPECT_EQ(State(), LiveOpsStates::UnAvailable);
    EXPECT_EQ(Party().GetEndTimeStamp(), WindowStart);
    EXPECT_FALSE(EventManager::DoFireCanShowPinataEvent());

    Pass(WindowStart - Now());
    EXPECT_EQ(State(), LiveOpsStates::Available);
    EXPECT_EQ(Party().GetEndTimeStamp(), WindowStart + Window);
    EXPECT_TRUE(EventManager::DoFireCanShowPinataEvent());
    EXPECT_TRUE(Party().IsWithinDuration());

    // Never joined, the window closes and the party rests until next week's.
    Pass(Window);
    EXPECT_EQ(State(), LiveOpsStates::Finished);
    EXPECT_EQ(Party().GetEndTimeStamp(), WindowStart + 7 * 86400);
    Pass(7 * 86400 - Window);
    EXPECT_EQ(State(), LiveOpsStates::Available);
}

TEST_F(PinataParty, OnlyOrdinaryWinsOfAJoinedPartyEarnCandies) {
    Arrive(11);
    Pass(WindowStart - Now());
    Win();
    EXPECT_EQ(Party().GetCollectedCandies(), 0);
    EventManager::DoFirePinataJoinEvent();

    SessionDataController& session = *Controllers().SessionDataController;
    session.IsEventLevel = true;
    Win();
    session.IsEventLevel = false;
    session.SelectedDailyChallenge = {2026, 1, 4};
    Win();
    session.SelectedDailyChallenge = {};
    EventManager::DoFireLevelFailEvent({}, "Fail");
    EXPECT_EQ(Party().GetCollectedCandies(), 0);

    Win(4);
    EXPECT_EQ(Party().EvaluatePinataUIState(), PinataProgressViewState::RewardNotClaimable);
    Win();
    EXPECT_EQ(Party().EvaluatePinataUIState(), PinataProgressViewState::RewardClaimable);
    int count = 0;
    EXPECT_EQ(Pairs(Party().GetGameRewards(count)),
              (std::vector<std::pair<RewardType, int>>{
                  {RewardType::Gold, 100}, {RewardType::FreezeTime, 1}, {RewardType::Magnet, 1}}));
    EXPECT_EQ(count, 1);
    Party().CalculateNextState(count);
    EXPECT_EQ(Party().GetRequiredCandiesOfCurrentReward(), 15);
    EXPECT_EQ(Party().EvaluatePinataUIState(), PinataProgressViewState::RewardNotClaimable);
}

TEST_F(PinataParty, BreakingTheLastPinataRestsUntilNextWeekWithTheCountersReset) {
    Join();
    Win(30);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(State(), LiveOpsStates::InProgress) << i;
        int count = 0;
        GiveRewards(Party().GetGameRewards(count), "pinata party");
        Party().CalculateNextState(count);
    }
    EXPECT_EQ(State(), LiveOpsStates::CoolDown);
    Win();
    EXPECT_EQ(Party().GetCollectedCandies(), 30);
    EXPECT_FALSE(EventManager::DoFireCanShowPinataEvent());

    Pass(WindowStart + Window - Now());
    EXPECT_EQ(State(), LiveOpsStates::Finished);
    Pass(7 * 86400 - Window);
    EXPECT_EQ(State(), LiveOpsStates::Available);
    EXPECT_EQ(Party().GetCollectedCandies(), 0);
    EXPECT_EQ(Party().GetCurrentRewardIndex(), 0);
}

TEST_F(PinataParty, AWindowEndingWithAPinataInReachPaysItAtTheNextVisit) {
    Join();
    Win(5);
    int count = 0;
    Party().GetGameRewards(count);
    Party().CalculateNextState(count);
    Win(15);
    Pass(Window);
    ASSERT_EQ(State(), LiveOpsStates::Reward);
    EXPECT_TRUE(EventManager::DoFireCanShowPinataEvent());

    // Twenty candies reach the second pinata and not the third.
    EXPECT_EQ(Pairs(Party().GetGameRewards(count)),
              (std::vector<std::pair<RewardType, int>>{
                  {RewardType::Gold, 150}, {RewardType::ExtraTime, 1}, {RewardType::Hint, 1}}));
    EXPECT_EQ(count, 1);
    Party().CalculateNextState(count);
    EXPECT_EQ(Party().GetCurrentRewardIndex(), 2);
    Do("wait 1.5");
    EXPECT_EQ(State(), LiveOpsStates::Finished);
}

TEST_F(PinataParty, TheTrackIsCutIntoOneStretchPerPinataReached) {
    Join();
    EXPECT_TRUE(Party().CalculateProgressStates(Party().GetPinataPartyProgressData()).empty());
    Win(17);
    const PinataPartyProgressData data = Party().GetPinataPartyProgressData();
    EXPECT_FLOAT_EQ(data.Progress, 17.0f / 30);
    const std::vector<PinataPartyProgressBarData> segments = Party().CalculateProgressStates(data);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0], (PinataPartyProgressBarData{5, 5, 0, 1.0f}));
    EXPECT_EQ(segments[1], (PinataPartyProgressBarData{10, 10, 1, 1.0f}));
    EXPECT_EQ(segments[2].CurrentCandies, 2);
    EXPECT_EQ(segments[2].EndCandies, 15);
    EXPECT_FLOAT_EQ(segments[2].EndProgress, 2.0f / 15);
}

TEST_F(PinataParty, RewardsOfOneTypeAreShownAsOneAndTheConfigurationKeepsItsAmounts) {
    Join();
    PinataPartyConfigs& configs = Party().GetPinataPartyConfigs();
    configs.LevelData[0].Rewards.push_back({40, RewardType::Gold});
    Win(5);
    int count = 0;
    EXPECT_EQ(Pairs(Party().GetGameRewards(count)).front(), std::make_pair(RewardType::Gold, 140));
    EXPECT_EQ(configs.LevelData[0].Rewards.front().Amount, 100);
    EXPECT_EQ(configs.LevelData[0].Rewards.back().Amount, 40);
}

// An empty list of pinatas, an unknown reward name and a stored state that is no state are each met safely.
TEST_F(PinataParty, AnEmptyListAnUnknownRewardAndAStrangeStoredStateAreMetSafely) {
    Configure("Pinata_Party_Configs", json::Parse(R"({"isEnabled": true, "UnlockingLevel": 10, "CandiesPerLevel": 1,
        "StartTimeEpoch": 1765260956, "EventDuration": 259200, "PinataBreakData": []})")
                                          .value());
    Arrive(11);
    EXPECT_FALSE(Party().IsUnlocked());
    EXPECT_EQ(Party().GetRequiredCandiesOfCurrentReward(), 0);
    EXPECT_EQ(Party().EvaluatePinataUIState(), PinataProgressViewState::FinishedWithAllRewardsClaimed);

    PinataData& remote = *Controllers().ConfigController->PinataPartyData;
    remote.PinataBreakData = {{5, {{100, "gold"}, {7, "Diamonds"}, {2, "MAGNET"}}}};
    Prefs::SetInt("CurrentPinataStateKey", 9);
    Party().Initialize();
    EXPECT_EQ(State(), LiveOpsStates::UnAvailable);
    const std::vector<GameReward>& rewards = Party().GetPinataPartyConfigs().LevelData.at(0).Rewards;
    EXPECT_EQ(Pairs(rewards),
              (std::vector<std::pair<RewardType, int>>{{RewardType::Gold, 100}, {RewardType::Magnet, 2}}));

    // More pinatas than the views hold: the party runs the first three, and its track ends with the third.
    remote.PinataBreakData = {{5, {{100, "Gold"}}}, {15, {{1, "Hint"}}}, {30, {{1, "Magnet"}}}, {50, {{500, "Gold"}}}};
    Party().Initialize();
    EXPECT_EQ(Party().GetPinataCount(), 3);
    EXPECT_EQ(Party().GetPinataPartyConfigs().TotalCandies, 30);
    EXPECT_EQ(Party().GetMaximumCandyCount(), 30);
}

TEST_F(PinataParty, ARestartResumesTheStateTheCandiesAndTheWindow) {
    Join();
    Win(7);
    const int end = Party().GetEndTimeStamp();
    Do("restart\n until scene MenuScene");
    EXPECT_EQ(State(), LiveOpsStates::InProgress);
    EXPECT_EQ(Party().GetCollectedCandies(), 7);
    EXPECT_EQ(Party().GetEndTimeStamp(), end);
    EXPECT_EQ(Party().GetPreviousCandies().PreviousCandiesButton, 7);
}

// The menu button counts the candies won since it last showed, then fills its bar toward the next pinata; once one
// is in reach it says "Break".
TEST_F(PinataParty, TheMenuButtonCountsTheNewCandiesThenFillsTowardTheNextPinata) {
    Join();
    Popups().ClearPopupQueueAndStack();
    Popups().CloseActivePopupImmediate();
    const auto visitMenu = [this] {
        Controllers().SceneLoadingController->OpenScene("MenuScene", false);
        Do("until scene MenuScene\n wait 0.3");
        return Scenes::Root().FindInChildren<PinataMainMenuButton>();
    };
    Win(2);
    PinataMainMenuButton* button = visitMenu();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->IsCandiesAnimationInPlay());
    EXPECT_TRUE(Shows("+2"));
    EXPECT_FLOAT_EQ(button->Fill(), 0);
    Do(fmt::format("wait {}", PinataMainMenuButton::CandiesShownFor + 0.6f));
    EXPECT_FALSE(button->IsCandiesAnimationInPlay());
    EXPECT_FLOAT_EQ(button->Fill(), 0.4f);
    EXPECT_TRUE(Shows(Controllers().TimeController->GetRemaningTimerText(Party().GetEndTimeStamp())));
    const PinataMainMenuButtonConfig& colors = PinataMainMenuButtonConfig::Shipped();
    EXPECT_EQ(button->Colors(), std::pair(colors.ProgressButtonColor.base, colors.ProgressFillBarColor.base));

    Win(3);
    button = visitMenu();
    EXPECT_TRUE(Shows("+3"));
    EXPECT_FALSE(Shows("Break"));
    Do(fmt::format("wait {}", PinataMainMenuButton::CandiesShownFor + 0.6f));
    EXPECT_TRUE(Shows("Break"));
    EXPECT_FLOAT_EQ(button->Fill(), 1);
    EXPECT_EQ(button->Colors(), std::pair(colors.RewardButtonColor.base, colors.RewardFillBarColor.base));
    EXPECT_FLOAT_EQ(button->CaptionPill().GetNode().LocalScale().x, 1) << "the caption has popped in";

    // Nothing new since: the bar stands where it was, with no count.
    button = visitMenu();
    EXPECT_FALSE(button->IsCandiesAnimationInPlay());
    EXPECT_FLOAT_EQ(button->Fill(), 1);
}

namespace {

/// Counts the party's notices to its menu button.
struct ButtonNotices : Component {
    int count = 0;
    void Count() { ++count; }
};

}  // namespace

// The menu button hears of the party when a state says so, not at every change: breaking the last pinata cools the
// party down without a word, and fetching the configuration again enters the state and tells the button.
TEST_F(PinataParty, TheButtonIsToldWhatTheStatesTellItAndOfEveryNewConfiguration) {
    Join();
    Win(30);
    Party().CalculateNextState(2);
    auto& notices = Scenes::Root().AddChild("Notices").Add<ButtonNotices>();
    EventManager::Hub().OnPinataPartyButtonUpdate + Observer(&notices, &ButtonNotices::Count);
    Party().CalculateNextState(1);
    EXPECT_EQ(State(), LiveOpsStates::CoolDown);
    EXPECT_EQ(notices.count, 0);
    Party().RemoteFetch();
    EXPECT_EQ(notices.count, 1);
    EXPECT_EQ(State(), LiveOpsStates::CoolDown);
}

// A break pays its prizes and counts its pinata in one write: a kill right after it, before the frame ends, leaves
// both or neither, so a pinata is never paid twice nor counted unpaid.
TEST_F(PinataParty, AKillRightAfterABreakLeavesThePrizesAndTheCountTogether) {
    Join();
    Win(5);
    const int gold = Player().GetGold();
    int count = 0;
    GiveRewards(Party().GetGameRewards(count), "pinata party");
    Party().CalculateNextState(count);
    TemporaryFolder killed;
    std::filesystem::copy(folder.Path(), killed.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Game().Quit();

    DriverOptions resumed = options;
    resumed.engine.dataFolder = killed.Path();
    resumed.engine.virtualNow.reset();
    Driver driver(resumed);
    driver.Do("until scene MenuScene");
    EXPECT_EQ(Party().GetCurrentRewardIndex(), 1);
    EXPECT_EQ(Player().GetGold(), gold + 100);
    driver.Quit();
}

}  // namespace tandix
