/*
 * Walks through the popups that offer boosters before and during a level, and follows gold, stock
 * and the remembered choice through them. Scripts passed to Do tap and wait as a player would,
 * while stock and choice are set and read directly on the player. Waiting for the next popup, or
 * for none, comes before the checks, so that they see the result of the tap.
 */
#include <algorithm>

#include "core/audio/Sounds.h"
#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "level_ui/boosters/BuyPowerUpPopup.h"
#include "level_ui/boosters/PreLevelPowerUpPopup.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "support/LevelTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

class PreLevelTest : public LevelTest {
protected:
    void Open(PreLevelPowerUpPopupArgs args) {
        // Puts the counting handler into the local copy of the arguments, so starts tells how
        // often a tap on play really went through.
        args.OnPlayButtonClicked = {Unowned, [this] { ++starts; }};
        Popups().ShowPreLevelPowerUpPopup(args);
        Do("until popup PreLevelPowerUpPopup");
    }

    int starts = 0;
};

TEST_F(PreLevelTest, ABoosterThatRanOutIsDroppedFromTheChoiceAndCanBeBought) {
    Do("home\n give level 20\n give gold 1000");
    Player().SetLastSelectedPreLevelPowerUps({PowerUpTypes::Magnet, PowerUpTypes::ExtraTime});
    Player().SetPowerUpList({{PowerUpTypes::Magnet, 0}, {PowerUpTypes::ExtraTime, 1}});
    Open({.Level = 20});
    EXPECT_THAT(Player().GetLastSelectedPreLevelPowerUps(), testing::ElementsAre(PowerUpTypes::ExtraTime));

    Do("tap #magnet\n until popup BuyPowerUpPopup\n tap #buy\n until popup PreLevelPowerUpPopup");
    // Extra time is still chosen from the remembered list, so its tap takes it out again, while
    // the tap on the newly bought magnet puts that in. Play then stores the magnet alone.
    Do("tap #magnet\n tap #extra-time\n tap #play\n until no popup");
    EXPECT_THAT(Player().GetLastSelectedPreLevelPowerUps(), testing::ElementsAre(PowerUpTypes::Magnet));
    EXPECT_EQ(starts, 1);
}

TEST_F(PreLevelTest, OnlyAPastChallengeCostsGoldAndAComingOneCannotBePlayed) {
    Configure("daily_challenge", json::Parse(R"({"unlockLevel": 15, "expiredCoinCost": 40})").value());
    // One short of the configured cost of 40, so today's challenge can start only if it is free.
    Do("home\n give gold 39");
    const DateTime today = Controllers().TimeController->GetServerLocalDateTime().Date();
    Open({.SelectedDate = today, .HasReplayCost = true});
    Do("tap #play\n until no popup\n expect /user/Gold 39");

    Open({.SelectedDate = DateTime::FromUnix(today.ToUnix() - SecondsPerDay), .HasReplayCost = true});
    // The first tap cannot pay and leads to the store. With exactly 40 gold the second tap pays
    // and leaves 0.
    Do("tap #play\n until popup StorePage\n wait 1\n give gold 40\n tap #close\n until popup PreLevelPowerUpPopup");
    Do("tap #play\n until no popup\n expect /user/Gold 0");
    // Today's and yesterday's challenge started once each; the tap that ended in the store did not
    // count.
    EXPECT_EQ(starts, 2);

    Open({.SelectedDate = DateTime::FromUnix(today.ToUnix() + SecondsPerDay), .HasReplayCost = true});
    EXPECT_TRUE(Shows("Play " +
                      DailyChallengeController::GetLongDateString(DateTime::FromUnix(today.ToUnix() + SecondsPerDay))));
    EXPECT_FALSE(Try("tap #play")) << "a day still to come cannot be played";
    EXPECT_FALSE(Try("tap #play-video"));
    EXPECT_EQ(starts, 2);
}

// The info button leads straight to the UFO explanation, which leads back; only the latter's close clicks.
TEST_F(PreLevelTest, TheUfoInfoGoesAndComesBackWithoutASoundOfItsOwn) {
    Do("home\n give level 40");
    Open({.Level = 40});
    Do("sounds\n tap #ufo-info\n until popup CrownRushInfoPopup");
    const json::Value sounds = Do("sounds")["sounds"];
    for (size_t i = 0; i < sounds.Size(); ++i) EXPECT_NE(sounds.At(i)["clip"], Sounds::Button);
    Do("tap #close\n until popup PreLevelPowerUpPopup");
}

using BuyBoosterTest = LevelTest;

// The level stays paused for the whole way through the store, and runs on only once the player holds the kind.
TEST_F(BuyBoosterTest, AStoreVisitComesBackToTheOfferUntilTheKindIsHeld) {
    GamePlaySceneController& scene = Enter(5);
    Player().SetPowerUpList({{PowerUpTypes::Hint, 0}, {PowerUpTypes::FreezeTime, 3}});
    Do("give gold 149\n tap #hint\n until popup BuyPowerUpPopup\n tap #buy\n until popup StorePage\n wait 1");
    Do("tap #close\n until popup BuyPowerUpPopup");
    EXPECT_TRUE(scene.IsGamePaused());

    Do("tap #buy\n until popup StorePage\n wait 1");
    // Stands for a purchase in the store: closing it now ends the visit, and the 149 gold stay
    // untouched.
    Player().IncreasePowerUpAmount(PowerUpTypes::Hint, 2);
    Do("tap #close\n until no popup\n wait 1\n expect /user/Gold 149");
    EXPECT_FALSE(scene.IsGamePaused());
    EXPECT_EQ(Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(PowerUpTypes::Hint).powerUpAmount, 2);
}

TEST_F(BuyBoosterTest, OfferingAKindNeverOwnedGivesItsStartingStock) {
    Do("home");
    Player().SetPowerUpList({});
    Popups().ShowBuyPowerUpPopup({.PowerUpType = PowerUpTypes::Magnet});
    Do("until popup BuyPowerUpPopup");
    const auto& list = Player().GetPowerUpList();
    const auto entry = std::ranges::find(list, PowerUpTypes::Magnet, &PowerUpDTO::powerUpType);
    // Stops the test before the iterator is read if no entry was added.
    ASSERT_NE(entry, list.end());
    EXPECT_EQ(entry->powerUpAmount, 3);
}

}  // namespace

}  // namespace tandix
