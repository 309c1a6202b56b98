/*
 * Runs the network controller inside a started, signed-in game and checks both ends of an
 * exchange: the request that went out and the answer that the completion heard. Do plays scripted
 * steps such as faults, lost connection and waiting, and Requests hands back the recorded requests
 * whose path fits. Where a test needs an exact answer, AnswerFrom points a host setting at a local
 * server before the request is sent. AnswerTo then sends the request, lets 0.2 s pass and insists
 * on one completion. Requests leaves out what an earlier call has already returned, so counts and
 * at(0) refer to the time since that call.
 */
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/config/ConfigController.h"
#include "core/config/IAPTestVerificationConfig.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "local/backend/frame/HttpServer.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/BattlePassRecords.h"
#include "player/network/wire/HelpRecords.h"
#include "player/network/wire/PaymentRecords.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/network/wire/RankingRecords.h"
#include "player/network/wire/RewardRecords.h"
#include "player/network/wire/SupportRecords.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

using backend::ServerRequest;
using backend::ServerResponse;

class NetworkControllerTest : public SignedInTest {
protected:
    // The menu comes first, so that the traffic of the start-up lies before the request that a
    // test picks out with at(0).
    void SetUp() override {
        WaitForMenu();
        Do("requests");
    }

    // Sends what goes to that host to a server that always answers the same.
    void AnswerFrom(const char* hostSetting, const ServerResponse& response) {
        // Port 0 lets the system choose a free port, so the address can be put together only once
        // the server has started. A second call in the same test replaces the first server: one
        // lives at a time, and a host that was set earlier still names the old port. The handler
        // keeps its own copy of the response, so the caller's may go.
        _server.emplace(0);
        _server->Start([response](const ServerRequest&) { return response; });
        Settings::Set(hostSetting, "http://127.0.0.1:" + std::to_string(_server->Port()));
    }

    // Signs as the player statistics expect it: constant, user id and body, without the salt that
    // stands between constant and user id in a request's hash. The user id is read at the time of
    // the call, so the player must be signed in by then. The hash goes out in upper case, while a
    // request carries its own in lower case, so the check has to accept either case of the digits.
    static ServerResponse SignedWithoutSalt(const std::string& body) {
        ServerResponse response = ServerResponse::Json(body);
        const std::string hash =
            crypto::Sha256Hex(Settings::GetString("signingConstant") + Player().GetUserId() + body);
        response.headers.emplace_back("hash", text::ToUpper(hash));
        return response;
    }

    // The one answer to the request that `send` makes with the given completion.
    template <class Answer>
    Answer AnswerTo(const std::function<void(Callback<const Answer&>)>& send) {
        // A completion that comes twice, or later than 0.2 s, fails the count. With no answer,
        // at(0) throws and ends the test there instead of handing on an invented answer.
        std::vector<Answer> answers;
        send(Into(answers));
        Do("wait 0.2");
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    // Renaming serves several tests as the sample of an endpoint whose answer must be signed.
    NicknameInfoDTO Rename(const std::string& name) {
        return AnswerTo<NicknameInfoDTO>([&](auto done) { Network().SetNicknameRequest(name, done); });
    }

private:
    std::optional<backend::HttpServer> _server;
};

// The salt enters the hash twice, once by itself and once inside the body: constant + S + user id
// + {"salt":"S","nickname":"Zoë"}. The body is compared as exact text because the hash covers its
// bytes, so another field order or an escaped ë would give another hash.
TEST_F(NetworkControllerTest, SignsWithConstantSaltUserIdAndBody) {
    EXPECT_TRUE(Rename("Zoë").IsOk());
    const json::Value request = Requests("/app/setUserNickname").at(0);
    const std::string body = request["body"].AsText();
    const std::string salt = json::Parse(body).value()["salt"].AsText();
    EXPECT_EQ(body, R"({"salt":")" + salt + R"(","nickname":"Zoë"})");
    EXPECT_EQ(request["headers"]["cookie"].AsText(), "__session=" + Player().Token);
    EXPECT_EQ(request["headers"]["content-type"].AsText(), "application/json; charset=UTF-8");

    // The system's own tool is the independent witness.
    const std::string path = folder.Path() / "signed";
    // The file holds just the signed bytes; a line break at its end would change the sum. The tool
    // prints 64 hex digits and then the file name, hence the cut at 64 below.
    Files::Replace(path, Settings::GetString("signingConstant") + salt + Player().GetUserId() + body);
    ASSERT_EQ(std::system(fmt::format("sha256sum '{0}' > '{0}.sum'", path).c_str()), 0);
    EXPECT_EQ(request["headers"]["hash"].AsText(), Files::Read(path + ".sum").value().substr(0, 64));
}

// Rename goes through AnswerTo, so each round also proves that the completion came exactly once.
TEST_F(NetworkControllerTest, EveryBadAnswerEndsInOneCompletionAndChangesNothing) {
    // A lost connection, an error status and an unreadable body all end as -1. A wrong hash has
    // its own code, -10, and a code that the backend itself sends, here 77, reaches the caller
    // unchanged.
    const std::pair<std::string, int> faults[] = {
        {"drop", -1}, {"500", -1}, {"garbage", -1}, {"badhash", -10}, {"code 77", 77}};
    for (const auto& [fault, code] : faults) {
        Do("fault /app/setUserNickname " + fault);
        EXPECT_EQ(static_cast<int>(Rename("Mallory").serverReturnCode), code) << fault;
    }
    Do("fault /app/setUserNickname off\n offline");
    EXPECT_EQ(Rename("Mallory").serverReturnCode, ReturnCodes::InternalServerError);
    Do("online");
    // The backend refuses an empty name and answers with the one it holds. That this equals the
    // player's own name shows that Mallory was stored on neither side.
    EXPECT_EQ(Rename("").nickname, Player().GetNickname()) << "a refusal tells the name that the server holds";
}

// The second request leaves before the first is answered. Each completion gets its own word back,
// so the state of a request must not be shared between two calls of the same kind.
TEST_F(NetworkControllerTest, OverlappingRequestsEachGetTheirOwnAnswer) {
    std::vector<ProfanityCheckInfoDTO> first, second;
    Network().ProfanityCheckRequest("one", Into(first));
    Network().ProfanityCheckRequest("two", Into(second));
    Do("wait 0.2");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].cleaned, "one");
    EXPECT_EQ(second[0].cleaned, "two");
}

// The clock is set even though the answers have status 500, so the date is taken before the
// outcome counts. The order of the dates matters: the first equals 1800000000, and the other two,
// a day that does not exist and a plain word, must leave that value standing.
TEST_F(NetworkControllerTest, AnyAnswerWithAReadableDateSetsTheServerClock) {
    constexpr int Later = 1800000000;
    for (const char* date : {"Fri, 15 Jan 2027 08:00:00 GMT", "Wed, 31 Feb 2027 08:00:00 GMT", "tomorrow"}) {
        AnswerFrom("backendHost", {.status = 500, .headers = {{"Date", date}}});
        EXPECT_EQ(Rename("Ann").serverReturnCode, ReturnCodes::InternalServerError);
        // The clock runs on while the test waits, hence the tolerance of 2 s.
        EXPECT_NEAR(Controllers().TimeController->GetServerUTCTimestamp(), Later, 2) << date;
    }
}

// The same unsigned body goes to both endpoints. The rename reports the missing signature but
// still passes on the nickname it read, so a caller must look at the code before using the fields.
// The piggy bank claim does not check and counts as a success.
TEST_F(NetworkControllerTest, OnlyVerifiedEndpointsMindTheSignature) {
    AnswerFrom("backendHost", ServerResponse::Json(R"({"serverReturnCode":0,"nickname":"Ann"})"));
    const NicknameInfoDTO verified = Rename("Ann");
    EXPECT_EQ(verified.serverReturnCode, ReturnCodes::InvalidHash);
    EXPECT_EQ(verified.nickname, "Ann");
    EXPECT_TRUE(
        AnswerTo<ClaimPiggyBankTokenResponseDTO>([](auto done) { Network().ClaimPiggyBankTokenRequest(done); }).IsOk());
}

// Unlike the rename, a bad signature here leaves the statistics empty, so a caller can go by
// playerStats alone. The two rounds send the same body and differ only in the hash header.
TEST_F(NetworkControllerTest, PlayerStatsArriveOnlyWhenWellSigned) {
    const auto fetch = [&] {
        return AnswerTo<GetPlayerStatsResponseDTO>([](auto done) { Network().GetPlayerStatsRequest("someone", done); });
    };
    AnswerFrom("backendHost", SignedWithoutSalt(R"({"tournamentWins":3})"));
    EXPECT_EQ(fetch().playerStats.value().tournamentWins, 3);
    // The double slash is part of the path that this request is sent to.
    EXPECT_EQ(Requests("//app/getPlayerStats").size(), 1u);

    AnswerFrom("backendHost", ServerResponse::Json(R"({"tournamentWins":3})"));
    const GetPlayerStatsResponseDTO refused = fetch();
    EXPECT_EQ(refused.serverReturnCode, ReturnCodes::InvalidHash);
    EXPECT_FALSE(refused.playerStats);
}

// Support reads these answers as the backend sent them, refusals too; an answer that never came leaves no line.
TEST_F(NetworkControllerTest, SomeAnswersGoToTheSupportLogAsTheyCame) {
    // The log has to be saved before the file is read, or its latest lines would be missing. A
    // file that cannot be read counts as an empty log, so the check for an absent line still
    // works.
    const auto supportLog = [] {
        Controllers().SupportLogController->SaveLog();
        return Files::Read(Files::DataPath("support.log")).value_or("");
    };
    Do("fault /app/claimTournamentReward drop");
    EXPECT_EQ(AnswerTo<ClaimTournamentRewardResponseDTO>([](auto done) {
                  Network().ClaimTournamentRewardRequest(done);
              }).serverReturnCode,
              ReturnCodes::InternalServerError);
    EXPECT_THAT(supportLog(), testing::Not(testing::HasSubstr("Claim Tournament Reward HTTP Response")));

    ServerResponse refusal = ServerResponse::Text(500, "refused");
    // Without a date the clock check below would prove nothing, since the clock could not move in
    // any case.
    refusal.headers.emplace_back("Date", "Fri, 15 Jan 2027 08:00:00 GMT");
    AnswerFrom("backendHost", refusal);
    const std::int64_t clock = Controllers().TimeController->GetServerUTCTimestamp();
    // This request takes no completion, so AnswerTo cannot wait for it and the test does so
    // itself.
    Network().SetIsProRequest(true);
    Do("wait 0.2");
    EXPECT_NEAR(Controllers().TimeController->GetServerUTCTimestamp(), clock, 2) << "its answer is only logged";

    const auto code = [](const auto& answer) { return answer.serverReturnCode; };
    EXPECT_EQ(code(AnswerTo<ClaimTournamentRewardResponseDTO>(
                  [](auto done) { Network().ClaimTournamentRewardRequest(done); })),
              ReturnCodes::InternalServerError);
    EXPECT_EQ(code(AnswerTo<ClaimStickerRewardResponseDTO>(
                  [](auto done) { Network().ClaimStickerRewardRequest("event", {"sticker"}, done); })),
              ReturnCodes::InternalServerError);
    EXPECT_EQ(
        code(AnswerTo<BaseResponseDTO>([](auto done) { Network().SetLeaderboardStickerRequest("sticker", done); })),
        ReturnCodes::InternalServerError);
    // The statistics tell of the refusal by staying empty, so there the test looks at playerStats
    // and not at the code.
    EXPECT_FALSE(AnswerTo<GetPlayerStatsResponseDTO>([](auto done) {
                     Network().GetPlayerStatsRequest("someone", done);
                 }).playerStats);
    const std::string log = supportLog();
    // The labels are not built alike: two are written as one word, the others with spaces. Whoever
    // searches the log relies on these exact spellings.
    for (const char* line : {"Set Is Pro HTTP Response: refused", "Claim Tournament Reward HTTP Response: refused",
                             "Claim Sticker Reward HTTP Response: refused",
                             "SetLeaderboardSticker HTTP Response: refused", "GetPlayerStats HTTP Response: refused"}) {
        EXPECT_THAT(log, testing::HasSubstr(std::string("INFO [NetworkController] ") + line));
    }
}

// Four lookups lead to three requests. Status 500 and the unreadable body are forgotten, so the
// next lookup asks again. The answer "fail" can be read and is kept, so the fourth lookup hears it
// although the server would now say "success".
TEST_F(NetworkControllerTest, TheFirstReadableCountryAnswerStandsForTheRun) {
    Do("restart");  // the record has its country, so nothing is looked up
    WaitForMenu();
    const auto find = [&] {
        return AnswerTo<FindCountryResponseDTO>([](auto done) { Network().FindCountryCode(done); });
    };
    // A failed exchange is not remembered.
    AnswerFrom("geolocationHost", ServerResponse::Text(500, ""));
    EXPECT_EQ(find().status, "");
    AnswerFrom("geolocationHost", ServerResponse::Json("not json"));
    EXPECT_EQ(find().status, "");
    // The service's refusal is, and a later success is never asked for.
    AnswerFrom("geolocationHost", ServerResponse::Json(R"({"status":"fail"})"));
    EXPECT_EQ(find().status, "fail");
    AnswerFrom("geolocationHost", ServerResponse::Json(R"({"status":"success","countryCode":"TR"})"));
    EXPECT_EQ(find().status, "fail");
    EXPECT_EQ(Requests("/json/").size(), 3u);

    // The player's own lookup retries every second, and now hears the same refusal without asking.
    Player().SetCountryCode("unknown");
    Player().FindCountryCode();
    // Twelve seconds leave room for about a dozen retries. Each is answered from the kept refusal,
    // so no request goes out and the country stays unknown.
    Do("wait 12");
    EXPECT_EQ(Requests("/json/").size(), 0u);
    EXPECT_EQ(Player().GetCountryCode(), "unknown");
}

// An answer of the survey service that cannot be read, or that leaves the code out, reads as code -1.
TEST_F(NetworkControllerTest, AnUnreadableSurveyStatusCarriesCodeMinusOne) {
    const auto status = [&] {
        return AnswerTo<SurveyGetAssessmentResponseDTO>(
            [](auto done) { Network().SurveyGetAssessmentRequest("00ff", "key", done); });
    };
    // The third case has no code but still delivers its data, so code -1 does not mean that the
    // other fields are empty. In the first two nothing could be read, and completed keeps its
    // default of false.
    const struct {
        ServerResponse response;
        int code;
        bool completed;
    } cases[] = {
        {ServerResponse::Text(500, ""), -1, false},
        {ServerResponse::Json("not json"), -1, false},
        {ServerResponse::Json(R"({"data":{"completed":true}})"), -1, true},
        {ServerResponse::Json(R"({"code":200,"data":{"completed":true}})"), 200, true},
    };
    for (const auto& c : cases) {
        AnswerFrom("surveyHost", c.response);
        const SurveyGetAssessmentResponseDTO answer = status();
        EXPECT_EQ(answer.code, c.code) << c.response.body;
        EXPECT_EQ(answer.data.completed, c.completed) << c.response.body;
    }
}

// Of the answers from outside the backend, only the survey vendor's moves the server clock.
TEST_F(NetworkControllerTest, OnlyTheSurveyVendorOfTheOutsideServicesSetsTheClock) {
    // One body serves all three services, so that the rounds differ in the service asked and not
    // in the date they are given.
    ServerResponse dated = ServerResponse::Json(R"({"status":true,"isTestPurchase":false})");
    dated.headers.emplace_back("Date", "Fri, 15 Jan 2027 08:00:00 GMT");
    constexpr std::int64_t Dated = 1800000000;
    const auto clock = [] { return Controllers().TimeController->GetServerUTCTimestamp(); };

    Controllers().ConfigController->IAPTestVerificationData->isEnabled = true;
    AnswerFrom("paymentHost", dated);
    // The payment goes on to the backend after the check, and a dated answer from there would set
    // the clock anew. Dropping it keeps such a correction from hiding a jump that the check had
    // caused.
    Do("fault /payment/verifyPayment drop");
    AnswerTo<PurchaseResponseDTO>(
        [](auto done) { Network().VerifyPaymentRequest(ProductTypes::Gold1, "gold", "EUR", 1, "receipt", done); });
    EXPECT_GT(std::abs(clock() - Dated), 60) << "the test-purchase check";

    // A country answer kept from the first start would settle the lookup without a request. The
    // restarted run has not looked up anything yet.
    Do("restart");
    WaitForMenu();
    AnswerFrom("geolocationHost", dated);
    AnswerTo<FindCountryResponseDTO>([](auto done) { Network().FindCountryCode(done); });
    EXPECT_GT(std::abs(clock() - Dated), 60) << "the country lookup";
    const json::Value lookup = Requests("/json/").at(0);
    EXPECT_EQ(lookup["method"].AsText(), "POST");
    EXPECT_EQ(lookup["body"].AsText(), "");
    // A missing header reads as a null value. The lookup goes out without signature and session
    // cookie, so the player's token stays with the backend.
    EXPECT_EQ(lookup["headers"]["hash"], json::Value());
    EXPECT_EQ(lookup["headers"]["cookie"], json::Value());

    AnswerFrom("surveyHost", dated);
    AnswerTo<SurveyGetAssessmentResponseDTO>(
        [](auto done) { Network().SurveyGetAssessmentRequest("0a1b", "the-key", done); });
    EXPECT_NEAR(clock(), Dated, 2) << "the survey status";
    const json::Value survey = Requests("/v1/assessment/user/status").at(0);
    EXPECT_EQ(survey["method"].AsText(), "GET");
    EXPECT_EQ(survey["headers"]["authorization"].AsText(), "Bearer the-key");
}

// The check answers isTestPurchase true in both rounds and only its status differs. The verdict
// follows the status: a test purchase counts as one only when the check itself succeeded.
TEST_F(NetworkControllerTest, APaymentCarriesTheVerdictOfTheTestCheck) {
    Controllers().ConfigController->IAPTestVerificationData->isEnabled = true;
    Device::Info().language = "de";  // a device whose own numbers have a decimal comma
    for (const bool status : {true, false}) {
        AnswerFrom("paymentHost",
                   ServerResponse::Json(fmt::format(R"({{"status":{},"isTestPurchase":true}})", status)));
        Do("fault /payment/verifyPayment code 0");
        const auto answer = AnswerTo<PurchaseResponseDTO>([](auto done) {
            Network().VerifyPaymentRequest(ProductTypes::Gold1, "gold", "EUR", 4.99f, "receipt", done);
        });
        EXPECT_EQ(answer.isTestPurchase, status);

        // The order is fixed: the check goes first, because the payment sent to the backend has to
        // carry its verdict. Both requests bear the same salt, which ties them together.
        const std::vector<json::Value> requests = Requests("/payment");
        ASSERT_EQ(requests.size(), 2u);
        const auto sent = json::Read<PurchaseRequestDTO>(requests[1]["body"].AsText()).value();
        EXPECT_EQ(sent.isTestPurchase, status);
        EXPECT_EQ(sent.paymentAmount, "4,99") << "the device's own decimal comma";
        // The product travels under its name, not its number, so a renamed product would change
        // what the backend receives.
        EXPECT_EQ(sent.productType, "Gold1");
        EXPECT_EQ(sent.receiptData, "cmVjZWlwdA==");
        EXPECT_EQ(sent.salt, json::Parse(requests[0]["body"].AsText()).value()["salt"].AsText());
    }
}

// Below level three the events are left out of the sync. The order of fields changes as well:
// appleId comes ahead of googlePlayGamesId at level 2 but not at level 3.
TEST_F(NetworkControllerTest, TheSyncCarriesEventsFromLevelThree) {
    for (const int level : {2, 3}) {
        Player().SetUserLevel(level);
        Network().UpdateUserDataRequest({});
        Do("wait 0.2");
        const std::string body = Requests("/appV2/updateUserData").at(0)["body"].AsText();
        EXPECT_EQ(text::Contains(body, "seasonalEventProgress"), level == 3);
        EXPECT_EQ(body.find("appleId") < body.find("googlePlayGamesId"), level == 2);
    }
}

// Becomes the completion of any request, and keeps the code of its answer.
struct KeepCode {
    // The list belongs to the caller and must outlive the request, as a late answer still writes
    // to it.
    std::vector<int>& codes;

    // The compiler picks Answer from the callback that the request asks for, so a single table can
    // hold requests with different answer types. Each such type needs a serverReturnCode.
    template <class Answer>
    operator Callback<const Answer&>() const {
        // Binds the list itself and not this object, which is a temporary and is gone before the
        // answer comes.
        return {Unowned,
                [&codes = codes](const Answer& answer) { codes.push_back(static_cast<int>(answer.serverReturnCode)); }};
    }
};

// The claims that the player waits for give up after 5 s; every other request waits for the remote time-out.
TEST_F(NetworkControllerTest, OnlyTheWaitedForClaimsGiveUpAfterFiveSeconds) {
    const struct {
        const char* path;
        std::function<void(KeepCode)> send;
        bool givesUp;
    } rows[] = {
        {"/appV2/claimDailyReward", [](KeepCode c) { Network().ClaimDailyRewardRequest(0, c); }, true},
        {"/appV2/claimWheelOfFortune", [](KeepCode c) { Network().ClaimWheelOfFortuneRequest(c); }, true},
        {"/battlePass/claimBattlePassFreeReward", [](KeepCode c) { Network().ClaimBattlePassFreeRewardRequest(0, c); },
         true},
        {"/battlePass/claimBattlePassPremiumReward",
         [](KeepCode c) { Network().ClaimBattlePassPremiumRewardRequest(0, c); }, true},
        {"/battlePass/claimBattlePassBonusBankReward",
         [](KeepCode c) { Network().ClaimBattlePassBonusBankRewardRequest(c); }, true},
        {"/battlePass/informBattlePassPurchase", [](KeepCode c) { Network().InformBattlePassPurchaseRequest(c); },
         true},
        {"/endlessTreasure/claimEndlessTreasureReward",
         [](KeepCode c) { Network().ClaimEndlessTreasureRewardRequest(0, c); }, true},
        {"/battlePass/getBattlePassEvent", [](KeepCode c) { Network().GetBattlePassEventRequest(c); }, false},
        {"/endlessTreasure/getEndlessTreasureEvent", [](KeepCode c) { Network().GetEndlessTreasureEventRequest(c); },
         false},
        {"/app/claimFreeGold", [](KeepCode c) { Network().ClaimFreeGoldRequest(c); }, false},
        {"/app/getWaitingHelps", [](KeepCode c) { Network().GetWaitingHelpsRequest(c); }, false},
    };
    for (const auto& row : rows) {
        std::vector<int> codes;
        // An answer after 6 s falls between the two looks at 5.5 s and 6.5 s. At the first look a
        // claim that gives up has heard -1 and the others nothing. At the second each has heard
        // exactly one, so the late answer must not complete an abandoned claim again, while the
        // patient requests get it with a code other than -1.
        Do(fmt::format("fault {} late 6", row.path));
        row.send({codes});
        Do("wait 5.5");
        EXPECT_EQ(codes, row.givesUp ? std::vector{-1} : std::vector<int>{}) << row.path;
        Do("wait 1");
        ASSERT_EQ(codes.size(), 1u) << row.path;
        if (!row.givesUp) EXPECT_NE(codes[0], -1) << row.path << " did not hear the late answer";
        Do(fmt::format("fault {} off", row.path));
    }
}

// The second offline step finds the connection already lost and must not be reported. Four changes
// of script state thus give two events, false and then true.
TEST_F(NetworkControllerTest, ReportsEachChangeOfConnectivityOnce) {
    std::vector<bool> changes;
    Network().OnNetworkConnectivityChanged.Add({Unowned, [&](bool isConnected) { changes.push_back(isConnected); }});
    Do("offline\n wait 1\n offline\n online\n wait 1");
    EXPECT_THAT(changes, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace tandix
