// The ranking screens by real touches: the tournament bar and popup, the profile card, stickers, the leaderboard's
// row bubble and the friends page.

#include <algorithm>

#include <fmt/format.h>

#include "core/Shorthands.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/gold/GoldBarUI.h"
#include "guild/GuildController.h"
#include "guild/views/RankedRow.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PanelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/network/wire/GuildRecords.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/profile/ProfileController.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/sync/SyncController.h"
#include "ranking/leaderboard/LeaderboardMenuPageAB.h"
#include "ranking/leaderboard/LeaderboardPages.h"
#include "ranking/leaderboard/RankingController.h"
#include "ranking/pro_pass/ProPassController.h"
#include "ranking/profile/ProfilePopup.h"
#include "ranking/tournament/TournamentBarUI.h"
#include "ranking/tournament/TournamentController.h"
#include "ranking/tournament/TournamentItem.h"
#include "ranking/tournament/TournamentPopup.h"
#include "support/SignedInTest.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Two keen days of levels, more than the keenest simulated player earns in a tournament.
constexpr int WinningStars = 120'000;
constexpr int StarsPerReport = 40'000;

TournamentController& Tournaments() {
    return *Controllers().TournamentController;
}

int Magnets() {
    return Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(PowerUpTypes::Magnet).powerUpAmount;
}

// The contrast of two colours as the accessibility guidelines weigh it, 1 to 21.
double Contrast(Color a, Color b) {
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a label is drawn on: the fill of the nearest plate under it.
Color PlateUnder(const Widget& widget) {
    const Node* parent = widget.GetNode().Parent();
    const PanelWidget* plate = parent ? parent->FindInParents<PanelWidget>() : nullptr;
    return plate ? plate->Style().fill.top : Color::Clear();
}

const LabelWidget* LabelIn(const Widget& row, const std::string& text) {
    for (const LabelWidget* label : row.GetNode().FindAllInChildren<LabelWidget>()) {
        if (label->Text() == text) return label;
    }
    return nullptr;
}

class RankingScreens : public SignedInTest {
protected:
    /// A player of level 30 on the main page, with the tournament bar.
    void Start() {
        WaitForMenu();
        Do("give level 30\nwait 1\nrestart\nuntil scene MenuScene\nwait 2\nhome");
        Player().SetNickname("Tester", {});  // no name prompt before the tournament
        Do("wait 1");
    }

    void OpenTournament() { Do("tap #tournament\nuntil popup TournamentPopup\nwait 1"); }

    /// Reports the stars as the levels of a few days would, in several reports.
    void EarnStars(int stars) {
        // The levels that bring them are won first, one by one as play names them, and synced before their stars
        // are reported.
        for (int left = stars; left > 0; left -= StarsPerReport) {
            for (int won = 0; won <= StarsPerReport / 2'700; ++won)
                Do(fmt::format("give level {}", Player().GetUserLevel() + 1));
            Do("wait 0.5");
            Controllers().SyncController->SyncNow();
            Do("wait 1");
            Controllers().GuildController->UpdateEventsProgress(std::min(left, StarsPerReport));
            Do("wait 0.5");
        }
    }

    /// Joins by opening the popup, earns the stars, and lets the tournament end.
    void FinishTournamentWith(int stars) {
        OpenTournament();
        Do("back\nwait 0.5");
        ASSERT_TRUE(Tournaments().IsUserJoinedTournament());
        EarnStars(stars);
        Do(fmt::format("wait 1\nskip {}\nwait 2\nhome", Tournaments().GetRemainingTimestampToTournamentFinish() + 5));
    }

    bool CloseButtonShown() {
        const json::Value buttons = State("/buttons");
        for (const json::Value& button : buttons.Items()) {
            if (button["name"].AsText() == "close") return true;
        }
        return false;
    }

    PlayerStatsDTO Stats() { return Player().GetPlayerStats(); }
};

TEST_F(RankingScreens, AStarTournamentIsJoinedPlayedFinishedAndClaimedOnce) {
    Start();
    EXPECT_TRUE(Shows("Join"));
    OpenTournament();
    EXPECT_TRUE(Tournaments().IsUserJoinedTournament()) << "fetching joins";
    EXPECT_TRUE(Shows("Tester"));
    EXPECT_TRUE(CloseButtonShown());
    Do("back\nwait 0.5");
    EXPECT_EQ(State("/popup"), json::Value());

    EarnStars(WinningStars);
    Do(fmt::format("wait 1\nskip {}\nwait 2\nhome", Tournaments().GetRemainingTimestampToTournamentFinish() + 5));
    EXPECT_TRUE(Shows("Finished"));
    const int gold = Player().GetGold();
    const PlayerStatsDTO before = Stats();

    OpenTournament();
    EXPECT_TRUE(Shows("#1"));
    EXPECT_TRUE(Shows("Claim"));
    EXPECT_FALSE(CloseButtonShown()) << "only the claim leads on";

    // A refused claim leaves everything as it was, the statistics too, and the button for another try.
    Do("fault /app/claimTournamentReward code 96\ntap #claimtournament\nwait 1");
    EXPECT_TRUE(Tournaments().IsUserJoinedTournament());
    EXPECT_EQ(Stats(), before);
    EXPECT_EQ(Player().GetGold(), gold);
    Do("fault /app/claimTournamentReward 500\ntap #claimtournament\nwait 1");
    EXPECT_EQ(Stats(), before);

    Do("fault /app/claimTournamentReward off\ntap #claimtournament\nwait 2");
    EXPECT_EQ(Player().GetGold(), gold + 500);
    EXPECT_EQ(Stats().tournamentWins, before.tournamentWins + 1);
    ASSERT_FALSE(Stats().tournamentPlacements.empty());
    EXPECT_EQ(Stats().tournamentPlacements.front(), 1);
    EXPECT_EQ(Stats().tournamentPlacements.size(), before.tournamentPlacements.size() + 1);
    // The first three go on to the pro tournament, which the next fetch joins and introduces once.
    EXPECT_TRUE(Tournaments().IsUserInProTournament());
    EXPECT_TRUE(Shows("Welcome to the pro tournament!"));
    Do("tap #pro-invitation-continue\nwait 0.5\ntap #propass-info-hide\nwait 0.5\nback\nwait 2");
    EXPECT_EQ(State("/popup"), json::Value());
    EXPECT_EQ(Player().GetGold(), gold + 500) << "paid once";
    OpenTournament();
    EXPECT_FALSE(Shows("Welcome to the pro tournament!"));
}

// The stars of the last level fly into the bar back on the menu without a sound, and each arrival gives the bar a
// small shake rather than a punch.
TEST_F(RankingScreens, TheLastLevelsStarsFlyIntoTheBarQuietly) {
    Start();
    OpenTournament();
    Do("back\nuntil no popup\nwait 0.5");
    ASSERT_TRUE(Tournaments().IsUserJoinedTournament());
    auto* bar = Scenes::Root().FindInChildren<TournamentBarUI>();
    ASSERT_NE(bar, nullptr);
    Controllers().SessionDataController->LastTournamentStarCollectAmount = 12;
    bar->GetNode().SetActive(false);
    bar->GetNode().SetActive(true);
    Do("sounds");
    float largest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        Do("wait 0.02");
        largest = std::max(largest, bar->GetNode().LocalScale().x);
    }
    for (const json::Value& sound : Do("sounds")["sounds"].Items()) EXPECT_NE(sound["clip"], "coin");
    EXPECT_GT(largest, 1.0f) << "the stars arrived";
    EXPECT_LE(largest, 1.11f);
}

TEST_F(RankingScreens, AClaimAnsweredAfterThePopupClosedStillPaysAndCountsOnce) {
    Start();
    FinishTournamentWith(WinningStars);
    const int gold = Player().GetGold();
    const int wins = Stats().tournamentWins;
    OpenTournament();
    auto* popup = dynamic_cast<TournamentPopup*>(Popups().GetCurrentActivePopup());
    ASSERT_NE(popup, nullptr);
    popup->OnClaimTournamentRewardButtonClicked();
    popup->ClosePopup();  // before the answer comes
    Do("wait 2");
    EXPECT_EQ(Player().GetGold(), gold + 500);
    EXPECT_EQ(Stats().tournamentWins, wins + 1);
    EXPECT_FALSE(Tournaments().IsUserJoinedTournament()) << "left until the next fetch";
    EXPECT_EQ(Player().GetTournamentLeagueRank(), 0) << "the sync has not told of the promotion yet";
}

// The first claim reaches the backend, which takes it, but its answer is lost; the popup offers the claim again, and
// the backend, done with that tournament, answers the second tap "not joined". The first place's prize is paid once,
// counted once, and not again at the next start.
TEST_F(RankingScreens, AClaimWhoseAnswerWasLostPaysOnceWhenTappedAgain) {
    Start();
    FinishTournamentWith(WinningStars);
    const int gold = Player().GetGold();
    const int magnets = Magnets();
    const int wins = Stats().tournamentWins;
    OpenTournament();
    ASSERT_TRUE(Shows("#1"));

    Do("fault /app/claimTournamentReward unheard\ntap #claimtournament\nwait 17\nfault /app/claimTournamentReward off");
    EXPECT_EQ(Player().GetGold(), gold) << "nothing heard yet";
    ASSERT_TRUE(Tournaments().IsUserJoinedTournament());
    Do("tap #claimtournament\nwait 2");
    EXPECT_EQ(Player().GetGold(), gold + 500);
    EXPECT_EQ(Magnets(), magnets + 2);
    EXPECT_EQ(Stats().tournamentWins, wins + 1);

    Do("home\nwait 1\nrestart\nuntil scene MenuScene\nwait 3");
    EXPECT_EQ(Player().GetGold(), gold + 500) << "paid once";
    EXPECT_EQ(Magnets(), magnets + 2);
    EXPECT_EQ(Stats().tournamentWins, wins + 1);
}

TEST_F(RankingScreens, AProTournamentWonGivesProPassesAndTheBadgeOnThePlayersRows) {
    Start();
    FinishTournamentWith(WinningStars);
    OpenTournament();
    Do("tap #claimtournament\nwait 2\ntap #pro-invitation-continue\nwait 0.5\ntap #propass-info-hide\nback\nwait 1");
    ASSERT_TRUE(Tournaments().IsUserInProTournament());
    EXPECT_FALSE(Controllers().ProPassController->HasProPass());

    FinishTournamentWith(WinningStars);
    OpenTournament();
    EXPECT_TRUE(Shows("Claim"));
    const PanelProTournament* proPanel = nullptr;
    Popup* shown = Popups().GetCurrentActivePopup();
    ASSERT_NE(shown, nullptr);
    for (const PanelProTournament* panel : shown->GetNode().FindAllInChildren<PanelProTournament>())
        if (panel->GetNode().IsActiveInHierarchy()) proPanel = panel;
    ASSERT_NE(proPanel, nullptr);
    EXPECT_EQ(LabelIn(*proPanel, "Prize"), nullptr) << "the pro standings have no column headers";
    Do("sounds\ntap #claimtournament\nwait 2");
    for (const json::Value& sound : Do("sounds")["sounds"].Items()) EXPECT_NE(sound["clip"], "button");
    EXPECT_EQ(Player().GetTokensAvailable(), 3);
    EXPECT_TRUE(Controllers().ProPassController->HasProPass());
    EXPECT_TRUE(Shows("You won a Pro Pass!"));
    Do("tap #propass-claim\nwait 2\nback\nwait 3");

    bool isProInRanking = false;
    Controllers().RankingController->GetAllLeaderboards(
        {Unowned, [&](ReturnCodes, const PlayerLeaderboards* players, const TeamLeaderboards*, const auto*) {
             if (!players) return;
             for (const PlayerDTO& p : players->at("global")) {
                 if (p.userId == Player().GetUserId()) isProInRanking = p.isPro;
             }
         }});
    Do("wait 1");
    EXPECT_TRUE(isProInRanking) << "the backend heard of the pass, and the rows show its badge";

    Do("tap #profile-card\nuntil popup ProfilePopup\nwait 0.5\nsounds\ntap #propass-icon\nuntil popup "
       "ProPassAssetsPopup");
    Do("wait 1\ntap Pass #2\nwait 0.3\nback\nuntil popup ProfilePopup");
    // The icon, a pass and the way out make no click.
    for (const json::Value& sound : Do("sounds")["sounds"].Items()) EXPECT_NE(sound["clip"], "button");
    Do("wait 0.5\ntap #propass-icon\nuntil popup ProPassAssetsPopup\nwait 1");
    EXPECT_TRUE(Shows("Pass #3"));
    EXPECT_FALSE(Shows("Pass #4"));

    // The card's badge button puts the card away for the held passes, which do not lead back to it.
    Do("back\nuntil popup ProfilePopup\nwait 0.5\nback\nuntil no popup\nwait 0.5");
    Do("tap #profile-card\nuntil popup ProfilePopup\nwait 0.5\ntap #edit-badge");
    Do("until popup ProPassAssetsPopup\nwait 1");
    EXPECT_TRUE(Shows("Pass #3"));
    Do("back\nwait 2");
    EXPECT_EQ(State("/popup"), json::Value()) << "no card comes back";
}

// A pro player's badge on a row answers a tap with what it means, before the row's own bubble, and leads to the
// pass's information; a touch elsewhere or a second tap puts the hint away.
TEST_F(RankingScreens, TheProBadgeOnALeaderboardRowTellsWhatItIs) {
    Start();
    Do("tap #tab-leaderboard\nwait 3");
    ASSERT_TRUE(Try("tap #pro-badge")) << "simulated pro players are among the first rows";
    Do("wait 0.3");
    EXPECT_TRUE(Shows("A Pro Pass holder"));
    EXPECT_FALSE(Shows("View Profile")) << "the badge's tap is not the row's";
    Do("touch down 270 120\ntouch up\nwait 0.3");
    EXPECT_TRUE(Shows("A Pro Pass holder")) << "only the badge puts it away";
    Do("sounds\ntap #pro-badge\nwait 0.3");
    EXPECT_FALSE(Shows("A Pro Pass holder"));
    EXPECT_EQ(Do("sounds")["sounds"].Items().size(), 0u) << "the badge makes no sound";

    Do("tap #pro-badge\nwait 0.3\ntap #pro-badge-info\nuntil popup ProPassInfoPopup\nwait 0.5");
    EXPECT_FALSE(Shows("A Pro Pass holder"));
    Do("back\nuntil no popup");
}

// The Ranking tab marks a total the player has not seen yet, and a friend's gift to collect, while another page is
// shown; the page puts both marks away, and asks a player who never chose a name for one, once a run.
TEST_F(RankingScreens, TheRankingTabMarksWhatIsNewAndThePageAsksForANameOnce) {
    const auto marks = [this](const std::string& mark) {
        const json::Value texts = State("/texts");
        return std::ranges::count_if(texts.Items(), [&](const json::Value& text) { return text.AsText() == mark; });
    };
    WaitForMenu();
    Do("give level 30\nwait 1\nrestart\nuntil scene MenuScene\nwait 2\nhome");
    EXPECT_EQ(marks("\u25B2"), 1) << "a total never seen on the page";

    Do("tap #tab-leaderboard\nuntil popup NicknamePopup\nback\nuntil no popup\nwait 1");
    EXPECT_EQ(marks("\u25B2"), 0);
    EXPECT_EQ(Player().GetLeaderboardPreviousTotalScore(), Player().GetUserTotalScore());
    Do("tap #tab-home\nwait 1\ntap #tab-leaderboard\nwait 2");
    EXPECT_NE(State("/popup"), json::Value("NicknamePopup")) << "the name is asked for once a run";

    Do("tap #tab-home\nwait 1");
    const auto warnings = marks("!");
    Player().SetReferralGifts({ReferralGiftDTO{.giftId = "gift", .userId = "friend", .userName = "Friend"}});
    Controllers().SyncController->OnSyncSuccess.Raise();
    Do("wait 0.5");
    EXPECT_EQ(marks("!"), warnings + 1) << "a gift to collect";
    Do("tap #tab-leaderboard\nwait 2\ntap #tab-home\nwait 1");
    EXPECT_EQ(marks("!"), warnings);
}

// Lists that failed to come on the first visit come on the next one with their tab open and the World and country
// buttons shown, and a tab tapped then shows its list.
TEST_F(RankingScreens, ListsThatFailedOnceComeWithTheirTabOnTheNextVisit) {
    Start();
    Do("fault /app/getAllUserAndTeamAndFriendLeaderboards 500\ntap #tab-leaderboard\nwait 3");
    ASSERT_TRUE(Shows("Server Error!\nTry Again Later"));
    EXPECT_FALSE(Shows("World"));
    Do("fault /app/getAllUserAndTeamAndFriendLeaderboards off\ntap #tab-home\nwait 1\ntap #tab-leaderboard\nwait 3");
    EXPECT_TRUE(Shows("World")) << "the player list opens with its titles";
    EXPECT_FALSE(Shows("Server Error!\nTry Again Later"));
    Do("tap #leaderboardtab2\nwait 1");
    EXPECT_TRUE(Shows("World"));
    EXPECT_EQ(Scenes::Root().FindInChildren<LeaderboardMenuPageAB>()->CurrentLeaderboardPage,
              LeaderboardPages::LeaderboardTeam);
}

// A row's bubble closes as soon as a finger comes down elsewhere, and that finger goes on: a tap on another row opens
// that row's bubble at once.
TEST_F(RankingScreens, ATapOnAnotherRowMovesTheRowBubbleThere) {
    Start();
    Do("tap #tab-leaderboard\nuntil text World\nwait 1");
    std::vector<std::string> rows;
    const json::Value buttons = State("/buttons");
    for (const json::Value& button : buttons.Items()) {
        const std::string name = button["name"].AsText();
        if (name.starts_with("player-") && !button["covered"].AsBool()) rows.push_back(name);
    }
    ASSERT_GE(rows.size(), 3u);
    Do("tap #" + rows[0] + "\nwait 0.5");
    ASSERT_TRUE(Shows("View Profile"));
    Do("tap #" + rows[2] + "\nwait 0.5");
    EXPECT_TRUE(Shows("View Profile")) << "the second row's bubble";
    Do("tap #view-profile\nuntil popup ProfilePopup\nback\nuntil no popup");
    EXPECT_FALSE(Shows("View Profile"));
}

// The tabs and the World and country buttons make no sound of their own, neither when they change the list nor when
// the tab or the title is the one already shown.
TEST_F(RankingScreens, TheTabsAndTitlesAreSilent) {
    Start();
    Do("tap #tab-leaderboard\nuntil text World\nwait 1\nsounds");
    for (const char* tap : {"leaderboardtab1", "title-global", "title-local", "leaderboardtab2", "leaderboardtab2",
                            "leaderboardtab3", "leaderboardtab1"}) {
        ASSERT_TRUE(Try(fmt::format("tap #{}", tap))) << tap;
        Do("wait 0.3");
        EXPECT_EQ(Do("sounds")["sounds"].Items().size(), 0u) << tap;
    }
}

// A rename made from the card shows at once on the player's own row of the leaderboard and of the friends.
TEST_F(RankingScreens, TheOwnRowsFollowARename) {
    Start();
    const auto ownRowShows = [this](const std::string& name) {
        for (const json::Value& text : State("/texts").Items())
            if (text.AsText() == name) return true;
        return false;
    };
    Do("tap #tab-leaderboard\nwait 3");
    ASSERT_TRUE(Try("until button #leaderboard-me")) << "the player ranks among the world's first rows";
    ASSERT_TRUE(ownRowShows("Tester"));
    Do("tap #profile-card\nuntil popup ProfilePopup\nwait 0.5\ntap #edit-nickname\nuntil popup NicknamePopup\nwait "
       "0.5");
    Do("tap #nickname\nkey end");
    for (int i = 0; i < 6; ++i) Do("key backspace");
    Do("type Renamed\ntap #done\nuntil popup ProfilePopup\nwait 0.5\nback\nuntil no popup\nwait 0.5");
    EXPECT_EQ(Player().GetNickname(), "Renamed");
    EXPECT_TRUE(ownRowShows("Renamed"));
    EXPECT_FALSE(ownRowShows("Tester"));
}

// Past level 9 the profile introduces itself until its one button is used: neither the back key nor a close button
// puts it away for the next start.
TEST_F(RankingScreens, TheProfileAnnouncementEndsOnlyByItsButton) {
    WaitForMenu();
    Do("give level 10\nwait 1\nrestart\nuntil scene MenuScene");
    // The popups before it in the arrival's chain give way to the back key.
    for (int i = 0; i < 10 && State("/popup") != json::Value("ProfileAnnouncementPopup"); ++i) Do("back\nwait 1");
    ASSERT_EQ(State("/popup"), json::Value("ProfileAnnouncementPopup"));
    EXPECT_FALSE(Try("tap #close"));
    Do("back\nwait 0.5");
    EXPECT_EQ(State("/popup"), json::Value("ProfileAnnouncementPopup"));
    Do("tap #continue\nuntil popup ProfilePopup\nwait 0.5\nback\nuntil no popup");
    EXPECT_TRUE(Player().HasPlayerSeenProfile());
    Do("restart\nuntil scene MenuScene\nwait 3");
    EXPECT_NE(State("/popup"), json::Value("ProfileAnnouncementPopup"));
}

TEST_F(RankingScreens, TheOwnCardLeavesTheClipboardAloneAndItsCopyButtonAlwaysCopies) {
    Start();
    Do("clipboard a note of mine\ntap #profile-card\nuntil popup ProfilePopup\nwait 0.5");
    EXPECT_EQ(State("/clipboard"), json::Value("a note of mine"));
    EXPECT_TRUE(Shows(Player().GetUserId()));
    Do("tap #copy-id\nwait 0.2");
    EXPECT_EQ(State("/clipboard"), json::Value(Player().GetUserId()));
    Do("back\nwait 0.5\nclipboard another note\ntap #profile-card\nuntil popup ProfilePopup\nwait 0.5");
    EXPECT_EQ(State("/clipboard"), json::Value("another note"));
    Do("tap #copy-id\nwait 0.2");
    EXPECT_EQ(State("/clipboard"), json::Value(Player().GetUserId()));
}

TEST_F(RankingScreens, AStickerIsWornFromTheCardAndARefusedOneIsTakenBack) {
    Start();
    Do("tap #profile-card\nuntil popup ProfilePopup\nwait 0.5\ntap #edit-sticker\nuntil popup StickerPopup\nwait 0.5");
    Do("sounds\ntap #sticker-sticker_panda\nwait 0.2\ntap #equip-sticker\nwait 1");
    EXPECT_EQ(Player().GetProfileSticker(), "sticker_panda");
    EXPECT_FALSE(Shows("Wear")) << "the worn one needs no button";
    EXPECT_EQ(Do("sounds")["sounds"].Items().size(), 0u) << "picking and wearing make no sound";

    Do("fault //app/setLeaderboardSticker code 83\ntap #sticker-sticker_fox\nwait 0.2\ntap #equip-sticker\nwait 1");
    EXPECT_EQ(Player().GetProfileSticker(), "sticker_panda");
    EXPECT_TRUE(Shows("Wear")) << "the fox is still selected, and not worn";
    Do("sounds\ntap #close\nuntil popup ProfilePopup");
    for (const json::Value& sound : Do("sounds")["sounds"].Items())
        EXPECT_NE(sound["clip"], "button") << "nor does closing";
}

TEST_F(RankingScreens, AnotherPlayersCardComesFromTheirRowAndIgnoresAForgedAnswer) {
    Start();
    Do("tap #tab-leaderboard\nuntil text World\nwait 1");
    std::string other;
    const json::Value buttons = State("/buttons");
    for (const json::Value& button : buttons.Items()) {
        const std::string name = button["name"].AsText();
        if (other.empty() && name.starts_with("player-")) other = name;
    }
    ASSERT_FALSE(other.empty());
    const std::string id = other.substr(7);
    std::vector<std::string> theirs;
    Controllers().ProfileController->GetRemotePlayerStats(
        id, {Unowned, [&](const GetPlayerStatsResponseDTO& answer) {
                 if (answer.playerStats) theirs = ProfilePopup::FormatStats(*answer.playerStats);
             }});
    Do("wait 0.5");
    ASSERT_EQ(theirs.size(), 9u);
    Requests("/");
    Do("tap #" + other + "\nwait 0.5\ntap #view-profile\nuntil popup ProfilePopup\nwait 1");
    EXPECT_TRUE(Shows(id)) << "the id of the row's player";
    EXPECT_EQ(Requests("//app/getPlayerStats").size(), 1u);
    EXPECT_TRUE(Shows(theirs[8])) << "their hours online";
    EXPECT_TRUE(Shows(theirs[4])) << "their matches per second";
    Do("tap #copy-id\nwait 0.2");
    EXPECT_EQ(State("/clipboard"), json::Value(id));

    // With a forged signature the statistics stay as the card was laid out.
    Do("back\nwait 0.5\nfault //app/getPlayerStats badhash");
    Do("tap #" + other + "\nwait 0.5\ntap #view-profile\nuntil popup ProfilePopup\nwait 1");
    EXPECT_FALSE(Shows(theirs[8]));
    EXPECT_FALSE(Shows(theirs[4])) << "the statistics stay as laid out";
}

TEST_F(RankingScreens, ATeamOpenedFromItsRowIsJoinedOnlyWhenTheJoinGoesThrough) {
    Start();
    Do("tap #tab-leaderboard\nuntil text World\nwait 1\ntap #leaderboardtab2\nwait 0.5");
    // An open team among the rows on screen, which a player of level 30 may join at once.
    std::string open;
    const json::Value buttons = State("/buttons");
    for (const json::Value& button : buttons.Items()) {
        const std::string name = button["name"].AsText();
        if (!open.empty() || !name.starts_with("team-")) continue;
        Controllers().GuildController->GetGuild(
            name.substr(5), {Unowned, [&](ReturnCodes, const GuildInfoDTO* info) {
                                 const GuildDTO& g = info->guild;
                                 if (g.status == 1 && g.minLevelRequirement <= 30 && g.members.size() < 50) open = name;
                             }});
        Do("wait 0.3");
    }
    ASSERT_FALSE(open.empty());
    const auto isCovered = [&] {
        const json::Value now = State("/buttons");
        for (const json::Value& button : now.Items()) {
            if (button["name"].AsText() == open) return button["covered"].AsBool();
        }
        return true;
    };
    for (int i = 0; i < 20 && isCovered(); ++i) Do("swipe 270 700 270 450\nwait 0.5");
    Do("wait 2");
    const auto attempt = [&](const std::string& fault) {
        Do("fault /guild/joinGuild " + fault);
        if (State("/popup") != json::Value("GuildAdvancedInfoPopup")) {
            Do("tap #" + open + "\nwait 0.5\ntap #view-team\nuntil popup GuildAdvancedInfoPopup\nwait 1");
        }
        Do("tap #jointeam\nwait 1");
    };
    const MenuUI& menu = *Scenes::Root().FindInChildren<MenuUI>();
    for (const auto& [fault, toast] :
         std::vector<std::pair<std::string, std::string>>{{"code 77", "You were rejected from\nthis team!"},
                                                          {"code 76", "You were kicked from\nthis team!"},
                                                          {"500", "Please try again later!"},
                                                          {"code 3", "Please try again later!"}}) {
        attempt(fault);
        EXPECT_TRUE(Shows(toast)) << fault;
        EXPECT_FALSE(Controllers().GuildController->IsUserJoinedGuild()) << fault;
        EXPECT_EQ(menu.CurrentMenuPage(), MenuPages::LeaderboardMenu) << fault;
        Do("wait 3");
    }
    attempt("off");
    EXPECT_TRUE(Controllers().GuildController->IsUserJoinedGuild());
    EXPECT_EQ(Player().GetGuildData().guildId, open.substr(5));
    EXPECT_EQ(menu.CurrentMenuPage(), MenuPages::GuildMenu) << "the pager moves to the team";
}

TEST_F(RankingScreens, EveryNewFriendsListRebuildsTheRowsWithItsGifts) {
    Start();
    Do("tap #tab-leaderboard\nuntil text World\nwait 1\ntap #leaderboardtab3\nwait 0.5");
    auto* page = Scenes::Root().FindInChildren<LeaderboardFriendPage>();
    ASSERT_NE(page, nullptr);
    FriendLeaderboardDTO me;
    me.userId = Player().GetUserId();
    me.currentLevel = 30;
    FriendLeaderboardDTO robin;
    robin.userId = "friend-robin";
    robin.nickname = "Robin";
    robin.currentLevel = 55;

    const FriendLeaderboard alone = {me};
    page->ShowPage(&alone);
    Do("wait 0.2");
    EXPECT_FALSE(Shows("Robin"));
    Player().SetReferralGifts({{.giftId = "g1", .userId = "friend-robin", .userName = "Robin"}});
    const FriendLeaderboard refreshed = {robin, me};
    page->ShowPage(&refreshed);
    Do("wait 0.2");
    EXPECT_TRUE(Shows("Robin")) << "the new friend";
    EXPECT_TRUE(Shows("100")) << "the gift's gold on its button";
    EXPECT_FALSE(Shows("+100"));
    // The backend knows of no such gift: the bar the claim held gets its amount back, and the button stays.
    Do("sounds");
    EXPECT_TRUE(Try("tap #collect-friend-robin")) << "and the gift to collect";
    Do("wait 1");
    EXPECT_EQ(Do("sounds")["sounds"].At(0)["clip"], "button");
    EXPECT_FALSE(Scenes::Root().FindInChildren<GoldBarUI>()->IsFrozen());
    EXPECT_TRUE(Try("until button #collect-friend-robin"));
    const FriendLeaderboard again = {me};
    page->ShowPage(&again);
    Do("wait 0.2");
    EXPECT_FALSE(Shows("Robin"));
}

// A gift's claim answered after the player went to another tab lets the gold bar go, which shows the balance again.
TEST_F(RankingScreens, AGiftClaimAnsweredAfterTheTabChangedLetsTheGoldBarGo) {
    Start();
    Do("tap #tab-leaderboard\nuntil text World\nwait 1\ntap #leaderboardtab3\nwait 0.5");
    auto* page = Scenes::Root().FindInChildren<LeaderboardFriendPage>();
    ASSERT_NE(page, nullptr);
    FriendLeaderboardDTO robin;
    robin.userId = "friend-robin";
    robin.nickname = "Robin";
    robin.currentLevel = 55;
    Player().SetReferralGifts({{.giftId = "g1", .userId = "friend-robin", .userName = "Robin"}});
    const FriendLeaderboard friends = {robin};
    page->ShowPage(&friends);
    Do("wait 0.2\nfault /referral/claimReferralGifts late 3");
    ASSERT_TRUE(Try("tap #collect-friend-robin"));
    const GoldBarUI& bar = *Scenes::Root().FindInChildren<GoldBarUI>();
    ASSERT_TRUE(bar.IsFrozen()) << "the claim is under way";
    Do("tap #leaderboardtab1\nwait 5");
    EXPECT_FALSE(bar.IsFrozen());
    EXPECT_EQ(bar.ShownAmount(), Player().GetGold());
}

// Up to 999 friends the page offers to invite more; from 1,000 on the offer and its button go, and an empty list
// offers it again.
TEST_F(RankingScreens, TheInviteOfferGoesAtAThousandFriends) {
    Start();
    Do("tap #tab-leaderboard\nuntil text World\nwait 1\ntap #leaderboardtab3\nwait 0.5");
    auto* page = Scenes::Root().FindInChildren<LeaderboardFriendPage>();
    ASSERT_NE(page, nullptr);
    const std::string offer = "Invite friends and get 100 gold for each!";
    for (const auto& [count, offered] : std::vector<std::pair<int, bool>>{{999, true}, {1000, false}, {0, true}}) {
        FriendLeaderboard friends(count);
        for (int i = 0; i < count; ++i) friends[i].userId = fmt::format("friend-{}", i);
        page->ShowPage(&friends);
        Do("wait 0.2");
        EXPECT_EQ(Shows(offer), offered) << count;
        const json::Value buttons = State("/buttons");
        EXPECT_EQ(std::ranges::any_of(buttons.Items(),
                                      [](const json::Value& b) { return b["name"].AsText() == "invite-friends"; }),
                  offered)
            << count;
    }
}

// The standings write every place as its number, the player's line gold and the others darker than in the other
// ranked lists.
TEST_F(RankingScreens, TheStandingsNumberEveryPlaceOnDarkLines) {
    Start();
    OpenTournament();
    auto* popup = dynamic_cast<TournamentPopup*>(Popups().GetCurrentActivePopup());
    ASSERT_NE(popup, nullptr);
    const std::vector<TournamentItem*> rows = popup->GetNode().FindAllInChildren<TournamentItem>();
    ASSERT_GE(rows.size(), 4u);
    const std::vector<Image> medals = {Image(Icon::Medal), Image(Icon::MedalSilver), Image(Icon::MedalBronze)};
    for (const TournamentItem* row : rows) {
        SCOPED_TRACE(row->Rank());
        EXPECT_NE(LabelIn(*row, std::to_string(row->Rank())), nullptr);
        for (const PictureWidget* picture : row->GetNode().FindAllInChildren<PictureWidget>()) {
            EXPECT_EQ(std::ranges::count(medals, picture->GetImage()), 0);
        }
        const PanelWidget* line = row->GetNode().FindInChildren<RankedRow>()->GetNode().FindInChildren<PanelWidget>();
        EXPECT_EQ(line->Style().fill.top, row->IsMe() ? RankedRow::SelfBackground : Color::Hex(0x232323));
    }
    EXPECT_TRUE(std::ranges::any_of(rows, &TournamentItem::IsMe));
}

// A player's line names the player's team, and the level's small title reads on the gold of the player's own line
// and on the grey of the others.
TEST_F(RankingScreens, APlayersLineNamesTheTeamAndItsLevelReads) {
    Start();
    Do("give gold 1000");
    ReturnCodes created = ReturnCodes::InternalServerError;
    Controllers().GuildController->CreateGuild(
        "Night Owls", "", 0, 3, 1, {Unowned, [&](ReturnCodes code, const GuildInfoDTO*) { created = code; }});
    Do("wait 1");
    ASSERT_EQ(created, ReturnCodes::OK);
    Do("tap #tab-leaderboard\nuntil text World\nwait 2");
    ASSERT_TRUE(Try("until button #leaderboard-me"));
    const std::vector<RankedRow*> rows =
        Scenes::Root().FindInChildren<LeaderboardPlayerPage>()->GetNode().FindAllInChildren<RankedRow>();
    const auto own = std::ranges::find_if(rows, [](const RankedRow* row) { return row->Data().isMe; });
    ASSERT_NE(own, rows.end());
    const LabelWidget* team = LabelIn(**own, "Night Owls");
    ASSERT_NE(team, nullptr) << "the team under the name";
    EXPECT_EQ(team->Style().fill.top, Color::Hex(0xA17703));
    const auto other = std::ranges::find_if(rows, [](const RankedRow* row) { return !row->Data().isMe; });
    ASSERT_NE(other, rows.end());
    for (const RankedRow* row : {*own, *other}) {
        SCOPED_TRACE(row->Data().name);
        const LabelWidget* level = LabelIn(*row, "Level");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Style().fill.top, row->Data().isMe ? Color::Hex(0xA17703) : Color::Hex(0x808080));
        EXPECT_GE(Contrast(level->Style().fill.top, PlateUnder(*level)), 4.5);
    }
    EXPECT_GE(Contrast(team->Style().fill.top, PlateUnder(*team)), 4.5);
}

// The rows below the first screenful come a few a frame. A list chosen while they still come replaces them whole:
// each of its places once, in order, and none of the other list's.
TEST_F(RankingScreens, AListChosenWhileItsRowsStillComeShowsEachPlaceOnce) {
    Start();
    Do("tap #tab-leaderboard\nuntil text World\nwait 2");
    auto* page = Scenes::Root().FindInChildren<LeaderboardPlayerPage>();
    ASSERT_NE(page, nullptr);
    const auto ranks = [page] {
        std::vector<int> shown;
        for (const RankedRow* row : page->GetNode().FindAllInChildren<RankedRow>()) shown.push_back(row->Data().rank);
        return shown;
    };
    const std::vector<int> world = ranks();
    ASSERT_GT(world.size(), static_cast<size_t>(LeaderboardBasePage::RowsAtOnce + LeaderboardBasePage::RowsAFrame * 2));

    Do("tap #title-local");
    ASSERT_LT(ranks().size(), world.size()) << "the country's rows are still coming";
    Do("tap #title-global\nwait 1");
    EXPECT_EQ(ranks(), world);
}

}  // namespace
}  // namespace tandix
