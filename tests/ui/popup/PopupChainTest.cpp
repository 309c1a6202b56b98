/*
 * Runs popup chains over small tables of rows and checks which rows are asked, which open and when
 * the chain stops. Row builds a step that notes its name when asked, Start runs the chain on the
 * scene's root, and CloseAll plays the player who closes what comes. Most tests then compare two
 * strings: the messages shown and the names asked.
 */
#include "ui/popup/PopupChain.h"

#include "core/scenes/SceneLoadingController.h"
#include "platform/runtime/Scenes.h"
#include "support/GameTest.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// Rows that show a message popup named after the row, and the record of what the chain asked and showed.
class PopupChainRows : public GameTest {
protected:
    // The tests write a row that is not due in lower case, so AbC in asked means that b was asked
    // and declined.
    PopupChainStep Row(const std::string& name, bool isDue = true) {
        return {.Popup = name,
                .IsDue =
                    [this, name, isDue](auto&) {
                        asked += name;
                        return isDue;
                    },
                .Open = [name](auto&) { Popups().ShowMessagePopup({.Message = name}); }};
    }

    void Start(PopupChain chain) {
        Do("home");
        _chain = Scenes::Root().Run(RunPopupChain(std::move(chain)));
    }

    /// Closes each popup as it comes and gives the messages in the order they showed.
    std::string CloseAll() {
        std::string shown;
        // The chain can still be running while no popup is up, between two rows, so both are
        // checked; 600 waits of 0.1 make 60 at the most.
        for (int frames = 0; frames < 600 && (_chain.IsRunning() || Popups().IsPopupActive()); ++frames) {
            Do("wait 0.1");
            if (Popup* popup = Popups().GetCurrentActivePopup(); popup && popup->IsFullyShown()) {
                shown += static_cast<MessagePopupArgs&>(*popup->PropertyArgs).Message;
                popup->ClosePopup();
            }
        }
        return shown;
    }

    std::string asked;

private:
    TaskHandle _chain;
};

TEST_F(PopupChainRows, EachRowIsAskedOnlyOnceTheOneBeforeHasClosed) {
    Start({Row("A"), Row("b", false), Row("C")});
    EXPECT_EQ(asked, "A");
    EXPECT_EQ(CloseAll(), "AC");
    EXPECT_EQ(asked, "AbC");
}

TEST_F(PopupChainRows, TheBackdropStaysBetweenOneRowAndTheNext) {
    Start({Row("A"), Row("B")});
    Do("wait 0.5");
    Popup* const first = Popups().GetCurrentActivePopup();
    first->ClosePopup();
    // 60 steps of 0.016 give the second popup about a second to come, with the backdrop checked
    // after each step.
    for (int frame = 0; frame < 60 && !(Popups().IsPopupActive() && Popups().GetCurrentActivePopup() != first);
         ++frame) {
        Do("wait 0.016");
        EXPECT_TRUE(Popups().IsBackdropShown()) << "frame " << frame;
    }
    EXPECT_TRUE(Popups().IsPopupActive());
}

TEST_F(PopupChainRows, OfAGroupOnlyTheFirstRowThatIsDueOpens) {
    PopupChain chain = {Row("a", false), Row("B"), Row("C"), Row("D"), Row("E")};
    for (int row : {0, 1, 2}) chain[row].Group = "offer";
    chain[4].Group = "offer";
    Start(std::move(chain));
    EXPECT_EQ(CloseAll(), "BD");
    // B takes the group's turn, so C and E are not even asked, although D, outside the group,
    // stands between them.
    EXPECT_EQ(asked, "aBD");
}

TEST_F(PopupChainRows, ARowThatEndsTheVisitLeavesOnlyTheNoticesAfterIt) {
    PopupChain chain = {Row("A"), Row("B"), Row("C"), Row("D"), Row("e", false)};
    chain[1].EndsVisit = true;
    chain[3].EvenAfterEnd = true;
    chain[4].EvenAfterEnd = true;
    int declined = 0;
    chain[4].OrElse = [&declined] { ++declined; };
    Start(std::move(chain));
    EXPECT_EQ(CloseAll(), "ABD");
    // Row e is still asked after the end, declines, and so runs its OrElse once.
    EXPECT_EQ(declined, 1);
}

TEST_F(PopupChainRows, AHoldKeepsTheChainWaitingAndCountsAsOpened) {
    Action release;
    // Rows without IsDue count as due. The second one shows nothing, so HasOpened denies it, while
    // the first counts because of its Hold.
    PopupChain chain = {
        {.Popup = "View", .Open = [&release](PopupChainVisit& visit) { release = visit.Hold(); }},
        {.Popup = "Nothing", .Open = [](auto&) {}},
        {.Popup = "Summary",
         .Open =
             [](const PopupChainVisit& visit) {
                 Popups().ShowMessagePopup(
                     {.Message = visit.HasOpened("View") && !visit.HasOpened("Nothing") ? "view only" : "wrong"});
             }},
    };
    Start(std::move(chain));
    Do("wait 1");
    EXPECT_FALSE(Popups().IsPopupActive());
    release();
    release();  // a second release changes nothing
    EXPECT_EQ(CloseAll(), "view only");
}

TEST_F(PopupChainRows, ASceneChangeEndsTheChain) {
    Start({Row("A"), Row("B")});
    Do("wait 0.5");
    Controllers().SceneLoadingController->OpenScene("MenuScene", false);
    Do("until scene MenuScene\nwait 1");
    EXPECT_FALSE(Popups().IsPopupActive());
    // A was still open at the change, and B was not asked afterwards, so the chain did not go on
    // in the new scene.
    EXPECT_EQ(asked, "A");
}

}  // namespace
}  // namespace tandix
