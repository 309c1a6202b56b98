/*
 * Checks popups and panels around the menu: when they are due, what they pay or charge, what they
 * show and in which order they report back. Most tests open a popup directly through `Popups()` or
 * `Show` instead of playing up to it, then press its buttons with driver commands. Results are
 * read from the player's record, from counters and strings that the callbacks fill, and from the
 * driver's `State`. The waits between commands let popups appear and answers arrive before
 * anything is judged.
 */
#include <fmt/core.h>

#include "MenuTest.h"
#include "core/config/ConfigController.h"
#include "drive/Observe.h"
#include "economy/offers/RemoveAdsPopup.h"
#include "level_ui/boosters/PreLevelPowerUpPopup.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "platform/ui/widgets/DialogWidget.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/record/UserController.h"
#include "ui/community/CheckUsOutOnFacebookController.h"
#include "ui/generic/MessagePopup.h"
#include "ui/rate_us/RateUsPopup.h"
#include "ui/rate_us/RateUsUI.h"

namespace tandix {
namespace {

using MenuPopups = MenuTest;

// Talks to the controller alone, without showing the popup, so that ninety wins can be run through
// quickly.
TEST_F(MenuPopups, TheFollowPopupIsDueEveryTwentyFiveLevelsFromThirty) {
    GoHome();
    CheckUsOutOnFacebookController& follow = *Controllers().checkUsOutOnFacebookController;
    std::vector<int> dueAfter;
    for (int level = 1; level <= 90; ++level) {
        follow.OnRoundWon(level);
        if (follow.ShouldShowFacebookPopup()) dueAfter.push_back(level);
        // Clears the flag after each win; otherwise the popup would still count as due at 31 and
        // at every level after it.
        Player().SetShouldShowCheckUsOutOnFacebook(false);
    }
    EXPECT_EQ(dueAfter, (std::vector{30, 55, 80}));

    // Level 105 is 80 + 25, the next one due by the same rhythm, so only the click on the follow
    // button can account for the popup staying away.
    follow.CheckItOutClicked();
    follow.OnRoundWon(105);
    EXPECT_FALSE(follow.ShouldShowFacebookPopup());
}

TEST_F(MenuPopups, ADoubleTapOnFollowPaysAndOpensThePageOnce) {
    GoHome();
    const int gold = Player().GetGold();
    Popups().ShowCheckUsOutOnFacebookPopup();
    Do("wait 0.5\ndoubletap #check-it-out\nuntil no popup");
    // A second tap that got through would show as 20 gold and two opened pages.
    EXPECT_EQ(Player().GetGold(), gold + 10);
    EXPECT_EQ(Device::OpenedUrls().size(), 1u);
}

TEST_F(MenuPopups, ADoubleTapOnAPaidReplayChargesOnce) {
    GoHome();
    // A cost set by the test itself makes the charge exact: one replay takes 40, a double charge
    // would take 80. The date lies years before the test clock's, so the challenge is long past.
    Controllers().ConfigController->DailyChallengeConfig->expiredCoinCost = 40;
    const int gold = Player().GetGold();
    int plays = 0;
    Popups().ShowPreLevelPowerUpPopup(
        {.SelectedDate = DateTime{2020, 1, 3}, .HasReplayCost = true, .OnPlayButtonClicked = Count(plays)});
    Do("wait 0.5\ndoubletap #play\nuntil no popup");
    EXPECT_EQ(Player().GetGold(), gold - 40);
    EXPECT_EQ(plays, 1);
}

TEST_F(MenuPopups, TheBackKeyThatClosesAPopupAtOnceGoesNoFurther) {
    Do("give level 3\nplay");
    MessagePopupArgs args;
    // Without a fade the popup is gone as soon as the key is handled, which is the moment when the
    // same key press could reach whatever lies beneath.
    args.ShowWithoutFade = true;
    Popups().ShowMessagePopup(args);
    Do("wait 0.5\nback\nwait 0.5");
    // The empty name covers both halves: the message has closed, and the key has brought up no
    // other popup in its place.
    EXPECT_EQ(ActivePopupName(), "");
}

TEST_F(MenuPopups, TheNoConnectionPopupNamesWhatFailedInItsHeader) {
    GoHome();
    // The same call opens the popup both times; only the connection differs, and the title has to
    // follow it. Going online last also leaves the connection restored.
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        Do(online ? "online" : "offline");
        Popups().ShowNoConnectionPopup();
        Do("until popup NoConnectionPopup\nwait 0.5");
        DialogWidget& dialog = *Popups().GetCurrentActivePopup()->GetNode().FindInChildren<DialogWidget>();
        EXPECT_EQ(dialog.TitleLabel().Text(), online ? "Internal server error" : "No internet connection");
        EXPECT_FALSE(Shows("Oops!"));
        Do("tap #ok\nuntil no popup");
    }
}

// The name popup lets only letters and digits through, but a name set on another device or by an older game may hold
// anything the backend takes.
TEST_F(MenuPopups, ANameFromElsewhereIsShownAsWrittenOrRefused) {
    GoHome();
    // Color and bold tags, an accented letter and emoji: the name must appear with its tags as
    // plain characters, not as styling.
    const std::string marked = "<color=red>Zo\u00eb</color> \U0001F389<b>\U0001F600\U0001F600";
    std::string endless;
    // Five hundred emoji of four UTF-8 bytes each make a name of 2000 bytes.
    for (int i = 0; i < 500; ++i) endless += "\U0001F389";
    std::vector<bool> accepted;
    for (const std::string& name : {marked, endless}) {
        Player().SetNickname(name,
                             {Unowned, [&](const NicknameInfoDTO& answer) { accepted.push_back(answer.IsOk()); }});
        Do("wait 1");
    }
    // The refusal must also leave the earlier name in place, so the record is compared with
    // `marked` and not with the name sent last.
    EXPECT_EQ(accepted, (std::vector{true, false}));
    EXPECT_EQ(Player().GetNickname(), marked);

    Do("tap #tab-leaderboard\nwait 1");
    EXPECT_TRUE(Shows(marked));
    EXPECT_EQ(State("/clipped"), json::Value::Array());
    Do("tap #tab-home\nwait 1\ntap #profile-card\nuntil popup ProfilePopup\nwait 0.5");
    EXPECT_TRUE(Shows(marked));
    EXPECT_EQ(State("/clipped"), json::Value::Array());
}

TEST_F(MenuPopups, OnlyFourOrFiveStarsLeadToTheStore) {
    GoHome();
    RateUsUI& panel = Show(View<RateUsUI>());
    int closes = 0;
    // Three and four are the two sides of the limit. One panel serves both rounds, so it must also
    // start afresh, with the rate button disabled until a star is chosen.
    for (const int stars : {3, 4}) {
        panel.ShowRateUsUI({}, {}, Count(closes));
        Do("wait 0.5");
        EXPECT_FALSE(CanTap("#rate"));
        // The first `sounds` takes what was played before, so that the second answers for the tap
        // on the star alone.
        Do(fmt::format("sounds\ntap #star-{}", stars));
        EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array()) << "a star is chosen silently";
        Do("tap #rate\nwait 0.5");
        // The system's own dialog is up only after four stars, but the panel reports its close in
        // both rounds, hence the two closes below.
        EXPECT_EQ(CanTap("#system-close"), stars == 4);
    }
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(Player().GetIsGameRated());
}

// The mail goes out as a link, whose texts must come back whole whatever the player's name holds.
TEST_F(MenuPopups, TheRatingPanelsMailCarriesItsTextsWhole) {
    GoHome();
    // Each of these characters means something in a link: unescaped, `&` would end the body early,
    // `+` could come back as a space, and `%20` would be decoded into one.
    const std::string name = "Bo+Jo & Co=1 %20";
    Player().SetNickname(name, {});
    Do("wait 1");
    Show(View<RateUsUI>()).SendMail();
    Do("wait 0.5");
    const json::Value mail = State("/mails").Items().back();
    EXPECT_EQ(mail["to"], Settings::GetString("supportMailbox"));
    EXPECT_EQ(mail["subject"], "FEEDBACK/SUGGESTION");
    const std::string body = mail["body"].AsText();
    EXPECT_TRUE(body.starts_with("Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This"))
        << body;
    // The separators on both sides of the name show that it is neither cut short nor altered.
    EXPECT_NE(body.find("\n\nUsername: " + name + "\n\nLevel: "), std::string::npos) << body;
    EXPECT_TRUE(body.ends_with("\n\n________")) << body;
}

TEST_F(MenuPopups, TheThumbsPopupClosesBeforeItsCallbackOnlyWhenAsked) {
    GoHome();
    // The order of the cases matters: the second leaves its popup open, which would be in the way
    // of another one.
    for (const bool closesFirst : {true, false}) {
        std::string calls;
        RateUsPopupArgs args{.ClosePopupBeforeFireEvent = closesFirst,
                             .OnRateDislikeButtonClicked = {Unowned, [&] { calls += "dislike"; }}};
        // The space after "close" keeps the two notes apart, so the string records which callback
        // ran, how often and in what order.
        args.OnPopupClose = {Unowned, [&] { calls += "close "; }};
        Popups().ShowRateUsPopup(args);
        Do("wait 0.5\ntap #dislike\nwait 0.5");
        EXPECT_EQ(calls, closesFirst ? "close dislike" : "dislike");
        EXPECT_EQ(Popups().IsPopupActive(), !closesFirst);
    }
}

TEST_F(MenuPopups, RemoveAdsOpensAndReportsItsClose) {
    GoHome();
    int closes = 0;
    RemoveAdsPopupArgs args;
    args.OnPopupClose = Count(closes);
    Popups().ShowRemoveAdsPopup(args);
    // The popup has to be up before `home` dismisses it, and this way out must report the close
    // exactly once too.
    Do("until popup RemoveAdsPopup\nhome");
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace tandix
