#include "local/backend/LocalBackendFixture.h"

#include "platform/storage/Files.h"
#include "player/network/wire/UserDataRecords.h"

namespace tandix {
namespace {

using json::Value;

TEST_F(LocalBackendTest, RefusesMissingForgedForeignAndExpiredTokensAndWrongSignatures) {
    // Another backend gives the same e-mail the same user id, but its tokens are its own.
    databaseName = "elsewhere.db";
    StartServer();
    const std::string foreign = SignUp("ann").token;
    databaseName = "test.db";
    StartServer();

    const Player ann = SignUp("ann"), bob = SignUp("bob");
    ASSERT_EQ(Code(Rename(ann, "Ann")), ReturnCodes::OK);
    ASSERT_EQ(Code(Rename(bob, "Bob")), ReturnCodes::OK);

    const std::string forged = ann.userId + bob.token.substr(bob.userId.size());
    for (const std::string& token : {std::string(), std::string("nonsense"), forged, ann.session, foreign}) {
        EXPECT_EQ(Code(Rename({.userId = ann.userId, .token = token}, "Mallory")), ReturnCodes::Unauthorized) << token;
    }
    EXPECT_EQ(Code(Rename({.userId = ann.userId, .token = bob.token}, "Mallory")), ReturnCodes::InvalidHash);

    HttpRequest altered = Signed(ann, R"({"nickname":"Anna"})");
    altered.body = R"({"nickname":"Mallory"})";
    EXPECT_EQ(Code(json::Parse(Send(NicknamePath, altered).body).value()), ReturnCodes::InvalidHash);

    now += 30 * 24 * 3600;
    EXPECT_EQ(Code(Rename(ann, "Mallory")), ReturnCodes::Unauthorized);
    now = TestEpoch;
    EXPECT_EQ(NameOf(ann), "Ann");
    EXPECT_EQ(NameOf(bob), "Bob");
}

TEST_F(LocalBackendTest, SurvivesOversizedAndMalformedBodiesAndSqlInANickname) {
    const Player ann = SignUp("ann");
    const std::pair<std::string, int> bodies[] = {
        {std::string(2'000'000, ' '), 413},
        {std::string(9'000'000, ' '), 413},
        {"", 400},
        {R"({"nickname":)", 400},
        {"[1]", 400},
        {std::string(100'000, '['), 400},
        {"{\"nickname\":\"\xff\"}", 400},
    };
    for (const auto& [body, status] : bodies) {
        EXPECT_EQ(Send(NicknamePath, Signed(ann, body)).status, status) << body.substr(0, 20);
    }
    EXPECT_EQ(Send("/nowhere").status, 404);
    EXPECT_EQ(Code(Call(ann, NicknamePath, Value::Object({{"nickname", Value::Array()}}))),
              ReturnCodes::MissingUsername);
    EXPECT_EQ(Code(Rename(ann, std::string(500, 'a'))), ReturnCodes::InvalidFields);

    Value packs = Value::Array();
    for (int pack = 0; pack < 5000; ++pack) packs.Add(pack);
    EXPECT_EQ(Code(FirstSync(ann, Value::Object({{"pairMatchPackInventoryDelta", packs}}))),
              ReturnCodes::InvalidFields);

    const std::string sql = "x'); DROP TABLE documents; --";
    EXPECT_EQ(Code(Rename(ann, sql)), ReturnCodes::OK);
    EXPECT_EQ(NameOf(ann), sql);
}

TEST_F(LocalBackendTest, KeepsAccountsOverARestartWithoutTheirPasswords) {
    const Player ann = SignUp("ann");
    Rename(ann, "Ann");
    server.reset();
    EXPECT_THAT(Files::Read(DatabasePath()).value(), testing::Not(testing::HasSubstr("open sesame")));

    StartServer();
    EXPECT_EQ(NameOf(ann), "Ann");
    EXPECT_EQ(Identity(identity::SignInPath, {.email = "ann@example.com", .password = "open sesame"}).userId,
              ann.userId);
    EXPECT_FALSE(Identity(identity::SignInPath, {.email = "ann@example.com", .password = "open barley"}).success);
    EXPECT_FALSE(Identity(identity::SignUpPath, {.email = "ann@example.com", .password = "open barley"}).success);
}

TEST_F(LocalBackendTest, StoppedItCutsItsConnectionsAndStartedAgainItServesWhatItSavedOnTheSamePort) {
    const Player ann = SignUp("ann");
    Rename(ann, "Ann");
    const int port = server->Port();
    RawConnection idle(port);
    ASSERT_TRUE(idle.Write("GET /appV2/getUserData HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\n{"));

    server->Stop();
    EXPECT_TRUE(idle.IsClosedByServer(5));
    EXPECT_FALSE(RawConnection(port).IsOpen());
    EXPECT_EQ(Send(NicknamePath).status, 0);
    server->Start();
    EXPECT_EQ(server->Port(), port);
    EXPECT_EQ(NameOf(ann), "Ann");
    EXPECT_EQ(Code(Rename(ann, "Anne")), ReturnCodes::OK);
}

TEST_F(LocalBackendTest, StartsAfreshOnADamagedDatabase) {
    server.reset();
    Files::Replace(DatabasePath(), std::string(8192, 'x'));
    StartServer();
    EXPECT_EQ(Code(Rename(SignUp("ann"), "Ann")), ReturnCodes::OK);
}

TEST_F(LocalBackendTest, HandsOverARecordOnlyAgainstTheProvidersProof) {
    const Player ann = SignUp("ann"), bob = SignUp("bob");
    const auto alex = Identity(identity::SocialProfilePath, {.provider = "facebook.com", .profile = "Alex"});
    const auto sam = Identity(identity::SocialProfilePath, {.provider = "facebook.com", .profile = "Sam"});
    FirstSync(ann, Value::Object({{"nickname", "Ann"}, {"appleId", "a1"}, {"gameCenterId", "g1"}}));
    // A social id that is merely claimed in a sync links nothing.
    FirstSync(bob, Value::Object({{"nickname", "Bob"}, {"facebookId", alex.userId}}));
    const auto lookUp = [&](const std::string& proof) {
        return Call(bob, "/appV2/getUserDataWithFacebookId",
                    Value::Object({{"facebookId", alex.userId}, {"facebookAccessToken", proof}}));
    };
    EXPECT_FALSE(lookUp(alex.token)["isUserExist"].AsBool());

    ASSERT_TRUE(Identity(identity::LinkPath, {.session = ann.session, .provider = "facebook.com", .proof = alex.token})
                    .success);
    EXPECT_EQ(lookUp(alex.token)["userData"]["nickname"].AsText(), "Ann");
    EXPECT_EQ(Code(lookUp(sam.token)), ReturnCodes::InvalidFacebookAccessToken);

    const Value ids = Value::Object({{"appleId", "a1"}, {"gameCenterId", "g1"}});
    for (const char* path : {"/appV2/getUserDataWithAppleId", "/appV2/getUserDataWithGameCenterId"}) {
        const Value refused = Call(bob, path, ids);
        EXPECT_EQ(Code(refused), ReturnCodes::Unauthorized);
        EXPECT_TRUE(refused["userData"].IsNull());
        EXPECT_TRUE(Call(ann, path, ids)["isSameUser"].AsBool());
    }

    EXPECT_EQ(Code(Call(ann, "/appV2/deleteUserData")), ReturnCodes::OK);
    EXPECT_EQ(Code(Call(ann, "/appV2/getUserData")), ReturnCodes::MissingUserData);
    EXPECT_FALSE(lookUp(alex.token)["isUserExist"].AsBool());
    EXPECT_EQ(NameOf(bob), "Bob");
}

// The device takes the copy in the answer over its own record, so the copy must be the sum of every sync from nothing.
TEST_F(LocalBackendTest, AddsEachSyncToThePlayersCopy) {
    using enum PowerUpTypes;
    const Player ann = SignUp("ann");
    const auto sync = [&](const char* body) {
        const Value answer = Call(ann, "/appV2/updateUserData", json::Parse(body).value());
        return json::Read<UpdateUserDataResponseDTO>(json::Write(answer)).value();
    };

    const UpdateUserDataResponseDTO first = sync(R"({
        "levelsDelta": [1, 4, 3], "goldDelta": 300, "skipIts": 2, "skipItsDelta": 2,
        "adBlockTimeRemaining": 600, "adBlockTimeRemainingDelta": 600, "piggyBankUpgradeTierDelta": 1,
        "powerUpsDelta": [{"powerUpType": 1, "powerUpAmount": 3}, {"powerUpType": 3, "powerUpAmount": 3}],
        "pairMatchPackInventoryDelta": [1], "eventItemInventory": [27], "seasonalEventProgress": {"eventID": "s1"}})");
    const UpdateUserDataResponseDTO second = sync(R"({
        "levelsDelta": [2], "goldDelta": -50, "skipIts": 1, "skipItsDelta": -1,
        "adBlockTimeRemaining": 600, "adBlockTimeRemainingDelta": 0, "piggyBankUpgradeTierDelta": 1,
        "infiniteLifeTimestampDelta": 900, "powerUpsDelta": [{"powerUpType": 1, "powerUpAmount": -1}],
        "pairMatchPackInventoryDelta": [2, 1]})");

    ASSERT_TRUE(first.IsOk() && second.IsOk());
    EXPECT_EQ(first.goldDelta, 300);
    EXPECT_THAT(first.powerUpsDelta.value(), testing::ElementsAre(PowerUpDTO{Hint, 3}, PowerUpDTO{Magnet, 3}));
    EXPECT_EQ(second.goldDelta, -50);
    EXPECT_EQ(second.infiniteLifeTimestampDelta, 900);
    EXPECT_THAT(second.powerUpsDelta.value(), testing::ElementsAre(PowerUpDTO{Hint, -1}));

    const UserDataServerResponseDTO& copy = second.userData.value();
    EXPECT_EQ(first.userData->currentLevel, 4);
    EXPECT_EQ(copy.currentLevel, 4);
    EXPECT_EQ(copy.gold, 250);
    EXPECT_EQ(copy.skipIts, 1);
    EXPECT_EQ(copy.adBlockTimeRemaining, 600);
    EXPECT_EQ(copy.piggyBankUpgradeTier, PiggyBankUpgradeTiers::UpgradeTier1);
    EXPECT_EQ(copy.infiniteLifeTimestamp, 900);
    EXPECT_THAT(copy.powerUps, testing::ElementsAre(PowerUpDTO{Hint, 2}, PowerUpDTO{Magnet, 3}));
    EXPECT_THAT(copy.pairMatchPackInventory, testing::ElementsAre(PairMatchPacks::Default, PairMatchPacks{2}));
    // The form of a player below level 3 leaves the event records out.
    EXPECT_EQ(copy.seasonalEventProgress.value().eventID, "s1");
    EXPECT_THAT(copy.eventItemInventory.value(), testing::ElementsAre(PairMatchItemTypes{27}));
}

TEST_F(LocalBackendTest, MasksRudeWords) {
    const Player ann = SignUp("ann");
    const auto check = [&](const char* text) {
        return Call(ann, "/app/profanityCheck", Value::Object({{"payload", text}}));
    };
    EXPECT_EQ(check("BigBastard1")["cleaned"].AsText(), "Big*******1");
    EXPECT_FALSE(check("Classic")["wasCleaned"].AsBool());
    EXPECT_EQ(Code(Rename(ann, "BigBastard1")), ReturnCodes::InvalidFields);
}

TEST_F(LocalBackendTest, ServesASupportLogOnlyAtItsOwnAddress) {
    const std::string log(2'000'000, 'A');
    const Value answer = Call(SignUp("ann"), "/helpshiftApp/supportLog", Value::Object({{"supportLogData", log}}));
    const std::string url = answer["downloadURL"].AsText();
    EXPECT_TRUE(Send(url).body == log);
    EXPECT_EQ(Send(url + "0").status, 404);
}

TEST_F(LocalBackendTest, CountsASurveyOnceItIsAnswered) {
    const std::string status = "/v1/assessment/user/status?id=ab12";
    const auto isCompleted = [&] {
        const auto answer =
            Send(status, {.headers = {{"Authorization", "Bearer " + Settings::GetString("surveyApiKey")}}});
        return json::Parse(answer.body).value()["data"]["completed"].AsBool();
    };
    EXPECT_EQ(Send("/survey?playerid=ab12").status, 200);
    EXPECT_FALSE(isCompleted());
    Send("/survey?playerid=ab12", {.method = HttpMethod::Post});
    EXPECT_TRUE(isCompleted());
    EXPECT_EQ(Send(status).status, 401);
}

}  // namespace
}  // namespace tandix
