// The race and the party as a player meets them: by touches on their buttons, with the wins fired as the level
// scene fires them and the clock moved on by `skip`.

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {

class EventJourneys : public GameTest {
protected:
    /// A new visit to the menu at that level.
    void VisitMenuAt(int level) {
        Controllers().UserController->SetUserLevel(level);
        Controllers().UserController->SetPlayerSeenProfile();  // the profile's introduction is not the subject
        Controllers().SceneLoadingController->OpenScene("MenuScene", false);
        Do("wait 0.5\n until scene MenuScene");
    }
    static void Win(int times) {
        for (int i = 0; i < times; ++i) EventManager::DoFireLevelCompleteEvent();
    }
    static int Gold() { return Controllers().UserController->GetGold(); }
    /// Taps the pinata fast until it breaks.
    void BreakThePinata() {
        for (int i = 0; i < 30 && !Shows("Pinata Broken!"); ++i) Do(Try("tap #pinata") ? "wait 0.1" : "wait 0.2");
        ASSERT_TRUE(Shows("Pinata Broken!"));
    }
};

TEST_F(EventJourneys, ARaceIsJoinedClimbedToTheTopClaimedAndOfferedAgain) {
    Configure("flash_sale_config", nullptr);
    Configure("Pinata_Party_Configs", nullptr);
    Do("ads noload\n until scene MenuScene");
    // The daily challenges' introduction, due at this level, would have the arrival to itself.
    Prefs::SetInt(DailyChallengeController::ShownPopupKey, 0);
    VisitMenuAt(30);
    Do("until popup TreasureQuestPopup\n tap #join\n until popup TreasureQuestProgressPopupJoining\n wait 4\n tap "
       "#continue");
    // The first look at the stones walks through them, tip by tip; then the tips stay at hand.
    Do("until popup TreasureQuestProgressPopup\n wait 2.5");
    EXPECT_FALSE(Try("tap #continue"));
    for (const char* tip :
         {"There are 100 players in the challenge!", "Beat levels on your first try to advance to the next steps!",
          "The grand prize will be shared equally between winners!"}) {
        EXPECT_TRUE(Shows(tip)) << tip;
        Do("tap #tutorial-next\n wait 0.5");
    }
    Do("tap #tip-players\n wait 0.5\n until text 100 players left!\n wait 2.5");
    EXPECT_FALSE(Shows("100 players left!"));
    Do("tap #continue\n wait 1");
    TreasureQuestStateMachine& race = *Controllers().TreasureQuest;
    ASSERT_TRUE(race.IsCurrentStateInprogress());

    // A loss falls back, and the cool-down leads to the next race.
    Win(3);
    EventManager::DoFireLevelFailEvent({}, "Fail");
    Do("until popup TreasureQuestProgressPopup\n wait 5\n tap #continue\n wait 1");
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStateEvent(), LiveOpsStates::CoolDown);
    Do("skip 1801\n wait 1.5");
    VisitMenuAt(30);
    Do("tap #treasure-quest\n until popup TreasureQuestPopup\n tap #join\n until popup "
       "TreasureQuestProgressPopupJoining");
    Do("wait 4\n tap #continue\n until popup TreasureQuestProgressPopup\n wait 2.5\n tap #continue\n wait 1");

    Win(8);
    ASSERT_TRUE(race.IsCurrentStateReward());
    const int gold = Gold();
    Do("tap #treasure-quest\n until popup TreasureQuestRewardPopup\n wait 3.5\n tap #claim\n wait 1");
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStateEvent(), LiveOpsStates::Finished);

    // The next noon opens the next race, offered at once in the menu.
    Do("skip 86400\n wait 1.5\n until popup TreasureQuestPopup");
}

// The last win of a run, played by touches: the level end's next button leads to the climb to the top, whose share
// comes up over it. The player must see and claim it there, be paid once, and the race must rest until noon.
TEST_F(EventJourneys, TheWinAtTheTopOfARaceShowsTheShareOverTheClimbAndPaysItOnce) {
    Configure("flash_sale_config", nullptr);
    Configure("Pinata_Party_Configs", nullptr);
    Do("ads noload\n until scene MenuScene");
    Prefs::SetInt(DailyChallengeController::ShownPopupKey, 0);
    Prefs::SetInt("IsFtueCompleted", 1);
    VisitMenuAt(30);
    Do("until popup TreasureQuestPopup\n tap #join\n until popup TreasureQuestProgressPopupJoining\n wait 4\n tap "
       "#continue\n until popup TreasureQuestProgressPopup\n wait 1\n tap #continue\n wait 1");
    TreasureQuestStateMachine& race = *Controllers().TreasureQuest;
    Win(7);
    ASSERT_TRUE(race.IsCurrentStateInprogress());

    Do("home\n play\n match all");
    for (int round = 0; round < 40 && !(State("/popup") == "LevelEndRewardPopup" && Try("tap #next")); ++round)
        Do(Try("tap #claim") || Try("tap #decline") || Try("tap #close") ? "wait 1" : "wait 0.5");
    ASSERT_TRUE(race.IsCurrentStateReward());
    const int share = TreasureQuestStateMachine::CalculateShare(2000, race.ParticipantsCount());
    const int gold = Gold();
    Do("until popup TreasureQuestRewardPopup");
    EXPECT_TRUE(Shows(std::to_string(share)));
    Do("wait 3\n tap #claim\n wait 0.2");
    EXPECT_FALSE(Try("tap #claim"));  // a second tap while it closes pays nothing more
    Do("until scene MenuScene\n wait 2");
    EXPECT_EQ(Gold(), gold + share);
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStateEvent(), LiveOpsStates::Finished);
    EXPECT_EQ(race.Streak(), 0);
    Do("home");
    EXPECT_FALSE(Try("tap #treasure-quest"));
}

TEST_F(EventJourneys, APartyIsJoinedAndItsPinatasBrokenByTapsAndALatePinataIsPaidAfterTheWindow) {
    options.engine.virtualNow = 1767680156 + 3600;  // an hour into a window
    Configure("levelDesign_cycleData_default",
              json::Parse(R"({"levelConfigs": [{"rows": 2, "columns": 3, "time": 120}]})").value());
    Do("ads noload\n until scene MenuScene");
    VisitMenuAt(11);
    // The first visit shows where the rules are; reading them ends the tutorial.
    Do("until popup PinataJoinPopupView\n tap #join\n until popup PinataPartyProgressView\n wait 1.5");
    EXPECT_FALSE(Try("tap #later"));
    Do("tap #info\n wait 2.5\n tap #close\n wait 1\n tap #later\n wait 1");
    PinataPartySystem& party = *Controllers().PinataParty;
    ASSERT_EQ(party.GetCurrentState(), LiveOpsStates::InProgress);

    // Five levels won by touches give the five candies that reach the first pinata.
    for (int i = 0; i < 5; ++i) Do("play\n match all\n wait 1\n home");
    EXPECT_EQ(party.GetCollectedCandies(), 5);
    const int gold = Gold();
    Do("tap #pinata-party\n until popup PinataPartyProgressView\n wait 1.5\n tap #break\n wait 0.6");
    BreakThePinata();
    Do("until text Pinata Broken!\n wait 1.5\n tap #claim\n wait 1.5");
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(party.GetCurrentRewardIndex(), 1);
    Do("tap #later\n wait 1");

    // Twenty candies when the window closes: the second pinata waits for the next visit.
    Win(15);
    Do(fmt::format("skip {}\n wait 1.5", 3 * 86400));
    ASSERT_EQ(party.GetCurrentState(), LiveOpsStates::Reward);
    VisitMenuAt(11);
    Do("until popup PinataFinishPopupView\n tap #continue\n until popup PinataPartyProgressView\n wait 1.5");
    BreakThePinata();
    Do("until text Pinata Broken!\n wait 1.5\n tap #claim\n wait 2");
    EXPECT_EQ(Gold(), gold + 250);
    EXPECT_EQ(party.GetCurrentState(), LiveOpsStates::Finished);
}

}  // namespace tandix
