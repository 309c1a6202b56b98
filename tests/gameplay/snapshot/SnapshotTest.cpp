/*
 * Checks the progress file that lets a closed level be resumed: what it brings back, when none is
 * written, and when an existing one is thrown away. The first test goes the whole way through a
 * restarted game and compares the board before and after. The others pause the game to have it
 * saved, or write the file by hand and load it through the level scene. File() and Items() fetch
 * the controller and the board's list anew at each call.
 */
#include "core/time/TimeController.h"
#include "drive/Board.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/PairMatchController.h"
#include "platform/storage/Files.h"
#include "player/snapshot/SaveProgressController.h"
#include "support/LevelTest.h"

namespace tandix {

class Snapshot : public LevelTest {
protected:
    static SaveProgressController& File() { return *Controllers().SaveProgressController; }
    static const PairMatchItemList& Items() { return FindBoard()->GetInstantiatedPairMatchItemList(); }
};

TEST_F(Snapshot, AClosedLevelResumesWithTheSameItemsStarsAndClock) {
    Enter(3);
    Do("match 4\n wait 3");
    const json::Value before = State("");
    const int lives = Lives();

    Do("restart\n until scene MenuScene");
    // Opens the level's scene directly from the menu; the state from before the restart is then
    // compared with the one read in play.
    Controllers().SceneLoadingController->OpenScene(GameConstants::GameplayScene, false);
    Game().WaitUntil("play", [] { return FindLevel() && FindLevel()->CurrentState == GameStates::InGame; });
    const json::Value after = State("");

    EXPECT_GT(before["level"]["stars"].AsInt(), 4);
    EXPECT_EQ(after["level"]["stars"], before["level"]["stars"]);
    EXPECT_EQ(after["level"]["seconds"], before["level"]["seconds"]);
    EXPECT_EQ(FindLevel()->Attempt().matchesMade, 4);
    EXPECT_EQ(Lives(), lives - 1) << "resuming takes another life";
    ASSERT_EQ(after["items"].Size(), before["items"].Size());
    for (size_t i = 0; i < before["items"].Size(); ++i) {
        const json::Value &was = before["items"].At(i), &is = after["items"].At(i);
        EXPECT_EQ(is["kind"], was["kind"]);
        // Places may differ by up to 2 in each direction, while kind and order must be the same.
        EXPECT_NEAR(is["x"].AsInt(), was["x"].AsInt(), 2);
        EXPECT_NEAR(is["y"].AsInt(), was["y"].AsInt(), 2);
    }

    Do("match all");
    // Finishing the level removes its file, so a won board cannot be resumed.
    EXPECT_FALSE(File().IsProgressDataExistInLocal());
}

TEST_F(Snapshot, AHeldItemIsSavedAtItsOwnSize) {
    Enter(3);
    // The first item is the one in hand. Comparing all sizes with that of the last item shows
    // whether the held one was saved at another size.
    ASSERT_TRUE(PickUp(Game(), *Items().front()));
    Do("wait 0.5\n pause");
    const Progress progress = File().LoadProgressDataFromLocal().value();
    for (const ProgressItem& item : progress.ProgressItems) {
        EXPECT_EQ(item.ItemScale, progress.ProgressItems.back().ItemScale);
        EXPECT_GE(std::min({item.ItemRotation.x, item.ItemRotation.y, item.ItemRotation.z}), 0);
    }
}

// A pause saves a level in play, as the test above relies on; here the same pause must leave no
// file.
TEST_F(Snapshot, TheFirstLevelAndAFinishedOneAreNotSaved) {
    Enter(1);
    Do("pause\n resume");
    EXPECT_FALSE(File().IsProgressDataExistInLocal());

    Enter(3).FinishGame(false);
    Do("pause\n resume");
    EXPECT_FALSE(File().IsProgressDataExistInLocal());
}

TEST_F(Snapshot, OneThatIsStaleForeignOrBrokenIsDeleted) {
    GamePlaySceneController& scene = Enter(3);
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    // A file stays usable for 3600 seconds and is refused at 3601. One dated in the future or
    // without a date is accepted; another level's or a broken text is not.
    const std::pair<std::string, bool> cases[] = {
        {json::Write(Progress{.LevelId = 3, .SaveTimestamp = now - 3600}), true},
        {json::Write(Progress{.LevelId = 3, .SaveTimestamp = now - 3601}), false},
        {json::Write(Progress{.LevelId = 3, .SaveTimestamp = now + 9000}), true},
        {json::Write(Progress{.LevelId = 3}), true},
        {json::Write(Progress{.LevelId = 2, .SaveTimestamp = now}), false},
        {"{\"LevelId\":3,", false},
    };
    for (const auto& [text, isUsable] : cases) {
        Files::Replace(File().GetProgressDataPath(), text);
        EXPECT_EQ(scene.LoadCurrentProgressData().has_value(), isUsable) << text;
        // Loading does two things at once: it returns nothing for an unusable file and also
        // deletes it, so the next load does not meet it again.
        EXPECT_EQ(File().IsProgressDataExistInLocal(), isUsable) << text;
    }
}

}  // namespace tandix
