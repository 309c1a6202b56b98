#include "liveops/CyclicEventTest.h"

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "guild/GuildController.h"
#include "guild/chat/ChatController.h"
#include "liveops/cyclic/EventCycleController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "local/backend/LocalBackend.h"
#include "platform/json/Json.h"
#include "platform/runtime/Global.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/network/wire/GuildRecords.h"
#include "player/network/wire/HelpRecords.h"
#include "player/network/wire/ReturnCodes.h"
#include "player/profile/StickerCatalogue.h"
#include "player/record/UserController.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* TourTextAfterTheFirstWin = "Great win! Keep collecting";
constexpr const char* SagaFirst = R"([{"eventType": "saga"}, {"eventType": "collect"}, {"eventType": "streak"}])";

UserController& Player() {
    return *Controllers().UserController;
}

/// The saga slot has just begun, on the first map of the shipped configuration: apples, stages of 1, 20, 20, 20,
/// 30, 30 and 60 items, a hint for stage 1 and three for each other, and a grand prize of 21 hints and 4 skip-its.
class SagaMap : public CyclicEventTest {
protected:
    SagaMap() : CyclicEventTest(SagaFirst) {}

    static SagaMapEventController& Event() { return *Controllers().SagaMapEventController; }
    static const SagaMapEventProgressDTO& Progress() { return *Event().GetEventSpecificProgress(); }

    static void SetBalance(int items) {
        SagaMapEventProgressDTO progress = Progress();
        progress.itemsCollectedTowardsLevelAttempt = items;
        Player().SetSagaMapProgress(progress);
    }

    /// Signs in, goes home and joins an open team of simulated players; returns its id.
    std::string JoinATeam() {
        Do("until scene MenuScene");
        Game().WaitUntil("the token", [] { return !Player().Token.empty(); });
        GoHome();
        GuildController& guilds = *Controllers().GuildController;
        std::string team;
        guilds.GetSuggestedGuilds({Unowned, [&](ReturnCodes, const std::vector<GuildInfoDTO>& found) {
                                       for (const GuildInfoDTO& info : found)
                                           if (team.empty() && info.guild.status == 1 &&
                                               info.guild.minLevelRequirement == 0 && info.guild.members.size() < 45)
                                               team = info.guildId;
                                   }});
        Do("wait 0.5");
        EXPECT_FALSE(team.empty());
        guilds.JoinGuild(team, {Unowned, [](ReturnCodes, const GuildInfoDTO*) {}});
        Do("wait 0.5");
        EXPECT_TRUE(guilds.IsUserJoinedGuild());
        return team;
    }

    /// Taps the map's get-help button on the next stage's panel; answers how many help requests went out.
    int TapGetHelp() {
        Event().SetUserSawEventStarterPopup();
        Event().SetUserSawProgressFtue(true);
        Event().SetUserSawProgressFtuePart2(true);
        Do("requests\ntap #saga-event\nuntil popup SagaMapEventProgressPopup\nwait 2.5\ntap #stage-1\n"
           "until button #get-help\ntap #get-help\nwait 1");
        const json::Value requests = Do("requests");
        int sent = 0;
        for (const json::Value& request : requests["requests"].Items())
            sent += request["path"].AsText() == "/guild/requestGuildSagaHelp";
        return sent;
    }

    /// The level scene's calls for a stage level that starts and is won.
    static void PlayStage(bool win) {
        Controllers().SessionDataController->IsEventLevel = true;
        Event().LevelStarted();
        if (win) Event().EventLevelCompleted(40);
        Controllers().SessionDataController->IsEventLevel = false;
    }
};

TEST_F(SagaMap, StartsInItsSlotOnTheFirstMap) {
    GoHome();
    ASSERT_TRUE(Event().IsEventActive());
    EXPECT_EQ(Controllers().EventCycleController->GetCurrentEventController(), &Event());
    EXPECT_EQ(Progress().eventID, "saga_event_0");
    EXPECT_EQ(Progress().eventConfigID, "");
    EXPECT_EQ(Progress().endTimestamp, start + Slot);
    EXPECT_EQ(Event().GetCurrentEventConfigId(), "NimboTraining");
    EXPECT_EQ(Event().GetItemToCollect(), PairMatchItemTypes{3});
    EXPECT_EQ(Event().GetNextLevelRequirement(), 1);
    EXPECT_EQ(Event().GetLevelDuration(), 270);
    EXPECT_EQ(Event().GetDifficultyAdjustment(), -1);
    EXPECT_EQ(Event().GetLevelRows(), 18);
    EXPECT_EQ(Event().GetIapItemAwardAmount(), 60);
}

TEST_F(SagaMap, TheConfigurationIndexWrapsBothWays) {
    GoHome();
    const struct {
        int stored;
        PairMatchItemTypes item;
    } cases[] = {{-3, PairMatchItemTypes{3}}, {7, PairMatchItemTypes{56}}, {0, PairMatchItemTypes{3}}};
    for (const auto& test : cases) {
        Player().SetSagaMapEventConfigIndex(test.stored);
        EXPECT_EQ(Event().GetItemToCollect(), test.item) << test.stored;
    }
    Event().SetEventConfigIndex(-5);  // six maps: the second from the end
    EXPECT_EQ(Player().GetSagaMapEventConfigIndex(), 1);
}

TEST_F(SagaMap, WonLevelsBankItemsAndAStagePaysItsPriceWhenItStarts) {
    GoHome();
    Event().EventProgressMade(30, 4);
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, 4);
    EXPECT_EQ(Progress().itemsCollectedInTotal, 4);

    PlayStage(false);  // stage 1 costs 1
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, 3);
    EXPECT_EQ(Progress().attemptsAtCurrentMilestone, 1);
    EXPECT_EQ(Progress().milestoneUnlocked, 0);

    // A normal level's start pays nothing; a stage started with a short balance pays nothing and counts the attempt.
    Event().LevelStarted();
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, 3);
    PlayStage(true);
    SetBalance(5);  // stage 2 costs 20
    PlayStage(false);
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, 5);
    EXPECT_EQ(Progress().attemptsAtCurrentMilestone, 1);
}

TEST_F(SagaMap, AStageWinOwesItsRewardAtOnceAndPaysItOnce) {
    GoHome();
    SetBalance(1);
    PlayStage(true);
    EXPECT_EQ(Progress().milestoneUnlocked, 1);
    EXPECT_EQ(Progress().attemptsAtCurrentMilestone, 0);
    // Kept in the record before any popup: closing the app now loses nothing.
    ASSERT_EQ(Progress().unclaimedRewards.size(), 1u);
    EXPECT_EQ(Progress().unclaimedRewards[0].number, 1);
    EXPECT_EQ(Event().GetStageRewardOwed(), 1);
    EXPECT_TRUE(Event().GetUserWonLastLevel());
    EXPECT_FALSE(Event().GetUserWonLastLevel());

    const int hints = Boosters(PowerUpTypes::Hint);
    Event().ClaimMilestoneRewards(*Event().GetMilestoneForProgressLevel(1));
    EXPECT_EQ(Boosters(PowerUpTypes::Hint), hints + 1);
    EXPECT_TRUE(Progress().unclaimedRewards.empty());
    EXPECT_EQ(Event().GetStageRewardOwed(), 0);
    // Again, and a stage that was never won: nothing more.
    AllowError("Milestone was null during claim attempt");
    Event().ClaimMilestoneRewards(*Event().GetMilestoneForProgressLevel(1));
    Event().ClaimMilestoneRewards(*Event().GetMilestoneForProgressLevel(2));
    EXPECT_EQ(Boosters(PowerUpTypes::Hint), hints + 1);
}

// A kill between the first stage's win and its popup leaves the stage owed: the map's first opening gives the tour
// that follows the first win, and the next opening offers the stage's reward.
TEST_F(SagaMap, AStageOwedAfterAKillIsOfferedAfterTheTourThatFollowsTheFirstWin) {
    GoHome();
    Event().SetUserSawEventStarterPopup();
    Event().SetUserSawProgressFtue(true);
    SetBalance(1);
    PlayStage(true);
    ASSERT_EQ(Progress().unclaimedRewards.size(), 1u);
    ASSERT_FALSE(Progress().sawFtuePart2);
    Do("restart\nuntil scene MenuScene\nwait 2");
    GoHome();
    const int hints = Boosters(PowerUpTypes::Hint);
    Do("tap #saga-event\nuntil popup SagaMapEventProgressPopup\nwait 2.5");
    EXPECT_TRUE(Shows(TourTextAfterTheFirstWin));
    EXPECT_FALSE(Try("tap #claim-milestone"));
    Do("tap #tour\nwait 1.5\ntap #close\nuntil no popup");
    EXPECT_TRUE(Progress().sawFtuePart2);

    Do("tap #saga-event\nuntil popup SagaMapEventProgressPopup\nwait 2.5");
    EXPECT_FALSE(Shows(TourTextAfterTheFirstWin));
    Do("until button #claim-milestone\ntap #claim-milestone\nwait 2");
    EXPECT_EQ(Boosters(PowerUpTypes::Hint), hints + 1);
    EXPECT_TRUE(Progress().unclaimedRewards.empty());
}

TEST_F(SagaMap, TheLastStageAlsoOwesTheGrandPrizeAndTheGettersStayOnIt) {
    GoHome();
    for (int stage = 1; stage <= 7; ++stage) {
        SetBalance(100);
        PlayStage(true);
    }
    EXPECT_TRUE(Event().HasCompletedAllMilestones());
    EXPECT_EQ(Event().GetNextLevelRequirement(), 0);
    EXPECT_EQ(Event().GetLevelDuration(), 1370);
    EXPECT_EQ(Event().GetItemToCollect(), PairMatchItemTypes{3});
    ASSERT_EQ(Progress().unclaimedRewards.size(), 8u);
    const EventMilestone& prize = Progress().unclaimedRewards.back();
    EXPECT_EQ(prize.number, 8);
    EXPECT_EQ(prize.hintReward, 21);
    EXPECT_EQ(prize.skipItReward, 4);

    const int hints = Boosters(PowerUpTypes::Hint);
    Event().ClaimAllMilestoneRewards();
    EXPECT_EQ(Boosters(PowerUpTypes::Hint), hints + 1 + 6 * 3 + 21);
    EXPECT_TRUE(Progress().unclaimedRewards.empty());
}

TEST_F(SagaMap, AWinAfterTheSlotEndedIsNotCountedAndThePopupOwesNothing) {
    GoHome();
    SetBalance(3);
    PlayStage(true);
    // The first stage's reward is still unclaimed when the slot ends during the next stage level.
    SetClockIntoCycle(Slot + 60);
    SetBalance(30);
    PlayStage(true);
    EXPECT_EQ(Progress().milestoneUnlocked, 1);
    EXPECT_EQ(Event().GetStageRewardOwed(), 1);  // the earlier win's, which is still owed
    const int hints = Boosters(PowerUpTypes::Hint);
    Event().ClaimMilestoneRewards(*Event().GetMilestoneForProgressLevel(1));
    EXPECT_EQ(Boosters(PowerUpTypes::Hint), hints + 1);
    EXPECT_EQ(Event().GetStageRewardOwed(), 0);
}

// Every stage measures the balance against the next stage's price, and each one not yet won says what it waits for.
TEST_F(SagaMap, EveryStageNotWonShowsTheBalanceAgainstTheNextPrice) {
    GoHome();
    SetBalance(1);
    PlayStage(true);
    Event().ClaimMilestoneRewards(*Event().GetMilestoneForProgressLevel(1));
    Event().SetUserSawProgressFtue(true);
    Event().SetUserSawProgressFtuePart2(true);
    SetBalance(12);
    Popups().ShowSagaMapEventProgressPopup(false);
    Do("until popup SagaMapEventProgressPopup\nwait 2.5");
    const json::Value texts = State("/texts");
    const auto count = [&texts](const std::string& text) {
        int found = 0;
        for (const json::Value& shown : texts.Items()) found += shown.AsText() == text;
        return found;
    };
    const int stages = static_cast<int>(Event().GetMilestones().size());
    EXPECT_EQ(count("12/20"), stages);
    EXPECT_EQ(count("Come back when you've collected more "), stages - 1);
}

/// How far the open map is scrolled from its top, in its own units; -1 without one.
double MapScroll() {
    const Popup* popup = Popups().GetCurrentActivePopup();
    if (!popup) return -1;
    for (const ScrollWidget* map : popup->GetNode().FindAllInChildren<ScrollWidget>()) {
        if (map->GetNode().name == "map") return map->ScrollPosition();
    }
    return -1;
}

// After the first win the tour's button glides the map evenly, in one second, from the grand prize down to the
// stage that opened.
TEST_F(SagaMap, TheTourAfterTheFirstWinGlidesEvenlyToTheNextStage) {
    GoHome();
    SetBalance(1);
    PlayStage(true);
    Event().ClaimMilestoneRewards(*Event().GetMilestoneForProgressLevel(1));
    Event().SetUserSawEventStarterPopup();
    Event().SetUserSawProgressFtue(true);
    Popups().ShowSagaMapEventProgressPopup(false);
    Do("until popup SagaMapEventProgressPopup\nwait 3");  // the mascot's walk to stage 2
    ASSERT_TRUE(Shows(TourTextAfterTheFirstWin));
    Do("tap #tour\nwait 0.5");
    const double halfway = MapScroll();
    Do("wait 1");
    const double end = MapScroll();
    EXPECT_TRUE(Progress().sawFtuePart2);
    ASSERT_GT(end, 0);
    EXPECT_NEAR(halfway / end, 0.5, 0.1);  // an eased glide would be most of the way there
    EXPECT_TRUE(Try("tap #stage-2"));
}

// Only a stage's button clicks on the map; the tour's button, the panels' own buttons and the offer's make no click.
TEST_F(SagaMap, OnlyAStageClicksAndItsPanelsOpenAndCloseSilently) {
    GoHome();
    SetBalance(1);
    PlayStage(true);
    Event().ClaimMilestoneRewards(*Event().GetMilestoneForProgressLevel(1));
    Event().SetUserSawProgressFtue(true);
    Popups().ShowSagaMapEventProgressPopup(false);
    Do("until popup SagaMapEventProgressPopup\nwait 2.5");
    const struct {
        const char* tap;
        int clicks;
    } cases[] = {
        {"tap #tour\nwait 1.5", 0},        {"tap #stage-2\nwait 0.5", 1},     {"tap #panel-get-items\nwait 0.3", 0},
        {"tap #close-offer\nwait 0.3", 0}, {"tap #close-stage\nwait 0.3", 0}, {"tap #get-items\nwait 0.3", 0},
        {"tap #close-offer\nwait 0.3", 0}};
    for (const auto& c : cases) EXPECT_EQ(Clicks(c.tap), c.clicks) << c.tap;
    EXPECT_TRUE(Progress().sawFtuePart2);
    EXPECT_TRUE(Try("tap #stage-2"));
    EXPECT_TRUE(Shows("Challenge 2"));
}

// A stage's reward at the level's end reads "x" and its amount, and a sticker shows as itself, without a caption.
TEST_F(SagaMap, TheStageEndShowsEachGoodItPaysAStickerToo) {
    GoHome();
    SetBalance(1);
    PlayStage(true);
    SagaMapEventProgressDTO progress = Progress();
    ASSERT_EQ(progress.unclaimedRewards.size(), 1u);
    const auto& sticker = ProfileStickersConfig().front();
    progress.unclaimedRewards[0].rewardId = sticker.stickerId;
    Player().SetSagaMapProgress(progress);
    Popups().ShowEventLevelEndPopup(true);
    Do("until popup EventLevelEndPopup\nwait 1");
    EXPECT_TRUE(Shows("x1"));
    EXPECT_FALSE(Shows("Sticker"));
    int stickers = 0;
    for (const PictureWidget* picture : Popups().GetCurrentActivePopup()->GetNode().FindAllInChildren<PictureWidget>())
        stickers += picture->GetNode().IsActiveInHierarchy() && picture->GetImage().name == sticker.stickerImage.name;
    EXPECT_EQ(stickers, 1);
    EXPECT_TRUE(Progress().unclaimedRewards.empty());
}

TEST_F(SagaMap, BoughtItemsAreBankedWithTheProduct) {
    GoHome();
    Event().PurchasedItem(Event().GetIapItemAwardAmount());
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, 60);
    EXPECT_EQ(Progress().itemsCollectedInTotal, 60);
    EXPECT_EQ(Progress().itemsPurchased, 60);
}

TEST_F(SagaMap, AnItemFromATeammateIsKeptAndSyncedAtOnceAndCountsOnce) {
    GoHome();
    Player().SetSyncFlagEnumList({});
    const WaitingHelpDTO help{.helpId = "help-1-mate", .senderId = "mate", .helpCount = 1, .remainingHelpCount = 3};
    ChatController& chat = *Controllers().ChatController;
    chat.OnSendSagaHelpMessageReceive.Raise("someone else", help);
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, 0);
    chat.OnSendSagaHelpMessageReceive.Raise(Player().GetUserId(), help);
    chat.OnSendSagaHelpMessageReceive.Raise(Player().GetUserId(), help);
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, 1);
    EXPECT_EQ(Progress().itemsGiftedFromTeammates, 1);
    EXPECT_THAT(Player().GetSyncFlagEnumList(), testing::Contains(SyncFlagEnum::CyclicEvent));
}

TEST_F(SagaMap, EverySendAnswerStoresTheCountItCarriesAFailedOneNone) {
    GoHome();
    std::vector<ReturnCodes> codes;
    Event().OnSagaHelpSend.Add(
        {Unowned, [&codes](ReturnCodes code, const std::string&, const WaitingHelpDTO*) { codes.push_back(code); }});
    const struct {
        const char* fault;
        int count;  // stored after the answer
    } cases[] = {{"drop", 0}, {"badhash", 0}, {"500", 0}, {"code 8", 0}, {"code 5", 0}};
    for (const auto& test : cases) {
        Player().SetSagaSendHelpCount(4);
        Do(fmt::format("fault /guild/sendGuildSagaHelp {}", test.fault));
        Event().SendGuildHelp("nobody who asked", 2);
        Do("wait 1\nfault /guild/sendGuildSagaHelp off");
        EXPECT_EQ(Player().GetSagaSendHelpCount(), test.count) << test.fault;
    }
    EXPECT_EQ(codes.size(), 5u);
    EXPECT_EQ(codes[3], ReturnCodes::AlreadySendHelpLimitMaxed);
}

TEST_F(SagaMap, AHelpRequestWaitsFourHoursAndTeammatesFillItAcrossARestart) {
    JoinATeam();

    std::vector<ReturnCodes> codes;
    const auto ask = [&] { Event().RequestGuildHelp({Unowned, [&codes](ReturnCodes c) { codes.push_back(c); }}); };
    ask();
    Do("wait 0.5");
    EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::OK));
    EXPECT_TRUE(Player().GetIsWaitingSagaHelp());
    EXPECT_EQ(Event().GetRemainingTimestampToNextRequestSagaHelp(), 240 * 60);
    ask();  // neither sent nor answered while the wait runs
    Do("wait 0.5");
    EXPECT_EQ(codes.size(), 1u);

    // Simulated mates give over the next hours; the game collects what waits when the menu comes back.
    Do("skip 43200\nrestart\nuntil scene MenuScene\nwait 2");
    GoHome();
    Do("wait 2");
    EXPECT_GT(Progress().itemsGiftedFromTeammates, 0);
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, Progress().itemsGiftedFromTeammates);
    // What was taken is not given again.
    const int received = Progress().itemsGiftedFromTeammates;
    Do("restart\nuntil scene MenuScene\nwait 2");
    GoHome();
    Do("wait 2");
    EXPECT_EQ(Progress().itemsGiftedFromTeammates, received);
}

// A real mate's item comes twice: through the chat at once, and in the backend's list of waiting items, which knows
// nothing of the chat. It counts once, also after a restart, and the backend lists it no more.
TEST_F(SagaMap, AnItemThatTheChatDeliveredIsNotCreditedAgainFromTheWaitingList) {
    JoinATeam();
    // The level given in the menu starts the slot's map on the next arrival, as a won level's return would.
    Controllers().SceneLoadingController->OpenScene("MenuScene", false);
    Do("until scene MenuScene\nwait 1");
    ASSERT_NE(Event().GetEventSpecificProgress(), nullptr);
    Event().RequestGuildHelp({});
    Do("wait 0.5");
    ASSERT_TRUE(Player().GetIsWaitingSagaHelp());
    auto& backend = *FindGlobal<backend::LocalBackend>();
    const std::string me = Player().GetUserId();
    const WaitingHelpDTO help{
        .helpId = "help-from-a-real-mate", .senderId = "mate", .helpCount = 1, .remainingHelpCount = 2};
    const auto waitingItems = [&] { return backend.SavePlayer(me)["waitingHelps"]["sagaItems"].Items(); };
    json::Value documents = backend.SavePlayer(me);
    json::Value waiting = documents["waitingHelps"].IsNull() ? json::Value::Object() : documents["waitingHelps"];
    json::Value items = waiting["sagaItems"].IsNull() ? json::Value::Array() : waiting["sagaItems"];
    items.Add(json::ToValue(help));
    if (!waiting.Has("lives")) waiting.Set("lives", json::Value::Array());
    documents.Set("waitingHelps", waiting.Set("sagaItems", items));
    backend.RestorePlayer(me, documents);
    ASSERT_EQ(waitingItems().size(), 1u);

    const int before = Progress().itemsGiftedFromTeammates;
    Controllers().ChatController->OnSendSagaHelpMessageReceive.Raise(me, help);
    Do("wait 1");
    EXPECT_EQ(Progress().itemsGiftedFromTeammates, before + 1);
    EXPECT_TRUE(waitingItems().empty());
    Do("restart\nuntil scene MenuScene\nwait 2");
    GoHome();
    Do("wait 2");
    EXPECT_EQ(Progress().itemsGiftedFromTeammates, before + 1);
}

// A stage level left half played, as when the app is sent away and killed, is taken up again from the map's button,
// and pays its price again from the balance that covers it.
TEST_F(SagaMap, TheButtonResumesAStageLeftHalfPlayed) {
    Do("until scene MenuScene");
    GoHome();
    Event().SetUserSawEventStarterPopup();
    Event().SetUserSawProgressFtue(true);
    Event().SetUserSawProgressFtuePart2(true);
    SetBalance(2);
    Do("tap #saga-event\nuntil popup SagaMapEventProgressPopup\nwait 2.5\ntap #stage-1\nuntil button #play\n"
       "tap #play\nuntil scene ScavengerScene\nmatch 1\npause\nrestart\nuntil scene MenuScene");
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, 1);
    GoHome();
    Do("tap #saga-event\nuntil scene ScavengerScene\nwait 1");
    EXPECT_EQ(Progress().itemsCollectedTowardsLevelAttempt, 0);
    EXPECT_EQ(Progress().attemptsAtCurrentMilestone, 2);
}

// Having once been in a team is not being in one: a player who left is taken to the team page to find one, and no
// team is asked.
TEST_F(SagaMap, GetHelpAsksOnlyATeamThePlayerIsInNow) {
    const std::string team = JoinATeam();
    GuildController& guilds = *Controllers().GuildController;
    guilds.LeaveGuild(team, {Unowned, [](auto&&...) {}});
    Do("wait 0.5");
    ASSERT_FALSE(guilds.IsUserJoinedGuild());
    ASSERT_TRUE(Player().GetIsJoinedAnyGuild());
    EXPECT_EQ(TapGetHelp(), 0);
    EXPECT_FALSE(Player().GetIsWaitingSagaHelp());
    EXPECT_EQ(State("/popup"), json::Value());

    Do("home");
    JoinATeam();
    // The team page asks, once, and its own completion is the one called back.
    EXPECT_EQ(TapGetHelp(), 1);
    EXPECT_TRUE(Player().GetIsWaitingSagaHelp());
}

}  // namespace
}  // namespace tandix
