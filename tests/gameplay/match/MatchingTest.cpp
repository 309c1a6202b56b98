/*
 * Follows pairs from the first seated item to the merge, and the ways in which that course is
 * changed: refusals, items taken back, hints, clock and energy pairs, lightning and restarts. An
 * item seated alone waits in the slot; the next one either commits the pair or is knocked back.
 * Tests drive this through Seat, Hold and the board's own calls, then step time and look at the
 * order of events, the sounds and the pairs left. Most sample during the animation too, because a
 * wrong state may be gone by its end.
 */
#include "core/audio/Sounds.h"
#include "gameplay/BoardTest.h"
#include "gameplay/lightning/LightningController.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/stage/StageModels.h"
#include "level_ui/hud/CountdownBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "platform/audio/Audio.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

using testing::ElementsAre;

class MatchingTest : public BoardTest {
protected:
    // Adds a note to heard as each event is raised, so the vector holds their order. Tests call it
    // after the steps that should stay out of the record. The callbacks copy this and the name
    // pointer, so they remain valid once note has gone out of scope.
    void Listen() {
        const auto note = [this](const char* name) { return [this, name] { heard.emplace_back(name); }; };
        PairMatchController& board = Board();
        board.OnPairItemMoveCompleted.Add(&board, note("let go"));
        board.OnPairItemPreviewStarted.Add(&board, note("flying"));
        board.OnPairItemPreviewCompleted.Add(&board, note("seated"));
        board.OnPairItemMatchDenied.Add(&board, note("denied"));
        board.OnPairItemMatchStarted.Add(&board, note("committed"));
        board.OnPairItemMergeStarted.Add(&board, note("merging"));
        board.OnPairItemMergeCompleted.Add(&board, note("merged"));
        board.OnPairItemMatchCompleted.Add(&board, note("matched"));
    }

    // Looks the controller up at each call, so no pointer is kept from one scene to the next.
    static LightningController& Lightning() { return *Scenes::Root().FindInChildren<LightningController>(); }

    std::vector<std::string> heard;
};

TEST_F(MatchingTest, APairRaisesItsEventsInOrderWithinASecond) {
    Deal({Apple, Acorn});
    Seat(0);
    Do("wait 0.5");
    Listen();
    Seat(1);
    // The pair is committed before the second item starts its flight, and both events come before
    // the release is reported, all by the time Seat returns.
    EXPECT_THAT(heard, ElementsAre("committed", "flying", "let go"));
    Do("wait 0.9");
    EXPECT_THAT(heard, ElementsAre("committed", "flying", "let go", "seated", "merging", "merged"));
    Do("wait 0.2");
    EXPECT_EQ(heard.back(), "matched");
    // Entries of items turn null once their items are gone, so code after a match has to test them
    // before use.
    EXPECT_FALSE(items[0] || items[1]);
    EXPECT_EQ(Board().GetRemainingMatches(), 1);
}

TEST_F(MatchingTest, TheLidsSlideApartUnderTheRimAndBackForAPair) {
    Deal({Apple, Acorn});
    Node& model = *Board().GetMatchPoint().GetNode().FindNode("Model");
    std::vector<Node*> lids;
    for (const auto& child : model.FindNode("Lids")->Children()) lids.push_back(child.get());
    ASSERT_EQ(lids.size(), 2u);
    // The first measure is local to the lids' parent, the second is in world units and so includes
    // the model's scale.
    const auto spread = [&] { return lids[1]->LocalPosition().x - lids[0]->LocalPosition().x; };
    const auto drawnSpread = [&] { return lids[1]->Position().x - lids[0]->Position().x; };
    EXPECT_FLOAT_EQ(spread(), 2 * 0.53f);
    EXPECT_NEAR(drawnSpread(), 2 * StageModels::LidClosedX * model.WorldScale().x, 1e-4f);

    Seat(0);
    Seat(1);
    float widest = 0;
    bool wasUncovered = false;
    // Samples 1.5 seconds in steps of 0.05, since the lids open and close again within that time
    // and the end state alone would not show it.
    for (int frame = 0; frame < 30; ++frame) {
        Do("wait 0.05");
        widest = std::max(widest, spread());
        // An open lid loses its mesh; both must be without one in the same sample for the hole to
        // count as open.
        wasUncovered |= !lids[0]->Find<MeshRenderer>()->mesh && !lids[1]->Find<MeshRenderer>()->mesh;
        EXPECT_EQ(lids[0]->WorldScale(), model.WorldScale());
    }
    // Compared for equality with the full opening, so the lids must stand fully apart in at least
    // one sample.
    EXPECT_FLOAT_EQ(widest, 2 * 1.66f);
    EXPECT_TRUE(wasUncovered);  // the hole stood open, with nothing of the lids left over it
    EXPECT_FLOAT_EQ(spread(), 2 * 0.53f);
    EXPECT_TRUE(lids[0]->Find<MeshRenderer>()->mesh && lids[1]->Find<MeshRenderer>()->mesh);
}

TEST_F(MatchingTest, AnotherKindIsKnockedBackAndTheWaitingItemStays) {
    Deal({Apple, Acorn});
    Seat(0);
    Do("wait 0.5");
    Listen();
    Seat(2);
    Do("wait 0.15");
    // The refusal comes some time after the release, and no flying event is raised for an item of
    // the wrong kind.
    EXPECT_THAT(heard, ElementsAre("let go"));
    Do("wait 1.5");
    EXPECT_THAT(heard, ElementsAre("let go", "denied"));
    EXPECT_GT(items[2]->Position().z, Board().GetBottomBorderPosition().z + 4);
    EXPECT_EQ(Board().GetMatchingPairMatchItem(), items[0]);
}

// Handling is silent and the match point holds still: only a refusal and a merge are heard, with their vibrations.
TEST_F(MatchingTest, OnlyARefusalAndAMergeAreHeardAndTheMatchPointHoldsStill) {
    Deal({Apple, Acorn});
    const Node& model = *Board().GetMatchPoint().GetNode().FindNode("Model");
    const Vec3 place = model.LocalPosition(), size = model.LocalScale();
    // Clears what was played so far, so the history starts with the throw.
    Audio::ClearHistory();
    Hold(2);
    Game().Touch(TouchPhase::Moved, {450, 300});
    Game().Touch(TouchPhase::Ended, {450, 300});  // a throw
    Seat(0);
    Do("wait 0.5");
    // An acorn against the waiting apple, which gives the one refusal; the apple seated next gives
    // the one merge.
    Seat(3);
    Do("wait 0.5");
    Seat(1);
    std::vector<std::string> heard;
    // Checked frame by frame, because a shake or a pulse would be back in place by the end.
    for (int frame = 0; frame < 80; ++frame) {
        Game().StepFrames(1);
        EXPECT_EQ(model.LocalPosition(), place);
        EXPECT_EQ(model.LocalScale(), size);
    }
    for (const PlayedSound& sound : Audio::History()) {
        // Sounds that were given a channel are left out; those without one are compared in playing
        // order.
        if (sound.channel.empty()) heard.push_back(sound.clip);
    }
    EXPECT_THAT(heard, ElementsAre(Sounds::MergeFail, Sounds::MergeSuccess, Sounds::StarCollect));
}

// The match point sparks nothing at a refusal, and a hinted pair rises without a trail and is heard only as it merges.
TEST_F(MatchingTest, ARefusalSparksNothingAndAHintedPairRisesWithoutATrailOrASound) {
    Deal({Apple, Acorn, Banana});
    const Node& matchPoint = Board().GetMatchPoint().GetNode();
    // The match point may own particle systems of its own, so the refusal is judged by their
    // number staying the same.
    const size_t particles = matchPoint.FindAllInChildren<ParticleSystem>().size();
    Seat(0);
    Do("wait 0.5");
    Seat(2);
    for (int frame = 0; frame < 60; ++frame) {
        Game().StepFrames(1);
        ASSERT_EQ(matchPoint.FindAllInChildren<ParticleSystem>().size(), particles);
    }

    Audio::ClearHistory();
    ASSERT_TRUE(Board().StartPairMatchItemsMergeHint());
    for (int frame = 0; frame < 25; ++frame) {
        Game().StepFrames(1);
        for (const PairMatchItem* item : items) {
            // An item may already be gone when its pair has merged, hence the null check.
            if (item) ASSERT_FALSE(item->GetNode().FindInChildren<ParticleSystem>());
        }
    }
    Do("wait 1.5");
    std::vector<std::string> heard;
    for (const PlayedSound& sound : Audio::History()) {
        // The star sound belongs to the reward after the merge, so it is left out here.
        if (sound.channel.empty() && sound.clip != Sounds::StarCollect) heard.push_back(sound.clip);
    }
    EXPECT_THAT(heard, ElementsAre(Sounds::MergeSuccess));
}

TEST_F(MatchingTest, ARefusalLandsAWaitingItemThatIsStillFlying) {
    Deal({Apple, Acorn});
    Hold(2);  // picked once, so it counts when it rolls in
    DropAt(Game(), {270, 250});
    Do("wait 1");
    Listen();
    Seat(0);
    // Calls the collision handler directly, so that the refusal falls inside the first item's
    // flight and does not depend on how the acorn rolls.
    Board().OnPairMatchItemEnterCollisionWithMatchPoint(*items[2]);  // rolls in before the first has landed
    while (std::ranges::find(heard, "denied") == heard.end()) Do("wait 0.01");
    // The loop stops at the first step that shows a refusal, and the landing is already noted by
    // then: the refusal ends the flight at once.
    EXPECT_THAT(heard, ElementsAre("flying", "let go", "denied", "seated"));
    // Only x and z are compared; the height is left open.
    const Vec3 slot = Board().GetMatchPoint().GetAppropriatePreviewTransform(0).Position();
    EXPECT_NEAR(items[0]->Position().x, slot.x, 1e-3f);
    EXPECT_NEAR(items[0]->Position().z, slot.z, 1e-3f);
}

TEST_F(MatchingTest, TakingTheWaitingItemBackFreesTheSlot) {
    Deal({Apple, Acorn});
    Seat(0);
    Hold(0);  // still in flight
    DropAt(Game(), {270, 250});
    Do("wait 1");
    // The item stays near where it was dropped and is not drawn back to the match point by its
    // interrupted flight.
    EXPECT_LT(PixelOf(*items[0]).y, 350);
    Seat(2);
    EXPECT_EQ(Board().GetMatchingPairMatchItem(), items[2]);
}

TEST_F(MatchingTest, HintsInQuickSuccessionCountEachPairOnce) {
    Deal({Apple, Acorn, Banana});
    Listen();
    Seat(0);
    Seat(1);  // committed, but still listed
    Hold(2);
    EXPECT_TRUE(Board().StartPairMatchItemsMergeHint());
    // The apple pair is already committed, so the two hints take the acorns and the bananas, and a
    // third finds no pair. The acorn in the hand is let go for its hint.
    EXPECT_TRUE(Board().StartPairMatchItemsMergeHint());
    EXPECT_FALSE(Board().StartPairMatchItemsMergeHint());
    EXPECT_EQ(Board().GetMovingPairMatchItem(), nullptr);
    Do("touch up\nwait 3");
    // A pair counted twice would give more than three. Both counters must reach zero as well.
    EXPECT_EQ(std::ranges::count(heard, "matched"), 3);
    EXPECT_EQ(Board().GetRemainingMatchCount(), 0);
    EXPECT_EQ(Board().GetRemainingMatches(), 0);
}

TEST_F(MatchingTest, AHintCompletesTheWaitingItemAndGivesNoBonus) {
    Deal({Clock, Apple, Acorn});
    Seat(0);
    const int seconds = Scene().CurrentCountdownSeconds;
    EXPECT_TRUE(Board().StartPairMatchItemsMergeHint());
    Do("wait 2");
    EXPECT_FALSE(items[0] || items[1]);
    // Joined by hand, a clock pair adds 30 seconds; after a hint the countdown has simply run on.
    EXPECT_LT(Scene().CurrentCountdownSeconds, seconds);
}

TEST_F(MatchingTest, AClockPairAddsSecondsAndNeverShowsANegativeTime) {
    Deal({Clock, Apple});
    Seat(0);
    Seat(1);
    Scene().SetCountdownSeconds(10, true);
    const LabelWidget& text = Scene().GameplayUI->CountdownBarUI->GetCountdownText();
    // A copy of the colour before the bonus, to check at the end that any change to it was undone.
    const Color color = text.Style().fill.top;
    for (int frame = 0; frame < 150; ++frame) {
        Game().StepFrames();
        // Tested on each frame, so a minus sign shown for a single frame would fail.
        ASSERT_THAT(text.Text(), testing::MatchesRegex("00:[0-9][0-9]"));
    }
    // 150 frames take 2.5 seconds, so 10 + 30 - 2.5 = 37.5 is expected.
    EXPECT_NEAR(Scene().CurrentCountdownSeconds, 10 + 30 - 2.5, 0.5);
    EXPECT_EQ(text.Style().fill.top, color);
}

TEST_F(MatchingTest, AnEnergyPairStrikesAnOrdinaryPairAndFreesItsSlot) {
    Deal({Energy, Apple, Clock, Acorn});
    Player().SetEventItemInventory({Acorn});
    // Three pairs are asked for but one is struck: the clocks are special and the acorns are event
    // items, so of the four pairs the energy and apple pairs go and two remain.
    Controllers().ConfigController->LightningOnLightningMatchedPairCount = 3;
    Seat(0);
    Seat(1);
    Seat(2);
    Do("wait 2.5");
    EXPECT_FALSE(items[2] || items[3]);
    EXPECT_EQ(Board().GetMatchingPairMatchItem(), nullptr);
    EXPECT_EQ(Board().GetRemainingMatches(), 2);
}

TEST_F(MatchingTest, LightningLeavesEventScoringToOneCallAndCanWinTheLevel) {
    Deal({Apple, Acorn, Banana});
    std::vector<int> scores;
    Board().OnPairItemMatchCompleted.Add(
        &Board(), [&](PairMatchItem*, int, int, int score, const PairMatchItemList&) { scores.push_back(score); });
    Audio::ClearHistory();
    // Asks for more pairs than the three on the board. They are completed within the call, as the
    // scores are read with no wait, and each carries an event score of 0.
    Lightning().UseLightning(5);
    EXPECT_THAT(scores, ElementsAre(0, 0, 0));
    for (const PlayedSound& sound : Audio::History())
        EXPECT_FALSE(sound.channel.empty()) << sound.clip << ": the strike is heard only as its stars arrive";
    EXPECT_EQ(Scene().CurrentState, GameStates::AfterGame);
    EXPECT_EQ(Lightning().GetNode().FindAllInChildren<LineRenderer>().size(), 4);
}

TEST_F(MatchingTest, ARestartDuringAStrikeCarriesNothingOver) {
    Play(3);
    Lightning().UseLightning(2);
    Do("wait 0.1");
    // Restarts 0.1 seconds into the strike. Level 3 holds 36 items, so the count shows both a full
    // new tray and no items left from the old one.
    Scene().RestartGameFromPause();
    Do("wait 0.1");
    EXPECT_EQ(Scenes::Root().FindAllInChildren<PairMatchItem>().size(), 36);
    for (const LineRenderer* bolt : Lightning().GetNode().FindAllInChildren<LineRenderer>())
        EXPECT_FALSE(bolt->IsActive());
}

TEST_F(MatchingTest, ComboLightningFollowsItsThresholds) {
    Play();
    for (const auto [combo, pairs] : {std::pair(2, 0), {3, 1}, {5, 1}, {6, 2}, {9, 3}}) {
        // Read anew for each combo, since the earlier rounds have already taken pairs from the
        // same board.
        const int before = Board().GetRemainingMatches();
        Lightning().UseComboLightning(combo);
        EXPECT_EQ(before - Board().GetRemainingMatches(), pairs) << "at combo " << combo;
    }
}

TEST_F(MatchingTest, WithFivePairsLeftTheWallsCloseInAndTheItemsGrowOnce) {
    Deal({Apple, Acorn, Banana, Cat, Dog, Duck, Bee});
    // Set before the first match, so it is in force when the number of pairs falls to five.
    Controllers().ConfigController->GrowLastTenItemsABStatus = 1;
    const float wall = Board().GetRightBorderPosition().x;
    Do("match 1\nwait 1");
    EXPECT_EQ(Board().GetRightBorderPosition().x, wall);

    Do("match 2\nwait 13");
    // The step must happen once although matching goes on: a second one would move the wall by 1.2
    // or scale the items to 1.15 * 1.15 = 1.3225.
    EXPECT_NEAR(Board().GetRightBorderPosition().x, wall - 0.6f, 0.001f);
    for (const PairMatchItem* item : Board().GetInstantiatedPairMatchItemList())
        EXPECT_NEAR(item->GetMeshLocalScale().x, 1.15f, 0.001f);
}

TEST_F(MatchingTest, TheOutlineHintShowsOnePairAtATime) {
    Deal({Apple, Acorn});
    const auto outlined = [] { return Scenes::Root().FindAllInChildren<MeshOutline>().size(); };
    int completions = 0;
    const Action count{Unowned, [&] { ++completions; }};
    Board().ShowPairMatchItemsOutlineHint(items[0], items[1], count);
    // Replaces the first hint: two outlines are one pair, and the completion of the first hint is
    // not called, so the count ends at one.
    Board().ShowPairMatchItemsOutlineHint(items[2], items[3], count);
    EXPECT_EQ(outlined(), 2);
    Do("wait 3.1");
    EXPECT_EQ(outlined(), 0);
    EXPECT_EQ(completions, 1);

    Board().StartPairMatchItemsOutlineHint(count);
    // Hiding the hint drops its completion too, so the count is still one after the full time has
    // passed.
    Board().HidePairMatchItemsOutlineHint({});
    Do("wait 3.1");
    EXPECT_EQ(outlined(), 0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tandix
