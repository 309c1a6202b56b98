/*
 * Drives the team features through the game's own controllers: founding, joining, applying,
 * leading, asking for help, star chests and team tournaments. A test signs a player in at a chosen
 * virtual time, calls a controller, and then runs a script step through Do so that the answer can
 * arrive. Callbacks and event listeners write into local variables, which the test reads together
 * with the player's stored state. The virtual time decides whether a chest or a tournament is
 * running, so it has to be set before the menu loads. Faults switched on by script replace the
 * backend's answers until they are switched off again.
 */
#include "guild/GuildController.h"

#include "core/Shorthands.h"
#include "core/time/TimeController.h"
#include "guild/star_chest/GuildStarChestController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "player/sync/SyncController.h"
#include "player/sync/SyncGate.h"
#include "support/SignedInTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Three days in seconds, 259,200. ChestTime uses it to find the next window: the integer division
// drops the part of the window already gone and the +1 moves to the following boundary. An epoch
// 2.5 windows in gives 3 * 259,200 + 3,600. An epoch exactly on a boundary still moves on a whole
// window.
constexpr int EventLength = 3 * 24 * 3600;
// The first hour of a star chest after the test epoch; a team tournament runs at the epoch itself.
constexpr int64_t ChestTime = (TestEpoch / EventLength + 1) * EventLength + 3600;

// Looked up on each call instead of being kept in the fixture, so no test carries this reference
// across a script step that restarts the game.
GuildController& Guilds() {
    return *Controllers().GuildController;
}

// The game's own controller against the local backend with its simulated teams.
class GuildControllerTest : public SignedInTest {
protected:
    // Leaves a player at level 30 with 1,000 gold, the balance that the later sums start from. The
    // clock is set first because the menu already loads under it.
    void Start(int64_t now = TestEpoch) {
        options.engine.virtualNow = now;
        WaitForMenu();
        Do("give level 30\ngive gold 1000\nwait 1");
        // Asking for requests also takes them off the record, so this drops what signing in has
        // sent and later counts begin at zero.
        Requests("/");
    }

    // Builds a callback that appends its code instead of storing it, so a second completion shows
    // up as a second element. Both codes and record are captured by reference or pointer and must
    // outlive the answer. Record cannot be deduced when the second argument is left out, which is
    // why callers name it.
    template <class Record>
    GuildController::RecordCallback<Record> Into(std::vector<ReturnCodes>& codes, std::optional<Record>* record = {}) {
        return {Unowned, [&codes, record](ReturnCodes code, const Record* answer) {
                    codes.push_back(code);
                    // A failed call may bring a null answer; the record then keeps what an earlier
                    // call put there.
                    if (record && answer) *record = *answer;
                }};
    }

    // Returns the id of the first suggested team that Join can enter at once: status 1, no level
    // requirement and a free place among 50. When none fits, the check fails and the result is
    // empty. It is EXPECT and not ASSERT because a fatal assertion cannot be used in a function
    // that returns a value.
    std::string OpenTeam() {
        std::string found;
        Guilds().GetSuggestedGuilds({Unowned, [&](ReturnCodes, const std::vector<GuildInfoDTO>& guilds) {
                                         for (const GuildInfoDTO& info : guilds) {
                                             const GuildDTO& g = info.guild;
                                             // The test for an empty result keeps the first match;
                                             // without it a later team would overwrite the earlier
                                             // one.
                                             if (found.empty() && g.status == 1 && g.minLevelRequirement == 0 &&
                                                 g.members.size() < 50) {
                                                 found = info.guildId;
                                             }
                                         }
                                     }});
        Do("wait 0.5");
        EXPECT_FALSE(found.empty());
        return found;
    }

    // Founds a team and returns the single answer. If nothing arrived within the half second, the
    // size check fails and InternalServerError stands in, so that codes[0] is not read from an
    // empty vector.
    ReturnCodes Create(const std::string& name, int status = 1) {
        std::vector<ReturnCodes> codes;
        Guilds().CreateGuild(name, "Made in a test", 0, 3, status, Into<GuildInfoDTO>(codes));
        Do("wait 0.5");
        EXPECT_EQ(codes.size(), 1u);
        return codes.empty() ? ReturnCodes::InternalServerError : codes[0];
    }

    // Follows the same pattern as Create. The id should come from a team that takes players
    // directly, as OpenTeam finds them; teams with status 0 are entered through ApplyGuild.
    ReturnCodes Join(const std::string& id) {
        std::vector<ReturnCodes> codes;
        Guilds().JoinGuild(id, Into<GuildInfoDTO>(codes));
        Do("wait 0.5");
        EXPECT_EQ(codes.size(), 1u);
        return codes.empty() ? ReturnCodes::InternalServerError : codes[0];
    }

    int Gold() { return Player().GetGold(); }
};

TEST_F(GuildControllerTest, ChargesForANewTeamOnceEvenWhenNobodyWaitsForTheAnswer) {
    Start();
    int joins = 0;
    Guilds().OnGuildJoin.Add({Unowned, [&] { ++joins; }});
    // The empty callback is the point here: the charge, the membership and the join event must
    // come from the controller itself and not depend on a caller that listens. Founding costs 200,
    // so 1,000 becomes 800.
    Guilds().CreateGuild("Nobody Waits", "", 0, 5, 1, {});
    Do("wait 0.5");
    EXPECT_EQ(Gold(), 800);
    EXPECT_TRUE(Guilds().IsUserJoinedGuild());
    EXPECT_FALSE(Player().GetIsJoinedAnyGuild());  // founding earns no first-join reward
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(Requests("/guild/createGuild").size(), 1u);
    EXPECT_EQ(Requests("/guild/getActiveGuildEvent").size(), 0u);  // taken by the call above

    // A player who is already in a team is refused, and the refusal must leave the 800 gold alone.
    EXPECT_EQ(Create("Second Team"), ReturnCodes::AlreadyJoinedGuild);
    EXPECT_EQ(Gold(), 800);
}

TEST_F(GuildControllerTest, TakesWhatIsLeftWhenTheBalanceShrankBeforeTheAnswer) {
    Start();
    Guilds().CreateGuild("Short Of Gold", "", 0, 5, 1, {});
    // Runs between the request and its answer. The price of 200 is taken when the answer comes,
    // and with 150 left the balance has to stop at 0 instead of going to -50.
    Player().SetGold(150);
    Do("wait 0.5");
    EXPECT_TRUE(Guilds().IsUserJoinedGuild());
    EXPECT_EQ(Gold(), 0);
}

TEST_F(GuildControllerTest, RewardsOnlyTheFirstJoinAndMovesBetweenTeams) {
    Start();
    std::vector<std::string> events;
    // The balance is written into each event to pin the order: the start event fires before the
    // grant (1,000), the complete event after it (1,100), and the ordinary join event last.
    Guilds().OnFirstTimeGuildJoinStart.Add({Unowned, [&] { events.push_back("start " + std::to_string(Gold())); }});
    Guilds().OnFirstTimeGuildJoinComplete.Add({Unowned, [&] { events.push_back("done " + std::to_string(Gold())); }});
    Guilds().OnGuildJoin.Add({Unowned, [&] { events.push_back("join"); }});
    Guilds().OnGuildLeave.Add({Unowned, [&] { events.push_back("leave"); }});

    const std::string first = OpenTeam();
    ASSERT_EQ(Join(first), ReturnCodes::OK);
    EXPECT_EQ(Gold(), 1100);
    EXPECT_EQ(Player().GetGuildData().guildId, first);
    EXPECT_THAT(events, testing::ElementsAre("start 1000", "done 1100", "join"));

    // Emptied so that the second round shows only its own events. A rejoin must give no first-join
    // events and no gold, hence just a leave and a join.
    events.clear();
    std::vector<ReturnCodes> codes;
    Guilds().LeaveGuild(first, {Unowned, [&](ReturnCodes code, const std::vector<GuildInfoDTO>& others) {
                                    codes.push_back(code);
                                    EXPECT_FALSE(others.empty());
                                }});
    Do("wait 0.5");
    EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::OK));
    EXPECT_FALSE(Guilds().IsUserJoinedGuild());
    ASSERT_EQ(Join(first), ReturnCodes::OK);
    EXPECT_EQ(Gold(), 1100);
    EXPECT_THAT(events, testing::ElementsAre("leave", "join"));

    // A sync takes the membership from the backend, which has it right.
    Do("skip 10\nwait 1");
    Controllers().SyncController->SyncNow();
    Do("wait 1");
    EXPECT_EQ(Player().GetGuildData().guildId, first);
}

// Runs each operation against each kind of bad answer. The player joins a team first so that the
// calls have a real team id, and the send count starts at 4 so that its reset to 0 can be seen.
TEST_F(GuildControllerTest, EveryBadAnswerOnATeamEndpointEndsInOneCompletionAndGrantsNothing) {
    Start();
    const std::string team = OpenTeam();
    ASSERT_EQ(Join(team), ReturnCodes::OK);
    Player().SetGuildSendHelpCount(4);
    const int gold = Gold();

    struct Operation {
        const char* path;
        // Starts the call and arranges for its completion to be appended to the given vector,
        // whichever callback shape or event the controller uses for that call.
        std::function<void(std::vector<ReturnCodes>&)> start;
    };
    const Operation operations[] = {
        {"/guild/getSuggestedGuilds",
         [](auto& codes) {
             Guilds().GetSuggestedGuilds({Unowned, [&codes](ReturnCodes code, const auto&) { codes.push_back(code); }});
         }},
        {"/guild/searchAppropriateGuilds",
         [](auto& codes) {
             Guilds().SearchGuilds("Happy",
                                   {Unowned, [&codes](ReturnCodes code, const auto&) { codes.push_back(code); }});
         }},
        {"/guild/getGuild", [&](auto& codes) { Guilds().GetGuild(team, Into<GuildInfoDTO>(codes)); }},
        {"/guild/joinGuild", [&](auto& codes) { Guilds().JoinGuild(team, Into<GuildInfoDTO>(codes)); }},
        {"/guild/updateGuild",
         [&](auto& codes) {
             Guilds().UpdateGuild(team, "New Name", "", -1, -1,
                                  {Unowned, [&codes](ReturnCodes c) { codes.push_back(c); }});
         }},
        {"/guild/promoteGuildMember",
         [&](auto& codes) {
             Guilds().PromoteGuildMember("x", team, {Unowned, [&codes](ReturnCodes c) { codes.push_back(c); }});
         }},
        {"/guild/demoteGuildMember",
         [&](auto& codes) {
             Guilds().DemoteGuildMember("x", team, {Unowned, [&codes](ReturnCodes c) { codes.push_back(c); }});
         }},
        {"/guild/acceptApplyGuild",
         [&](auto& codes) { Guilds().AcceptApplyGuild("x", team, Into<AcceptApplyGuildResponseDTO>(codes)); }},
        {"/guild/rejectApplyGuild",
         [&](auto& codes) { Guilds().RejectApplyGuild("x", team, Into<RejectApplyGuildResponseDTO>(codes)); }},
        {"/guild/claimGuildBattlePassHelp",
         [&](auto& codes) {
             // This call takes no callback, so the result is read from the event. The listener
             // refers to the vector of the current round and has to be removed before that vector
             // goes away.
             Guilds().OnGuildBattlePassHelpClaim.Add(
                 {Unowned, [&codes](ReturnCodes c, const std::string&) { codes.push_back(c); }});
             Guilds().ClaimGuildBattlePassHelp("someone");
         }},
        {"/guild/createGuild",
         [&](auto& codes) { Guilds().CreateGuild("Faulty Team", "", 0, 1, 1, Into<GuildInfoDTO>(codes)); }},
        {"/guild/leaveGuild",
         [&](auto& codes) {
             Guilds().LeaveGuild(team, {Unowned, [&codes](ReturnCodes code, const auto&) { codes.push_back(code); }});
         }},
        {"/guild/checkAppliedGuildsResults",
         [&](auto& codes) { Guilds().CheckAppliedGuilds({team}, Into<CheckAppliedGuildsResponseDTO>(codes)); }},
        {"/guild/applyGuild", [&](auto& codes) { Guilds().ApplyGuild(team, Into<ApplyGuildResponseDTO>(codes)); }},
        {"/guild/kickGuildMember",
         [&](auto& codes) {
             Guilds().KickGuildMember("x", team, {Unowned, [&codes](ReturnCodes c) { codes.push_back(c); }});
         }},
        {"/guild/getActiveGuildEvent",
         [&](auto& codes) { Guilds().GetActiveGuildEvent(Into<GetActiveGuildEventResponseDTO>(codes)); }},
        {"/guild/requestGuildHelp",
         [&](auto& codes) {
             // A request for help is ignored while the cooldown runs, and then no completion would
             // come. Clearing the timestamp before each round makes sure that the request is
             // really sent.
             Player().SetGuildHelpNextRequestTimestamp(0);
             Guilds().RequestGuildHelp({Unowned, [&codes](ReturnCodes c) { codes.push_back(c); }});
         }},
        {"/guild/sendGuildHelp",
         [&](auto& codes) {
             // As with the battle pass help, the answer is announced only through an event, so the
             // loop below clears this listener after every round.
             Guilds().OnGuildHelpSend.Add(
                 {Unowned, [&codes](ReturnCodes c, const std::string&, const auto&) { codes.push_back(c); }});
             Guilds().SendGuildHelp("someone", 3);
         }},
        {"/appV2/updateEventsProgress",
         [&](auto& codes) {
             // Seven stars are reported in each of the four rounds. None of the reports gets
             // through, so the amounts add up, and the check after the loop expects 28.
             Guilds().UpdateEventsProgress(7, {Unowned, [&codes](ReturnCodes c) { codes.push_back(c); }});
         }},
        {"/guild/claimGuildStarChestReward",
         [&](auto& codes) {
             Controllers().GuildStarChestController->ClaimGuildStarChestReward(
                 {Unowned, [&codes](ReturnCodes c, const std::string&, const auto*) { codes.push_back(c); }});
         }},
        {"/guild/claimGuildTournamentReward",
         [&](auto& codes) {
             Controllers().GuildTournamentController->ClaimGuildTournamentReward(
                 {.GoldRewardAmount = 100}, {Unowned, [&codes](ReturnCodes c) { codes.push_back(c); }});
         }},
    };
    // A lost answer, a server error and an unreadable body look the same to the caller. Only a
    // wrong hash has a code of its own.
    const std::pair<const char*, ReturnCodes> faults[] = {{"drop", ReturnCodes::InternalServerError},
                                                          {"500", ReturnCodes::InternalServerError},
                                                          {"garbage", ReturnCodes::InternalServerError},
                                                          {"badhash", ReturnCodes::InvalidHash}};
    for (const Operation& operation : operations) {
        for (const auto& [fault, code] : faults) {
            // The fault has to be on before the call starts, and it is switched off after the wait
            // so that it cannot affect the next round.
            Do(fmt::format("fault {} {}", operation.path, fault));
            std::vector<ReturnCodes> codes;
            operation.start(codes);
            Do("wait 1");
            Do(fmt::format("fault {} off", operation.path));
            // Demands exactly one completion. A call that never ends gives an empty list, and one
            // that reports both an error and a later result gives two elements; both fail here.
            EXPECT_THAT(codes, testing::ElementsAre(code)) << operation.path << " " << fault;
            // The listeners added above hold a reference to this round's codes, which is destroyed
            // at the end of the loop body. Left in place, they would write to a dead vector in the
            // next round.
            Guilds().OnGuildHelpSend.Clear();
            Guilds().OnGuildBattlePassHelpClaim.Clear();
        }
    }
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Player().GetGuildData().guildId, team);
    EXPECT_EQ(Player().GetGuildSendHelpCount(), 0);  // an answer that never came brings no count
    EXPECT_EQ(Player().GetGuildClaimBattlePassHelpCount(), 0);
    // Has to hold before the next check means anything: the stars of UpdateEventsProgress are kept
    // in the tournament's amount only when the team is playing one.
    ASSERT_TRUE(Controllers().GuildTournamentController->IsUserJoinedGuildTournament());
    EXPECT_EQ(Player().GetGuildTournamentStarAmountDelta(), 4 * 7);  // the stars wait for a report that arrives
    // The failed applyGuild rounds must not leave the team listed as applied to.
    EXPECT_TRUE(Player().GetAppliedGuilds().empty());
}

// Covers both decisions of a leader. A refusal is reported as OK and merely empties the list of
// applications, while an acceptance is reported as AlreadyJoinedGuild and has to be treated as a
// successful join.
TEST_F(GuildControllerTest, AppliesAndHearsFromSimulatedLeadersWhoAcceptOrRefuse) {
    Start();
    std::string welcoming, strict;
    Guilds().SearchGuilds("apply", {Unowned, [](ReturnCodes, const auto&) {}});  // names are searched, not texts
    Guilds().GetSuggestedGuilds({Unowned, [&](ReturnCodes, const std::vector<GuildInfoDTO>& guilds) {
                                     for (const GuildInfoDTO& info : guilds) {
                                         const std::string& text = info.guild.guildDescription;
                                         // Only teams with status 0 decide on applications. Their
                                         // description tells the two kinds apart: "apply" marks
                                         // one that accepts and "only" one that refuses. With
                                         // several matches the last one is kept.
                                         if (info.guild.status != 0) continue;
                                         if (text.find("apply") != std::string::npos) welcoming = info.guildId;
                                         if (text.find("only") != std::string::npos) strict = info.guildId;
                                     }
                                 }});
    Do("wait 0.5");
    ASSERT_FALSE(welcoming.empty());
    ASSERT_FALSE(strict.empty());

    std::vector<ReturnCodes> codes;
    Guilds().ApplyGuild(strict, Into<ApplyGuildResponseDTO>(codes));
    Do("wait 0.5");
    // Applying twice is refused by code, and the list of applications must still hold the team
    // once, not twice.
    Guilds().ApplyGuild(strict, Into<ApplyGuildResponseDTO>(codes));
    Do("wait 0.5");
    EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::OK, ReturnCodes::AlreadyAppliedToGuild));
    EXPECT_THAT(Player().GetAppliedGuilds(), testing::ElementsAre(strict));

    // Ten minutes pass so that the simulated leader has decided by the time of the check.
    Do("skip 600");
    codes.clear();
    Guilds().CheckAppliedGuilds(Player().GetAppliedGuilds(), Into<CheckAppliedGuildsResponseDTO>(codes));
    Do("wait 0.5");
    EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::OK));
    EXPECT_TRUE(Player().GetAppliedGuilds().empty());  // refused
    EXPECT_FALSE(Guilds().IsUserJoinedGuild());

    Guilds().ApplyGuild(welcoming, Into<ApplyGuildResponseDTO>(codes));
    Do("wait 0.5\nskip 600");
    // Read just before the check, so that the difference afterwards is the first-join reward
    // alone.
    const int gold = Gold();
    // Drops the code that the application itself was answered with, leaving only the answer to the
    // check.
    codes.clear();
    Guilds().CheckAppliedGuilds(Player().GetAppliedGuilds(), Into<CheckAppliedGuildsResponseDTO>(codes));
    Do("wait 0.5");
    EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::AlreadyJoinedGuild));
    EXPECT_EQ(Player().GetGuildData().guildId, welcoming);
    EXPECT_EQ(Gold(), gold + GuildController::FirstJoinReward);
    EXPECT_TRUE(Player().GetAppliedGuilds().empty());
}

// The leader accepts while the player is away, so the sync brings the membership before any check of applications: the
// reward of a first team is paid all the same, once.
TEST_F(GuildControllerTest, AnApplicationAcceptedWhileAwayPaysTheFirstJoinReward) {
    Start();
    std::string welcoming;
    Guilds().GetSuggestedGuilds({Unowned, [&](ReturnCodes, const std::vector<GuildInfoDTO>& guilds) {
                                     for (const GuildInfoDTO& info : guilds) {
                                         const bool applies =
                                             info.guild.guildDescription.find("apply") != std::string::npos;
                                         if (info.guild.status == 0 && applies) welcoming = info.guildId;
                                     }
                                 }});
    Do("wait 0.5");
    ASSERT_FALSE(welcoming.empty());
    Guilds().ApplyGuild(welcoming, {});
    Do("wait 0.5\nskip 600");
    int firstJoins = 0;
    // Added before the sync, because the sync is what brings the membership and with it the event
    // being counted.
    Guilds().OnFirstTimeGuildJoinComplete.Add({Unowned, [&] { ++firstJoins; }});
    Controllers().SyncController->SyncNow();
    Do("wait 3");
    EXPECT_EQ(Player().GetGuildData().guildId, welcoming);
    EXPECT_EQ(Gold(), 1000 + GuildController::FirstJoinReward);
    EXPECT_TRUE(Player().GetIsJoinedAnyGuild());
    EXPECT_TRUE(Player().GetAppliedGuilds().empty());

    std::vector<ReturnCodes> codes;
    // The id is passed by hand since the player's own list is empty by now. Neither this late
    // check nor another sync may pay again: the gold stays at 1,100 and the event count at one.
    Guilds().CheckAppliedGuilds({welcoming}, Into<CheckAppliedGuildsResponseDTO>(codes));
    Controllers().SyncController->SyncNow();
    Do("wait 3");
    EXPECT_EQ(Gold(), 1000 + GuildController::FirstJoinReward);
    EXPECT_EQ(firstJoins, 1);
}

// The first sync of a start brings a team the player leads, and with it the menu opens again: the check of the team's
// name that this sync starts must still reach the player.
TEST_F(GuildControllerTest, AnOffensiveTeamNameIsRaisedWhenTheSyncThatFindsItBringsTheTeam) {
    // The backend accepts the name when the team is founded, so the complaint can only come from
    // the later check. Wiping the local team data before the restart makes the sync the first to
    // bring the team back.
    Start();
    ASSERT_EQ(Create("Bastard Club"), ReturnCodes::OK);
    Player().SetDefaultGuildData();  // as on a device that has not heard of the team yet
    Do("wait 1\nrestart\nuntil scene MenuScene\nwait 3");
    // It waits its turn behind what the arrival brings.
    for (int i = 0; i < 10 && State("/popup") != json::Value("NameInvalidPopup"); ++i) {
        // Each round closes the popup in front and gives the next one a second to open. The limit
        // of ten makes a popup that never comes end in a failed check instead of an endless loop.
        Popups().CloseActivePopupImmediate();
        Do("wait 1");
    }
    EXPECT_EQ(State("/popup"), json::Value("NameInvalidPopup"));
    EXPECT_TRUE(Guilds().IsUserJoinedGuild());
    EXPECT_TRUE(Shows("Your team name currently violates our Terms of Service. Please select a new name."));
}

TEST_F(GuildControllerTest, LeadsATeamThatSimulatedPlayersJoin) {
    Start();
    ASSERT_EQ(Create("Open House"), ReturnCodes::OK);
    std::optional<GuildInfoDTO> info;
    std::vector<ReturnCodes> codes;
    // Two rounds, for day 0 and day 3, of 259,200 seconds each: six days in all. Each round
    // fetches the team, and info keeps the latest answer.
    for (int day = 0; day < 6; day += 3) {
        Do("skip 259200\nwait 1");
        Guilds().GetGuild(Player().GetGuildData().guildId, Into<GuildInfoDTO>(codes, &info));
        Do("wait 0.5");
    }
    ASSERT_TRUE(info);
    // The player and at least two mates are needed, because mates[0] and mates[1] are read without
    // a further check.
    ASSERT_GE(info->guild.members.size(), 3u) << "nobody came in six days";
    EXPECT_EQ(info->guild.leaderMemberId, Player().GetUserId());
    // Ranked by level, higher first, whoever leads.
    const auto& members = info->guild.members;
    EXPECT_TRUE(std::ranges::is_sorted(members, std::greater{}, &GuildMemberDTO::currentLevel));
    std::vector<std::string> mates;
    for (const GuildMemberDTO& member : members) {
        if (member.memberId != Player().GetUserId()) mates.push_back(member.memberId);
    }
    const std::string team = info->guildId, mate = mates[0], other = mates[1];

    // Runs one operation that reports only a code and returns that code. No answer, or more than
    // one, gives InternalServerError, which none of the checks below expects, so either case
    // fails.
    const auto code = [&](auto operation) {
        std::vector<ReturnCodes> answers;
        operation(Callback<ReturnCodes>{Unowned, [&](ReturnCodes c) { answers.push_back(c); }});
        Do("wait 0.5");
        return answers.size() == 1 ? answers[0] : ReturnCodes::InternalServerError;
    };
    // The order matters. The mate is promoted first, so demoting the other, who holds no rank, is
    // refused while there is a co-leader. Demoting the mate then clears the post, which the fetch
    // further down confirms.
    EXPECT_EQ(code([&](auto done) { Guilds().PromoteGuildMember(mate, team, done); }), ReturnCodes::OK);
    EXPECT_EQ(code([&](auto done) { Guilds().DemoteGuildMember(other, team, done); }), ReturnCodes::InvalidGuildMember);
    EXPECT_EQ(code([&](auto done) { Guilds().DemoteGuildMember(mate, team, done); }), ReturnCodes::OK);
    EXPECT_EQ(code([&](auto done) { Guilds().KickGuildMember(other, team, done); }), ReturnCodes::OK);
    int updates = 0;
    Guilds().OnGuildUpdate.Add({Unowned, [&] { ++updates; }});
    EXPECT_EQ(code([&](auto done) { Guilds().UpdateGuild(team, "Open House", "Fresh words", 0, 0, done); }),
              ReturnCodes::OK);
    EXPECT_EQ(updates, 1);

    // Fetched again because info is a copy taken before these changes. Without a new answer the
    // checks would compare the old members and texts.
    Guilds().GetGuild(team, Into<GuildInfoDTO>(codes, &info));
    Do("wait 0.5");
    EXPECT_EQ(info->guild.coLeaderMemberId, "");
    EXPECT_EQ(info->guild.guildDescription, "Fresh words");
    EXPECT_EQ(info->guild.status, 0);
    EXPECT_TRUE(std::ranges::none_of(info->guild.members, [&](const auto& m) { return m.memberId == other; }));

    // A plain member of someone else's team may do none of it.
    Guilds().LeaveGuild(team, {});
    Do("wait 0.5");
    // The player's old team cannot be picked here: the update above set its status to 0, and
    // OpenTeam wants 1. The wait before this lets the leaving finish, since a player in a team
    // cannot join another.
    const std::string elsewhere = OpenTeam();
    ASSERT_EQ(Join(elsewhere), ReturnCodes::OK);
    EXPECT_EQ(code([&](auto done) { Guilds().KickGuildMember(mate, elsewhere, done); }),
              ReturnCodes::InvalidAuthorization);
}

TEST_F(GuildControllerTest, TakesTheSendCountFromEveryAnswerAndForgetsItWhenNoneCame) {
    Start();
    ASSERT_EQ(Join(OpenTeam()), ReturnCodes::OK);
    // Set to 4 before each send in this test. The expected result is 0, so without a different
    // starting value a controller that never touched the count would pass.
    Player().SetGuildSendHelpCount(4);
    Guilds().SendGuildHelp("nobody who asked", 4);
    Do("wait 0.5");
    EXPECT_EQ(Player().GetGuildSendHelpCount(), 0);  // the backend's count of a fresh window

    Player().SetGuildSendHelpCount(4);
    Do("fault /guild/sendGuildHelp code 8");
    Guilds().SendGuildHelp("nobody who asked", 4);
    Do("wait 0.5\nfault /guild/sendGuildHelp off");
    EXPECT_EQ(Player().GetGuildSendHelpCount(), 0);

    // Here no usable answer arrives, so there is no count to take over. The old one must be
    // dropped rather than kept.
    for (const char* fault : {"drop", "badhash"}) {
        Player().SetGuildSendHelpCount(4);
        Do(fmt::format("fault /guild/sendGuildHelp {}", fault));
        Guilds().SendGuildHelp("nobody who asked", 4);
        Do("wait 0.5\nfault /guild/sendGuildHelp off");
        EXPECT_EQ(Player().GetGuildSendHelpCount(), 0) << fault;
    }
}

TEST_F(GuildControllerTest, AsksForLivesOnceACooldownAndLetsMatesSendThem) {
    Start();
    ASSERT_EQ(Join(OpenTeam()), ReturnCodes::OK);
    std::vector<ReturnCodes> codes;
    const auto ask = [&] { Guilds().RequestGuildHelp({Unowned, [&](ReturnCodes c) { codes.push_back(c); }}); };
    ask();
    Do("wait 0.5");
    EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::OK));
    EXPECT_TRUE(Player().GetIsWaitingHelp());
    // The cooldown is 240 minutes, or 14,400 seconds, and is counted from the accepted request.
    EXPECT_EQ(Guilds().GetRemainingTimestampToNextRequestGuildHelp(), 240 * 60);
    EXPECT_FALSE(Guilds().IsRequestGuildHelpAvailable());
    ask();  // ignored while the cooldown runs
    Do("wait 0.5");
    // Being ignored means that neither a completion nor a second request follows, so both counts
    // stay at one.
    EXPECT_EQ(codes.size(), 1u);
    EXPECT_TRUE(Requests("/guild/requestGuildHelp").size() == 1);

    // The backend knows better: a device that forgot its cooldown hears how long is left.
    Player().SetGuildHelpNextRequestTimestamp(0);
    Do("skip 600");
    ask();
    Do("wait 0.5");
    EXPECT_EQ(codes.back(), ReturnCodes::AlreadyRequestHelp);
    // The remaining time comes from the refusal, because the local timestamp was cleared: 14,400 -
    // 600 = 13,800 seconds. The tolerance of 2 covers the short waits in between.
    EXPECT_NEAR(Guilds().GetRemainingTimestampToNextRequestGuildHelp(), 240 * 60 - 600, 2);
}

TEST_F(GuildControllerTest, FillsAStarChestWithTheStarsOfLevelsAndHandsTheShareOver) {
    // The clock has to stand inside a chest window, or the stars below would count for a
    // tournament instead.
    Start(ChestTime);
    ASSERT_EQ(Create("Chest Fillers", 0), ReturnCodes::OK);
    Do("wait 1");
    EXPECT_EQ(Guilds().GetCurrentGuildEventType(), GuildEventTypes::GuildStarChest);
    EXPECT_TRUE(Controllers().GuildStarChestController->IsGuildStarChestAvailable());

    // A few levels' stars fill the chest of a team of one (15,000 a member).
    Guilds().UpdateEventsProgress(8'000);
    Do("wait 0.5");
    EXPECT_EQ(Player().GetGuildChestStarAmountDelta(), 0);
    // With the 8,000 already delivered, these 7,000 complete the 15,000 of a single member, but
    // the first attempt to report them fails.
    Do("fault /appV2/updateEventsProgress 500");
    Guilds().UpdateEventsProgress(7'000);
    Do("wait 0.5\nfault /appV2/updateEventsProgress off");
    EXPECT_EQ(Player().GetGuildChestStarAmountDelta(), 7'000);  // kept for the next report
    // No new stars are added. The call only sends the 7,000 kept from the failed report, and the
    // amount falls to 0 once the backend has taken them.
    Guilds().UpdateEventsProgress(0);
    Do("wait 0.5");
    EXPECT_EQ(Player().GetGuildChestStarAmountDelta(), 0);

    std::vector<ItemRewards> handedOver;
    GuildStarChestController& chest = *Controllers().GuildStarChestController;
    chest.OnGuildStarChestRewardClaim.Add({Unowned, [&](const ItemRewards& r) { handedOver.push_back(r); }});
    chest.ClaimGuildStarChestReward({});  // nobody waits: the share is handed over all the same
    Do("wait 0.5");
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_GT(handedOver[0].GoldRewardAmount, 0);
    EXPECT_GT(handedOver[0].InfiniteLifeRewardMinutes, 0);
    EXPECT_FALSE(Player().GetLastClaimedGuildStarChestId().empty());
    Do("until popup ChestRewardPopup");

    // Opening the chest grants it, after telling the counters to hold still.
    const int gold = Gold();
    std::vector<int> goldWhenOpened;
    // Notes the balance at the moment of the event. It must still be the old one, since the reward
    // is added afterwards.
    chest.OnGuildStarChestRewardChestOpen.Add({Unowned, [&](const ItemRewards&) { goldWhenOpened.push_back(Gold()); }});
    Do("wait 1\ntap Open\nwait 1\ntap Claim\nwait 2");
    EXPECT_THAT(goldWhenOpened, testing::ElementsAre(gold));
    EXPECT_EQ(Gold(), gold + handedOver[0].GoldRewardAmount);
    EXPECT_GT(Player().GetInfiniteLifeTimestamp(), ServerNow());

    std::vector<ReturnCodes> codes;
    // A second claim has to answer its caller with a refusal and must not raise the claim event
    // again, so handedOver keeps its single entry.
    chest.ClaimGuildStarChestReward(
        {Unowned, [&](ReturnCodes c, const std::string&, const auto*) { codes.push_back(c); }});
    Do("wait 0.5");
    EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::AlreadyClaimedGuildStarChestReward));
    EXPECT_EQ(handedOver.size(), 1u);
}

TEST_F(GuildControllerTest, PlaysATeamTournamentToItsEndAndPaysTheShareOnce) {
    Start();
    ASSERT_EQ(Create("Tourney Team"), ReturnCodes::OK);
    Do("wait 1");
    GuildTournamentController& tournament = *Controllers().GuildTournamentController;
    ASSERT_TRUE(tournament.IsUserJoinedGuildTournament());
    EXPECT_EQ(Guilds().GetCurrentGuildEventType(), GuildEventTypes::GuildTournament);
    Guilds().UpdateEventsProgress(30);
    Do("wait 0.5");
    EXPECT_EQ(Player().GetGuildTournamentStarAmountDelta(), 0);
    EXPECT_FALSE(tournament.IsGuildTournamentFinished());

    std::vector<ReturnCodes> codes;
    // Claims 60 gold and waits for the answer. It is used before the end and after the payment,
    // the two cases in which the claim must be refused and pay nothing.
    const auto claim = [&] {
        tournament.ClaimGuildTournamentReward({.GoldRewardAmount = 60},
                                              {Unowned, [&](ReturnCodes c) { codes.push_back(c); }});
        Do("wait 0.5");
    };
    claim();
    EXPECT_EQ(codes.back(), ReturnCodes::NotFinishedGuildTournament);
    // A claim made too early must not take the player out of the running tournament.
    EXPECT_TRUE(tournament.IsUserJoinedGuildTournament());

    int finishes = 0;
    tournament.OnGuildTournamentFinish.Add({Unowned, [&] { ++finishes; }});
    // Moves to one hour past the end, computed from the time still left so that it does not depend
    // on where in the window the test began.
    Do(fmt::format("skip {}\nwait 2", tournament.GetRemainingTimestampToGuildTournamentFinish() + 3600));
    EXPECT_TRUE(tournament.IsGuildTournamentFinished());
    // Asked twice on purpose: the answer stays true, but the finish event may be raised only once.
    EXPECT_TRUE(tournament.IsGuildTournamentFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Guilds().GetCurrentGuildEventType(), GuildEventTypes::GuildTournament);  // until it is claimed

    const int gold = Gold();
    // Passes no callback, so codes does not grow here and its last entry below belongs to the
    // repeated claim.
    tournament.ClaimGuildTournamentReward({.GoldRewardAmount = 60}, {});  // nobody waits
    Do("wait 1");
    EXPECT_EQ(Gold(), gold + 60);
    EXPECT_FALSE(tournament.IsUserJoinedGuildTournament());
    // Claiming frees the place of the finished tournament, and only then does the chest of the
    // following window become the current event.
    EXPECT_EQ(Guilds().GetCurrentGuildEventType(), GuildEventTypes::GuildStarChest);
    claim();
    EXPECT_EQ(codes.back(), ReturnCodes::AlreadyClaimedGuildTournamentReward);
    EXPECT_EQ(Gold(), gold + 60);
}

TEST_F(GuildControllerTest, TheSyncGateEndsOnSuccessAndOnFailure) {
    Start();
    std::vector<std::string> outcomes;
    const auto gate = [&] {
        WhenFullySynced({Unowned, [&] { outcomes.push_back("synced"); }},
                        {Unowned, [&] { outcomes.push_back("failed"); }});
    };
    // Leaves a change that has not been sent, so the gate has to wait for a sync and cannot report
    // within the call itself.
    Do("give gold 5");
    gate();
    EXPECT_TRUE(outcomes.empty());
    Do("wait 1");
    EXPECT_THAT(outcomes, testing::ElementsAre("synced"));
    gate();
    // With everything sent, the callback runs inside the call, which is why there is no wait
    // before this check.
    EXPECT_THAT(outcomes, testing::ElementsAre("synced", "synced"));  // nothing left to send

    // The first failure starts a back-off, during which a sync is refused at once.
    Do("fault /appV2/updateUserData 500\ngive gold 7");
    gate();
    Do("wait 0.2");
    // Follows after only 0.2 seconds to fall inside the back-off. Both calls must end through the
    // failure callback; one that stayed silent would leave its caller waiting.
    gate();
    Do("wait 0.2\nfault /appV2/updateUserData off");
    EXPECT_THAT(outcomes, testing::ElementsAre("synced", "synced", "failed", "failed"));
}

}  // namespace
}  // namespace tandix

namespace tandix {
namespace {

// Plays a real level instead of calling UpdateEventsProgress, which shows that the scene itself
// reports its stars. The amount in the sent request is then compared with the backend's total.
TEST_F(GuildControllerTest, TheLevelSceneReportsTheStarsOfEveryLevelToTheChest) {
    Start(ChestTime);
    ASSERT_EQ(Create("Level Stars", 0), ReturnCodes::OK);
    Do("wait 1\nplay\nmatch all\nwait 8");
    const std::vector<json::Value> reports = Requests("/appV2/updateEventsProgress");
    ASSERT_FALSE(reports.empty());
    // The body is recorded as text and has to be parsed before the amount can be read. Only the
    // first report is used.
    const int stars = json::Parse(reports.at(0)["body"].AsText()).value()["guildChestStarAmountDelta"].AsInt();
    EXPECT_GT(stars, 0);

    std::optional<GetActiveGuildEventResponseDTO> event;
    Guilds().GetActiveGuildEvent({Unowned, [&](ReturnCodes, const GetActiveGuildEventResponseDTO* answer) {
                                      // Copies the answer so that it can be read after the
                                      // callback has returned. On failure the optional stays empty
                                      // and the assertion below stops the test.
                                      if (answer) event = *answer;
                                  }});
    Do("wait 0.5");
    ASSERT_TRUE(event);
    // At least, not exactly: the total may also contain stars from later reports.
    EXPECT_GE(event->guildStarChestResponse.guildStarChest.starChestData.totalCollectedStarCount, stars);
}

}  // namespace
}  // namespace tandix
