// Opening every screen takes long, so each screen size also answers one other question.

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "drive/Observe.h"
#include "drive/Screens.h"
#include "platform/runtime/Scenes.h"
#include "support/GameTest.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// The popups, by class, on which the back key does nothing: it neither closes them nor changes what they show.
constexpr std::string_view IgnoreTheBackKey[] = {
    "AdBlockTutorialPopup",
    "CheckUsOutOnFacebookPopup",
    "ChestRewardPopup",
    "EventLevelEndPopup",
    "EventPausePopup",
    "EyeBreakPopup",
    "IDFAPopup",
    "ItemCollectEventEndPopup",
    "ItemCollectEventStarterPopup",
    "ItemCollectProgressPopup",
    "PiggyBankCollectPopup",
    "ProfileAnnouncementPopup",
    "PurchaseValidatingPopup",
    "QuitGameConfirmPopup",
    "SagaMapEventEndPopup",
    "SagaMapEventProgressPopup",
    "SagaMapEventStarterPopup",
    "SeasonalEventLevelEndPopup",
    "SeasonalEventMultiplierTimeoutWarningPopup",
    "SkipItsPopup",
    "SkipItsTutorialPopup",
    "StreakEventEndPopup",
    "StreakEventProgressPopup",
    "StreakEventStarterPopup",
    "TermsOfServiceUpdatePopup",
    "TimeoutReportPopup",
    "UseAdBlockPopup",
    // The race's screens and the pinata's are left by their buttons only, also during their tutorials.
    "PinataFinishPopupView",
    "PinataJoinPopupView",
    "PinataPartyProgressView",
    "PinataPartyRewardView",
    "TreasureQuestPopup",
    "TreasureQuestProgressPopup",
    "TreasureQuestProgressPopupJoining",
    "TreasureQuestRewardPopup",
};

/// Screens whose popup heeds the key but stays. It closes every other one.
constexpr std::string_view StayOpen[] = {
    "ChallengeEndRewardPopup",            // the key stands for a home button, which it lacks
    "SeasonalEventLevelEndPopup.Reward",  // the reward shown in it takes the key, and is claimed as it stands
    "TimeUpPopup",                        // it first warns of what would be lost
    "TimeUpPopup/no-video",               // likewise with no video left to offer
};

class EveryScreen : public GameTest {
protected:
    void OpenEach(int width, int height, const std::function<void(const std::string& name)>& examine = {}) {
        options.engine.width = width;
        options.engine.height = height;
        for (const auto& [name, screen] : Screens::All()) {
            SCOPED_TRACE(name);
            Do("open " + name);
            EXPECT_EQ(State("/clipped"), json::Value::Array());
            if (examine) examine(name);
        }
    }
};

TEST_F(EveryScreen, FitsAPhoneAndHasAWayHome) {
    AllowError("Eye break interstitial failed to load.");  // the shipped configuration has no ad for the sample break
    OpenEach(540, 960, [this](const std::string&) { EXPECT_TRUE(Try("home")); });
}

TEST_F(EveryScreen, FitsATallPhoneAndAnswersTheBackKey) {
    OpenEach(1080, 2340, [this](const std::string& name) {
        const Handle<Popup> popup = Popups().GetCurrentActivePopup();
        if (!popup) return;
        const bool heeds = std::ranges::count(StayOpen, name) > 0;
        const bool ignores = !heeds && std::ranges::count(IgnoreTheBackKey, ActivePopupName()) > 0;
        const json::Value texts = State("/texts");
        Do("back");
        const bool isLeaving = !popup || popup->IsClosed() || !IsSceneShown(Scenes::ActiveName());
        EXPECT_EQ(isLeaving, !heeds && !ignores);
        if (ignores) EXPECT_EQ(State("/texts"), texts);
    });
}

// The rules an event's page lays over itself belong to that page, which takes no back key: they stay, and so does it.
TEST_F(EveryScreen, AnEventPageAndItsRulesStayThroughTheBackKey) {
    for (const std::string_view screen : {"ItemCollectProgressPopup", "PinataPartyProgressView",
                                          "TreasureQuestProgressPopup", "SagaMapEventProgressPopup"}) {
        SCOPED_TRACE(screen);
        Do(fmt::format("open {}\n tap #info\n wait 1", screen));
        const json::Value texts = State("/texts");
        Do("back\n wait 1");
        EXPECT_EQ(State("/popup"), std::string(screen));
        EXPECT_EQ(State("/texts"), texts);
    }
}

// Each screen is also left to run a while, as a player would look at it, and still fits; the next `open` finds
// nothing left of it.
TEST_F(EveryScreen, FitsATablet) {
    OpenEach(768, 1024, [this](const std::string&) {
        Do("wait 3");
        EXPECT_EQ(State("/clipped"), json::Value::Array());
    });
}

TEST_F(EveryScreen, FitsAMidSizePhoneAndLeavesThePlayerToPlayOn) {
    OpenEach(720, 1680);
    Do("home");
    EXPECT_EQ(State("/user/Level"), 1);
    Do("play\nmatch all\nhome");
    EXPECT_EQ(State("/user/Level"), 2);
}

}  // namespace
}  // namespace tandix
