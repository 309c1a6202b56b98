// The team screens: the page in each of its states and every team popup, with the simulated teams of the backend.

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "drive/Screens.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/chat/ChatController.h"
#include "guild/pages/GuildChatPage.h"
#include "guild/pages/GuildMenuPage.h"
#include "platform/net/Url.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
#include "player/network/wire/ChatRecords.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int EventLength = 3 * 24 * 3600;  // the backend's events take turns this long, the star chest first

/// Each line a command.
void Run(Driver& driver, const std::string& lines) {
    size_t start = 0;
    while (start <= lines.size()) {
        const size_t end = std::min(lines.find('\n', start), lines.size());
        if (end > start) driver.Do(lines.substr(start, end - start));
        start = end + 1;
    }
}

GuildController& Guilds() {
    return *Controllers().GuildController;
}

GuildStarChestReward SampleChestReward() {
    return {.LifeRewardAmount = 2,
            .GoldRewardAmount = 150,
            .PowerUpRewardList = {{PowerUpTypes::Hint, 1}, {PowerUpTypes::Magnet, 2}}};
}

/// The first suggested team that fits, for a player of level 30.
GuildInfoDTO FindTeam(Driver& driver, bool open) {
    GuildInfoDTO found;
    Guilds().GetSuggestedGuilds({Unowned, [&](ReturnCodes, const std::vector<GuildInfoDTO>& guilds) {
                                     for (const GuildInfoDTO& info : guilds) {
                                         const GuildDTO& g = info.guild;
                                         const bool fits =
                                             open ? g.status == 1 && g.minLevelRequirement == 0 && g.members.size() < 50
                                                  : g.status == 0;
                                         if (found.guildId.empty() && fits) found = info;
                                     }
                                 }});
    Run(driver, "wait 0.5");
    return found;
}

void ClearPopups(Driver& driver);
void LeaveAnyTeam(Driver& driver);

/// A player of level 30 in an open simulated team; its full record.
GuildInfoDTO JoinTeam(Driver& driver) {
    ClearPopups(driver);
    Run(driver, "give level 30\ngive gold 2400\nwait 0.5");
    if (Guilds().IsUserJoinedGuild()) Guilds().LeaveGuild(Player().GetGuildData().guildId, {}), Run(driver, "wait 0.5");
    GuildInfoDTO team = FindTeam(driver, true);
    Guilds().JoinGuild(team.guildId, {Unowned, [&](ReturnCodes, const GuildInfoDTO* joined) {
                                          if (joined) team = *joined;
                                      }});
    Run(driver, "wait 0.5");
    return team;
}

/// A player of level 30 who founds an open team, puts a level's stars in its chest and waits for mates to join;
/// answers the seconds waited.
int FoundTeamWithMates(Driver& driver) {
    LeaveAnyTeam(driver);
    Run(driver, "give gold 2400");
    Guilds().CreateGuild(fmt::format("Chest Pals {}", ServerNow() % 1000), "", 0, 12, 1, {});
    Run(driver, "wait 1");
    Guilds().UpdateEventsProgress(2'700);
    constexpr int Waited = 40 * 3600;  // simulated players join an open team on the hour, now and then
    Run(driver, fmt::format("wait 0.5\nskip {}\nwait 1", Waited));
    ClearPopups(driver);
    return Waited;
}

/// On into the event that is wanted: even periods hold the star chest, odd ones the team tournament. Answers the
/// seconds skipped, which the screen gives back once it shows, so that the screens after it keep their day.
int SkipToEvent(Driver& driver, bool chest, int secondsIn = 3600) {
    const int period = ServerNow() / EventLength;
    const bool isChest = period % 2 == 0;
    const int skipped = (isChest == chest ? period + 2 : period + 1) * EventLength + secondsIn - ServerNow();
    Run(driver, fmt::format("skip {}\nwait 1", skipped));
    ClearPopups(driver);
    return skipped;
}

void GiveBack(Driver& driver, int skipped) {
    Run(driver, fmt::format("skip {}", -skipped));
}

/// The popups that the menu's arrival brought are put away first.
void ClearPopups(Driver& driver) {
    Run(driver, "wait 1");
    for (int i = 0; i < 8 && Popups().GetCurrentActivePopup(); ++i) {
        Popups().CloseActivePopupImmediate();
        Run(driver, "wait 0.5");
    }
}

/// The team page on that tab, for a member or not, with nothing over it.
void OpenTeamPage(Driver& driver, int tab, bool asMember) {
    Controllers().EventSystemController->SendEvent(ShowMenuPageEvent(MenuPages::GuildMenu));
    Run(driver, "wait 2");
    if (GuildMenuPage* page = Scenes::Root().FindInChildren<GuildMenuPage>())
        page->OpenGuildTab(asMember, static_cast<GuildTabs>(tab));
    Run(driver, "wait 1");
    ClearPopups(driver);
}

/// A player of level 30 in no team: the backend may still list them in the team of an earlier sample.
void LeaveAnyTeam(Driver& driver) {
    Run(driver, "give level 30\nwait 1");
    if (!Guilds().IsUserJoinedGuild()) return;
    Guilds().LeaveGuild(Player().GetGuildData().guildId, {});
    Run(driver, "wait 0.5");
}

GuildInfoDTO SampleTeam() {
    GuildInfoDTO info;
    info.guildId = "sample-team";
    info.guild = {.guildName = "Starry Foxes",
                  .guildDescription = "We help every day",
                  .leaderMemberId = Player().GetUserId(),
                  .minLevelRequirement = 50,
                  .badgeId = 12,
                  .status = 1,
                  .totalGuildScore = 1'482'100,
                  .totalWeeklyHelp = 96};
    const char* names[] = {"Mira", "Leo", "Ana", "Kenji", "Zoe"};
    for (int i = 0; i < 5; ++i) {
        info.guild.members.push_back(
            {.memberId = fmt::format("sample-{}", i), .nickname = names[i], .currentLevel = 300 - 40 * i});
    }
    return info;
}

/// A chat as a welcome brings it, with a card of each kind; the player leads the team, so applications show.
void FillChat(Driver& driver) {
    GuildMenuPage& page = *Scenes::Root().FindInChildren<GuildMenuPage>();
    if (!page.GuildInfo) return;
    GuildDTO& team = page.GuildInfo->guild;
    team.leaderMemberId = Player().GetUserId();
    team.appliedUsers = {{.userId = "sample-applicant", .nickname = "Rosa"}};
    const int now = ServerNow();
    std::vector<ChatMessageDTO> history;
    const auto text = [&](const std::string& id, const std::string& name, const std::string& said, int ago) {
        auto record = std::make_shared<UpdateChatMessageDTO>();
        record->senderId = id, record->senderName = name, record->sentTimestamp = now - ago;
        record->message = Url::FormEscape(said);
        record->stickerId = Player().GetProfileSticker();
        history.push_back({ChatMessageTypes::UpdateChat, record});
    };
    text("sample-1", "Mira", "Good morning team! Who is playing the new levels today?", 7200);
    text(Player().GetUserId(), Player().GetNickname(), "Me! Level 31 is a tough one", 3500);
    text("sample-2", "Leo", "Use the magnet on the last pairs, it saves a lot of time", 600);
    auto request = std::make_shared<UpdateHelpMessageDTO>();
    request->senderId = request->userId = "sample-3";
    request->userName = "Ana", request->totalCount = 5, request->remainingCount = 3, request->sentTimestamp = now - 300;
    request->helpedMembers = {"sample-1", "sample-2"};
    history.push_back({ChatMessageTypes::UpdateHelp, request});
    auto gift = std::make_shared<UpdateBattlePassHelpMessageDTO>();
    gift->senderId = gift->userId = "sample-4";
    gift->userName = "Kenji", gift->battlePassEndTimestamp = now + 86400, gift->sentTimestamp = now;
    history.push_back({ChatMessageTypes::UpdateBattlePassHelp, gift});
    Controllers().ChatController->OnChatHistoryReceive.Raise(history, 3);
    JoinGuildMessageDTO joined;
    joined.senderId = joined.guildMember.memberId = "sample-5";
    joined.senderName = joined.guildMember.nickname = "Zoe";
    Controllers().ChatController->OnChatMessageReceive.Raise(ChatMessageTypes::JoinGuild, joined);
    Run(driver, "wait 0.5");
    static_cast<GuildChatPage&>(page.ChatPage()).ChatList().ScrollToBottom();
    Run(driver, "wait 0.5");
}

/// The lives page, opened as a player opens it: by the life counter.
void OpenLivesPage(Driver& driver) {
    ClearPopups(driver);
    Run(driver, "tap #lifepage\nwait 1");
}

/// No stored life, in no team, and in one before or never.
void OpenLivesPageOutOfTeam(Driver& driver, bool joinedBefore) {
    LeaveAnyTeam(driver);
    Player().SetIsJoinedAnyGuild(joinedBefore);
    Player().SetLifeInventory({});
    OpenLivesPage(driver);
}

/// Lives that two mates sent, and the free ones of both chests.
void StoreSampleLives() {
    Player().SetLifeInventory({
        {"sample-help-1", LifeEarnTypes::GuildHelpRequest, "sim-zoe", "Zoe", 1},
        {"sample-help-2", LifeEarnTypes::GuildHelpRequest, "sim-max", "Max", 1},
        {"", LifeEarnTypes::StarChest, "", "", 1},
        {"", LifeEarnTypes::LevelChest, "", "", 1},
    });
}

/// The cards once used: the player's own call, a call the player answered, a premium caller's, a gift claimed, one
/// offered before the player joined, the player's own, and a mate's call with nothing left to give.
void FillUsedCards(Driver& driver) {
    GuildMenuPage& page = *Scenes::Root().FindInChildren<GuildMenuPage>();
    const std::string me = Player().GetUserId();
    const int now = ServerNow();
    std::vector<ChatMessageDTO> history;
    const auto call = [&](const std::string& id, const std::string& name, int remaining, bool premium,
                          std::vector<std::string> helped) {
        auto request = std::make_shared<UpdateHelpMessageDTO>();
        request->senderId = request->userId = id;
        request->userName = name, request->totalCount = premium ? 8 : 5, request->remainingCount = remaining;
        request->isBattlePassPremiumPurchased = premium, request->sentTimestamp = now - 300;
        request->helpedMembers = std::move(helped);
        history.push_back({ChatMessageTypes::UpdateHelp, request});
    };
    const auto offer = [&](const std::string& id, const std::string& name, int created,
                           std::vector<std::string> claimed) {
        auto gift = std::make_shared<UpdateBattlePassHelpMessageDTO>();
        gift->senderId = gift->userId = id;
        gift->userName = name, gift->battlePassEndTimestamp = now + 86400, gift->sentTimestamp = created;
        gift->claimedMembers = std::move(claimed);
        history.push_back({ChatMessageTypes::UpdateBattlePassHelp, gift});
    };
    call(me, Player().GetNickname(), 3, false, {"sample-1", "sample-2"});
    call("sample-3", "Ana", 2, false, {"sample-1", me});
    call("sample-1", "Mira", 6, true, {});
    offer("sample-4", "Kenji", now, {me});
    offer("sample-2", "Leo", 5, {});
    offer(me, Player().GetNickname(), now, {"sample-1"});
    Controllers().ChatController->OnChatHistoryReceive.Raise(history, 3);
    // A mate's call that asks for nothing more, as it stands for a moment before it goes.
    RequestHelpMessageDTO filled;
    filled.senderId = "sample-5", filled.senderName = "Zoe", filled.totalCount = 5, filled.remainingCount = 0;
    Controllers().ChatController->OnChatMessageReceive.Raise(ChatMessageTypes::RequestHelp, filled);
    Run(driver, "wait 0.5");
    static_cast<GuildChatPage&>(page.ChatPage()).ChatList().ScrollTo(0.0);
    Run(driver, "wait 0.5");
}

const Screens GuildScreens{
    {"LifeMenuPage", Stage::Menu,
     [](Driver& driver) {
         JoinTeam(driver);
         StoreSampleLives();
         Run(driver, "give lives 2");
         OpenLivesPage(driver);
     }},
    {"LifeMenuPage.Empty", Stage::Menu,
     [](Driver& driver) {
         JoinTeam(driver);
         Player().SetLifeInventory({});
         OpenLivesPage(driver);
     }},
    {"LifeMenuPage.NotJoined", Stage::Menu, [](Driver& driver) { OpenLivesPageOutOfTeam(driver, false); }},
    {"LifeMenuPage.LeftTeam", Stage::Menu, [](Driver& driver) { OpenLivesPageOutOfTeam(driver, true); }},

    {"GuildMenuPage.Suggestions", Stage::Menu,
     [](Driver& driver) {
         LeaveAnyTeam(driver);
         OpenTeamPage(driver, 1, false);
     }},
    {"GuildMenuPage.Create", Stage::Menu,
     [](Driver& driver) {
         LeaveAnyTeam(driver);
         OpenTeamPage(driver, 2, false);
     }},
    {"GuildMenuPage.Search", Stage::Menu,
     [](Driver& driver) {
         LeaveAnyTeam(driver);
         OpenTeamPage(driver, 3, false);
     }},
    {"GuildMenuPage.Chat", Stage::Menu,
     [](Driver& driver) {
         JoinTeam(driver);
         OpenTeamPage(driver, 1, true);
     }},
    {"GuildMenuPage.Chat.Cards", Stage::Menu,
     [](Driver& driver) {
         JoinTeam(driver);
         OpenTeamPage(driver, 1, true);
         FillChat(driver);
     }},
    {"GuildMenuPage.Chat.Used", Stage::Menu,
     [](Driver& driver) {
         JoinTeam(driver);
         OpenTeamPage(driver, 1, true);
         FillUsedCards(driver);
     }},
    {"GuildInfoPage", Stage::Menu,
     [](Driver& driver) {
         JoinTeam(driver);
         OpenTeamPage(driver, 2, true);
     }},
    {"GuildAdvancedInfoPopup", Stage::Menu,
     [](Driver& driver) {
         Run(driver, "give level 30\nwait 0.5");
         Popups().ShowGuildAdvancedInfoPopup({.GuildId = FindTeam(driver, true).guildId});
         Run(driver, "wait 1");
     }},
    {"GuildBasicInfoPopup", Stage::Menu,
     [](Driver&) { Popups().ShowGuildBasicInfoPopup({.GuildInfo = SampleTeam()}); }},
    {"GuildUpdatePopup", Stage::Menu, [](Driver&) { Popups().ShowGuildUpdatePopup({.GuildInfo = SampleTeam()}); }},
    {"GuildRenamePopup", Stage::Menu, [](Driver&) { Popups().ShowGuildRenamePopup({.GuildInfo = SampleTeam()}); }},
    {"GuildQuestionPopup", Stage::Menu,
     [](Driver&) {
         Popups().ShowGuildQuestionPopup(
             {.Title = "Kick Member?",
              .Description = "Do you want to kick\n<color=red>Leo</color> out of\nyour team?"});
     }},
    {"GuildChangeTeamWarningPopup", Stage::Menu,
     [](Driver& driver) {
         GuildInfoDTO other = SampleTeam();
         other.guild.guildName = "Moonlit Owls", other.guild.badgeId = 57;
         Run(driver, "wait 0.1");
         Popups().ShowGuildChangeTeamWarningPopup({.CurrentGuildInfo = SampleTeam(), .NewGuildInfo = other});
     }},
    {"GuildLeaveTeamWarningPopup", Stage::Menu,
     [](Driver&) { Popups().ShowGuildLeaveTeamWarningPopup({.GuildInfo = SampleTeam()}); }},
    {"GuildBadgeSelectPopup", Stage::Menu, [](Driver&) { Popups().ShowGuildBadgeSelectPopup({.CurrentBadgeId = 1}); }},
    {"GuildJoinStarChestPopup", Stage::Menu, [](Driver&) { Popups().ShowGuildJoinStarChestPopup({}); }},
    {"GuildJoinStarTournamentPopup", Stage::Menu, [](Driver&) { Popups().ShowGuildJoinStarTournamentPopup({}); }},
    {"GuildStarChestPopup", Stage::Menu,
     [](Driver& driver) {
         // A team that another screen joined has been in the tournament before the chest, whose prize, still
         // waiting, comes first: so a team of its own, founded in the chest, which simulated players then join.
         const int skipped = SkipToEvent(driver, true) + FoundTeamWithMates(driver);
         Popups().ShowGuildStarChestPopup({});
         Run(driver, "wait 1.5");
         GiveBack(driver, skipped);
     }},
    {"GuildStarChestRewardPopup", Stage::Menu,
     [](Driver&) { Popups().ShowGuildStarChestRewardPopup({.GuildStarChestReward = SampleChestReward()}); }},
    {"GuildStarChestRewardPopup.Opened", Stage::Menu,
     [](Driver& driver) {
         Popups().ShowGuildStarChestRewardPopup({.GuildStarChestReward = SampleChestReward()});
         Run(driver, "wait 1\ntap #openchest\nwait 1.5");
     }},
    {"GuildTournamentPopup", Stage::Menu,
     [](Driver& driver) {
         JoinTeam(driver);
         const int skipped = SkipToEvent(driver, false);
         Guilds().GetActiveGuildEvent({});
         Run(driver, "wait 1");
         Popups().ShowGuildTournamentPopup({});
         Run(driver, "wait 1.5");
         GiveBack(driver, skipped);
     }},
    {"GuildTournamentPopup.Finished", Stage::Menu,
     [](Driver& driver) {
         JoinTeam(driver);
         const int skipped = SkipToEvent(driver, false);
         Guilds().GetActiveGuildEvent({});
         Run(driver, fmt::format("wait 1\nskip {}\nwait 1", EventLength));
         Popups().ShowGuildTournamentPopup({});
         Run(driver, "wait 1.5");
         GiveBack(driver, skipped + EventLength);
     }},
};

}  // namespace
}  // namespace tandix
