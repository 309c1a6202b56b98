/*
 * Drives the boosters that act around a level: the UFO, the magnet and the extra time, along with
 * their stock and the streak tier that picks the UFO. Prepare writes the choice into the player's
 * record and opens the level, stopping before anything has acted. The tests then step the game's
 * time and compare pairs, clock, stock and scene nodes with that starting point.
 */
#include "core/audio/Sounds.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "drive/Observe.h"
#include "economy/boosters/PowerUpController.h"
#include "gameplay/BoardTest.h"
#include "gameplay/boosters/MagnetItem.h"
#include "gameplay/crown_rush/CrownRushUfoController.h"
#include "gameplay/crown_rush/UfoItem.h"
#include "gameplay/stage/DarkBackdrop.h"
#include "level_ui/boosters/CrownRushController.h"
#include "platform/audio/Audio.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Animator.h"

namespace tandix {
namespace {

using enum PowerUpTypes;
using enum CrownRushTiers;

class BoostersTest : public BoardTest {
protected:
    static PowerUpController& PowerUps() { return *Controllers().PowerUpController; }
    static int Stock(PowerUpTypes type) { return PowerUps().GetAppropriatePowerUpDataFromType(type).powerUpAmount; }

    /// Stops before the UFO and the boosters act, and answers the level's pairs.
    int Prepare(CrownRushTiers tier, std::vector<PowerUpTypes> chosen) {
        // The tier and the choice are in the record before the scene opens, so the starting level
        // finds them there. The answer is the pair count before any booster has taken its share,
        // which the tests subtract from.
        Do("until scene MenuScene\ngive level 26");
        Player().SetCrownRushTier(tier);
        Player().SetLastSelectedPreLevelPowerUps(std::move(chosen));
        Controllers().SceneLoadingController->OpenScene("GameplayScene", false);
        Do("until scene GameplayScene\nwait 0.1");
        return Board().GetRemainingMatches();
    }

    void WaitFor(GameStates state) {
        // The scene is looked up at each poll, not held across the wait.
        Game().WaitUntil("the level", [state] { return Scene().CurrentState == state; });
    }
};

// One use takes the stock from 3 to 2, and one purchase adds three, giving 5. The price is read
// from the configuration, so the test holds when it changes.
TEST_F(BoostersTest, StockStartsAtThreeAndFollowsUseAndPurchase) {
    Do("give level 10\ngive gold 500");
    EXPECT_THAT(PowerUps().GetUnlockedPowerUpTypesList(), testing::ElementsAre(Hint, FreezeTime));
    const PowerUpDTO& hints = PowerUps().GetAppropriatePowerUpDataFromType(Hint);  // the live entry
    PowerUps().UsePowerUp(Hint);
    EXPECT_EQ(hints.powerUpAmount, 2);
    PowerUps().BuyPowerUp(Hint, "booster");
    EXPECT_EQ(hints.powerUpAmount, 5);
    EXPECT_EQ(Player().GetGold(),
              500 - PowerUps().GetAppropriatePowerUpConfigFromType(Hint)->PowerUpRequiredGoldAmount);
}

TEST_F(BoostersTest, TheUfoTheMagnetAndTheExtraTimeActInTurnBeforePlay) {
    const int pairs = Prepare(Tier2, {ExtraTime, PowerUpTypes::Magnet});
    const int seconds = Scene().CurrentCountdownSeconds;
    Do("wait 2");
    // The second tier's UFO takes 4 pairs and the magnet 10 more, hence 14 below the start. The
    // clock must still stand at its first value then, since the extra time comes last and adds its
    // 60 seconds before play.
    EXPECT_EQ(Board().GetRemainingMatches(), pairs - 4);
    Game().WaitUntil("the magnet", [&] { return Board().GetRemainingMatches() == pairs - 14; });
    EXPECT_EQ(Scene().CurrentCountdownSeconds, seconds);

    WaitFor(GameStates::InGame);
    EXPECT_EQ(Scene().CurrentCountdownSeconds, seconds + 60);
    EXPECT_TRUE(Scene().Attempt().magnetUsed && Scene().Attempt().timerUsed);
    // Each booster starts with 3 in stock and gives up one: 6 - 2 = 4.
    EXPECT_EQ(Stock(PowerUpTypes::Magnet) + Stock(ExtraTime), 4);
    // Two items for each remaining pair: what the UFO and the magnet took is gone from the scene
    // too, not just from the count.
    EXPECT_EQ(Scenes::Root().FindAllInChildren<PairMatchItem>().size(), 2 * (pairs - 14));
}

// The UFO, the magnet and the extra time fly, pull and roll the clock up in silence and without captions, and the
// magnet neither hums nor draws waves while it pulls.
TEST_F(BoostersTest, TheBoostersBeforePlayActWithNothingAdded) {
    Prepare(Tier1, {PowerUpTypes::Magnet, ExtraTime});
    // Drops what opening the level played, so that the history holds only sounds from here to the
    // start of play.
    Audio::ClearHistory();
    bool sawMagnet = false;
    // Samples every 0.05 s up to the start of play, as a caption or an effect could come and go
    // between two longer waits.
    while (Scene().CurrentState != GameStates::InGame) {
        Do("wait 0.05");
        ASSERT_FALSE(IsTextShown("+60"));
        if (const MagnetItem* magnet = Scenes::Root().FindInChildren<MagnetItem>()) {
            sawMagnet = true;
            ASSERT_TRUE(magnet->GetNode().FindAllInChildren<ParticleSystem>().empty());
            ASSERT_EQ(magnet->GetNode().FindNode("Pivot")->FindNode("Model")->LocalRotation(), Quat(1, 0, 0, 0));
        }
    }
    // Without this the checks inside the loop would pass unseen if no magnet ever appeared.
    EXPECT_TRUE(sawMagnet);
    std::vector<std::string> heard;
    for (const PlayedSound& sound : Audio::History()) {
        // Only sounds without a channel count here; those played on a named channel are left out.
        if (sound.channel.empty()) heard.push_back(sound.clip);
    }
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(BoostersTest, AChosenBoosterThatRanOutIsSkipped) {
    Do("give level 26");
    // Takes the whole starting stock of 3, while the choice made below still names the magnet.
    Player().DecreasePowerUpAmount(PowerUpTypes::Magnet, 3);
    const int pairs = Prepare(CrownRushTiers::None, {PowerUpTypes::Magnet});
    WaitFor(GameStates::InGame);
    EXPECT_EQ(Board().GetRemainingMatches(), pairs);
    EXPECT_FALSE(Scene().Attempt().magnetUsed);
}

TEST_F(BoostersTest, TheMagnetHoldsEachPairOnItsTwoPoles) {
    Prepare(CrownRushTiers::None, {PowerUpTypes::Magnet});
    Do("wait 1.5");
    const MagnetItem* magnet = Scenes::Root().FindInChildren<MagnetItem>();
    ASSERT_TRUE(magnet);
    // True when every item under the collecting node lies within 0.001 of one pole or the other.
    // An empty node answers false, so a magnet that has not pulled yet does not count as holding.
    const auto onPoles = [magnet] {
        const auto& pulled = magnet->CollectItemsParentTransform->Children();
        if (pulled.empty()) return false;
        for (const auto& item : pulled) {
            const float left = glm::distance(item->Position(), magnet->LeftCollectTransform->Position());
            const float right = glm::distance(item->Position(), magnet->RightCollectTransform->Position());
            if (std::min(left, right) > 1e-3f) return false;
        }
        return true;
    };
    bool held = false;
    for (int frame = 0; frame < 60 && !held; ++frame) {
        Do("wait 0.05");
        // The magnet may be destroyed during the wait. Comparing the pointer first keeps onPoles
        // from reading through a dead one.
        if (Scenes::Root().FindInChildren<MagnetItem>() != magnet) break;
        held = onPoles();
    }
    EXPECT_TRUE(held);
}

TEST_F(BoostersTest, ARestartDuringTheMagnetLeavesNothingBehind) {
    Prepare(CrownRushTiers::None, {PowerUpTypes::Magnet});
    Do("wait 2");
    ASSERT_TRUE(Scenes::Root().FindInChildren<MagnetItem>());
    // With the choice cleared, the restarted level brings no magnet of its own, so one found below
    // could only be left over from the first attempt.
    Player().SetLastSelectedPreLevelPowerUps({});
    Scene().RestartGame();
    Do("wait 3");
    EXPECT_FALSE(Scenes::Root().FindInChildren<MagnetItem>());
    EXPECT_EQ(Scenes::Root().FindAllInChildren<PairMatchItem>().size(), 2 * Board().GetRemainingMatches());
}

TEST_F(BoostersTest, AMagnetThatEmptiesTheTrayWinsTheLevel) {
    Prepare(CrownRushTiers::None, {PowerUpTypes::Magnet});
    const PairMatchItem* first = Board().GetInstantiatedPairMatchItemList().front();
    // Leaves the board a single pair, the first item and its twin, so that the magnet's pull takes
    // the last one.
    Board().PreparePairMatch({Board().GetPairMatchItemTwin(first), Board().GetInstantiatedPairMatchItemList().front()});
    WaitFor(GameStates::AfterGame);
    // The win shows as the level number going from 26 to 27, which is awaited apart from the state
    // change.
    Game().WaitUntil("the win", [] { return Player().GetUserLevel() == 27; });
}

TEST_F(BoostersTest, AUfoBoughtInPlayThatEmptiesTheTrayWinsOnceItHasLeft) {
    Deal({Apple, Acorn});
    // One item already waits at the match point, so the UFO has to clear a half-made pair as well
    // as those lying in the heap.
    Seat(0);
    Scene().SetCountdownOnHold(true);
    // The countdown stays on hold until the UFO's callback releases it. After 3 seconds the board
    // is empty, yet the state is still InGame; the win, from level 2 to 3, comes later.
    Scene().CrownRushUfoController->StartUseCrownRushUfo(Tier3, [] { Scene().SetCountdownOnHold(false); }, true);
    Do("wait 3\nexpect /board/pairsLeft 0\nexpect /board/waiting null");
    EXPECT_EQ(Scene().CurrentState, GameStates::InGame);
    Game().WaitUntil("the win", [] { return Player().GetUserLevel() == 3; });
}

TEST_F(BoostersTest, AUfoAloneKeepsTheTrayDarkUntilItIsGone) {
    Prepare(Tier1, {});
    Game().WaitUntil("the UFO", [] { return Scenes::Root().FindInChildren<UfoItem>() != nullptr; });
    const DarkBackdrop* backdrop = Scenes::Root().FindInChildren<DarkBackdrop>();
    ASSERT_TRUE(backdrop);
    while (Scenes::Root().FindInChildren<UfoItem>()) {
        EXPECT_EQ(backdrop->GetNode().Find<Animator>()->CurrentState(), DarkBackdrop::FadeIn);
        Do("wait 0.05");
    }
    // The backdrop found before the loop is still read here: it is switched off after the UFO, not
    // destroyed.
    EXPECT_FALSE(backdrop->IsActive());
}

TEST_F(BoostersTest, TheStreakClimbsToTheThirdTierFromItsMinimumLevel) {
    struct Case {
        int level;
        CrownRushTiers started, stored;
    };
    // The tier started with comes from the session, and the raised one goes to the player's
    // record. Level 24 is below the minimum, so Tier1 stores None; from 25 on, None gives Tier1,
    // Tier2 gives Tier3, and Tier3 stays as the top.
    for (const auto [level, started, stored] : {Case{24, Tier1, CrownRushTiers::None},
                                                {25, CrownRushTiers::None, Tier1},
                                                {25, Tier2, Tier3},
                                                {25, Tier3, Tier3}}) {
        Do(fmt::format("give level {}", level));
        Controllers().SessionDataController->CurrentCrownRushTier = started;
        Controllers().CrownRushController->RaiseCrownRushTierFromSessionData();
        EXPECT_EQ(Player().GetCrownRushTier(), stored);
    }
    Controllers().CrownRushController->ResetLaserRushTier();
    EXPECT_EQ(Player().GetCrownRushTier(), CrownRushTiers::None);
}

}  // namespace
}  // namespace tandix
