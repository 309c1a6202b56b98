// The ranking screens: the tournament in its states, the profile card, stickers, the pro pass, invites, the name
// checks and the older leaderboard, with the simulated players of the backend.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Screens.h"
#include "guild/GuildController.h"
#include "platform/json/Json.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "ranking/leaderboard/LegacyLeaderboard.h"
#include "ranking/leaderboard/RankingController.h"
#include "ranking/leaderboard/RankingData.h"
#include "ranking/pro_pass/ProPassScreens.h"
#include "ranking/profile/NameInvalidPopup.h"
#include "ranking/profile/NameInvalidPopupArgs.h"
#include "ranking/profile/ProfilePopupArgs.h"
#include "ranking/profile/StickerPopup.h"
#include "ranking/referral/InviteFriendsPopupArgs.h"
#include "ranking/tournament/TournamentController.h"
#include "ranking/tournament/TournamentPopup.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {
namespace {

TournamentController& Tournaments() {
    return *Controllers().TournamentController;
}

void Run(Driver& driver, std::initializer_list<std::string> commands) {
    for (const std::string& command : commands) driver.Do(command);
}

/// The seconds a tournament sample moved the clock on, which it gives back once it shows, as the team samples do, so
/// that the screens after it find the time they expect.
int& Skipped() {
    static int skipped = 0;
    return skipped;
}

void Skip(Driver& driver, int seconds) {
    Skipped() += seconds;
    Run(driver, {fmt::format("skip {}", seconds), "wait 0.5"});
}

/// First makes sure the player is in a tournament that the backend has not paid yet, since a tournament is joined
/// only once.
void GiveBack(Driver& driver) {
    Tournaments().GetTournamentData({});
    Run(driver, {"wait 1", fmt::format("skip {}", -std::exchange(Skipped(), 0))});
}

/// Ends and claims whatever tournament an earlier sample left open on the backend, whose tables outlive a sample,
/// so that the next fetch joins a new star tournament.
void SettleTournaments(Driver& driver) {
    for (int i = 0; i < 4; ++i) {
        bool isFresh = false;
        Tournaments().GetTournamentData({Unowned, [&](bool isSuccess, bool isActive, const auto&, const auto&) {
                                             isFresh =
                                                 !isSuccess || (isActive && !Tournaments().IsUserInProTournament() &&
                                                                Tournaments().GetUserStars() == 0);
                                         }});
        Run(driver, {"wait 1"});
        if (isFresh) return;
        Skip(driver, Tournaments().GetRemainingTimestampToTournamentFinish() + 5);
        Tournaments().ClaimTournamentReward({});
        Run(driver, {"wait 1", "backend player /userData/tournamentLeagueRank 0", "wait 0.2"});
    }
}

/// A player of level 30 who knows the profile, so that nothing comes up first.
void Prepare(Driver& driver) {
    Player().SetPlayerSeenProfile();
    Run(driver, {"give level 30", "wait 0.5"});
}

/// The same player, in no tournament yet.
void PrepareForTournament(Driver& driver) {
    Skipped() = 0;
    Prepare(driver);
    Player().SetNickname("Sunny", {});  // the bar asks for a name of one's own first
    Run(driver, {"wait 0.5"});
    SettleTournaments(driver);
}

// Two keen days of levels, more than the keenest simulated player earns in a tournament; and two slow ones.
constexpr int WinningStars = 120'000;
constexpr int SlowStars = 20'000;

/// Joins the star tournament, earns these stars as the levels of two days report them, and lets it end.
void FinishTournament(Driver& driver, int stars) {
    Tournaments().GetTournamentData({});
    Run(driver, {"wait 1"});
    constexpr int StarsPerReport = 40'000;
    for (int left = stars; left > 0; left -= StarsPerReport) {
        // The backend counts the stars of levels it has heard of: the levels that bring them are won one by one and
        // synced before their stars are reported.
        for (int won = 0; won <= StarsPerReport / 2'700; ++won)
            Run(driver, {fmt::format("give level {}", Player().GetUserLevel() + 1)});
        Run(driver, {"wait 0.5"});
        Controllers().SyncController->SyncNow();
        Run(driver, {"wait 1"});
        Controllers().GuildController->UpdateEventsProgress(std::min(left, StarsPerReport));
        Run(driver, {"wait 0.5"});
    }
    Run(driver,
        {"wait 1", fmt::format("skip {}", Tournaments().GetRemainingTimestampToTournamentFinish() + 5), "wait 1"});
}

/// Closes whatever came up meanwhile, such as the events of a new day, until two quiet seconds have passed.
void ClearPopups(Driver& driver) {
    for (int i = 0, quiet = 0; i < 12 && quiet < 2; ++i) {
        Run(driver, {"wait 1"});
        if (!Popups().IsPopupActive()) {
            ++quiet;
            continue;
        }
        quiet = 0;
        Popups().ClearPopupQueueAndStack();
        Popups().CloseActivePopupImmediate();
    }
}

/// The tournament popup, once it has answered and nothing else has come over it.
TournamentPopup* ShowTournament(Driver& driver) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        ClearPopups(driver);
        Tournaments().ShowTournamentPopup();
        Run(driver, {"until popup TournamentPopup", "wait 1.5"});
        if (auto* popup = dynamic_cast<TournamentPopup*>(Popups().GetCurrentActivePopup())) return popup;
    }
    throw DriverError("the tournament popup stays covered");
}

/// The claim, as its button would, on the popup shown.
void Claim(Driver& driver) {
    ShowTournament(driver)->OnClaimTournamentRewardButtonClicked();
    Run(driver, {"wait 2"});
}

/// A finished star tournament won, claimed: the next fetch is the first of the pro tournament.
void ReachProTournament(Driver& driver) {
    PrepareForTournament(driver);
    FinishTournament(driver, WinningStars);
    Claim(driver);
}

AllRankings SampleRankings() {
    AllRankings rankings;
    const auto data = json::Read<AllRankingData>(RankingController::GetDefaultRankingData(RankingTypes::All));
    if (!data) return rankings;
    for (const RankingData& list : data->leaderboards) {
        std::vector<BasicRanking>& rows = rankings[list.leaderboardType];
        for (const PlayerDTO& p : list.leaderboard) {
            BasicRanking row;
            row.UserId = p.userId, row.Nickname = p.nickname, row.CountryCode = p.countryCode;
            row.CurrentLevel = p.currentLevel, row.HighScore = p.highScore, row.Rank = p.rank;
            rows.push_back(row);
        }
    }
    // One player far up, whose high score shows.
    rankings["global"].front().CurrentLevel = 10'000'000;
    return rankings;
}

void OpenLeaderboard(Driver& driver, const std::string& then) {
    SkipLeaderboardNamePrompt();
    Run(driver, {"tap #tab-leaderboard", "until button #leaderboardtab3", "wait 1"});
    if (!then.empty()) driver.Do(then), driver.Do("wait 1");
}

const Screens RankingScreens{
    {"TournamentBarUI", Stage::Menu,
     [](Driver& driver) {
         PrepareForTournament(driver);
         Tournaments().GetTournamentData({});  // joining lays the side bars out again
         Run(driver, {"wait 1"});
         GiveBack(driver);
     }},
    {"TournamentPopup", Stage::Menu,
     [](Driver& driver) {
         PrepareForTournament(driver);
         ShowTournament(driver);
         GiveBack(driver);
     }},
    {"TournamentPopup.Finished", Stage::Menu,
     [](Driver& driver) {
         PrepareForTournament(driver);
         FinishTournament(driver, SlowStars);
         ShowTournament(driver);
         GiveBack(driver);
     }},
    {"TournamentPopup.Pro", Stage::Menu,
     [](Driver& driver) {
         ReachProTournament(driver);
         ShowTournament(driver);  // a second time, without the invitation
         GiveBack(driver);
     }},
    {"TournamentPopup.ProInvitation", Stage::Menu,
     [](Driver& driver) {
         ReachProTournament(driver);
         if (!dynamic_cast<TournamentPopup*>(Popups().GetCurrentActivePopup())) {
             Run(driver, {"store last_proTourney null"});
             ShowTournament(driver);
         }
         GiveBack(driver);
     }},
    {"TournamentPopup.ProWon", Stage::Menu,
     [](Driver& driver) {
         ReachProTournament(driver);
         Popups().CloseActivePopupImmediate();
         FinishTournament(driver, WinningStars);
         Claim(driver);
         GiveBack(driver);
     }},
    {"ProfilePopup", Stage::Menu,
     [](Driver& driver) {
         Prepare(driver);
         Popups().ShowProfilePopup();
     }},
    {"ProfilePopup.Other", Stage::Menu,
     [](Driver& driver) {
         Prepare(driver);
         Popups().ShowProfilePopup({.UserId = "sim-r-000810",
                                    .LeaderboardItem = LeaderboardPlayerItem{.Rank = 2,
                                                                             .UserId = "sim-r-000810",
                                                                             .UserName = "EmmaStar",
                                                                             .TeamName = "Brave Ravens 22",
                                                                             .CountryCode = "BR",
                                                                             .IsPro = true}});
     }},
    {"ProfileAnnouncementPopup", Stage::Menu, [](Driver&) { Popups().ShowProfileAnnouncementPopup(); }},
    {"StickerPopup", Stage::Menu, [](Driver&) { Popups().ShowStickerPopup(); }},
    {"BadgePopup", Stage::Menu,
     [](Driver&) { Popups().AddPopupToQueue(MakePopupRecord(PopupArgs{}, MakePopupTemplate<BadgePopup>())); }},
    {"NameInvalidPopup", Stage::Menu,
     [](Driver&) { Popups().ShowNameInvalidPopup(NameInvalidTypes::Nickname, {}, {}); }},
    {"NameInvalidPopup.Team", Stage::Menu,
     [](Driver&) { Popups().ShowNameInvalidPopup(NameInvalidTypes::Team, {}, {}); }},
    {"InviteFriendsPopup", Stage::Menu, [](Driver&) { Popups().ShowInviteFriendsPopup({}); }},
    {"ProPassInfoPopup", Stage::Menu, [](Driver&) { Popups().ShowPopupProPassInfoPopup(); }},
    {"ProPassAssetsPopup", Stage::Menu,
     [](Driver& driver) {
         Player().SetTokensAvailable(3);
         Run(driver, {"wait 0.2"});
         Popups().ShowProPassAssetsPopup();
     }},
    {"ProPassAssetsPopup.Empty", Stage::Menu, [](Driver&) { Popups().ShowProPassAssetsPopup(); }},
    {"ProPassClaimPopup", Stage::Menu,
     [](Driver&) { Popups().AddPopupToQueue(MakePopupRecord(PopupArgs{}, MakePopupTemplate<ProPassClaimPopup>())); }},
    {"LeaderboardPopup", Stage::Menu,
     [](Driver& driver) {
         Popups().ShowLeaderboardPopup();
         Run(driver, {"until popup LeaderboardPopup", "wait 1"});
         if (auto* popup = dynamic_cast<LeaderboardPopup*>(Popups().GetCurrentActivePopup())) {
             popup->List().SetAllRankings(SampleRankings());
         }
     }},
    {"LeaderboardPopup.Waiting", Stage::Menu, [](Driver&) { Popups().ShowLeaderboardPopup(); }},
    {"LeaderboardMenuPage", Stage::Menu,
     [](Driver& driver) {
         MenuUI* menu = Scenes::Root().FindInChildren<MenuUI>();
         auto* page = CanvasOnGround(CanvasLayer::Hud - 1).Add(View<LeaderboardMenuPage>(*menu).Cover());
         Run(driver, {"wait 0.5"});
         page->ShowPage();
         Run(driver, {"wait 1"});
         page->List().SetAllRankings(SampleRankings());
         page->OnRankingTabButtonClicked(2);
     }},
    {"LeaderboardMenuPageAB.Teams", Stage::Menu,
     [](Driver& driver) { OpenLeaderboard(driver, "tap #leaderboardtab2"); }},
    {"LeaderboardMenuPageAB.Friends", Stage::Menu,
     [](Driver& driver) { OpenLeaderboard(driver, "tap #leaderboardtab3"); }},
    {"LeaderboardMenuPageAB.Bubble", Stage::Menu,
     [](Driver& driver) { OpenLeaderboard(driver, "tap #leaderboard-me"); }},
    {"NicknameDisplayer", Stage::Menu,
     [](Driver&) {
         Handle<NicknameDisplayer> tag;
         CanvasOnGround(CanvasLayer::Hud)
             .SafeArea()
             .Add(Card({Label("Name tag", Theme::Caption), View<NicknameDisplayer>().Bind(tag)}).Gap(10).Padding(30));
         tag->InitUser("Sunny", "de");
     }},
};

}  // namespace
}  // namespace tandix
