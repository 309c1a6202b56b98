/*
 * Plays the games of two players in turn against one backend that outlives them, and checks what
 * one leaves for the other: team help, tournament stars, a kick, and items asked for on the saga
 * map. Session() runs one game from its start to its end in a data folder, so the folder decides
 * which player it is. Ids and counts pass between sessions in locals of the test. Each session
 * builds on what the earlier ones left in the backend, so their order matters.
 */
#include <gmock/gmock.h>
#include <atomic>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Driver.h"
#include "guild/GuildController.h"
#include "guild/chat/ChatController.h"
#include "guild/pages/GuildChatPage.h"
#include "guild/pages/GuildMenuPage.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "local/backend/LocalBackend.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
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
        for (const auto& [key, value] : config) options.remoteConfig.Set(key, value);
        // The first session creates the backend and later ones find it still there, which is how
        // the team and its chat carry over. The host setting is written again for each game,
        // before its services start.
        options.beforeServices = [this] {
            if (!server) {
                server.emplace(backend::LocalBackend::Options{shared.Path() / "backend.db", Settings::All(),
                                                              [this] { return now.load(); }});
            }
            Settings::Set("backendHost", server->BaseUrl());
        };
        Driver game(options);
        game.Do("until scene MenuScene");
        // Waits for the sign-in to deliver a token, at most 600 times 0.1, which is 60 seconds of
        // game time.
        for (int i = 0; i < 600 && Me().Token.empty(); ++i) game.Do("wait 0.1");
        game.Do("give level 20");
        game.Do("wait 1");
        // Tests copy ids and counts out during this call, before the game closes. A failed ASSERT
        // inside play returns from that lambda only, so the game is still quit and the clock still
        // moves on.
        play(game);
        game.Quit();
        // Moves the shared clock on, so the next game begins later than this one did.
        now += 60;
    }

    /// Remote configuration of every session.
    std::vector<std::pair<std::string, json::Value>> config;
    // The backend reads this through its clock callback and each game starts from it, so both
    // sides agree on the time.
    std::atomic<int64_t> now = TestEpoch;
    TemporaryFolder shared, first, second;
    // Declared last so that it is destroyed first, before the clock it reads and the shared folder
    // that holds its database.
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
        // These 2,700 stars are what Bob's game has to find under Ann's name in the next session.
        Guilds().UpdateEventsProgress(2'700);  // a won level; a team tournament runs at the epoch
        game.Do("wait 1");
        EXPECT_TRUE(Me().GetIsWaitingHelp());
    });
    // Stands outside the session because an ASSERT inside it could not end the test itself.
    ASSERT_FALSE(team.empty());

    Session(second, [&](Driver& game) {
        bob = Me().GetUserId();
        // A separate folder has to give a separate account; otherwise the rest would test one
        // player alone.
        ASSERT_NE(bob, ann);
        Guilds().JoinGuild(team, {});
        game.Do("wait 1");
        EXPECT_EQ(Me().GetGuildData().guildId, team);

        std::vector<std::string> helped;
        // The listener has to be in place before the help is sent, or its result could be missed.
        Guilds().OnGuildHelpSend.Add({Unowned, [&](ReturnCodes code, const std::string& to, const auto&) {
                                          if (code == ReturnCodes::OK) helped.push_back(to);
                                      }});
        Guilds().SendGuildHelp(ann, 4);
        std::optional<GetActiveGuildEventResponseDTO> event;
        Guilds().GetActiveGuildEvent({Unowned, [&](ReturnCodes, const GetActiveGuildEventResponseDTO* answer) {
                                          // The answer may be null and is only lent to the
                                          // callback, so a copy is kept for the checks after the
                                          // wait.
                                          if (answer) event = *answer;
                                      }});
        game.Do("wait 1");
        EXPECT_THAT(helped, testing::ElementsAre(ann));
        ASSERT_TRUE(event);
        const auto& members = event->guildTournamentResponse.guildTournament.members;
        ASSERT_FALSE(members.empty());
        EXPECT_EQ(members[0].memberId, ann);
        EXPECT_EQ(members[0].collectedTournamentStarCount, 2'700);
        // Adds to the team's total: Ann's 2,700 and these 900 make the 3,600 that the ranking
        // shows in the next session.
        Guilds().UpdateEventsProgress(900);  // a level played slowly
        game.Do("wait 1");
    });

    Session(first, [&](Driver& game) {
        std::optional<GetActiveGuildEventResponseDTO> event;
        Guilds().GetActiveGuildEvent({Unowned, [&](ReturnCodes, const GetActiveGuildEventResponseDTO* answer) {
                                          if (answer) event = *answer;
                                      }});
        game.Do("wait 1");
        // The lives page took in the life Bob gave while Ann was away, when the menu came up.
        ASSERT_EQ(Me().GetLifeInventory().size(), 1u);
        EXPECT_EQ(Me().GetLifeInventory()[0].senderId, bob);
        ASSERT_TRUE(event);
        const auto& ranking = event->guildTournamentResponse.guildTournamentRanking;
        // Looks the team up by its id, since its place in the ranking is not fixed by this test.
        const auto ours = std::ranges::find(ranking, team, &GuildTournamentTeamDTO::teamId);
        ASSERT_NE(ours, ranking.end());
        EXPECT_EQ(ours->starAmount, 3'600);

        std::vector<ReturnCodes> codes;
        Guilds().KickGuildMember(bob, team, {Unowned, [&](ReturnCodes code) { codes.push_back(code); }});
        game.Do("wait 1");
        EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::OK));
    });

    // The kicked player learns of it from the first sync, and cannot come back.
    Session(second, [&](Driver& game) {
        // Holds at the start of the session without any command from the test, as Session() has
        // already waited for the sign-in.
        EXPECT_EQ(Me().GetGuildData().guildId, "");
        EXPECT_FALSE(Me().GetIsWaitingHelp());
        std::vector<ReturnCodes> codes;
        Guilds().JoinGuild(team, {Unowned, [&](ReturnCodes code, const GuildInfoDTO*) { codes.push_back(code); }});
        game.Do("wait 1");
        EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::AlreadyKickedFromGuild));
    });
}

SagaMapEventController& Saga() {
    return *Controllers().SagaMapEventController;
}

GuildChatPage& ChatPage() {
    // The menu scene must be up, since the page that is found is used at once. The cast is
    // unchecked and relies on the chat page being of this type.
    return static_cast<GuildChatPage&>(Scenes::Root().FindInChildren<GuildMenuPage>()->ChatPage());
}

// Counts the rows in the page's list rather than the texts on the screen. Rows keep their kind as
// a number, hence the cast of the enumerator.
int SagaCards() {
    return static_cast<int>(
        std::ranges::count(ChatPage().Rows(), static_cast<int>(GuildChatRowKinds::SagaCard), &RecyclingRow::kind));
}

/// Commands, one a line.
void Script(Driver& game, const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) game.Do(line);
}

// Compares whole texts, unlike a search for a part: "1/5" does not match a longer label that
// contains it.
bool Shows(Driver& game, const std::string& text) {
    const json::Value texts = game.Execute("state")["texts"];
    return std::ranges::any_of(texts.Items(), [&](const json::Value& t) { return t.AsText() == text; });
}

// Items asked for from the saga map become a card in the team's chat, which a mate answers by touch; the item
// reaches the one who asked once, whichever way it comes.
TEST_F(TwoPlayersTeamTest, ItemsAskedFromTheSagaMapAreACardThatAMateAnswers) {
    // Has to be filled before the first Session(), which copies it into the game's options. The
    // doubled braces come out of fmt as single ones, and the lone pair takes the start time, 100
    // before the epoch, so the cycle is already running with the saga event first in its list.
    config = {{"event_cycle_v2_config", json::Parse(fmt::format(R"({{"startTimestamp": {}, "startingLevel": 5,
                  "eventCycle": [{{"eventType": "saga"}}, {{"eventType": "collect"}}, {{"eventType": "streak"}}]}})",
                                                                TestEpoch - 100))
                                            .value()},
              {"seasonal_event_config", json::Parse("null").value()},
              {"daily_reward_ab", json::Value(0)}};
    // Marks the starter popup and the introductory steps as seen, so they do not stand in the way
    // of the scripted taps. Each session needs this before it opens the map.
    const auto readyTheMap = [](Driver& game) {
        Saga().SetUserSawEventStarterPopup();
        Saga().SetUserSawProgressFtue(true);
        Saga().SetUserSawProgressFtuePart2(true);
        game.Do("home");
    };
    std::string team, ann;
    // Stays at -1 if the first session ends early; the last session checks for that before it
    // compares counts.
    int received = -1;
    Session(first, [&](Driver& game) {
        ann = Me().GetUserId();
        Guilds().CreateGuild("Item Pals", "", 0, 4, 1, {Unowned, [&](ReturnCodes, const GuildInfoDTO* info) {
                                                            if (info) team = info->guildId;
                                                        }});
        game.Do("wait 1");
        ASSERT_FALSE(team.empty());
        readyTheMap(game);
        Script(game,
               "tap #saga-event\nuntil popup SagaMapEventProgressPopup\nwait 2.5\ntap #stage-1\n"
               "until button #get-help\ntap #get-help\nwait 2");
        EXPECT_TRUE(Me().GetIsWaitingSagaHelp());
        // The full wait is 240 times 60, or 14,400 seconds. The margin of 5 covers the time that
        // passes between the tap and this check.
        EXPECT_NEAR(Saga().GetRemainingTimestampToNextRequestSagaHelp(), 240 * 60, 5) << "asked once, just now";
        ASSERT_TRUE(Controllers().ChatController->IsConnectedToChatServer());
        EXPECT_EQ(SagaCards(), 1) << "the call for items shows in the team";
        EXPECT_TRUE(Shows(game, "Requesting item!"));
        EXPECT_TRUE(Shows(game, "Items Received:"));
        EXPECT_TRUE(Shows(game, "0/5"));
        // Execute returns the outcome of the command, so a tap that must be refused can be
        // expected to fail.
        EXPECT_FALSE(game.Execute("tap #sagahelp-" + ann)["ok"].AsBool()) << "nobody answers their own call";
        // Kept as the starting point for the last session, which expects exactly one more.
        received = Saga().GetEventSpecificProgress()->itemsGiftedFromTeammates;
    });
    ASSERT_FALSE(team.empty());

    Session(second, [&](Driver& game) {
        readyTheMap(game);
        Guilds().JoinGuild(team, {});
        Script(game, "wait 1\ntap #tab-team\nwait 3");
        ASSERT_EQ(SagaCards(), 1) << "the mate finds the call in the chat";
        EXPECT_TRUE(Shows(game, "Requesting item!"));
        std::vector<ReturnCodes> answers;
        Saga().OnSagaHelpSend.Add(
            {Unowned, [&](ReturnCodes code, const std::string&, const WaitingHelpDTO*) { answers.push_back(code); }});
        // Read before the tap, so the check below measures the change and does not depend on the
        // starting value.
        const int gifted = Saga().GetEventSpecificProgress()->itemsGiftedToTeammates;
        Script(game, "tap #sagahelp-" + ann + "\nwait 2");
        EXPECT_THAT(answers, testing::ElementsAre(ReturnCodes::OK));
        EXPECT_EQ(Saga().GetEventSpecificProgress()->itemsGiftedToTeammates, gifted + 1);
        EXPECT_TRUE(Shows(game, "1/5"));
        // Helped once, the card takes no second item from the same mate.
        game.Execute("tap #sagahelp-" + ann);
        game.Do("wait 1");
        // The outcome of the second tap is left open; what counts is that no second answer was
        // raised.
        EXPECT_EQ(answers.size(), 1u);
    });

    Session(first, [&](Driver& game) {
        const int before = received;
        ASSERT_GE(before, 0);
        readyTheMap(game);
        // Visits the team's chat before the map, so the item has had both ways to arrive, and the
        // count may still rise by one only.
        Script(game,
               "tap #tab-team\nwait 3\ntap #tab-home\nwait 1\ntap #saga-event\nuntil popup "
               "SagaMapEventProgressPopup\nwait 2");
        EXPECT_EQ(Saga().GetEventSpecificProgress()->itemsGiftedFromTeammates, before + 1);
        Script(game, "tap #close\nwait 1\ntap #tab-team\nwait 2");
        EXPECT_TRUE(Shows(game, "1/5")) << "the asker's card counts the item";
        // Repeated after another visit to the chat, because reading the card again must not add
        // the item a second time.
        EXPECT_EQ(Saga().GetEventSpecificProgress()->itemsGiftedFromTeammates, before + 1) << "and it counts once";
    });
}

}  // namespace
}  // namespace tandix
