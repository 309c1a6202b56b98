// A kill leaves exactly what is on disk. Here the data folder is copied at moments along a race and a party, as a
// kill at that moment would leave it, and a game started on each copy must carry on from that very moment.

#include <filesystem>

#include "core/events/EventManager.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "platform/runtime/Random.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"

namespace tandix {

class EventStoresSurviveKills : public GameTest {
protected:
    struct Moment {
        std::unique_ptr<TemporaryFolder> copy;
        LiveOpsStates raceState, partyState;
        int streak, participants, candies, broken;
    };

    /// What a kill now would leave, and what the events held in memory.
    void Kill() {
        Moment moment{std::make_unique<TemporaryFolder>(),
                      EventManager::DoFireGetTreasureQuestStateEvent(),
                      EventManager::DoFireGetPinataStateEvent(),
                      Race().Streak(),
                      Race().ParticipantsCount(),
                      Party().GetCollectedCandies(),
                      Party().GetCurrentRewardIndex()};
        std::filesystem::copy(
            folder.Path(), moment.copy->Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        _moments.push_back(std::move(moment));
    }

    /// Kills at some of the next `frames` frames.
    void RunKillingNowAndThen(int frames) {
        for (int i = 0; i < frames; ++i) {
            Game().StepFrames();
            if (_chance.Range(0, 20) == 0) Kill();
        }
    }

    static TreasureQuestStateMachine& Race() { return *Controllers().TreasureQuest; }
    static PinataPartySystem& Party() { return *Controllers().PinataParty; }

    std::vector<Moment> _moments;
    Rng _chance{7};
};

TEST_F(EventStoresSurviveKills, EachKillResumesTheRaceAndThePartyWhereTheyStood) {
    constexpr int64_t PartyWindow = 1767680156;  // a Tuesday, 06:15:56 UTC
    options.engine.virtualNow = PartyWindow + 3600;
    Do("ads noload\n until scene MenuScene");
    Controllers().UserController->SetUserLevel(35);
    Controllers().UserController->SaveUserDataToLocal(true);
    Prefs::Flush();  // the player's level, which is not the events' to keep
    Race().Initialize();
    Party().Initialize();
    Do("wait 1.5");  // the party leaves the wait for its first window
    ASSERT_TRUE(Race().IsCurrentStateAvailable());
    ASSERT_EQ(Party().GetCurrentState(), LiveOpsStates::Available);

    EventManager::DoFireTreasureQuestJoinEvent({});
    Kill();
    EventManager::DoFirePinataJoinEvent();
    Kill();
    for (int level = 0; level < 6; ++level) {
        EventManager::DoFireLevelStartEvent();
        RunKillingNowAndThen(30);
        EventManager::DoFireLevelCompleteEvent();
        Kill();
        RunKillingNowAndThen(30);
    }
    int count = 0;
    Party().GetGameRewards(count);
    Party().CalculateNextState(count);
    Kill();
    EventManager::DoFireLevelFailEvent({}, "Fail");
    Kill();
    RunKillingNowAndThen(60);
    ASSERT_GE(_moments.size(), 14u);
    Game().Quit();

    for (const Moment& moment : _moments) {
        DriverOptions resumed = options;
        resumed.engine.dataFolder = moment.copy->Path();
        resumed.engine.virtualNow.reset();
        Driver driver(resumed);
        driver.Do("until scene MenuScene");
        SCOPED_TRACE(testing::Message() << "streak " << moment.streak << ", candies " << moment.candies);
        EXPECT_EQ(EventManager::DoFireGetTreasureQuestStateEvent(), moment.raceState);
        EXPECT_EQ(Race().Streak(), moment.streak);
        EXPECT_EQ(Race().ParticipantsCount(), moment.participants);
        EXPECT_EQ(EventManager::DoFireGetPinataStateEvent(), moment.partyState);
        EXPECT_EQ(Party().GetCollectedCandies(), moment.candies);
        EXPECT_EQ(Party().GetCurrentRewardIndex(), moment.broken);
        driver.Quit();
    }
}

}  // namespace tandix
