// What a sync may store, whoever sends it, and how many players can sync at once.

#include <limits>

#include "local/backend/LocalBackendFixture.h"
#include "player/network/wire/Endpoints.h"
#include "player/network/wire/UserDataRecords.h"

namespace tandix {
namespace {

using json::Value;

constexpr const char* SyncPath = "/appV2/updateUserData";

Value With(Value body, const std::string& key, const Value& value) {
    return body.Set(key, value);
}

// A value that its own endpoint would refuse leaves what the player had, and the rest of that sync goes through.
TEST_F(LocalBackendTest, ASyncStoresOnlyWhatItsEndpointsWouldTake) {
    const Player ann = SignUp("ann");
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
    ASSERT_EQ(Code(FirstSync(ann, With(state, "levelsDelta", Value::Array({1, 12})))), ReturnCodes::OK);

    struct Refused {
        const char* key;
        Value sent;
        const char* kept;  // the key of the copy, when it differs
    };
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
    Value before = Call(ann, "/appV2/getUserData")["userData"];
    for (const Refused& value : refused) {
        const std::string kept = value.kept ? value.kept : value.key;
        const Value answer = Call(ann, SyncPath, With(With(state, value.key, value.sent), "goldDelta", 1));
        EXPECT_EQ(Code(answer), ReturnCodes::OK) << value.key;
        const Value& copy = answer["userData"];
        EXPECT_EQ(json::Write(copy[kept]), json::Write(before[kept])) << value.key << " " << json::Write(value.sent);
        EXPECT_EQ(copy["gold"].AsInt(), before["gold"].AsInt() + 1) << value.key;
        before = copy;
    }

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
    EXPECT_EQ(json::Write(copy["pairMatchPackInventory"]), "[3]");
    EXPECT_EQ(json::Write(copy["powerUps"]), "[]");
}

// Gold is spent only as far as there is some, and never piles up past what play can bring; what is plausible goes.
TEST_F(LocalBackendTest, ASyncSpendsOnlyTheGoldThereIs) {
    const Player ann = SignUp("ann");
    ASSERT_EQ(Code(FirstSync(ann, Value::Object({{"goldDelta", 500}}))), ReturnCodes::OK);
    const auto gold = [&](int delta) {
        return Call(ann, SyncPath, Value::Object({{"goldDelta", delta}}))["userData"]["gold"].AsInt();
    };
    EXPECT_EQ(gold(std::numeric_limits<int>::min()), 500);
    EXPECT_EQ(gold(-501), 500);
    EXPECT_EQ(gold(std::numeric_limits<int>::max()), 500);
    EXPECT_EQ(gold(-500), 0);
    EXPECT_EQ(gold(20'000), 20'000);
}

Value Guilds(const std::string& prefix, int count) {
    Value ids = Value::Array();
    for (int i = 0; i < count; ++i) ids.Add(prefix + std::to_string(i));
    return ids;
}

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
        std::vector<HttpResponse> answers(Players);
        for (int i = 0; i < Players; ++i) {
            HttpRequest request = Signed(players[i], json::Write(body(i, round)));
            request.url = server->BaseUrl() + SyncPath;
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
        UserDataServerResponseDTO expected{};
        expected.serverReturnCode = ReturnCodes::OK;
        expected.nickname = "Player" + std::to_string(i);
        expected.countryCode = i % 2 ? "de" : "fr";
        expected.sessionCount = Rounds;
        expected.gold = Rounds * i + 0 + 1 + 2;
        expected.currentLevel = Rounds + 1;
        expected.appliedGuilds.clear();
        for (int round = 0; round < Rounds; ++round) {
            expected.appliedGuilds.push_back("p" + std::to_string(i) + "r" + std::to_string(round));
        }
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
