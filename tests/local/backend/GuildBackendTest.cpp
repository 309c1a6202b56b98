/*
 * Tests the team features of the local server by calling its endpoints as signed-up players would,
 * then checking return codes and JSON fields. The fixture's helpers wrap single calls, and each
 * test chains them, so every step depends on the state the earlier ones left behind. Time is the
 * shared `now`, which tests move by hand to pass cooldowns, event ends and the waits for simulated
 * players. Star chests and tournaments take turns in slots of three days, so the event tests set
 * the clock with Next before anyone signs up. Directory alone goes around the endpoints and reads
 * the database file itself.
 */
#include <gmock/gmock.h>
#include <atomic>
#include <set>

#include "local/backend/LocalBackendFixture.h"
#include "local/backend/features/TeamDirectory.h"
#include "platform/storage/Database.h"

namespace tandix {
namespace {

using json::Value;

constexpr int Day = 24 * 3600;
// Length of one event slot. Slots are counted from time zero, so dividing a timestamp by this
// gives the slot it falls in, which is what Next relies on.
constexpr int EventLength = 3 * Day;

// Teams as any program on the machine sees them: through the endpoints, with real players signed up for the test.
class GuildBackendTest : public WithLocalBackend<> {
protected:
    // Directory opens a file of this same name, so the two must change together. A test that sets
    // databaseName to something else cannot use Directory to look at its new server.
    GuildBackendTest() : WithLocalBackend("guilds.db") {}

    // What the chat would read, through a connection of its own.
    template <class Read>
    auto Directory(Read read) {
        // The database, the transaction and the directory all end when this method returns. A
        // callback must therefore return values of its own, not references or iterators into what
        // it read.
        Database database(folder.Path() / "guilds.db");
        DatabaseTransaction transaction(database);
        return read(backend::TeamDirectory(database));
    }

    // A player at that level, with a name.
    Player SignUp(const std::string& name, int level = 60) { return SignUpPlaying(name, level); }

    // Gives only the list of teams and drops the return code. A test that wants to see a pattern
    // refused has to make the call itself.
    Value Guilds(const Player& player, const std::string& pattern) {
        return Call(player, "/guild/searchAppropriateGuilds",
                    Value::Object({{"countryCode", "us"}, {"searchGuildPattern", pattern}}))["guilds"];
    }

    // The first listed team for which `wanted` holds.
    template <class Wanted>
    Value FindTeam(const Player& player, Wanted wanted) {
        // Suggestions come first because one call may be enough. They are only a selection, so a
        // kind of team missing from them is looked for by name below. `wanted` is given the inner
        // "guild" object, while the caller gets the whole entry, which also has "guildId" beside
        // it.
        const Value suggested =
            Call(player, "/guild/getSuggestedGuilds", Value::Object({{"countryCode", "us"}}))["guilds"];
        for (const Value& team : suggested.Items()) {
            if (wanted(team["guild"])) return team;
        }
        // A search needs a usable pattern, so there is no way to ask for every team at once. These
        // words widen the hunt one search at a time and stop at the first match.
        for (const std::string word : {"Happy", "Golden", "Brave", "Lucky", "Sunny", "Mighty", "Clever", "Swift"}) {
            const Value found = Guilds(player, word);
            for (const Value& team : found.Items()) {
                if (wanted(team["guild"])) return team;
            }
        }
        // A fatal ASSERT can only be used in a function that returns void, so this records a
        // failure and goes on. The caller then works with an empty object, and the checks after it
        // may fail as well; this message is the one to read first.
        ADD_FAILURE() << "no such team";
        return Value::Object();
    }

    // Status 1 makes an open team that players join directly, and 0 a closed one that they must
    // apply to. The answer holds the new id in "guildId" and the team itself in "guild", and most
    // tests keep only the id.
    Value Create(const Player& player, const std::string& name, int status = 1, const std::string& description = "") {
        return Call(player, "/guild/createGuild",
                    Value::Object({{"guildName", name},
                                   {"guildDescription", description},
                                   {"countryCode", "us"},
                                   {"minLevelRequirement", 0},
                                   {"badgeId", 7},
                                   {"status", status}}));
    }
    Value Join(const Player& player, const std::string& teamId) {
        return Call(player, "/guild/joinGuild", Value::Object({{"guildId", teamId}}));
    }
    Value Get(const Player& player, const std::string& teamId) {
        return Call(player, "/guild/getGuild", Value::Object({{"guildId", teamId}}));
    }
    // Not a pure read: each call also reports one level in "levelsDelta". Keep that in mind before
    // adding a Sync to a test that counts stars, since star reports are weighed against the levels
    // won.
    Value Sync(const Player& player) {
        return Call(player, "/appV2/updateUserData", Value::Object({{"levelsDelta", Value::Array({2})}}))["userData"];
    }
    // The endpoints for promoting, kicking, accepting and so on differ only in the name of the
    // field that holds the target, so the caller passes that name along with the path.
    Value Operate(const Player& player, const std::string& path, const std::string& field, const Player& target,
                  const std::string& teamId) {
        return Call(player, path, Value::Object({{field, target.userId}, {"guildId", teamId}}));
    }

    // The next moment at which an event of that kind has run for an hour.
    static int64_t Next(int64_t from, bool chest) {
        // Even slots hold star chests and odd ones tournaments. The search starts at the slot
        // after `from`, so the result is later than `from` even if an event of that kind is
        // running. For example, 1,000,000 / 259,200 is 3, so index is 4: a chest gives 4 * 259,200
        // + 3,600 = 1,040,400, while a tournament moves on to slot 5 and gives 1,299,600.
        int64_t index = from / EventLength + 1;
        if ((index % 2 == 0) != chest) ++index;
        return index * EventLength + 3600;
    }
};

// Keeps the order in which the server lists the members. Tests that compare with ElementsAre
// depend on that order, and the others use matchers that ignore it.
std::vector<std::string> MemberIds(const Value& info) {
    std::vector<std::string> ids;
    for (const Value& member : info["guild"]["members"].Items()) ids.push_back(member["memberId"].AsText());
    return ids;
}

TEST_F(GuildBackendTest, OffersOpenClosedFullAndGatedTeamsTheSameWayForTheSameSeed) {
    const Player ann = SignUp("ann", 10);
    // Fifty members make a team full. The same number appears in the predicates that look for a
    // team with room, so a changed limit has to be changed there too.
    const auto isFull = [](const Value& guild) { return guild["members"].Items().size() == 50; };
    EXPECT_EQ(Code(Join(ann, FindTeam(ann, isFull)["guildId"].AsText())), ReturnCodes::AlreadyFullGuild);
    // The bound is ann's own level, 10, so any team found here asks for more than she has.
    const Value gated = FindTeam(ann, [](const Value& guild) { return guild["minLevelRequirement"].AsInt() > 10; });
    EXPECT_EQ(Code(Join(ann, gated["guildId"].AsText())), ReturnCodes::InvalidGuildLevelRequirement);
    const Value closed = FindTeam(ann, [](const Value& guild) { return guild["status"].AsInt() == 0; });
    EXPECT_EQ(Code(Join(ann, closed["guildId"].AsText())), ReturnCodes::InvalidGuildStatus);
    EXPECT_EQ(Code(Join(ann, "team-that-never-was")), ReturnCodes::MissingGuild);

    const Value suggested = Call(ann, "/guild/getSuggestedGuilds", Value::Object({{"countryCode", "us"}}));
    EXPECT_EQ(Code(suggested), ReturnCodes::OK);
    EXPECT_GE(suggested["guilds"].Items().size(), 10u);
    // A new file name makes the restarted server begin with a database that has none of the first
    // one's data. Teams that still come out the same must follow from the seed and not from stored
    // rows.
    databaseName = "elsewhere.db";
    StartServer();
    // Signed up with the first player's name and level on purpose. If the suggestions differed,
    // neither of these could be the cause.
    const Player bob = SignUp("ann", 10);
    // Comparing the written JSON covers every field of every team and their order in one check.
    EXPECT_EQ(json::Write(Call(bob, "/guild/getSuggestedGuilds", Value::Object({{"countryCode", "us"}}))["guilds"]),
              json::Write(suggested["guilds"]));

    // Refused in turn: an empty pattern, one of two letters, one with the SQL wildcard %, and one
    // with a quote and a statement after it. The search for "happy" that follows shows that the
    // teams are still there and that an ordinary word is still accepted.
    for (const std::string pattern : {"", "ab", "a%b", "x'); DROP TABLE guild_teams; --"}) {
        const Value answer = Call(bob, "/guild/searchAppropriateGuilds",
                                  Value::Object({{"countryCode", "us"}, {"searchGuildPattern", pattern}}));
        EXPECT_NE(Code(answer), ReturnCodes::OK) << pattern;
    }
    EXPECT_FALSE(Guilds(bob, "happy").Items().empty());
}

TEST_F(GuildBackendTest, CreatesWithCheckedNamesAndMovesAPlayerWhoJoinsAnotherTeam) {
    const Player ann = SignUp("ann"), bob = SignUp("bob");
    const std::pair<std::string, std::string> refused[] = {
        {"ab", ""}, {"Bad_Name", ""}, {"Name; DROP", ""}, {"Good Name", "no <b>tags</b>"}};
    // Only a refusal is asked for here. The two checks after it pin down the codes, one for a bad
    // name and one for a good name with a bad description. None of these calls may leave a team
    // behind, or the creation further down would answer that ann is already in one.
    for (const auto& [name, description] : refused) EXPECT_NE(Code(Create(ann, name, 1, description)), ReturnCodes::OK);
    EXPECT_EQ(Code(Create(ann, "Ab")), ReturnCodes::InvalidGuildName);
    EXPECT_EQ(Code(Create(ann, "Good Name", 1, "fine_text")), ReturnCodes::InvalidGuildDescription);

    const Value created = Create(ann, "Pair Pals", 1, "We match");
    ASSERT_EQ(Code(created), ReturnCodes::OK);
    const std::string pals = created["guildId"].AsText();
    EXPECT_EQ(created["guild"]["leaderMemberId"].AsText(), ann.userId);
    EXPECT_GT(created["guild"]["members"].Items()[0]["joinTimestamp"].AsInt(), 0);
    // Founding and joining treat a player who has a team differently: founding a second one is
    // refused, while joining another moves the player there, as ann does further down.
    EXPECT_EQ(Code(Create(ann, "Second Team")), ReturnCodes::AlreadyJoinedGuild);
    // The name differs from the existing one only in its capitals, so names have to be unique
    // without regard to case.
    EXPECT_EQ(Code(Create(bob, "pair PALS")), ReturnCodes::InvalidGuildName);  // taken

    ASSERT_EQ(Code(Join(bob, pals)), ReturnCodes::OK);
    // Joining the team one is already in is an error and not a move, so it must not take the path
    // that leaves the old team first.
    EXPECT_EQ(Code(Join(bob, pals)), ReturnCodes::AlreadyJoinedGuild);
    EXPECT_TRUE(Sync(bob)["isJoinedAnyGuild"].AsBool());
    EXPECT_FALSE(Sync(ann)["isJoinedAnyGuild"].AsBool());  // founding is not joining

    // Ann moves: she leaves Pair Pals, which Bob now leads.
    const Value open = FindTeam(ann, [](const Value& guild) {
        // All three conditions are needed for a plain join to succeed: open, no level asked for,
        // and a free place. Missing one of them would make the join fail for a reason this test is
        // not about.
        return guild["status"].AsInt() == 1 && guild["minLevelRequirement"].AsInt() == 0 &&
               guild["members"].Items().size() < 50;
    });
    ASSERT_EQ(Code(Join(ann, open["guildId"].AsText())), ReturnCodes::OK);
    EXPECT_EQ(Sync(ann)["guildData"]["guildId"].AsText(), open["guildId"].AsText());
    EXPECT_EQ(Get(bob, pals)["guild"]["leaderMemberId"].AsText(), bob.userId);
    // The exact list proves that ann is gone from the old team, not merely that bob became its
    // leader. A player must never be listed in two teams.
    EXPECT_THAT(MemberIds(Get(bob, pals)), testing::ElementsAre(bob.userId));

    const Value left = Call(bob, "/guild/leaveGuild", Value::Object({{"guildId", pals}, {"countryCode", "us"}}));
    EXPECT_EQ(Code(left), ReturnCodes::OK);
    // Leaving answers with a list of teams as well, so that the player has something to choose
    // from at once.
    EXPECT_FALSE(left["guilds"].Items().empty());
    EXPECT_EQ(Code(Get(bob, pals)), ReturnCodes::MissingGuild);  // nobody was left in it
    // The team no longer exists at this point, yet the answer is about the caller: bob being in no
    // team is reported ahead of the team being missing.
    EXPECT_EQ(Code(Call(bob, "/guild/leaveGuild", Value::Object({{"guildId", pals}}))), ReturnCodes::NotJoinedGuild);
    EXPECT_EQ(Sync(bob)["guildData"]["guildId"].AsText(), "");
}

TEST_F(GuildBackendTest, ChecksTheRoleOfTheCallerInEveryOperation) {
    const Player ann = SignUp("ann"), bob = SignUp("bob"), cid = SignUp("cid"), dan = SignUp("dan");
    const std::string team = Create(ann, "Role Play")["guildId"].AsText();
    // Joining is a precondition of all the cases below, so a failure here stops the test instead
    // of producing a row of misleading codes.
    for (const Player* player : {&bob, &cid, &dan}) ASSERT_EQ(Code(Join(*player, team)), ReturnCodes::OK);
    const Player outsider = SignUp("eve");

    struct Case {
        const Player* caller;
        const char* path;
        const char* field;
        const Player* target;
        ReturnCodes code;
    };
    // The rows run in order and build on each other. Bob fails to promote and kick as a plain
    // member, then becomes co-leader, and even so may not promote, kick the leader or kick
    // himself. Promoting cid takes the role from bob, cid uses it to kick dan, and after the
    // demotion cid is refused again. Moving or dropping a row changes what the later ones should
    // answer.
    const Case cases[] = {
        {&bob, "/guild/promoteGuildMember", "promoteUserId", &cid, ReturnCodes::InvalidAuthorization},
        {&bob, "/guild/kickGuildMember", "kickUserId", &cid, ReturnCodes::InvalidAuthorization},
        {&outsider, "/guild/kickGuildMember", "kickUserId", &cid, ReturnCodes::NotJoinedGuild},
        {&ann, "/guild/promoteGuildMember", "promoteUserId", &outsider, ReturnCodes::InvalidGuildMember},
        {&ann, "/guild/demoteGuildMember", "demoteUserId", &bob, ReturnCodes::InvalidGuildMember},
        {&ann, "/guild/promoteGuildMember", "promoteUserId", &bob, ReturnCodes::OK},
        {&bob, "/guild/promoteGuildMember", "promoteUserId", &cid, ReturnCodes::InvalidAuthorization},
        {&bob, "/guild/kickGuildMember", "kickUserId", &ann, ReturnCodes::InvalidAuthorization},
        {&bob, "/guild/kickGuildMember", "kickUserId", &bob, ReturnCodes::InvalidGuildMember},
        {&ann, "/guild/promoteGuildMember", "promoteUserId", &cid, ReturnCodes::OK},  // the role moves to Cid
        {&cid, "/guild/kickGuildMember", "kickUserId", &dan, ReturnCodes::OK},
        {&ann, "/guild/demoteGuildMember", "demoteUserId", &cid, ReturnCodes::OK},
        {&cid, "/guild/kickGuildMember", "kickUserId", &bob, ReturnCodes::InvalidAuthorization},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Code(Operate(*c.caller, c.path, c.field, *c.target, team)), c.code) << c.path << " " << c.field;
    }
    const Value info = Get(ann, team);
    EXPECT_EQ(info["guild"]["coLeaderMemberId"].AsText(), "");
    // Ann, bob and cid should remain, since dan was the only one kicked. The two wildcards fix the
    // number of members at three without naming the others.
    EXPECT_THAT(MemberIds(info), testing::UnorderedElementsAre(ann.userId, testing::_, testing::_));
    EXPECT_EQ(Sync(dan)["guildData"]["guildId"].AsText(), "");
    // A kick lasts: the team is open, yet a player who was put out cannot simply join again.
    EXPECT_EQ(Code(Join(dan, team)), ReturnCodes::AlreadyKickedFromGuild);

    const auto update = [&](const Player& player, const std::string& name, const std::string& description, int level,
                            int status) {
        return Code(Call(player, "/guild/updateGuild",
                         Value::Object({{"guildId", team},
                                        {"guildName", name},
                                        {"guildDescription", description},
                                        {"minLevelRequirement", level},
                                        {"status", status}})));
    };
    EXPECT_EQ(update(bob, "Role Play", "Mine now", 0, 0), ReturnCodes::InvalidAuthorization);
    EXPECT_EQ(update(ann, "Role Play", "Closed now", 50, 0), ReturnCodes::OK);
    EXPECT_EQ(update(ann, "Role Play", "", 75, 0), ReturnCodes::InvalidGuildLevelRequirement);
    // Here -1 and the empty description mean "leave as it is". The checks below expect the new
    // name beside the description, the level of 50 and the closed status from the earlier update.
    // They also show that the refused update to level 75 changed nothing.
    EXPECT_EQ(update(ann, "Role Players", "", -1, -1), ReturnCodes::OK);
    const Value renamed = Get(ann, team)["guild"];
    EXPECT_EQ(renamed["guildName"].AsText(), "Role Players");
    EXPECT_EQ(renamed["guildDescription"].AsText(), "Closed now");
    EXPECT_EQ(renamed["minLevelRequirement"].AsInt(), 50);
    EXPECT_EQ(renamed["status"].AsInt(), 0);
}

TEST_F(GuildBackendTest, SimulatedLeadersAcceptOrRefuseByWhatTheirTeamSays) {
    const Player ann = SignUp("ann"), bob = SignUp("bob");
    // Picks a closed team by a word in its description, since the simulated leader's decision goes
    // with that text: teams saying "apply" take the player in, and those saying "only" turn the
    // player down.
    const auto closedSaying = [&](const std::string& words) {
        return FindTeam(ann,
                        [&](const Value& guild) {
                            return guild["status"].AsInt() == 0 &&
                                   guild["guildDescription"].AsText().find(words) != std::string::npos;
                        })["guildId"]
            .AsText();
    };
    const std::string welcoming = closedSaying("apply"), strict = closedSaying("only");
    const auto apply = [&](const Player& player, const std::string& team) {
        return Call(player, "/guild/applyGuild", Value::Object({{"guildId", team}}));
    };
    const auto check = [&](const Player& player, const std::vector<std::string>& teams) {
        Value ids = Value::Array();
        for (const auto& id : teams) ids.Add(id);
        return Call(player, "/guild/checkAppliedGuildsResults", Value::Object({{"appliedGuilds", ids}}));
    };
    EXPECT_EQ(Code(apply(ann, welcoming)), ReturnCodes::OK);
    // A second application is refused but still names the team, so a caller can tell which one is
    // pending.
    const Value again = apply(ann, welcoming);
    EXPECT_EQ(Code(again), ReturnCodes::AlreadyAppliedToGuild);
    EXPECT_EQ(again["guildId"].AsText(), welcoming);
    EXPECT_EQ(Code(apply(bob, strict)), ReturnCodes::OK);
    // No time has passed since the application, so the leader has not decided and the team is
    // still in the list of those waiting.
    EXPECT_EQ(check(ann, {welcoming})["appliedGuilds"].Items()[0].AsText(), welcoming);

    // Ten minutes are enough for a simulated leader to decide. Both applications were made before
    // this, so both have an answer now.
    now += 600;
    const Value accepted = check(ann, {welcoming});
    // Being accepted is reported as AlreadyJoinedGuild with the team's id. The check itself
    // returns a code other than OK in the good case, which is easy to mistake for an error.
    EXPECT_EQ(Code(accepted), ReturnCodes::AlreadyJoinedGuild);
    EXPECT_EQ(accepted["guildId"].AsText(), welcoming);
    EXPECT_THAT(MemberIds(Get(ann, welcoming)), testing::Contains(ann.userId));
    EXPECT_TRUE(Sync(ann)["isJoinedAnyGuild"].AsBool());

    // A refusal looks different from an acceptance: the code is OK and the team is simply gone
    // from the list. Only a new application says outright that it was denied.
    const Value refused = check(bob, {strict});
    EXPECT_EQ(Code(refused), ReturnCodes::OK);
    EXPECT_TRUE(refused["appliedGuilds"].Items().empty());
    EXPECT_EQ(Code(apply(bob, strict)), ReturnCodes::AlreadyDeniedApplyGuild);
    EXPECT_EQ(Sync(bob)["guildData"]["guildId"].AsText(), "");
}

TEST_F(GuildBackendTest, RealLeadersDecideTheApplicationsOfSimulatedAndRealPlayers) {
    const Player ann = SignUp("ann"), bob = SignUp("bob"), cid = SignUp("cid");
    const std::string team = Create(ann, "Closed Club", 0)["guildId"].AsText();
    ASSERT_EQ(Code(Call(bob, "/guild/applyGuild", Value::Object({{"guildId", team}}))), ReturnCodes::OK);
    ASSERT_EQ(Code(Call(cid, "/guild/applyGuild", Value::Object({{"guildId", team}}))), ReturnCodes::OK);
    // Who applied is for the leaders to see, not for anyone who looks the team up.
    EXPECT_EQ(Get(ann, team)["guild"]["appliedUsers"].Size(), 2u);
    EXPECT_EQ(Get(SignUp("dan"), team)["guild"]["appliedUsers"].Size(), 0u);
    // Search is a second way to read a team, so it has to hide the applicants too. Bob, who asks,
    // is one of them and still sees none.
    const Value found = Guilds(bob, "Closed Club");
    ASSERT_EQ(found.Size(), 1u);
    EXPECT_EQ(found.At(0)["guild"]["appliedUsers"].Size(), 0u);
    // Bob makes two refused attempts on cid's application with different codes: NotJoinedGuild
    // while he is outside the team, and InvalidAuthorization once he is a member without a role.
    EXPECT_EQ(Code(Operate(bob, "/guild/acceptApplyGuild", "applyUserId", cid, team)), ReturnCodes::NotJoinedGuild);
    EXPECT_EQ(Code(Operate(ann, "/guild/acceptApplyGuild", "applyUserId", bob, team)), ReturnCodes::OK);
    EXPECT_EQ(Code(Operate(bob, "/guild/rejectApplyGuild", "applyUserId", cid, team)),
              ReturnCodes::InvalidAuthorization);
    EXPECT_EQ(Code(Operate(ann, "/guild/rejectApplyGuild", "applyUserId", cid, team)), ReturnCodes::OK);
    // An application can be answered only once. After the rejection cid is no longer an applicant,
    // so accepting fails just as it would for a stranger.
    EXPECT_EQ(Code(Operate(ann, "/guild/acceptApplyGuild", "applyUserId", cid, team)), ReturnCodes::InvalidGuildMember);
    EXPECT_EQ(Sync(bob)["guildData"]["guildId"].AsText(), team);

    // Simulated players ask to come in over the next days.
    now += 3 * Day;
    Sync(ann);
    EXPECT_FALSE(Get(ann, team)["guild"]["appliedUsers"].Items().empty());
}

// However many ask, a team keeps a bounded list of applications to answer, and takes more once it has answered some.
TEST_F(GuildBackendTest, ATeamKeepsABoundedListOfApplications) {
    const Player ann = SignUp("ann");
    const std::string team = Create(ann, "Wanted Club", 0)["guildId"].AsText();
    const auto apply = [&](const Player& player) {
        return Code(Call(player, "/guild/applyGuild", Value::Object({{"guildId", team}})));
    };
    // Simulated players may be among those who asked first.
    std::vector<Player> applicants;
    ReturnCodes code = ReturnCodes::OK;
    // Stops at the first refusal, so the last applicant is the one who was turned away. If nobody
    // else applies, a hundred get in and the 101st is refused, which is why the size test still
    // lets one more in at 100. Simulated applicants make it end sooner. Should no refusal come,
    // the loop ends at 101 and the check below fails.
    while (code == ReturnCodes::OK && applicants.size() <= 100) {
        applicants.push_back(SignUp("applicant" + std::to_string(applicants.size()), 10));
        code = apply(applicants.back());
    }
    EXPECT_EQ(code, ReturnCodes::AlreadyFullGuild);
    EXPECT_EQ(Get(ann, team)["guild"]["appliedUsers"].Size(), 100u);
    const Player late = applicants.back();

    // One rejection frees exactly one place. The player refused before takes it, which brings the
    // list back to a hundred, so the next newcomer is refused again.
    ASSERT_EQ(Code(Operate(ann, "/guild/rejectApplyGuild", "applyUserId", applicants[0], team)), ReturnCodes::OK);
    EXPECT_EQ(apply(late), ReturnCodes::OK);
    EXPECT_EQ(apply(SignUp("later", 10)), ReturnCodes::AlreadyFullGuild);
}

TEST_F(GuildBackendTest, HelpKeepsItsCooldownAndWindowAndWaitsUntilCleared) {
    const Player ann = SignUp("ann");
    EXPECT_EQ(Code(Call(ann, "/guild/requestGuildHelp")), ReturnCodes::NotJoinedGuild);
    const std::string team = Create(ann, "Helping Hands")["guildId"].AsText();
    std::vector<Player> mates;
    // Sixteen mates are one more than a player may help within a window, and each of them asks, so
    // that ann has a separate open request to answer every time.
    for (int i = 0; i < 16; ++i) {
        mates.push_back(SignUp("mate" + std::to_string(i)));
        ASSERT_EQ(Code(Join(mates.back(), team)), ReturnCodes::OK);
        ASSERT_EQ(Code(Call(mates.back(), "/guild/requestGuildHelp")), ReturnCodes::OK);
    }
    ASSERT_EQ(Code(Call(ann, "/guild/requestGuildHelp")), ReturnCodes::OK);
    EXPECT_TRUE(Sync(ann)["isWaitingHelp"].AsBool());
    now += 600;
    const Value early = Call(ann, "/guild/requestGuildHelp");
    EXPECT_EQ(Code(early), ReturnCodes::AlreadyRequestHelp);
    // The wait between requests is 240 minutes, or 14,400 seconds. Ten minutes have gone by, so
    // 13,800 are left. Despite its name the field holds seconds remaining and not a point in time.
    EXPECT_EQ(early["guildHelpRemainingRequestTimestamp"].AsInt(), 240 * 60 - 600);

    const auto send = [&](const Player& from, const Player& to) {
        return Call(from, "/guild/sendGuildHelp",
                    Value::Object({{"requestUserId", to.userId}, {"remainingHelpCount", 99}}));
    };
    const Value sent = send(mates[0], ann);
    ASSERT_EQ(Code(sent), ReturnCodes::OK);
    // A request takes five lives, so the first gift leaves four. The 99 sent along has no effect.
    EXPECT_EQ(sent["waitingHelp"]["remainingHelpCount"].AsInt(), 4);  // the server's count, not the sender's
    EXPECT_EQ(sent["guildSendHelpCount"].AsInt(), 1);
    EXPECT_EQ(Code(send(mates[0], ann)), ReturnCodes::AlreadyClaimed);
    EXPECT_EQ(Code(send(ann, ann)), ReturnCodes::InvalidGuildMember);

    const Value waiting = Call(ann, "/app/getWaitingHelps")["waitingHelps"];
    ASSERT_EQ(waiting.Items().size(), 1u);
    EXPECT_EQ(waiting.Items()[0]["senderId"].AsText(), mates[0].userId);
    EXPECT_EQ(waiting.Items()[0]["senderName"].AsText(), "mate0");
    // Asking twice must give the same list. Reading does not use up a life; it stays until the
    // client clears it by id, so an answer lost on the way costs the player nothing.
    EXPECT_EQ(Call(ann, "/app/getWaitingHelps")["waitingHelps"].Items().size(), 1u);
    Call(ann, "/app/clearWaitingHelps",
         Value::Object({{"clearHelpIds", Value::Array({waiting.Items()[0]["helpId"]})}}));
    EXPECT_TRUE(Call(ann, "/app/getWaitingHelps")["waitingHelps"].Items().empty());

    // Ann gives to fifteen mates, and the sixteenth has to wait for the window to pass.
    for (int i = 0; i < 15; ++i) ASSERT_EQ(Code(send(ann, mates[i])), ReturnCodes::OK) << i;
    const Value maxed = send(ann, mates[15]);
    EXPECT_EQ(Code(maxed), ReturnCodes::AlreadySendHelpLimitMaxed);
    EXPECT_EQ(maxed["guildSendHelpCount"].AsInt(), 15);
    // The window opens with the first gift, and the clock has not moved since then, so the whole
    // day is still to come.
    EXPECT_EQ(maxed["guildSendHelpRemainingResetTimestamp"].AsInt(), Day);
    EXPECT_EQ(Sync(ann)["guildSendHelpCount"].AsInt(), 15);
    // A life sent again is known as given before anything else is weighed, even a full window or a filled call;
    // a call filled by others tells a mate who never gave that nothing is left, never that the mate gave.
    EXPECT_EQ(Code(send(ann, mates[0])), ReturnCodes::AlreadyClaimed);
    // Ann's gift was the first of mate 0's five, and mates 1 to 4 give the rest. That leaves the
    // request filled, with mate 1 as someone who gave and mate 5 as someone who did not, for the
    // two checks that follow.
    for (int i = 1; i < 5; ++i) ASSERT_EQ(Code(send(mates[i], mates[0])), ReturnCodes::OK) << i;
    EXPECT_EQ(Code(send(mates[1], mates[0])), ReturnCodes::AlreadyClaimed);
    EXPECT_EQ(Code(send(mates[5], mates[0])), ReturnCodes::EmptyList);
    now += Day;
    EXPECT_EQ(Code(send(ann, mates[15])), ReturnCodes::OK);
    // The list is copied into a variable because find_if returns an iterator into it, which is
    // used after this statement has ended.
    const auto members = Get(ann, team)["guild"]["members"].Items();
    const auto self =
        std::ranges::find_if(members, [&](const Value& m) { return m["memberId"].AsText() == ann.userId; });
    // Fifteen gifts in the first window and one in the second. The refused attempts add nothing,
    // and the weekly count does not start over with the daily window.
    EXPECT_EQ((*self)["weeklyHelp"].AsInt(), 16);
}

// The wire's timestamps end in 2038; the server's own times go on, and what they order stays in order.
TEST_F(GuildBackendTest, TeamTimesKeepTheirOrderAnHourBefore2038) {
    // This is 2,147,480,047, an hour short of the largest 32-bit value. A cooldown of 14,400
    // seconds from here ends beyond that limit, so a server that kept its own times in an int
    // would lose the order of the two and let the second request through.
    now = std::numeric_limits<int>::max() - 3600;
    const Player ann = SignUp("ann");
    Create(ann, "Late Club");
    ASSERT_EQ(Code(Call(ann, "/guild/requestGuildHelp")), ReturnCodes::OK);
    now += 600;
    EXPECT_EQ(Code(Call(ann, "/guild/requestGuildHelp")), ReturnCodes::AlreadyRequestHelp);
    const Value event = Call(ann, "/guild/getActiveGuildEvent");
    // Takes the later of the two ends, so the check does not depend on which kind of event is
    // running. The current slot starts at 2,147,472,000 and would run to 2,147,731,200, which no
    // int can hold, yet the end sent to the client must still not lie before the present.
    const int end = std::max(event["guildStarChestEndTimestamp"].AsInt(), event["guildTournamentEndTimestamp"].AsInt());
    EXPECT_GE(end, now.load()) << json::Write(event);
}

// A mate whose premium pass runs offers a gift that each member claims once; a player claims fifteen a day.
TEST_F(GuildBackendTest, BattlePassGiftsAreClaimedOnceEachAndFifteenADay) {
    const Player ann = SignUp("ann");
    std::vector<std::string> claimed;
    std::optional<Value> maxed;
    std::string refused;
    int refusedPassEnd = 0;
    // One team may have too few mates with a running pass, so ann goes from one simulated team to
    // the next, and each join takes her out of the last. Teams that refuse her are skipped. Her
    // claims add up across teams, because the daily limit belongs to the player.
    for (int number = 0; number < 36 && !maxed; ++number) {
        const std::string team = fmt::format("sim-team-{:03}", number);
        if (Code(Join(ann, team)) != ReturnCodes::OK) continue;
        const Value info = Get(ann, team);
        for (const Value& member : info["guild"]["members"].Items()) {
            const std::string mate = member["memberId"].AsText();
            if (mate == ann.userId || member["battlePassEndTimestamp"].AsInt() <= now) continue;
            const Value answer = Call(ann, "/guild/claimGuildBattlePassHelp", Value::Object({{"sendUserId", mate}}));
            // Fifteen claims have succeeded, so this answer belongs to the sixteenth mate. It is
            // kept for the checks after the loops, together with the end of that mate's pass,
            // which the last check needs.
            if (claimed.size() == 15) {
                maxed = answer, refused = mate, refusedPassEnd = member["battlePassEndTimestamp"].AsInt();
                break;
            }
            ASSERT_EQ(Code(answer), ReturnCodes::OK) << claimed.size();
            claimed.push_back(mate);
            EXPECT_EQ(answer["guildClaimBattlePassHelpCount"].AsInt(), static_cast<int>(claimed.size()));
            const ReturnCodes again =
                Code(Call(ann, "/guild/claimGuildBattlePassHelp", Value::Object({{"sendUserId", mate}})));
            // At the limit, the full window is reported ahead of the repeated claim. Lives work
            // the other way round, where a gift already made is answered first.
            EXPECT_EQ(again, claimed.size() < 15 ? ReturnCodes::AlreadyClaimed
                                                 : ReturnCodes::AlreadyClaimBattlePassHelpLimitMaxed);
        }
    }
    // Has to be fatal, because the lines after it dereference the optional.
    ASSERT_TRUE(maxed) << "fewer than sixteen mates with a running pass: " << claimed.size();
    EXPECT_EQ(Code(*maxed), ReturnCodes::AlreadyClaimBattlePassHelpLimitMaxed);
    EXPECT_EQ((*maxed)["guildClaimBattlePassHelpCount"].AsInt(), 15);
    EXPECT_GT((*maxed)["guildClaimBattlePassHelpRemainingResetTimestamp"].AsInt(), 0);
    now += Day;  // a new window
    const ReturnCodes later =
        Code(Call(ann, "/guild/claimGuildBattlePassHelp", Value::Object({{"sendUserId", refused}})));
    // Ann is still in the refused mate's team, since the search stopped there. The mate's pass may
    // have run out during the day that was skipped, and then there is no gift to claim, so the
    // expected code follows from the end noted earlier.
    EXPECT_EQ(later, refusedPassEnd > now ? ReturnCodes::OK : ReturnCodes::InvalidGuildMember);
}

// Simulated players come to an open team hour by hour, but never one its leader has kicked.
TEST_F(GuildBackendTest, ASimulatedPlayerKickedFromATeamNeverComesBackToIt) {
    const Player ann = SignUp("ann");
    const std::string team = Create(ann, "No Return")["guildId"].AsText();
    std::set<std::string> kicked;
    // Sixty days in steps of one hour. Looking at the team every hour lets each newcomer be seen
    // and kicked soon after arriving, which gives the simulation many chances to pick the same
    // player again.
    for (int hour = 0; hour < 60 * 24; ++hour) {
        now += 3600;
        for (const std::string& id : MemberIds(Get(ann, team))) {
            if (id == ann.userId) continue;
            // Checked before the kick, as the id is added to the set only afterwards.
            ASSERT_FALSE(kicked.contains(id)) << id << " came back after " << hour << " hours";
            ASSERT_EQ(Code(Call(ann, "/guild/kickGuildMember", Value::Object({{"kickUserId", id}, {"guildId", team}}))),
                      ReturnCodes::OK);
            kicked.insert(id);
        }
    }
    // Without this the test would pass even if nobody ever came, and would prove nothing.
    EXPECT_GE(kicked.size(), 20u) << "few came at all";
}

TEST_F(GuildBackendTest, SimulatedMatesSendLivesToAPlayerWhoAsked) {
    const Player ann = SignUp("ann");
    const Value open = FindTeam(ann, [](const Value& guild) {
        return guild["status"].AsInt() == 1 && guild["minLevelRequirement"].AsInt() == 0 &&
               guild["members"].Items().size() < 50;
    });
    ASSERT_EQ(Code(Join(ann, open["guildId"].AsText())), ReturnCodes::OK);
    ASSERT_EQ(Code(Call(ann, "/guild/requestGuildHelp")), ReturnCodes::OK);
    now += 12 * 3600;
    const Value waiting = Call(ann, "/app/getWaitingHelps")["waitingHelps"];
    ASSERT_FALSE(waiting.Items().empty());
    // The sender has to be someone ann can find in her own team, not an invented id.
    EXPECT_THAT(MemberIds(Get(ann, open["guildId"].AsText())),
                testing::Contains(waiting.Items()[0]["senderId"].AsText()));
    now += 2 * Day;
    // None of the lives were cleared, so they pile up to the five a request takes. Two more days
    // must not bring a sixth, and with the request filled she is no longer waiting.
    EXPECT_EQ(Call(ann, "/app/getWaitingHelps")["waitingHelps"].Items().size(), 5u);
    EXPECT_FALSE(Sync(ann)["isWaitingHelp"].AsBool());
}

TEST_F(GuildBackendTest, AStarChestFillsWithReportedStarsAndPaysEachMemberOnce) {
    now = Next(TestEpoch, true);
    const Player ann = SignUp("ann");
    const Value outside = Call(ann, "/guild/getActiveGuildEvent");
    EXPECT_EQ(Code(outside), ReturnCodes::NotJoinedGuild);
    // Type 1 is the star chest and type 2 the tournament. A player without a team gets
    // NotJoinedGuild but still learns which event is running and when it ends.
    EXPECT_EQ(outside["activeGuildEventType"].AsInt(), 1);
    EXPECT_GT(outside["guildStarChestEndTimestamp"].AsInt(), now);

    // Closed, so nobody gets in without ann's consent and the team stays at one member. The size
    // of the chest depends on that: 15,000 stars here, 30,000 for two members and 45,000 for three
    // in the tests below.
    Create(ann, "Chest Hunters", 0);
    const auto chest = [&](int delta) {
        // The same endpoint both reports stars and reads the chest, so the numbers in the answer
        // already include the delta sent with it.
        const Value answer =
            Call(ann, "/guild/getActiveGuildEvent", Value::Object({{"guildChestStarAmountDelta", delta}}));
        return std::pair(Code(answer), answer["guildStarChestResponse"]["guildStarChest"]["starChestData"]);
    };
    const auto [code, data] = chest(2'700);  // a won level
    EXPECT_EQ(code, ReturnCodes::OK);
    EXPECT_EQ(data["requiredStarCount"].AsInt(), 15'000);
    EXPECT_EQ(data["totalCollectedStarCount"].AsInt(), 2'700);
    EXPECT_EQ(Code(Call(ann, "/guild/claimGuildStarChestReward")), ReturnCodes::NotCompletedGuildStarChest);

    // Five more levels won, and their stars.
    Call(ann, "/appV2/updateUserData", Value::Object({{"levelsDelta", Value::Array({61, 62, 63, 64, 65})}}));
    const Value progress = Call(ann, "/appV2/updateEventsProgress",
                                Value::Object({{"starAmountDelta", 0}, {"guildChestStarAmountDelta", 13'000}}));
    EXPECT_EQ(progress["updateGuildStarChestProgressReturnCode"].AsInt(), 0);
    // The chest stands at 2,700 + 13,000 = 15,700. The report that fills it counts in full, even
    // past the 15,000 required, but once it is full nothing more is added, so these 2,500 leave
    // the total unchanged.
    const auto [completedCode, completed] = chest(2'500);
    EXPECT_EQ(completedCode, ReturnCodes::AlreadyCompletedGuildStarChest);
    EXPECT_EQ(completed["totalCollectedStarCount"].AsInt(), 15'700);  // the 2,500 were left for a later report
    EXPECT_TRUE(completed["isCompleted"].AsBool());
    EXPECT_EQ(completed["earnedRewardChestMembers"].Items()[0].AsText(), ann.userId);

    const Value claimed = Call(ann, "/guild/claimGuildStarChestReward");
    ASSERT_EQ(Code(claimed), ReturnCodes::OK);
    EXPECT_EQ(claimed["lastClaimedGuildStarChestId"].AsText(), completed["guildStarChestId"].AsText());
    EXPECT_GE(claimed["guildStarChestReward"]["goldRewardAmount"].AsInt(), 50);
    EXPECT_GT(claimed["guildStarChestReward"]["lifeRewardAmount"].AsInt(), 0);
    EXPECT_FALSE(claimed["guildStarChestReward"]["powerUpRewardList"].Items().empty());
    EXPECT_EQ(Code(Call(ann, "/guild/claimGuildStarChestReward")), ReturnCodes::AlreadyClaimedGuildStarChestReward);
}

// Thirty reports of the largest size, with no level won between them, fill no chest of three.
TEST_F(GuildBackendTest, StarReportsWithoutLevelsWonFillNoChest) {
    now = Next(TestEpoch, true);
    const Player ann = SignUp("ann"), bob = SignUp("bob"), cid = SignUp("cid");
    const std::string team = Create(ann, "Chest Cheats")["guildId"].AsText();
    Join(bob, team);
    Join(cid, team);
    const auto report = [&](int stars) {
        return Call(ann, "/appV2/updateEventsProgress", Value::Object({{"guildChestStarAmountDelta", stars}}));
    };
    ASSERT_EQ(report(2'700)["updateGuildStarChestProgressReturnCode"].AsInt(), 0);  // the stars of her levels so far
    // Together these claim 3,000,000 stars for a chest of 45,000. Their return codes are ignored,
    // because what matters is how much of it reaches the total. The bound below is 18,700, far
    // from filling the chest.
    for (int i = 0; i < 30; ++i) report(100'000);
    const Value chest =
        Call(ann, "/guild/getActiveGuildEvent")["guildStarChestResponse"]["guildStarChest"]["starChestData"];
    EXPECT_EQ(chest["requiredStarCount"].AsInt(), 45'000);
    EXPECT_LE(chest["totalCollectedStarCount"].AsInt(), 2'700 + 16'000) << "two levels ahead of their sync at most";
    EXPECT_FALSE(chest["isCompleted"].AsBool());
}

TEST_F(GuildBackendTest, ATournamentRanksAtMostTenTeamsAndStaysClaimableUntilClaimed) {
    now = Next(TestEpoch, false);
    const Player ann = SignUp("ann"), bob = SignUp("bob");
    const std::string team = Create(ann, "Racers")["guildId"].AsText();
    Join(bob, team);
    const Value running = Call(ann, "/guild/getActiveGuildEvent")["guildTournamentResponse"];
    EXPECT_FALSE(running["isTournamentFinished"].AsBool());
    const auto ranking = running["guildTournamentRanking"].Items();
    EXPECT_GE(ranking.size(), 2u);
    EXPECT_LE(ranking.size(), 10u);
    for (const Value& prize : running["guildTournamentRewards"].Items()) {
        EXPECT_EQ(prize["goldRewardAmount"].AsInt() % 50, 0);
    }
    const Value data = running["guildTournamentData"];
    // Bob never asked for the event himself. His sync has to show the same tournament all the
    // same, since the team enters as one and not player by player.
    EXPECT_EQ(json::Write(Sync(bob)["guildTournamentData"]), json::Write(data));

    Call(ann, "/appV2/updateEventsProgress", Value::Object({{"guildTournamentStarAmountDelta", 70}}));
    Call(bob, "/appV2/updateEventsProgress", Value::Object({{"guildTournamentStarAmountDelta", 30}}));
    const Value standings = Call(bob, "/guild/getActiveGuildEvent")["guildTournamentResponse"];
    // The reports of 70 and 30 come from two players and must add up to 100 in the team's row.
    // Within the team the members are ranked by stars, so ann comes first.
    const auto ours = std::ranges::find_if(standings["guildTournamentRanking"].Items(),
                                           [&](const Value& row) { return row["teamId"].AsText() == team; });
    EXPECT_EQ((*ours)["starAmount"].AsInt(), 100);
    EXPECT_EQ(standings["guildTournament"]["members"].Items()[0]["memberId"].AsText(), ann.userId);
    EXPECT_EQ(Code(Call(ann, "/guild/claimGuildTournamentReward")), ReturnCodes::NotFinishedGuildTournament);

    // Past its end, and past the start of the next star chest, it is still the one answered.
    now = data["endTimestamp"].AsInt() + Day;
    // The finished tournament holds back the next event for a player who has not claimed yet. That
    // is why the type is still 2 here and the code says it is completed.
    const Value finished = Call(ann, "/guild/getActiveGuildEvent");
    EXPECT_EQ(Code(finished), ReturnCodes::AlreadyCompletedGuildTournament);
    EXPECT_EQ(finished["activeGuildEventType"].AsInt(), 2);
    EXPECT_TRUE(finished["guildTournamentResponse"]["isTournamentFinished"].AsBool());
    EXPECT_EQ(Code(Call(ann, "/guild/claimGuildTournamentReward")), ReturnCodes::OK);
    EXPECT_EQ(Code(Call(ann, "/guild/claimGuildTournamentReward")), ReturnCodes::AlreadyClaimedGuildTournamentReward);
    // Claiming lets go of the tournament for ann alone. She now sees the star chest, while bob,
    // who has not claimed, still gets the old tournament in his sync.
    EXPECT_EQ(Call(ann, "/guild/getActiveGuildEvent")["activeGuildEventType"].AsInt(), 1);
    EXPECT_EQ(Sync(ann)["guildTournamentData"]["tournamentBaseId"].AsText(), "");
    EXPECT_EQ(Sync(bob)["guildTournamentData"]["tournamentBaseId"].AsText(), data["tournamentBaseId"].AsText());
}

// A chest is settled as it fills and a tournament as it ends: who comes afterwards has no share, and who brought
// the stars leaving takes nobody's share away.
TEST_F(GuildBackendTest, ChestsAndTournamentsAreSettledWhenTheyFillOrEnd) {
    now = Next(TestEpoch, true);
    const Player ann = SignUp("ann"), cid = SignUp("cid"), bob = SignUp("bob");
    const std::string team = Create(ann, "Settlers")["guildId"].AsText();
    Join(cid, team);
    const auto report = [&](const Player& player, int stars) {
        Call(player, "/appV2/updateEventsProgress", Value::Object({{"guildChestStarAmountDelta", stars}}));
    };
    // The order matters: cid's 100 stars have to be in before ann's 29,900 bring the total to
    // exactly 30,000, because the chest is settled at that moment.
    report(cid, 100);
    report(ann, 29'900);
    const Value full =
        Call(cid, "/guild/getActiveGuildEvent")["guildStarChestResponse"]["guildStarChest"]["starChestData"];
    ASSERT_EQ(full["requiredStarCount"].AsInt(), 30'000);
    ASSERT_TRUE(full["isCompleted"].AsBool());

    // Bob joins and reports only after the chest has filled. His star earns him no share, although
    // he is a member when he claims.
    Join(bob, team);
    report(bob, 1);
    EXPECT_EQ(Code(Call(bob, "/guild/claimGuildStarChestReward")), ReturnCodes::NotEarnedGuildStarChestReward);
    ASSERT_EQ(Code(Call(ann, "/guild/leaveGuild", Value::Object({{"guildId", team}}))), ReturnCodes::OK);
    EXPECT_EQ(Code(Call(cid, "/guild/claimGuildStarChestReward")), ReturnCodes::OK);

    // The tournament after it: bob and cid race; dan, in no team while it ran, comes after its end.
    now = Next(now, false);
    // Read while the tournament is running, both to bring the team into it and to learn its end,
    // which sets the clock a few lines down.
    const Value running = Call(cid, "/guild/getActiveGuildEvent")["guildTournamentResponse"];
    Call(cid, "/appV2/updateEventsProgress", Value::Object({{"guildTournamentStarAmountDelta", 500}}));
    now = running["guildTournamentData"]["endTimestamp"].AsInt() + 60;
    const Player dan = SignUp("dan");
    ASSERT_EQ(Code(Join(dan, team)), ReturnCodes::OK);
    // Being in the team now is not enough. Dan was not there when the tournament ended, so the
    // answer is that he did not take part, while cid, who raced, is paid.
    EXPECT_EQ(Code(Call(dan, "/guild/claimGuildTournamentReward")), ReturnCodes::NotJoinedGuildTournament);
    EXPECT_EQ(Code(Call(cid, "/guild/claimGuildTournamentReward")), ReturnCodes::OK);
}

TEST_F(GuildBackendTest, APlayerInASimulatedTeamEntersATournamentOnceWithThatTeam) {
    now = Next(TestEpoch, false);
    const Player ann = SignUp("ann");
    std::string team;
    // Tries the simulated teams in order and stays in the first one that lets ann in, since some
    // are closed, full or ask for a higher level.
    for (int number = 0; number < 36 && team.empty(); ++number) {
        const std::string id = fmt::format("{}{:03}", "sim-team-", number);
        if (Code(Join(ann, id)) == ReturnCodes::OK) team = id;
    }
    ASSERT_FALSE(team.empty());
    // Its own team must not also be drawn as a rival of the group it opens.
    const Value first = Call(ann, "/guild/getActiveGuildEvent");
    ASSERT_EQ(Code(first), ReturnCodes::OK);
    const auto ranking = first["guildTournamentResponse"]["guildTournamentRanking"].Items();
    // Exactly one row: none would mean the team was not entered, and two that it was also drawn as
    // its own rival.
    EXPECT_EQ(std::ranges::count_if(ranking, [&](const Value& row) { return row["teamId"].AsText() == team; }), 1);
    // The first request entered the team, so this one has to find the existing entry instead of
    // trying to make a second.
    EXPECT_EQ(Code(Call(ann, "/guild/getActiveGuildEvent")), ReturnCodes::OK);
}

TEST_F(GuildBackendTest, MatesAndSimulatedPlayersSendSagaItemsToWhoeverAsked) {
    const Player ann = SignUp("ann"), bob = SignUp("bob");
    const Value open = FindTeam(ann, [](const Value& guild) {
        return guild["status"].AsInt() == 1 && guild["minLevelRequirement"].AsInt() == 0 &&
               guild["members"].Items().size() < 50;
    });
    const std::string team = open["guildId"].AsText();
    ASSERT_EQ(Code(Join(ann, team)), ReturnCodes::OK);
    ASSERT_EQ(Code(Join(bob, team)), ReturnCodes::OK);
    ASSERT_EQ(Code(Call(ann, "/guild/requestGuildSagaHelp")), ReturnCodes::OK);
    EXPECT_EQ(Code(Call(ann, "/guild/requestGuildSagaHelp")), ReturnCodes::AlreadyRequestHelp);
    EXPECT_EQ(Code(Call(ann, "/guild/requestGuildHelp")), ReturnCodes::OK);  // lives are asked for apart

    const Value sent = Call(bob, "/guild/sendGuildSagaHelp", Value::Object({{"requestUserId", ann.userId}}));
    ASSERT_EQ(Code(sent), ReturnCodes::OK);
    EXPECT_EQ(sent["guildSendSagaHelpCount"].AsInt(), 1);
    const Value waiting = Call(ann, "/app/getWaitingSagaHelps")["waitingSagaHelps"];
    // Bob's gift is the only one so far, as the clock has not moved since the request and the
    // simulated mates have had no time to send. The list of lives checked below stays empty,
    // because the two kinds of help are kept apart.
    ASSERT_EQ(waiting.Items().size(), 1u);
    EXPECT_EQ(waiting.Items()[0]["senderId"].AsText(), bob.userId);
    EXPECT_TRUE(Call(ann, "/app/getWaitingHelps")["waitingHelps"].Items().empty());

    const auto requests = Directory([&](const backend::TeamDirectory& d) { return d.OpenHelpRequests(team); });
    // Ann has two open requests, one for lives and one for saga items. Other members may have
    // requests of their own, so only hers are counted.
    EXPECT_EQ(std::ranges::count_if(requests, [&](const auto& r) { return r.userId == ann.userId; }), 2);

    Call(ann, "/app/clearWaitingSagaHelps",
         Value::Object({{"clearHelpIds", Value::Array({waiting.Items()[0]["helpId"]})}}));
    now += 2 * Day;
    const Value later = Call(ann, "/app/getWaitingSagaHelps")["waitingSagaHelps"];
    // Five items in all, less the one from bob that was cleared. Clearing must neither bring the
    // item back nor open another place in the request.
    EXPECT_EQ(later.Items().size(), 4u);  // the simulated mates gave the rest
}

TEST_F(GuildBackendTest, TellsTheChatWhoIsInATeamWithWhichRoleAndWhatHappened) {
    const Player ann = SignUp("ann"), bob = SignUp("bob"), cid = SignUp("cid");
    const std::string team = Create(ann, "Chatters")["guildId"].AsText();
    Join(bob, team);
    Join(cid, team);
    Operate(ann, "/guild/promoteGuildMember", "promoteUserId", bob, team);
    Operate(ann, "/guild/kickGuildMember", "kickUserId", cid, team);

    Directory([&](const backend::TeamDirectory& directory) {
        EXPECT_EQ(directory.TeamOf(ann.userId), team);
        // A kicked player has no team at all, which the directory reports as an empty optional.
        EXPECT_EQ(directory.TeamOf(cid.userId), std::nullopt);
        EXPECT_EQ(directory.RoleOf(ann.userId, team), backend::TeamRole::Leader);
        EXPECT_EQ(directory.RoleOf(bob.userId, team), backend::TeamRole::CoLeader);
        EXPECT_EQ(directory.RoleOf(cid.userId, team), backend::TeamRole::None);
        const auto members = directory.Members(team);
        EXPECT_EQ(members.size(), 2u);
        EXPECT_EQ(members.at(0).nickname, "ann");
        std::vector<std::string> kinds;
        for (const auto& entry : directory.ActivitySince(team, 0)) kinds.push_back(entry.kind);
        // Founding a team is logged as a join too, so there are three joins for ann, bob and cid
        // before the promotion and the kick. The entries come oldest first.
        EXPECT_THAT(kinds, testing::ElementsAre("join", "join", "join", "promote", "kick"));
        const auto last = directory.ActivitySince(team, 0).back();
        EXPECT_EQ(last.otherUserId, cid.userId);
        // ActivitySince returns only entries after the given id. A reader can pass the last id it
        // saw and get what is new without repeats, and 0 gives the whole log.
        EXPECT_TRUE(directory.ActivitySince(team, last.id).empty());
        return 0;
    });
}

}  // namespace
}  // namespace tandix
