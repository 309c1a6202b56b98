// What a sync may store, whoever sends it, and how many players can sync at once.

#include <limits>

#include "local/backend/LocalBackendFixture.h"
#include "player/network/wire/Endpoints.h"
#include "player/network/wire/UserDataRecords.h"

namespace tandix {
namespace {

using json::Value;

// Syncs go to this one path, whether a test sends them through Call or builds the request by hand
// to add a sync id.
constexpr const char* SyncPath = "/appV2/updateUserData";

// The body is taken by value, so one base state can serve many syncs: each call layers one more
// key on its own copy, and a key that is already there gets the new value.
Value With(Value body, const std::string& key, const Value& value) {
    return body.Set(key, value);
}

// A value that its own endpoint would refuse leaves what the player had, and the rest of that sync goes through.
TEST_F(LocalBackendTest, ASyncStoresOnlyWhatItsEndpointsWouldTake) {
    const Player ann = SignUp("ann");
    // The refused syncs below send this whole state again with a single key replaced. What the
    // copy should keep is therefore the value given here, not a default that a dropped write would
    // also leave behind.
    const Value state = Value::Object({{"nickname", "Ann"},
                                       {"countryCode", "de"},
                                       {"country", "Germany"},
                                       {"trackerType", "Organic"},
                                       {"facebookId", "f1"},
                                       {"equippedSkinType", 3},
                                       {"lastEarnedPairMatchPack", 5},
                                       {"subscriptionType", 1},
                                       {"currentInAppOfferType", 2},
                                       {"lastPurchasedIncrementalOfferType", 9}});
    // The levels give the player a current level before the refused syncs, so a refused
    // levelsDelta has something to leave unchanged.
    ASSERT_EQ(Code(FirstSync(ann, With(state, "levelsDelta", Value::Array({1, 12})))), ReturnCodes::OK);

    // One value that must not be stored. Delta keys name a change and not the stored field, so
    // those rows carry the name to look up in the copy; null means both names are the same.
    struct Refused {
        const char* key;
        Value sent;
        const char* kept;  // the key of the copy, when it differs
    };
    // Several rows sit right at an edge. Level 10'000'002 is refused here while 10'000'001 is
    // taken further down, and 257 would become 1 if only its low 8 bits were kept. The rows with
    // the largest int would overflow a plain 32-bit addition to a total above zero.
    const Refused refused[] = {
        {"nickname", "BigBastard1", nullptr},
        {"nickname", "", nullptr},
        {"nickname", std::string(65, 'a'), nullptr},
        {"nickname", "Ann\nAnn", nullptr},
        {"countryCode", "xyz", nullptr},
        {"countryCode", "\t\n", nullptr},
        {"countryCode", "", nullptr},
        {"country", std::string(300, 'x'), nullptr},
        {"trackerType", "Nowhere", nullptr},
        {"facebookId", std::string(300, 'f'), nullptr},
        {"equippedSkinType", 99, nullptr},
        {"equippedSkinType", 257, nullptr},  // a member, if it wrapped round to 8 bits
        {"lastEarnedPairMatchPack", 2147483647, nullptr},
        {"subscriptionType", -1, nullptr},
        {"currentInAppOfferType", 1, nullptr},
        {"lastPurchasedIncrementalOfferType", 6, nullptr},
        {"piggyBankUpgradeTierDelta", 1000, "piggyBankUpgradeTier"},
        {"levelsDelta", Value::Array({2147483647}), "currentLevel"},
        {"levelsDelta", Value::Array({10'000'002}), "currentLevel"},
        {"skipItsDelta", std::numeric_limits<int>::max(), "skipIts"},
        {"adBlockTimeRemainingDelta", std::numeric_limits<int>::max(), "adBlockTimeRemaining"},
        {"highScoreDelta", std::numeric_limits<int>::max(), "highScore"},
        {"difficultyTierDelta", std::numeric_limits<int>::max(), "difficultyTier"},
        {"powerUpsDelta",
         Value::Array({Value::Object({{"powerUpType", 1}, {"powerUpAmount", std::numeric_limits<int>::max()}})}),
         "powerUps"},
        {"sessionCountDelta", -1000, "sessionCount"},
        {"lifeInventory",
         Value::Array(
             {Value::Object({{"id", "l1"}, {"lifeEarnType", 10}, {"lifeCount", std::numeric_limits<int>::max()}})}),
         nullptr},
        {"lifeInventory", Value::Array({Value::Object({{"id", "l2"}, {"lifeEarnType", 99}, {"lifeCount", -5}})}),
         nullptr},
        {"helperTier", -7, nullptr},
        {"registerDay", -1, nullptr},
    };
    // Read back from the server and not built from the state above, so the comparison starts from
    // what was really stored.
    Value before = Call(ann, "/appV2/getUserData")["userData"];
    for (const Refused& value : refused) {
        const std::string kept = value.kept ? value.kept : value.key;
        // The state holds no goldDelta, so the single coin added here marks the rest of the sync:
        // if the refused value sank the whole sync, the gold would stand still.
        const Value answer = Call(ann, SyncPath, With(With(state, value.key, value.sent), "goldDelta", 1));
        // A refused value does not turn into an error code. The sync still answers OK, so the copy
        // is the place where the refusal shows.
        EXPECT_EQ(Code(answer), ReturnCodes::OK) << value.key;
        const Value& copy = answer["userData"];
        // Comparing the written JSON lets one line serve texts, numbers and arrays alike.
        EXPECT_EQ(json::Write(copy[kept]), json::Write(before[kept])) << value.key << " " << json::Write(value.sent);
        EXPECT_EQ(copy["gold"].AsInt(), before["gold"].AsInt() + 1) << value.key;
        // The baseline moves on with each row, because the gold grows by one every time. After the
        // third row it is three above the start, and each row is held against the copy just before
        // it.
        before = copy;
    }

    // The counterpart of the table: values that look odd but are taken, next to list entries that
    // are dropped one by one. A country code of "unknown" passes although "xyz" did not.
    const Value taken = Call(
        ann, SyncPath,
        Value::Object({{"nickname", "Anna"},
                       {"countryCode", "unknown"},
                       {"trackerType", ""},
                       {"levelsDelta", Value::Array({10'000'001})},
                       {"pairMatchPackInventoryDelta", Value::Array({999'999, 3})},
                       {"powerUpsDelta", Value::Array({Value::Object({{"powerUpType", 9}, {"powerUpAmount", 5}})})}}));
    const Value& copy = taken["userData"];
    EXPECT_EQ(copy["nickname"].AsText(), "Anna");
    EXPECT_EQ(copy["countryCode"].AsText(), "unknown");
    EXPECT_EQ(copy["currentLevel"].AsInt(), 10'000'001);
    // The bad pack number is dropped alone and its neighbour 3 is stored, so a list is filtered
    // entry by entry and not refused as a whole.
    EXPECT_EQ(json::Write(copy["pairMatchPackInventory"]), "[3]");
    EXPECT_EQ(json::Write(copy["powerUps"]), "[]");
}

// Gold is spent only as far as there is some, and never piles up past what play can bring; what is plausible goes.
TEST_F(LocalBackendTest, ASyncSpendsOnlyTheGoldThereIs) {
    const Player ann = SignUp("ann");
    ASSERT_EQ(Code(FirstSync(ann, Value::Object({{"goldDelta", 500}}))), ReturnCodes::OK);
    // Sends one delta as a sync of its own and gives the total stored afterwards. The expectations
    // below build on each other, so their order matters.
    const auto gold = [&](int delta) {
        return Call(ann, SyncPath, Value::Object({{"goldDelta", delta}}))["userData"]["gold"].AsInt();
    };
    // The smallest int has no positive counterpart in 32 bits, so a check that negates the delta
    // before comparing it with the gold would itself overflow.
    EXPECT_EQ(gold(std::numeric_limits<int>::min()), 500);
    // One coin more than there is. The spending is dropped whole and not cut down to what is left,
    // otherwise this would give 0; the exact amount, -500, is taken two lines below.
    EXPECT_EQ(gold(-501), 500);
    EXPECT_EQ(gold(std::numeric_limits<int>::max()), 500);
    EXPECT_EQ(gold(-500), 0);
    // The account is empty by now, so the whole sum comes from this one delta, and a gain of this
    // size is still accepted.
    EXPECT_EQ(gold(20'000), 20'000);
}

// A device sends one sync id until the answer comes, each time with all it has not had acknowledged; a copy of an old
// sync that arrives after later ones, or under an id whose deltas are long forgotten, adds nothing again.
TEST_F(LocalBackendTest, ASyncIdIsAppliedOnceWhateverCameBetween) {
    const Player ann = SignUp("ann");
    // The sync id travels in a header and not in the body, so the request is signed and extended
    // by hand. The result pairs the gold with the boosters, which must both be applied once.
    const auto sync = [&](const std::string& id, const Value& body) {
        HttpRequest request = Signed(ann, json::Write(body));
        request.headers.emplace_back(std::string(SyncIdHeader), id);
        const Value copy = json::Parse(Send(SyncPath, std::move(request)).body).value()["userData"];
        return std::pair{copy["gold"].AsInt(), copy["powerUps"]};
    };
    const auto gold = [](int amount) { return Value::Object({{"goldDelta", amount}}); };
    // Starts the player at zero gold, so the totals in the steps are plain sums of the deltas that
    // counted.
    ASSERT_EQ(sync("first", Value::Object({{"levelsDelta", Value::Array({1})}})).first, 0);

    struct Step {
        const char* id;
        Value body;
        int gold;
    };
    const Value boosters = Value::Array({Value::Object({{"powerUpType", 1}, {"powerUpAmount", 3}})});
    // A repeated id adds only what goes beyond the deltas already applied under it. The first "x"
    // brings 100, "y" makes it 105, and the late copy of "x" adds nothing. The third "x" reports
    // 110, of which 100 are already in, so 10 are added and the total is 115. The repeated "y"
    // adds nothing, and "z" takes 15 away.
    const Step steps[] = {
        {"x", gold(100).Set("powerUpsDelta", boosters), 100},
        {"y", gold(5), 105},
        {"x", gold(100).Set("powerUpsDelta", boosters), 105},  // acknowledged, then sent again late
        {"x", gold(110).Set("powerUpsDelta", boosters), 115},  // with what the device added since
        {"y", gold(5), 115},
        {"z", gold(-15), 100},
    };
    for (const Step& step : steps) {
        const auto [stored, powerUps] = sync(step.id, step.body);
        EXPECT_EQ(stored, step.gold) << step.id << " " << json::Write(step.body);
        // The boosters came three times under "x" with the same amount, so they stay at 3 in every
        // step, also in those that do not mention them.
        EXPECT_EQ(json::Write(powerUps), R"([{"powerUpType":1,"powerUpAmount":3}])") << step.id;
    }
    // Forty new ids of one coin each lift the gold from 100 to 140 and push the deltas of "x" out
    // of what is remembered.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(sync("later" + std::to_string(i), gold(1)).first, 101 + i);
    EXPECT_EQ(sync("x", gold(110)).first, 140) << "an id whose deltas are forgotten counts as applied whole";
    EXPECT_EQ(sync("", gold(1)).first, 141) << "a sync without an id is new each time";
    EXPECT_EQ(sync("", gold(1)).first, 142);
}

// The wire's timestamps are 32-bit: a moment no grant reaches, such as the last one they hold, is not stored, while
// the moments play brings are.
TEST_F(LocalBackendTest, ASyncKeepsNoTimestampFurtherAheadThanAnyGrantRuns) {
    const Player ann = SignUp("ann");
    ASSERT_EQ(Code(FirstSync(ann, Value::Object())), ReturnCodes::OK);
    // An hour ahead of the test clock, a moment that play can bring. It has to fit an int, as the
    // wire's stamps do.
    const int soon = static_cast<int>(now.load()) + 3600;
    struct Case {
        const char* delta;
        const char* kept;
        int sent;
        int stored;
    };
    // The rows run in order on one player, and a delta adds to what is stored. From 0 the largest
    // int is refused; the next row stores soon. The third delta would bring the sum to exactly the
    // largest int, so it is refused for its distance and not for an overflow. The last 1800 then
    // move the stamp on from soon.
    const Case cases[] = {
        {"infiniteLifeTimestampDelta", "infiniteLifeTimestamp", std::numeric_limits<int>::max(), 0},
        {"infiniteLifeTimestampDelta", "infiniteLifeTimestamp", soon, soon},
        {"infiniteLifeTimestampDelta", "infiniteLifeTimestamp", std::numeric_limits<int>::max() - soon, soon},
        {"infiniteLifeTimestampDelta", "infiniteLifeTimestamp", 1800, soon + 1800},
        {"fullLifeTimestampDelta", "fullLifeTimestamp", std::numeric_limits<int>::max(), 0},
        {"inAppOfferEndTimestampDelta", "inAppOfferEndTimestamp", std::numeric_limits<int>::max(), 0},
        {"lastPurchaseTimestampDelta", "lastPurchaseTimestamp", std::numeric_limits<int>::max(), 0},
    };
    for (const Case& c : cases) {
        const Value copy = Call(ann, SyncPath, Value::Object({{c.delta, c.sent}}))["userData"];
        EXPECT_EQ(copy[c.kept].AsInt(), c.stored) << c.delta << " " << c.sent;
    }
}

// Stars reported ahead of the levels that bring them count once: each level synced after the reports backs what a
// level can give, and the allowance for levels still to come is not given again with it; levels a sync skips back none.
TEST_F(LocalBackendTest, StarsReportedAheadCountNoMoreThanTheLevelsThatComeCanGive) {
    // With these numbers the bounds below come to 2'700 + 16'000 = 18'700 after the early reports
    // and 18'700 + 80'000 = 98'700 after the ten levels.
    constexpr int MostPerLevel = 8'000, Ahead = 2 * MostPerLevel, Levels = 10;
    const Player ann = SignUpPlaying("ann", 30);
    // Looks up the player's own row in the tournament. The -1 for a missing row keeps "not in the
    // tournament" apart from "no stars yet", so the first check for 0 also proves that the player
    // joined.
    const auto stars = [&] {
        const Value joined = Call(ann, "/app/getTournamentData", Value::Object({{"tournamentActive", true}}));
        for (const Value& row : joined["tournament"].Items()) {
            if (row["userId"].AsText() == ann.userId) return row["starAmount"].AsInt();
        }
        return -1;
    };
    const auto report = [&](int amount) {
        Call(ann, "/appV2/updateEventsProgress", Value::Object({{"starAmountDelta", amount}}));
    };
    ASSERT_EQ(stars(), 0);  // joins the tournament
    report(2'700);          // of the levels already synced
    const int before = stars();
    ASSERT_EQ(before, 2'700);
    // Half a million stars are claimed with no level to back them, and at most 16'000 of them may
    // show.
    for (int i = 0; i < 5; ++i) report(100'000);
    EXPECT_LE(stars(), before + Ahead);
    for (int level = 31; level < 31 + Levels; ++level)
        Call(ann, SyncPath, Value::Object({{"levelsDelta", Value::Array({level})}}));
    EXPECT_LE(stars(), before + Ahead + Levels * MostPerLevel);
    // Nothing is reported after the loop, yet at least 2'700 + 27'000 = 29'700 stars must show,
    // more than the 18'700 allowed before it. So stars claimed early are held back and released as
    // the levels arrive.
    EXPECT_GE(stars(), before + Levels * 2'700) << "the levels won count";

    // A sync that jumps to a far level names one level won, and backs one level's stars.
    const int beforeJump = stars();
    // The player stands at level 40, so nearly ten million levels are skipped. If those backed
    // stars too, the claims still held back would all be released at once.
    Call(ann, SyncPath, Value::Object({{"levelsDelta", Value::Array({10'000'000})}}));
    EXPECT_LE(stars(), beforeJump + MostPerLevel);
    EXPECT_GE(stars(), beforeJump + 2'700);
}

// Numbers the ids from 0, so two lists with the same prefix overlap: ten ids of "a" are all among
// two thousand of "a", while "b" shares none with them.
Value Guilds(const std::string& prefix, int count) {
    Value ids = Value::Array();
    for (int i = 0; i < count; ++i) ids.Add(prefix + std::to_string(i));
    return ids;
}

// Two lists of 2000 ids are each acceptable alone, so only their union of 4000 can explain the
// refusal. Ten ids that are already stored leave the union at 2000 and pass. The last sync shows
// that the refused one changed nothing and that the player can still sync.
TEST_F(LocalBackendTest, CapsTheUnionOfAListWithItsDelta) {
    const Player ann = SignUp("ann");
    ASSERT_EQ(Code(FirstSync(ann, Value::Object({{"appliedGuildsDelta", Guilds("a", 2000)}}))), ReturnCodes::OK);
    EXPECT_EQ(Code(Call(ann, SyncPath, Value::Object({{"appliedGuildsDelta", Guilds("b", 2000)}}))),
              ReturnCodes::InvalidFields);
    EXPECT_EQ(Code(Call(ann, SyncPath, Value::Object({{"appliedGuildsDelta", Guilds("a", 10)}}))), ReturnCodes::OK);
    const Value copy = Call(ann, SyncPath, Value::Object({{"goldDelta", 7}}))["userData"];
    EXPECT_EQ(copy["gold"].AsInt(), 7);
    EXPECT_EQ(copy["appliedGuilds"].Size(), 2000u);
}

// Every player's copy is the sum of every one of their syncs, however many arrive together.
TEST_F(LocalBackendTest, LosesNothingWhenTwoHundredPlayersSyncAtOnce) {
    constexpr int Players = 200, Rounds = 3;
    std::vector<Player> players;
    for (int i = 0; i < Players; ++i) players.push_back(SignUp("player" + std::to_string(i)));

    // Makes a body that differs by player and by round, so that mixed-up or lost syncs show in the
    // final sums. Round 0 brings levels 1 and 2, later rounds one more each: 3, then 4.
    const auto body = [](int player, int round) {
        Value guilds = Value::Array({"p" + std::to_string(player) + "r" + std::to_string(round)});
        return Value::Object({
            {"nickname", "Player" + std::to_string(player)},
            {"countryCode", player % 2 ? "de" : "fr"},
            {"sessionCountDelta", 1},
            {"goldDelta", player + round},
            {"levelsDelta", round == 0 ? Value::Array({1, 2}) : Value::Array({round + 2})},
            {"appliedGuildsDelta", guilds},
            {"powerUpsDelta", Value::Array({Value::Object({{"powerUpType", 1 + player % 4}, {"powerUpAmount", 2}})})},
        });
    };
    for (int round = 0; round < Rounds; ++round) {
        // Sized up front, so that each callback writes to a slot of its own and the vector never
        // moves. The callbacks hold a reference to it, so they must have run before the round
        // ends.
        std::vector<HttpResponse> answers(Players);
        for (int i = 0; i < Players; ++i) {
            HttpRequest request = Signed(players[i], json::Write(body(i, round)));
            request.url = server->BaseUrl() + SyncPath;
            // Unique over players and rounds: player 3 in round 2 sends 2 * 200 + 3 = 403. A
            // repeated id could be taken for a resend, and its deltas would not count.
            request.headers.emplace_back(std::string(SyncIdHeader), std::to_string(round * Players + i));
            Http::Send(std::move(request),
                       {Unowned, [&answers, i](const HttpResponse& answer) { answers[i] = answer; }});
        }
        Http::WaitForLoopback();
        StepFrames(2);
        for (int i = 0; i < Players; ++i) {
            ASSERT_EQ(answers[i].status, 200) << "player " << i << " round " << round << ": " << answers[i].error;
            ASSERT_EQ(Code(json::Parse(answers[i].body).value()), ReturnCodes::OK) << i;
        }
    }

    for (int i = 0; i < Players; ++i) {
        const auto copy =
            json::FromValue<UserDataServerResponseDTO>(Call(players[i], "/appV2/getUserData")["userData"]);
        ASSERT_TRUE(copy) << i;
        // The whole record is compared and not just the fields that were synced, so a stray change
        // in another field fails the test too.
        UserDataServerResponseDTO expected{};
        expected.serverReturnCode = ReturnCodes::OK;
        expected.nickname = "Player" + std::to_string(i);
        expected.countryCode = i % 2 ? "de" : "fr";
        expected.sessionCount = Rounds;
        // The deltas are the player's number plus the round. Player 5 sends 5, 6 and 7, which
        // makes 3 * 5 + 3 = 18.
        expected.gold = Rounds * i + 0 + 1 + 2;
        expected.currentLevel = Rounds + 1;
        expected.appliedGuilds.clear();
        for (int round = 0; round < Rounds; ++round) {
            expected.appliedGuilds.push_back("p" + std::to_string(i) + "r" + std::to_string(round));
        }
        // Player 5 gets type 1 + 5 % 4 = 2, with 2 boosters in each of the three rounds, so one
        // entry of 6 and not three entries of 2.
        expected.powerUps = {{PowerUpTypes{static_cast<std::uint8_t>(1 + i % 4)}, 2 * Rounds}};
        expected.reachLevelQuest.emplace();  // as the syncs sent them: none
        expected.collectStarQuest.emplace();
        expected.guildData.emplace();  // in no team
        expected.guildTournamentData.emplace();
        expected.tournamentData.emplace();  // in no tournament
        EXPECT_EQ(json::Write(*copy), json::Write(expected)) << "player " << i;
    }
}

}  // namespace
}  // namespace tandix
