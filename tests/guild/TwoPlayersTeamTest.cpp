#include <gmock/gmock.h>
#include <atomic>

#include "core/ControllerManager.h"
#include "drive/Driver.h"
#include "guild/GuildController.h"
#include "local/backend/LocalBackend.h"
#include "platform/storage/Settings.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

GuildController& Guilds() {
    return *Controllers().GuildController;
}

UserController& Me() {
    return *Controllers().UserController;
}

// Two games, each with its own data folder, take turns on one backend, as two phones would.
class TwoPlayersTeamTest : public testing::Test {
protected:
    // Runs a game in that folder until `play` is done with it, then closes it.
    void Session(const TemporaryFolder& folder, const std::function<void(Driver&)>& play) {
        DriverOptions options;
        options.engine = {.dataFolder = folder.Path(), .virtualNow = now, .timeZone = "UTC"};
        options.beforeServices = [this] {
            if (!server) {
                server.emplace(backend::LocalBackend::Options{shared.Path() / "backend.db", Settings::All(),
                                                              [this] { return now.load(); }});
            }
            Settings::Set("backendHost", server->BaseUrl());
        };
        Driver game(options);
        game.Do("until scene MenuScene");
        for (int i = 0; i < 600 && Me().Token.empty(); ++i) game.Do("wait 0.1");
        game.Do("give level 20");
        game.Do("wait 1");
        play(game);
        game.Quit();
        now += 60;
    }

    std::atomic<int64_t> now = TestEpoch;
    TemporaryFolder shared, first, second;
    std::optional<backend::LocalBackend> server;
};

TEST_F(TwoPlayersTeamTest, MatesSeeEachOthersHelpAndStars) {
    std::string team, ann, bob;
    Session(first, [&](Driver& game) {
        ann = Me().GetUserId();
        Guilds().CreateGuild("Two Of Us", "", 0, 9, 1, {Unowned, [&](ReturnCodes code, const GuildInfoDTO* info) {
                                                            ASSERT_EQ(code, ReturnCodes::OK);
                                                            team = info->guildId;
                                                        }});
        game.Do("wait 1");
        Guilds().RequestGuildHelp({});
        Guilds().UpdateEventsProgress(40);  // a team tournament runs at the epoch
        game.Do("wait 1");
        EXPECT_TRUE(Me().GetIsWaitingHelp());
    });
    ASSERT_FALSE(team.empty());

    Session(second, [&](Driver& game) {
        bob = Me().GetUserId();
        ASSERT_NE(bob, ann);
        Guilds().JoinGuild(team, {});
        game.Do("wait 1");
        EXPECT_EQ(Me().GetGuildData().guildId, team);

        std::vector<std::string> helped;
        Guilds().OnGuildHelpSend.Add({Unowned, [&](ReturnCodes code, const std::string& to, const auto&) {
                                          if (code == ReturnCodes::OK) helped.push_back(to);
                                      }});
        Guilds().SendGuildHelp(ann, 4);
        std::optional<GetActiveGuildEventResponseDTO> event;
        Guilds().GetActiveGuildEvent({Unowned, [&](ReturnCodes, const GetActiveGuildEventResponseDTO* answer) {
                                          if (answer) event = *answer;
                                      }});
        game.Do("wait 1");
        EXPECT_THAT(helped, testing::ElementsAre(ann));
        ASSERT_TRUE(event);
        const auto& members = event->guildTournamentResponse.guildTournament.members;
        ASSERT_FALSE(members.empty());
        EXPECT_EQ(members[0].memberId, ann);
        EXPECT_EQ(members[0].collectedTournamentStarCount, 40);
        Guilds().UpdateEventsProgress(25);
        game.Do("wait 1");
    });

    Session(first, [&](Driver& game) {
        std::vector<WaitingHelpDTO> helps;
        Controllers().NetworkController->GetWaitingHelpsRequest(
            {Unowned, [&](const GetWaitingHelpsResponseDTO& answer) { helps = answer.waitingHelps; }});
        std::optional<GetActiveGuildEventResponseDTO> event;
        Guilds().GetActiveGuildEvent({Unowned, [&](ReturnCodes, const GetActiveGuildEventResponseDTO* answer) {
                                          if (answer) event = *answer;
                                      }});
        game.Do("wait 1");
        ASSERT_EQ(helps.size(), 1u);
        EXPECT_EQ(helps[0].senderId, bob);
        ASSERT_TRUE(event);
        const auto& ranking = event->guildTournamentResponse.guildTournamentRanking;
        const auto ours = std::ranges::find(ranking, team, &GuildTournamentTeamDTO::teamId);
        ASSERT_NE(ours, ranking.end());
        EXPECT_EQ(ours->starAmount, 65);

        std::vector<ReturnCodes> codes;
        Guilds().KickGuildMember(bob, team, {Unowned, [&](ReturnCodes code) { codes.push_back(code); }});
        game.Do("wait 1");
        EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::OK));
    });

    // The kicked player learns of it from the first sync, and cannot come back.
    Session(second, [&](Driver& game) {
        EXPECT_EQ(Me().GetGuildData().guildId, "");
        EXPECT_FALSE(Me().GetIsWaitingHelp());
        std::vector<ReturnCodes> codes;
        Guilds().JoinGuild(team, {Unowned, [&](ReturnCodes code, const GuildInfoDTO*) { codes.push_back(code); }});
        game.Do("wait 1");
        EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::AlreadyKickedFromGuild));
    });
}

}  // namespace
}  // namespace tandix
