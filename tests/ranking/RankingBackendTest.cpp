/*
 * Starts a backend of its own for each fixture test and checks its leaderboards, referrals,
 * tournaments and stickers over HTTP. SignUp() makes an account and gives it levels; Post() signs
 * and sends a request in that player's name, and the other helpers shape the answer. The backend
 * reads the fixture's clock through a callback, so a tournament ends when a test moves that clock.
 * The fixture also remembers each player's last level, because stars count only as far as the
 * levels reported before them allow. The last test calls the sticker rule directly, without a
 * server.
 */
#include <gmock/gmock.h>
#include <atomic>

#include "local/backend/IdentityProtocol.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/features/RankingWorld.h"
#include "local/backend/features/StoredPlayer.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/Http.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/ReturnCodes.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using json::Value;

// The rankings as any game sees them: through the endpoints, with real players signed up for the test.
class RankingBackendTest : public EngineTest {
protected:
    struct Player {
        std::string userId, token;
    };

    // The server starts in the body because its settings must first be copied and given the number
    // of simulated players, 300 unless told otherwise. The clock callback holds this fixture's
    // address.
    explicit RankingBackendTest(int simulatedPlayers = 300) {
        Value settings = Settings::All();
        settings.Set("localRankingPlayers", simulatedPlayers);
        server.emplace(
            backend::LocalBackend::Options{folder.Path() / "rankings.db", settings, [this] { return now.load(); }});
    }

    struct Answer {
        Value body;
        std::string signature;
    };

    // Hashes the signing constant, the player's id and the body text with SHA-256, and sends the
    // token as a cookie. The body is written once, so that the text hashed is the very text sent.
    // A reply that is not JSON becomes an empty object, which Code() reads as -1.
    Answer Post(const Player& player, const std::string& path, const Value& body) {
        const std::string text = json::Write(body);
        const std::string hash = crypto::Sha256Hex(Settings::GetString("signingConstant") + player.userId + text);
        HttpRequest request{
            HttpMethod::Post, server->BaseUrl() + path, {{"hash", hash}}, {{"__session", player.token}}, text};
        HttpResponse answer;
        // The callback writes into a local variable, so the wait and the two frames must come
        // before the return: they let the answer arrive while that variable still exists.
        Http::Send(std::move(request), {Unowned, [&](const HttpResponse& response) { answer = response; }});
        Http::WaitForLoopback();
        StepFrames(2);
        return {json::Parse(answer.body).value_or(Value::Object()), answer.Header("hash").value_or("")};
    }

    Value Send(const Player& player, const std::string& path, const Value& body = Value::Object()) {
        return Post(player, path, body).body;
    }

    // Identity requests come before a token exists and so carry neither hash nor cookie. An answer
    // that cannot be read as the wanted record fails the test at value().
    template <class Record>
    Record Identity(std::string_view path, const identity::Request& request) {
        HttpResponse answer;
        Http::Send(
            {.method = HttpMethod::Post, .url = server->BaseUrl() + std::string(path), .body = json::Write(request)},
            {Unowned, [&](const HttpResponse& response) { answer = response; }});
        Http::WaitForLoopback();
        StepFrames(2);
        return json::Read<Record>(answer.body).value();
    }

    // Signing up yields a session, which a second request exchanges for the token that Post()
    // needs. Level 3 is then reported as the levels 1, 2 and 3, and the map remembers 3, so that
    // ReportStars() goes on with level 4.
    Player SignUp(const std::string& name, int level, const std::string& country = "de") {
        const auto account = Identity<identity::Answer>(identity::SignUpPath,
                                                        {.email = name + "@example.com", .password = "open sesame"});
        const Player player{account.userId,
                            Identity<identity::Answer>(identity::TokenPath, {.session = account.session}).token};
        Value levels = Value::Array();
        for (int l = 1; l <= level; ++l) levels.Add(l);
        Send(player, "/appV2/updateUserData",
             Value::Object({{"nickname", name}, {"countryCode", country}, {"levelsDelta", levels}}));
        this->levels[player.userId] = level;
        return player;
    }

    static ReturnCodes Code(const Value& answer) {
        return static_cast<ReturnCodes>(answer["serverReturnCode"].AsInt(-1));
    }
    // Reports level 2, which SignUp() has already reported for each player here, so the sync
    // brings no new level and the map stays right. A levelsDelta in extra is overwritten.
    Value Sync(const Player& player, const Value& extra = Value::Object()) {
        Value body = extra;
        body.Set("levelsDelta", Value::Array({2}));
        return Send(player, "/appV2/updateUserData", body)["userData"];
    }
    Value Leaderboards(const Player& player) {
        return Send(player, "/app/getAllUserAndTeamAndFriendLeaderboards",
                    Value::Object({{"countryCode", "de"}, {"teamId", ""}}));
    }
    // The list filed under that type.
    static Value ListOf(const Value& lists, const std::string& key, const std::string& type) {
        for (const Value& entry : lists.Items()) {
            if (entry[key + "Type"].AsText() == type) return entry[key];
        }
        return Value::Array();
    }
    Value Tournament(const Player& player) {
        return Send(player, "/app/getTournamentData", Value::Object({{"tournamentActive", true}}));
    }
    // The stars of levels won, which the sync has taken first.
    void ReportStars(const Player& player, int stars) {
        Value won = Value::Array();
        // One level for each full 2'700 stars and one more: 2'700 stars give 2 levels, and 60'000
        // give 23, since 60'000 / 2'700 is 22. The stars go second, because the backend limits
        // them by the levels it already knows.
        for (int level = 0; level <= stars / 2'700; ++level) won.Add(++levels[player.userId]);
        Send(player, "/appV2/updateUserData", Value::Object({{"levelsDelta", won}}));
        Send(player, "/appV2/updateEventsProgress", Value::Object({{"starAmountDelta", stars}}));
    }

    std::map<std::string, int> levels;  // each player's, as the backend has it

    // Atomic, as the server may read the clock off the test's thread. Declared before the server,
    // it is destroyed after it, so the callback has a clock to the end.
    std::atomic<int64_t> now = TestEpoch;
    std::optional<backend::LocalBackend> server;
};

// Progress is the player's word, but not beyond what the levels won can give: reports without levels count for two
// levels' stars at most, however many and however large they are, and the rest only as levels come.
TEST_F(RankingBackendTest, StarReportsCountNoMoreThanTheLevelsWonSinceCanGive) {
    const Player ann = SignUp("Ann", 30);
    ASSERT_EQ(Code(Tournament(ann)), ReturnCodes::OK);
    const auto starsOf = [&](const Player& player) {
        for (const Value& row : Tournament(player)["tournament"].Items()) {
            if (row["userId"].AsText() == player.userId) return row["starAmount"].AsInt();
        }
        return -1;
    };
    ReportStars(ann, 2'700);
    ASSERT_EQ(starsOf(ann), 2'700);
    for (int report = 0; report < 5; ++report)
        Send(ann, "/appV2/updateEventsProgress", Value::Object({{"starAmountDelta", 100'000}}));
    const int ahead = starsOf(ann) - 2'700;
    EXPECT_GT(ahead, 0) << "levels whose sync is still to come count";
    EXPECT_LE(ahead, 16'000);
    ReportStars(ann, 2'700);  // two levels won
    // With ahead at its limit of 16'000 the bound is 2'700 + 16'000 + 2'700 + 16'000 + 16'000 =
    // 53'400, far under the 505'400 stars reported.
    EXPECT_LE(starsOf(ann), 2'700 + ahead + 2'700 + 2 * 8'000 + 16'000) << "no more than those levels can give";
}

TEST_F(RankingBackendTest, PlayersAreRankedFromOneByLevelWithTheCallerOwnRowAtItsTruePlace) {
    const Player low = SignUp("Lowly", 3);
    const Value answer = Leaderboards(low);
    ASSERT_EQ(Code(answer), ReturnCodes::OK);

    const Value world = ListOf(answer["leaderboards"], "leaderboard", "global");
    ASSERT_EQ(world.Size(), 101u);  // the top hundred, then the caller far below
    int previous = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(world.At(i)["rank"].AsInt(), static_cast<int>(i) + 1);
        EXPECT_LE(world.At(i)["currentLevel"].AsInt(), previous);
        EXPECT_THAT(world.At(i)["userId"].AsText(), testing::StartsWith("sim-"));
        EXPECT_FALSE(world.At(i)["nickname"].AsText().empty());
        previous = world.At(i)["currentLevel"].AsInt();
    }
    const Value& own = world.At(100);
    EXPECT_EQ(own["userId"].AsText(), low.userId);
    EXPECT_EQ(own["nickname"].AsText(), "Lowly");
    EXPECT_GT(own["rank"].AsInt(), 100);

    const Value country = ListOf(answer["leaderboards"], "leaderboard", "local");
    for (const Value& row : country.Items()) EXPECT_EQ(row["countryCode"].AsText(), "de");
    const auto inCountry =
        std::ranges::find_if(country.Items(), [&](const Value& row) { return row["userId"].AsText() == low.userId; });
    ASSERT_NE(inCountry, country.Items().end());
    // The country list counts places among its own players only, so the same player stands higher
    // there than in the world.
    EXPECT_LT((*inCountry)["rank"].AsInt(), own["rank"].AsInt());

    const Value teams = ListOf(answer["teamLeaderboards"], "teamLeaderboard", "global");
    ASSERT_GT(teams.Size(), 10u);
    EXPECT_EQ(teams.At(0)["teamRank"].AsInt(), 1);
    EXPECT_GE(teams.At(0)["totalTeamScore"].AsInt(), teams.At(1)["totalTeamScore"].AsInt());
    const Value localTeams = ListOf(answer["teamLeaderboards"], "teamLeaderboard", "local");
    for (const Value& row : localTeams.Items()) {
        EXPECT_EQ(row["countryCode"].AsText(), "de");
    }
}

TEST_F(RankingBackendTest, AReferralMakesFriendsAndOneGiftThatTheSyncAloneDelivers) {
    const Player ann = SignUp("Ann", 40);
    const Player bob = SignUp("Bob", 12);
    const auto refer = [&](const Player& who, const std::string& referrer, const std::string& adId) {
        return Code(Send(who, "/referral/addReferralFriend",
                         Value::Object({{"referrerUserId", referrer}, {"userAdId", adId}})));
    };
    // The first two refusals must leave no trace, as the same player then succeeds with the ad id
    // of the first attempt. After that the player is refused for having a referrer already, and a
    // new player for bringing an ad id that has been used.
    EXPECT_EQ(refer(bob, bob.userId, "ad-bob"), ReturnCodes::InvalidReferrerAdId);
    EXPECT_EQ(refer(bob, ann.userId, "00000000-0000-0000-0000-000000000000"), ReturnCodes::InvalidUserAdId);
    EXPECT_EQ(refer(bob, ann.userId, "ad-bob"), ReturnCodes::OK);
    EXPECT_EQ(refer(bob, ann.userId, "ad-bob"), ReturnCodes::AlreadyAddedReferralGift);
    const Player cid = SignUp("Cid", 9);
    EXPECT_EQ(refer(cid, ann.userId, "ad-bob"), ReturnCodes::InvalidReferralAdId) << "the same device again";

    const Value gifts = Sync(ann)["referralGifts"];
    ASSERT_EQ(gifts.Size(), 1u);
    EXPECT_EQ(gifts.At(0)["userId"].AsText(), bob.userId);
    EXPECT_EQ(gifts.At(0)["userName"].AsText(), "Bob");

    const Value friends = Leaderboards(ann)["friendLeaderboards"].At(0)["friendLeaderboard"];
    std::vector<std::string> ids;
    for (const Value& row : friends.Items()) ids.push_back(row["userId"].AsText());
    EXPECT_THAT(ids, testing::IsSupersetOf({ann.userId, bob.userId}));
    EXPECT_GT(ids.size(), 2u) << "simulated friends fill the list";

    const auto claim = [&] {
        return Send(ann, "/referral/claimReferralGifts", Value::Object({{"claimUserIds", Value::Array({bob.userId})}}));
    };
    const Value claimed = claim();
    EXPECT_EQ(Code(claimed), ReturnCodes::OK);
    EXPECT_EQ(claimed["remainingReferralGifts"].Size(), 0u);
    EXPECT_NE(Code(claim()), ReturnCodes::OK) << "a gift is collected once";
    EXPECT_EQ(Sync(ann)["referralGifts"].Size(), 0u);
}

TEST_F(RankingBackendTest, AStarTournamentIsJoinedByFetchingFinishedAtItsEndAndClaimedOnce) {
    const Player ann = SignUp("Ann", 30);
    // The claim is refused twice before it can succeed, with one code before joining and another
    // before the end. After the first success the player counts as not joined again.
    EXPECT_EQ(Code(Send(ann, "/app/claimTournamentReward")), ReturnCodes::NotJoinedTournament);

    const Value joined = Tournament(ann);
    ASSERT_EQ(Code(joined), ReturnCodes::OK);
    EXPECT_TRUE(joined["isJoinedToTournament"].AsBool());
    EXPECT_FALSE(joined["isTournamentFinished"].AsBool());
    const std::string baseId = joined["tournamentData"]["tournamentBaseId"].AsText();
    EXPECT_THAT(baseId, testing::StartsWith("t-"));
    EXPECT_GT(joined["tournament"].Size(), 10u);
    EXPECT_FALSE(joined["tournamentRewards"].Items().empty());
    EXPECT_EQ(Sync(ann)["tournamentData"], joined["tournamentData"]) << "the sync echoes the tournament";
    EXPECT_EQ(Code(Send(ann, "/app/claimTournamentReward")), ReturnCodes::NotFinishedTournament);

    // Two keen days of levels, in two reports.
    ReportStars(ann, 60'000);
    ReportStars(ann, 60'000);
    // The clock moves past the end, so the third 60'000 stars find the tournament closed and the
    // total stays at 60'000 + 60'000 = 120'000.
    now = joined["tournamentData"]["endTimestamp"].AsInt() + 60;
    ReportStars(ann, 60'000);  // too late to count
    const Value finished = Tournament(ann);
    EXPECT_FALSE(finished["isJoinedToTournament"].AsBool());
    EXPECT_TRUE(finished["isTournamentFinished"].AsBool());
    EXPECT_EQ(finished["tournamentData"]["tournamentBaseId"].AsText(), baseId);
    EXPECT_EQ(finished["tournament"].At(0)["userId"].AsText(), ann.userId);
    EXPECT_EQ(finished["tournament"].At(0)["starAmount"].AsInt(), 120'000);

    EXPECT_EQ(Code(Send(ann, "/app/claimTournamentReward")), ReturnCodes::OK);
    EXPECT_EQ(Code(Send(ann, "/app/claimTournamentReward")), ReturnCodes::NotJoinedTournament);
    const Value copy = Sync(ann);
    EXPECT_EQ(copy["tournamentData"]["tournamentBaseId"].AsText(), "");
    EXPECT_EQ(copy["tournamentLeagueRank"].AsInt(), 1) << "the winner goes on to the pro tournament";

    // The pro tournament, won, gives the pass's tokens, which the player's rows then show.
    const Value pro = Tournament(ann);
    const std::string proId = pro["tournamentData"]["tournamentBaseId"].AsText();
    EXPECT_THAT(proId, testing::StartsWith("p-"));
    EXPECT_EQ(pro["tournamentRewards"].At(0)["proPassAmount"].AsInt(), 3);
    ReportStars(ann, 60'000);
    ReportStars(ann, 60'000);
    now = pro["tournamentData"]["endTimestamp"].AsInt() + 1;
    const Value won = Send(ann, "/app/claimTournamentReward");
    EXPECT_EQ(Code(won), ReturnCodes::OK);
    EXPECT_EQ(won["tokensAvailable"].AsInt(), 3);
    EXPECT_EQ(Sync(ann)["tokensAvailable"].AsInt(), 3);
    const Value world = ListOf(Leaderboards(ann)["leaderboards"], "leaderboard", "global");
    // The player's own row is the last as long as a hundred others rank above it; five reports of
    // 23 levels have taken this player from 30 to 145.
    EXPECT_TRUE(world.At(world.Size() - 1)["isPro"].AsBool());
}

// The simulated players earn as real ones do: a won level leads a fresh tournament, and is overtaken as they play on.
TEST_F(RankingBackendTest, ALevelLeadsAFreshTournamentUntilTheSimulatedPlayersPlayPastIt) {
    constexpr int64_t Length = 2 * 24 * 3600;
    // Rounds up to the next multiple of two days and adds an hour, so that the tournament has only
    // just begun: an epoch of 200'000 would give (1 + 1) * 172'800 + 3'600 = 349'200.
    now = (TestEpoch / Length + 1) * Length + 3600;
    const Player ann = SignUp("Ann", 30);
    const Value joined = Tournament(ann);
    ReportStars(ann, 2'700);
    const auto rankOfAnn = [&](const Value& standings) {
        for (const Value& row : standings.Items()) {
            if (row["userId"].AsText() == ann.userId) return row["rank"].AsInt();
        }
        // 0 is no rank, so a missing row fails both the check for 1 and the check for more than
        // 10.
        return 0;
    };
    EXPECT_EQ(rankOfAnn(Tournament(ann)["tournament"]), 1);

    now = joined["tournamentData"]["endTimestamp"].AsInt();
    const Value finished = Tournament(ann)["tournament"];
    EXPECT_GT(rankOfAnn(finished), 10);
    const int best = finished.At(0)["starAmount"].AsInt();
    EXPECT_GT(best, 20'000);
    EXPECT_LT(best, 120'000) << "two keen days of levels still win";
}

TEST_F(RankingBackendTest, OnlyWearableStickersAreKept) {
    const Player ann = SignUp("Ann", 20);
    const auto wear = [&](const std::string& sticker) {
        // This path begins with two slashes, unlike those under "/app/", and is sent just so.
        return Code(Send(ann, "//app/setLeaderboardSticker", Value::Object({{"sticker", sticker}})));
    };
    EXPECT_EQ(wear("sticker_panda"), ReturnCodes::OK);
    EXPECT_EQ(wear("holiday_tree"), ReturnCodes::InvalidFields) << "a collectible not owned";
    EXPECT_EQ(wear("nothing-such"), ReturnCodes::InvalidFields);
    // A country code other than the player's own "de" is accepted too. It is the last sticker
    // accepted, so it is what the leaderboard must still show after the sync below.
    EXPECT_EQ(wear("fr"), ReturnCodes::OK);
    Sync(ann, Value::Object({{"profileSticker", "holiday_tree"}}));
    const Value world = ListOf(Leaderboards(ann)["leaderboards"], "leaderboard", "global");
    EXPECT_EQ(world.At(world.Size() - 1)["sticker"].AsText(), "fr") << "the sync refuses it too";
}

TEST_F(RankingBackendTest, StatisticsComeBareAndSignedWithoutSalt) {
    const Player ann = SignUp("Ann", 20);
    const Value world = ListOf(Leaderboards(ann)["leaderboards"], "leaderboard", "global");
    const std::string other = world.At(0)["userId"].AsText();
    const Answer answer = Post(ann, "//app/getPlayerStats", Value::Object({{"playerId", other}}));
    // This answer has no return code when it succeeds, only when it fails, as with the unknown
    // player below.
    EXPECT_FALSE(answer.body.Has("serverReturnCode"));
    EXPECT_EQ(answer.body["playerLevel"].AsInt(), world.At(0)["currentLevel"].AsInt());
    // The body is written again from its parsed form, so the check holds only if that gives back
    // the exact text the backend signed.
    EXPECT_EQ(answer.signature,
              crypto::Sha256Hex(Settings::GetString("signingConstant") + ann.userId + json::Write(answer.body)));
    const Answer unknown = Post(ann, "//app/getPlayerStats", Value::Object({{"playerId", "nobody"}}));
    EXPECT_EQ(Code(unknown.body), ReturnCodes::MissingUserData);
}

TEST(RankingStickers, TheCountryAndTheFreeStickersAreWearableAndCollectiblesOnlyWhenOwned) {
    backend::StoredPlayer player;
    EXPECT_TRUE(backend::ranking::IsWearable(player, "sticker_star"));
    EXPECT_TRUE(backend::ranking::IsWearable(player, "us"));
    // Country codes count in lower case only.
    EXPECT_FALSE(backend::ranking::IsWearable(player, "US"));
    EXPECT_FALSE(backend::ranking::IsWearable(player, "color_balloon"));
    // One copy owned turns the refusal into consent, so the rule looks at the player and not just
    // at the sticker's id.
    player.userData.unmintedStickers.push_back({.fqTn = "color_balloon", .amount = 1});
    EXPECT_TRUE(backend::ranking::IsWearable(player, "color_balloon"));
}

}  // namespace
}  // namespace tandix
