/*
 * Checks the offers that pay out for a watched video, from the tap on the button to the reward,
 * including videos that fail, are left early or are not available. VideoOffers runs one script
 * over many screens and compares the player's standing before and after the attempts that must not
 * pay. ContinueByVideo lets a level run out of time and then buys it back. The "ads" commands
 * decide how the next videos behave, so they come before the tap they are meant for.
 */
#include "AdsTest.h"
#include "ads/rewarded/RVButton.h"
#include "core/time/TimeController.h"
#include "drive/Level.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

struct VideoOffer {
    std::string screen;
    std::string button;
};

void PrintTo(const VideoOffer& offer, std::ostream* out) {
    *out << offer.screen;
}

class VideoOffers : public AdsTest, public testing::WithParamInterface<VideoOffer> {
protected:
    // The button may appear some time after its screen does, so the tap waits for it and half a
    // second more.
    void TapOffer() { Do("until button " + GetParam().button + "\nwait 0.5\ntap " + GetParam().button); }
};

TEST_P(VideoOffers, StayOnOfferUntilAVideoHasBeenWatched) {
    UseSmallTray();
    WaitForMenu();
    Do("open " + GetParam().screen + "\nwait 2");
    // Popup, gold and lives in one tuple, so a single comparison shows that nothing was granted
    // and the popup is still the same one.
    const auto standing = [this] { return std::tuple(State("/popup"), Player().GetGold(), State("/lives")); };
    const auto before = standing();

    // Three attempts that must not pay: a video that fails to show, one left early with back, and
    // one that cannot be loaded. Ads are set to work again after each.
    Do("ads noshow");
    TapOffer();
    Do("wait 1\nads ok");
    TapOffer();
    Do("wait 1\nback\nwait 1\nads noload");
    Try("tap " + GetParam().button);  // some buttons grey out by themselves
    Do("wait 0.2\nads ok\nwait 3");
    EXPECT_EQ(standing(), before);

    TapOffer();
    // The message marks the video as watched to the end; only then may back close it with the
    // reward earned.
    Do("until text Reward earned!\nback\nwait 1");
    EXPECT_FALSE(IsAdOnScreen());
}

INSTANTIATE_TEST_SUITE_P(Ads, VideoOffers,
                         testing::Values(VideoOffer{"LifePopup", "#watch"}, VideoOffer{"StorePopup", "#watch"},
                                         VideoOffer{"ChestRewardPopupOpened", "#watch"},
                                         VideoOffer{"GenericRewardPopupVideo", "#claim"},
                                         VideoOffer{"VideoAdRewardPopup", "#watch"}, VideoOffer{"SkinUI", "#earn"},
                                         VideoOffer{"StarPopup", "#claim-multiplied"},
                                         VideoOffer{"TimeUpPopup", "#continue-video"}));

// With no video to show, the claim button keeps its face with the icon dimmed, and is offered again once one is.
TEST_F(AdsTest, TheVideoRewardWaitsForAVideoWithItsIconDimmed) {
    WaitForMenu();
    Do("open VideoAdRewardPopup\nuntil button #watch\nads noload\ntap #watch\nwait 1");
    // The reference is used to the end of the test, so the popup has to stay open until then.
    RVButton& video = *Popups().GetCurrentActivePopup()->GetNode().FindNode("watch")->Find<RVButton>();
    EXPECT_FALSE(video.IsInteractable());
    EXPECT_FALSE(video.IsLoading()) << "its face stays";
    EXPECT_NEAR(video.IconPicture().Alpha(), 160.0f / 255, 1e-4f);
    Do("ads ok");
    // Nothing is tapped in between: the button has to become usable by itself once videos load
    // again.
    Game().WaitUntil("a video", [&video] { return video.IsInteractable(); }, 60);
    EXPECT_FLOAT_EQ(video.IconPicture().Alpha(), 1);
}

/// The time-up popup gives the level up for a reward that comes within four seconds of a video's start.
class ContinueByVideo : public AdsTest {
protected:
    void RunOutOfTime() {
        UseSmallTray();
        WaitForMenu();
        Player().SetSkipItsTutorialSeen(true);
        Player().SetSkipIts(1);
        Do("give level 10\nplay\nwait 1");
        // Cuts the countdown to one second instead of waiting for the level to run out.
        FindLevel()->CurrentCountdownSeconds = 1;
        Do("until popup TimeUpPopup\nwait 1");
    }

    void ExpectPlayGoesOn() {
        Do("wait 2");
        EXPECT_TRUE(State("/popup").IsNull());
        // The countdown had run out, so more than 50 seconds can only come from time added by the
        // offer.
        EXPECT_GT(FindLevel()->CurrentCountdownSeconds, 50);
    }
};

TEST_F(ContinueByVideo, CountsThoughTheServerClockStepsBackMeanwhile) {
    RunOutOfTime();
    Do("tap #continue-video\nwait 4.5");
    // More than four seconds have passed since the tap, but this puts the clock back to four
    // seconds after the video opened. A limit measured by that clock alone could take the reward
    // for one that came too soon; it has to count all the same.
    Controllers().TimeController->SetServerTimestamp(Ads().LastRewardedOpenTime + 4);
    Do("until text Reward earned!\nback");
    ExpectPlayGoesOn();
}

TEST_F(ContinueByVideo, ASkipItCountsRightAfterAVideoThatFailed) {
    RunOutOfTime();
    // The skip-it is used about a second after the failed video began, well within the four
    // seconds that cost a level when a video is rewarded. That start must not be held against it.
    Do("ads noshow\ntap #continue-video\nwait 1\ntap #use-skip-its\ntap #continue-video");
    EXPECT_EQ(Player().GetSkipIts(), 0);
    ExpectPlayGoesOn();
}

}  // namespace
}  // namespace tandix
