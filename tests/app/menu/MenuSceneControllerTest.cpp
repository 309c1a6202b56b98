#include "app/menu/MenuSceneController.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/session/SessionDataController.h"
#include "core/time/TimeController.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Inspector.h"
#include "player/record/User.h"
#include "player/snapshot/Progress.h"
#include "player/snapshot/SaveProgressController.h"
#include "player/sync/SyncController.h"
#include "ui/community/CheckUsOutOnFacebookController.h"
#include "ui/menu/MenuTest.h"
#include "ui/menu/pages/LevelCounterUI.h"
#include "ui/popup/Popup.h"

namespace tandix {
namespace {

using MenuScene = MenuTest;

/// Stands in for the rankings' popup.
class Rankings : public Popup {};

TEST_F(MenuScene, PlayResumesOnlyAFreshSnapshotOfTheCurrentLevel) {
    struct Case {
        const char* name;
        int level, ageMinutes, items;
        bool fromSagaMap, opensLevel;
    };
    const Case cases[] = {
        {"too old", 2, 61, 2, false, false},        {"another level", 3, 1, 2, false, false},
        {"no items", 2, 1, 0, false, false},        {"fresh", 2, 59, 2, false, true},
        {"of an ended event", 2, 1, 2, true, true},
    };
    GoHome();
    Do("give level 2");
    const SaveProgressController& saves = *Controllers().SaveProgressController;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        saves.SaveProgressDataToLocal(
            {.LevelId = test.level,
             .SaveTimestamp = Controllers().TimeController->AddMinutesToCurrentTimestamp(-test.ageMinutes),
             .ProgressItems = std::vector<ProgressItem>(test.items),
             .LevelType = test.fromSagaMap ? LevelType::Scavenger : LevelType::Normal,
             .FromSagaMap = test.fromSagaMap});
        Do("tap #play");
        const SceneLoadingController& scenes = *Controllers().SceneLoadingController;
        EXPECT_EQ(scenes.IsChangingScene() && scenes.GetNextScene() == "GameplayScene", test.opensLevel);
        EXPECT_EQ(Popups().IsPopupActive(), !test.opensLevel);
        EXPECT_EQ(saves.IsProgressDataExistInLocal(), !test.fromSagaMap);
        ArriveAgain();
    }
}

TEST_F(MenuScene, ThePlainPlayButtonOpensANormalLevelAfterASagaStage) {
    GoHome();
    Controllers().SessionDataController->LevelType = LevelType::Scavenger;
    Find<MenuSceneController>().OnPlayButtonClicked();
    EXPECT_EQ(Controllers().SessionDataController->LevelType, LevelType::Normal);
    Do("until scene GameplayScene");
}

TEST_F(MenuScene, PlayIsRefusedWithoutALifeOrPastTheLastLevel) {
    GoHome();
    Do("give lives 0\ntap #play\nuntil popup LifePopup\ngive lives 5\ngive level 10000001");
    ArriveAgain();
    EXPECT_TRUE(Shows("10000000"));
    EXPECT_EQ(State("/clipped"), json::Value::Array()) << "the counter's eight digits on one line";
    EXPECT_FLOAT_EQ(Find<LevelCounterUI>().Fill(), 0.1f);
    Do("home\ntap #play\nuntil text New Levels Coming Soon!\nhome");
    Find<MenuSceneController>().OnPlayButtonClicked();
    Do("until text New Levels Coming Soon!\nhome\nwait 1");
    EXPECT_EQ(State("/scene"), "MenuScene");
}

TEST_F(MenuScene, EntryPopupsComeInOrderAndGoldHelpIsPaidOnce) {
    GoHome();
    const int gold = Player().GetGold();
    Controllers().checkUsOutOnFacebookController->OnRoundWon(30);
    Prefs::SetInt("TOSUpdate", 0);
    Player().SetWaitingGoldHelpCount(7);
    ArriveAgain();
    for (const char* popup : {"CheckUsOutOnFacebookPopup", "TermsOfServiceUpdatePopup"}) {
        EXPECT_EQ(State("/popup"), json::Value(popup));
        Popups().CloseActivePopupImmediate();
        Do("wait 0.1");  // the next row is asked once this one has closed
    }
    EXPECT_EQ(State("/popup"), json::Value("GoldHelpPopup"));
    Do("wait 0.5\ndoubletap #claim\nuntil no popup");
    EXPECT_EQ(Player().GetGold(), gold + 7);
    EXPECT_EQ(Player().GetWaitingGoldHelpCount(), 0);
}

// The waiting gold comes with every sync until the backend hears the claim: a claim lost on its way, or a game killed
// before it left, must not pay the same gold again.
TEST_F(MenuScene, TeamGoldWhoseClaimNeverArrivedIsPaidOnce) {
    // After a restart, and once more after the sync has brought the backend's record.
    const auto restartUntilGoldHelp = [this] {
        Do("restart");
        WaitForMenu();
        Do("wait 2");
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 8 && !State("/popup").IsNull(); ++i) {
                if (State("/popup") == json::Value("GoldHelpPopup")) return true;
                Popups().CloseActivePopupImmediate();
                Do("wait 0.5");
            }
            ArriveAgain();
            Do("wait 1");
        }
        return false;
    };
    GoHome();
    const int gold = Player().GetGold();
    Do("backend player /userData/waitingGoldHelp 50");
    ASSERT_TRUE(restartUntilGoldHelp());
    Do("fault /app/claimWaitingGoldHelp drop\ntap #claim\nwait 3\nfault /app/claimWaitingGoldHelp off");
    EXPECT_EQ(Player().GetGold(), gold + 50);

    EXPECT_FALSE(restartUntilGoldHelp()) << "offered again";
    EXPECT_FALSE(restartUntilGoldHelp()) << "offered again once the claim was heard";
    EXPECT_EQ(Player().GetGold(), gold + 50);
    EXPECT_EQ(Player().GetWaitingGoldHelpCount(), 0);

    // Gold sent after that is paid as usual.
    Do("backend player /userData/waitingGoldHelp 20");
    ASSERT_TRUE(restartUntilGoldHelp());
    Do("tap #claim\nwait 2");
    EXPECT_EQ(Player().GetGold(), gold + 70);
}

/// A button's rectangle on the screen, in pixels.
struct ButtonRect {
    std::string name;
    float left, top, right, bottom;

    bool Meets(const ButtonRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

/// At a screen size, in pixels.
class MenuSideButtons : public MenuTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// Every button of the main page but the top bar's and the tabs': the side buttons, the chests in the bottom
    /// corners and the Play button between them, which pulses as they do.
    std::vector<ButtonRect> MainPageButtons() {
        const std::vector<std::string> apart = {"profile-card", "lives", "gold", "settings", "DebuggerButton"};
        std::vector<ButtonRect> rects;
        for (const json::Value& button : State("/buttons").Items()) {
            const std::string name = button["name"].AsText();
            if (std::ranges::count(apart, name) > 0 || name.starts_with("tab-")) continue;
            const std::vector<json::Value> rect = button["rect"].Items();
            const float left = rect[0].AsFloat(), top = rect[1].AsFloat();
            rects.push_back({name, left, top, left + rect[2].AsFloat(), top + rect[3].AsFloat()});
        }
        return rects;
    }
};

// With every event on, a player far enough on has more side buttons than a phone's height holds at full size.
TEST_P(MenuSideButtons, MeetNeitherEachOtherNorTheChestsWithEveryEventOn) {
    const auto [width, height] = GetParam();
    ConfigureEverything();
    // The rotating and the seasonal events run as shipped.
    const json::Value shipped = json::Parse(Files::ReadAsset("remote_config.json").value()).value();
    for (const char* key : {"event_cycle_v2_config", "seasonal_event_config"}) Configure(key, shipped[key]);
    options.engine.virtualNow = 1767614400;
    options.engine.width = width;
    options.engine.height = height;
    // The level's events show from the next start, which opens on an ad.
    Do("home\ngive level 40\nhome\nwait 3\nrestart\nhome\nwait 3");

    const std::vector<ButtonRect> buttons = MainPageButtons();
    ASSERT_GE(buttons.size(), 13u);  // ten side buttons, the two chests and Play
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ButtonRect& a = buttons[i];
        EXPECT_TRUE(a.left >= 0 && a.right <= static_cast<float>(width) && a.bottom <= static_cast<float>(height))
            << a.name;
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(a.Meets(buttons[j])) << a.name << ", " << buttons[j].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuSideButtons,
                         testing::Values(std::pair(540, 960), std::pair(450, 1050), std::pair(720, 960)));

/// At a screen size, in pixels.
class MenuLevelRing : public MenuTest, public testing::WithParamInterface<std::pair<int, int>> {};

// The ring fills from its bottom, so a ring that the Play button covers there shows nothing for a level just past a
// hundred.
TEST_P(MenuLevelRing, StandsClearOfThePlayButtonAsItBeats) {
    const auto [width, height] = GetParam();
    options.engine.width = width;
    options.engine.height = height;
    GoHome();
    for (int frame = 0; frame < 12; ++frame) {
        Do("wait 0.2");
        const std::optional<Box> ring = Inspector().ShownBox("level-counter");
        ASSERT_TRUE(ring.has_value());
        for (const json::Value& button : State("/buttons").Items()) {
            if (button["name"].AsText() != "play") continue;
            const float playTop = button["rect"].Items()[1].AsFloat();
            EXPECT_LE(ring->max.y, playTop) << "at " << frame * 0.2f << " s";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLevelRing, testing::Values(std::pair(540, 960), std::pair(1080, 2340)));

TEST_F(MenuScene, RetentionIsReportedOnceOnItsDays) {
    GoHome();
    std::string reported;
    for (int day = 1; day <= 15; ++day) {
        Do("skip 86400");
        for (int arrival = 0; arrival < 2; ++arrival) {
            ArriveAgain();
            const json::Value answer = Do("events");
            std::string names;
            for (const json::Value& event : answer["events"].Items()) names += event["name"].AsText() + " ";
            if (names.find(fmt::format("retention{} ", day)) != names.npos) reported += fmt::format("{} ", day);
        }
    }
    EXPECT_EQ(reported, "1 2 3 7 14 ");
    EXPECT_EQ(Player().GetConsecutiveLoginDays(), 16);
}

TEST_F(MenuScene, TheLeaderboardAsksForANameOnceAndOpensOnceAtATime) {
    GoHome();
    Find<MenuSceneController>().OnLeaderboardClicked();
    Find<MenuSceneController>().OnLeaderboardClicked();
    Do("until popup NicknamePopup\nwait 0.5\nback\nuntil popup LeaderboardPopup\nwait 0.5\nback\nwait 0.5");
    EXPECT_FALSE(Popups().IsPopupActive()) << "the name was asked for once, and the rankings shown once";

    int shown = 0;
    Popups().SetFeatureTemplate("LeaderboardPopup", [&shown](Widget& container) -> Popup& {
        ++shown;
        return *container.Add(View<Rankings>().Fill());
    });
    Find<MenuSceneController>().OnLeaderboardClicked();
    Find<MenuSceneController>().OnLeaderboardClicked();
    Do("wait 0.5");
    EXPECT_EQ(shown, 1);
}

TEST_F(MenuScene, ARudeNicknameIsResetAndANewOneAskedFor) {
    GoHome();
    ArriveAgain();
    // As if it had been accepted before the backend knew the word.
    const_cast<User&>(Player().GetCurrentUser()).Nickname = "Bastard1";
    Controllers().SyncController->OnSyncSuccess.Raise();
    Do("until text Your nickname currently violates\nwait 0.5\nback\nuntil popup NicknamePopup\nwait 0.5");
    EXPECT_TRUE(Player().GetNickname().starts_with("Player"));
    EXPECT_FALSE(Try("tap #close"));
}

}  // namespace
}  // namespace tandix
