/*
 * Checks how the game acts on the answers of the bandit, difficulty and churn models, and what it
 * falls back to when an answer is absent or unusable. Models carries the shared steps: AskAll
 * waits for the menu, reports the levels that trigger the requests and lets time pass, after which
 * the tests read the outcome from the controllers. ModelStandIn adds a local HTTP server that
 * opens the sealed key of a request, records it and replies through a function taken from the test
 * parameter. Settings that differ from the usual ones go through options.beforeServices, which is
 * filled in before the menu is first awaited.
 */
#include <mutex>

#include "AdsTest.h"
#include "ads/interstitial/InterstitialController.h"
#include "ads/models/MABController.h"
#include "ads/models/ModelRequest.h"
#include "ads/skip_its/SkipItsController.h"
#include "analytics/attribution/AdjustController.h"
#include "gameplay/level/DynamicDifficultyController.h"
#include "local/backend/frame/HttpServer.h"
#include "platform/crypto/Rsa.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "player/record/PlayerStatsDTO.h"

namespace tandix {
namespace {

class Models : public AdsTest {
protected:
    // Runs before the constructor body of a derived fixture and before the test body, so both find
    // the configuration already in place.
    Models() { ConfigureEverything(); }

    /// Asks all three; the bandit is asked by the configuration.
    void AskAll() {
        WaitForMenu();
        Player().GetPlayerStats().OnLevelCompleted(10, 60, 3, 20, 7, 0, 100, 1);  // at the seventh attempt
        Player().MakeLevelDesignChurnModelRequest();
        // The text "missionFailed" comes back as level_end_event in the payload that a test below
        // opens.
        Controllers().DynamicDifficultyController->SendRequestForLevelComplete(
            8, 20, 1, 0, 12, 60, 200, "missionFailed", false, 0, false, 0, 0.5f);
        // Callers read results as soon as AskAll returns, so the replies must have arrived by the
        // end of this wait.
        Do("wait 4");
    }

    // Index 1 is the middle pack, the one of 100 skip-its: where Heeded gives skip.rv.2 a
    // value_prop of 13, the test reads 13 as pricePerSkipIt.
    static auto Packs() { return Controllers().SkipItsController->GetSkipItOfferConfigs(); }

    /// What the game does when no model has given a usable answer.
    static void ExpectDefaultsInForce() {
        EXPECT_FALSE(Controllers().InterstitialController->GetModelConfig());
        // Three packs exist even without an answer, so only the zero price below tells defaults
        // from a model's packs. A wrong count leaves this helper before Packs()[1] can read past
        // the end, but the calling test carries on.
        ASSERT_EQ(Packs().size(), 3u);
        EXPECT_EQ(Packs()[1].pricePerSkipIt, 0);
        EXPECT_FALSE(DynamicDifficultyController::GetResults());
        EXPECT_FALSE(Player().IsUsingChurnLevelDesignData());
        EXPECT_EQ(Player().GetChurnModelReturnStatus(), "failed");
    }
};

TEST_F(Models, TheirAnswersSteerTheGame) {
    AskAll();
    const auto rules = Controllers().InterstitialController->GetModelConfig();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->interFrequency, 195);
    EXPECT_EQ(rules->removeAdsOfferGoldAmount, 200);
    // The skipped time equals interFrequency, so between the two checks only the level changes: 5
    // is still refused, 6 is let through.
    Do("skip 195\ngive level 5");
    EXPECT_FALSE(Controllers().InterstitialController->CanShowInterstitial(InterstitialType::LevelEnd));
    Do("give level 6");
    EXPECT_TRUE(Controllers().InterstitialController->CanShowInterstitial(InterstitialType::LevelEnd));

    ASSERT_EQ(Packs().size(), 3u);
    EXPECT_EQ(Packs()[1].pricePerSkipIt, 13);
    // The percentage is the saving per skip-it against the smallest pack: with 25 there and 13
    // here, (25 - 13) / 25 = 0.48.
    EXPECT_TRUE(Packs()[1].discountText.starts_with("48%\n"));
    EXPECT_EQ(Player().GetUserMabSkipItData()->pickContents, (std::vector{20, 100, 200}));
    EXPECT_TRUE(Player().GetUserMabAdBlockData()->valid);

    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(DynamicDifficultyController::GetResults());
    EXPECT_EQ(DynamicDifficultyController::GetResults()->result.at(0).next_level_start_timer_balance, 220);
    EXPECT_TRUE(Player().IsUsingChurnLevelDesignData());
    EXPECT_EQ(Player().GetChurnModelReturnStatus(), "ok");
}

TEST_F(Models, AScriptSaysWhatTheyAnswer) {
    WaitForMenu();
    // The scripted record has to be set before AskAll sends the request. Its balance of 321
    // differs from the 220 that the model gives by itself, so the check can tell the two apart.
    Do(R"(model difficulty {"level_consequence":"loss","next_level_start_timer_action":"increase",)"
       R"("next_level_start_timer_action_prob":1,"next_level_start_timer_balance":321,)"
       R"("next_level_start_timer_step":21,"status":"ok"})");
    // A churn probability of 0.01 leaves the churn level design unused, while the 0.95 in Heeded
    // switches it on.
    Do(R"(model churn {"L4_churn_prob":0.01})");
    AskAll();
    ASSERT_TRUE(DynamicDifficultyController::GetResults());
    EXPECT_EQ(DynamicDifficultyController::GetResults()->result.at(0).next_level_start_timer_balance, 321);
    EXPECT_FALSE(Player().IsUsingChurnLevelDesignData());

    // Turning the scripts off gives the models their own answers back, and the second round must
    // replace what the first one left: 321 becomes 220 again and the churn design returns.
    Do("model difficulty off\nmodel churn off");
    AskAll();
    EXPECT_EQ(DynamicDifficultyController::GetResults()->result.at(0).next_level_start_timer_balance, 220);
    EXPECT_TRUE(Player().IsUsingChurnLevelDesignData());
    // An unknown model name and JSON that does not parse are both refused; Try turns the refusal
    // into false instead of failing the test.
    EXPECT_FALSE(Try("model oracle {}"));
    EXPECT_FALSE(Try("model churn {"));
}

TEST_F(Models, TheConfiguredKeySealsTheRequestAndIsNeverWrittenDown) {
    const std::string key = crypto::GenerateFernetKey();
    // Installed before AskAll, so the setting is there when the game comes up. The hook keeps its
    // own copy of the key because it runs later.
    options.beforeServices = [key] { Settings::Set("modelSymmetricKey", key); };
    AskAll();
    const auto requests = Requests(DifficultyService.path);
    ASSERT_EQ(requests.size(), 1u);
    json::Value body = Json(requests[0]["body"].AsText());
    // Opening the message with the configured key is the proof that it was sealed under it; with
    // any other key there would be no value to take.
    const json::Value payload = Json(OpenModelMessage(key, body["inputs"]["data"].At(0).AsText()).value());
    EXPECT_EQ(payload["features"].Size(), 22u);
    EXPECT_EQ(payload["features"]["level_end_event"], "missionFailed");

    // Lets more time and a pause with a resume go by first, so that whatever they record is
    // searched as well.
    Do("wait 5\npause\nresume");
    // Joins the events, the state, the request and the support log into one text, so a single
    // search covers all four places.
    const std::string written = json::Write(Do("events")) + json::Write(Do("state")) + json::Write(requests[0]) +
                                Files::Read(Files::DataPath("support.log")).value();
    EXPECT_EQ(written.find(key), std::string::npos);

    // The service refuses a token that was altered on the way.
    std::string token = crypto::FromBase64(body["inputs"]["data"].At(0).AsText()).value();
    // Character 40 of the base64 text stands for byte 30. Version, timestamp and initialization
    // vector take up bytes 0 to 24, so this alters the ciphertext and the token's signature no
    // longer matches. Choosing between A and B guarantees a real change whatever was there.
    token[40] = token[40] == 'A' ? 'B' : 'A';
    body.Find("inputs")->Set("data", json::Value::Array({crypto::ToBase64(token)}));
    std::vector<HttpResponse> answers;
    Http::Send({.method = HttpMethod::Post,
                .url = Settings::GetString("difficultyHost") + DifficultyService.path,
                .body = json::Write(body)},
               Into(answers));
    Do("wait 0.2");
    // at() throws if no reply has come within the wait, so a silent service fails the test too.
    EXPECT_EQ(answers.at(0).status, 400);
}

TEST_F(Models, TheBanditWaitsUntilTheAttributionServiceIsUp) {
    WaitForMenu();
    Do("wait 4");
    // Called for its effect: it takes out the requests made since the start, so the check for none
    // below sees only what follows.
    Requests(BanditService.path);
    AdjustController& attribution = *Controllers().AdjustController();
    attribution.IsInitialized = false;
    // Two names show that waiting requests queue up and a later one does not replace an earlier
    // one: both are sent and answered once the service is up.
    for (const char* experiment : {"first", "second"}) Controllers().MabController->SendRequest(experiment);
    Do("wait 1");
    EXPECT_TRUE(Requests(BanditService.path).empty());

    // The flag goes up before the callback is raised, so a listener that looks at it already sees
    // the service as ready.
    attribution.IsInitialized = true;
    attribution.OnInitializedCallback.Raise();
    Do("wait 4");
    EXPECT_EQ(Requests(BanditService.path).size(), 2u);
    EXPECT_TRUE(MABController::GetResults("first"));
    EXPECT_TRUE(MABController::GetResults("second"));
}

class BrokenModels : public Models, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenModels, LeaveTheDefaultsInForce) {
    // An unexpected error line fails a test, so the one that a bad churn answer causes is
    // announced beforehand.
    AllowError("Churn data model response was not valid");
    for (const ModelService& service : {BanditService, DifficultyService, ChurnService}) {
        // The parameter is pasted in as it stands, so it may hold two words, as "code 0" does.
        Do(fmt::format("fault {} {}", service.path, GetParam()));
    }
    AskAll();
    // Shows that the bandit really was asked; without requests the defaults would be in force
    // anyway and prove nothing.
    EXPECT_EQ(Requests(BanditService.path).size(), 2u);
    ExpectDefaultsInForce();
}

INSTANTIATE_TEST_SUITE_P(Ads, BrokenModels, testing::Values("drop", "500", "garbage", "code 0"));

/// One answer that all three clients would act on: the bandit's skip-its packs and ad pacing, a longer next level,
/// and a player about to leave.
constexpr const char* Heeded = R"({"model_name":"stand-in","model_version":"1","status":"ok","request_id":"r1",
"result":[{"picks":{
"skip.rv.1":{"pick_id":"tandix.skip.rv.0499","contents":{"skipIts":20},"value":499,"value_prop":25},
"skip.rv.2":{"pick_id":"tandix.skip.rv.1299","contents":{"skipIts":100},"value":1299,"value_prop":13},
"skip.rv.3":{"pick_id":"tandix.skip.rv.1999","contents":{"skipIts":200},"value":1999,"value_prop":10},
"interstitial.frequency.195":{"placement_id":"interstitial.frequency","pick_id":"interstitial.frequency.195","value":195}},
"next_level_start_timer_balance":220,"L4_churn_prob":0.95}]})";

// Takes any JSON value, not just text, so that a test can also put a number where the sealed
// message belongs.
std::string Reply(json::Value response) {
    return json::Write(json::Value::Object({{"response", std::move(response)}}));
}

// The answer is a plain function pointer, so its lambdas cannot capture anything: whatever varies
// per request has to come in through the key.
struct ModelAnswer {
    const char* name;
    /// The body of the reply to a request sealed under `key`.
    std::string (*answer)(const std::string& key);
};

// GoogleTest finds this by argument lookup and prints the name in its messages; otherwise it would
// dump the bytes of the struct.
void PrintTo(const ModelAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

/// All three models are served by a stand-in that speaks the envelope, with its own key pair.
class ModelStandIn : public Models {
protected:
    explicit ModelStandIn(std::string (*answer)(const std::string& key)) {
        // Port 0 has the system pick a free port, which Port() reports for the settings below.
        _server.emplace(0);
        // The handler holds copies of the key pair and of the answer and shares the record through
        // a shared_ptr, so it does not reach into the fixture.
        _server->Start([keys = _keys, received = _received, answer](const backend::ServerRequest& request) {
            const json::Value inputs = json::Parse(request.body).value_or(json::Value())["inputs"];
            const std::string sealedKey = crypto::FromBase64(inputs["key"].AsText()).value_or("");
            const std::string key = crypto::RsaDecrypt(keys.privateKeyPem, sealedKey).value_or("");
            // Held until the handler returns, so one request is recorded and answered before the
            // next enters this part, and KeysSentTo cannot read the list halfway through a change.
            const std::scoped_lock lock(received->mutex);
            received->keys.emplace_back(request.target.path, key);
            return std::optional(backend::ServerResponse::Json(answer(key)));
        });
        // Start has already run by now, so the port is known. Pointing the public key settings at
        // this pair makes the clients seal their keys so that the private half held by the handler
        // can open them.
        options.beforeServices = [this] {
            for (const ModelService& service : {BanditService, DifficultyService, ChurnService}) {
                Settings::Set(service.hostSetting, "http://127.0.0.1:" + std::to_string(_server->Port()));
                Settings::Set(service.publicKeySetting, _keys.publicKeyXml);
            }
        };
    }

    /// The keys of the requests to that service, in order.
    std::vector<std::string> KeysSentTo(const ModelService& service) const {
        const std::scoped_lock lock(_received->mutex);
        std::vector<std::string> keys;
        for (const auto& [path, key] : _received->keys) {
            if (path == service.path) keys.push_back(key);
        }
        return keys;
    }

private:
    struct Received {
        std::mutex mutex;
        std::vector<std::pair<std::string, std::string>> keys;  // path, key
    };

    // Initialized before the constructor body, where the handler copies it. GoogleTest builds a
    // new fixture for each test, so no two tests share a pair.
    crypto::RsaKeyPair _keys = crypto::GenerateRsaKeyPair(1024);
    std::shared_ptr<Received> _received = std::make_shared<Received>();
    // Declared last and therefore destroyed first, while the keys and the record still exist.
    std::optional<backend::HttpServer> _server;
};

class HeardModels : public ModelStandIn, public testing::WithParamInterface<ModelAnswer> {
protected:
    // GetParam() is static and set before the fixture is built, so it can be used here although
    // the WithParamInterface base is constructed after ModelStandIn.
    HeardModels() : ModelStandIn(GetParam().answer) {}
};

TEST_P(HeardModels, AStandInThatSpeaksPlainlyIsHeeded) {
    AskAll();
    ASSERT_TRUE(Controllers().InterstitialController->GetModelConfig());
    EXPECT_EQ(Controllers().InterstitialController->GetModelConfig()->interFrequency, 195);
    EXPECT_EQ(Packs().at(1).pricePerSkipIt, 13);
    ASSERT_TRUE(DynamicDifficultyController::GetResults());
    EXPECT_TRUE(Player().IsUsingChurnLevelDesignData());

    // The bandit keeps its key for the run; the other two share theirs.
    const std::vector<std::string> banditKeys = KeysSentTo(BanditService);
    ASSERT_EQ(banditKeys.size(), 2u);
    EXPECT_EQ(banditKeys[0], banditKeys[1]);
    // A count of one makes the [0] below valid. Comparing the whole lists next then also shows
    // that the difficulty model was asked exactly once.
    ASSERT_EQ(KeysSentTo(ChurnService).size(), 1u);
    EXPECT_EQ(KeysSentTo(DifficultyService), KeysSentTo(ChurnService));
    EXPECT_NE(banditKeys[0], KeysSentTo(ChurnService)[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, HeardModels,
    testing::Values(ModelAnswer{"Plain",
                                [](const std::string& key) { return Reply(SealModelMessage(key, Heeded, 0).value()); }},
                    ModelAnswer{"InQuotes",
                                [](const std::string& key) {
                                    // Two quotes in front and one behind: stripping a single
                                    // matching pair would not be enough to get at the message.
                                    return Reply("\"\"" + SealModelMessage(key, Heeded, 0).value() + "\"");
                                }}),
    [](const testing::TestParamInfo<ModelAnswer>& info) { return std::string(info.param.name); });

class BabblingModels : public ModelStandIn, public testing::WithParamInterface<ModelAnswer> {
protected:
    BabblingModels() : ModelStandIn(GetParam().answer) {}
};

// The clients must turn down each of these replies, although the connection and the status of the
// reply are in order.
TEST_P(BabblingModels, LeaveTheDefaultsInForce) {
    AllowError("Churn data model response was not valid");
    AskAll();
    EXPECT_EQ(Requests(BanditService.path).size(), 2u);
    ExpectDefaultsInForce();
}

// The cases go from the outer layer inwards: a number instead of text, base64 that holds no token,
// a token under a foreign key, a token with a changed signature, and finally tokens that open
// properly but hold plain words or a list instead of a record.
INSTANTIATE_TEST_SUITE_P(
    Ads, BabblingModels,
    testing::Values(
        ModelAnswer{"NotText", [](const std::string&) { return Reply(42); }},
        ModelAnswer{"NotAToken", [](const std::string&) { return Reply(crypto::ToBase64("warming up")); }},
        ModelAnswer{
            "AnotherKey",
            [](const std::string&) { return Reply(SealModelMessage(crypto::GenerateFernetKey(), Heeded, 0).value()); }},
        ModelAnswer{"AlteredOnTheWay",
                    [](const std::string& key) {
                        // Encrypts directly instead of calling SealModelMessage, because the token
                        // has to be changed before the outer base64 goes on.
                        std::string token = crypto::FernetEncrypt(key, Heeded, 0).value();
                        // The last 20 characters stand for at most 15 bytes. The signature fills
                        // the last 32 bytes of a Fernet token, so this position lies inside it and
                        // ahead of any padding.
                        char& signature = token[token.size() - 20];
                        signature = signature == 'A' ? 'B' : 'A';
                        return Reply(crypto::ToBase64(token));
                    }},
        ModelAnswer{"NotJson",
                    [](const std::string& key) { return Reply(SealModelMessage(key, "warming up", 0).value()); }},
        ModelAnswer{"NotARecord",
                    [](const std::string& key) { return Reply(SealModelMessage(key, "[1,2,3]", 0).value()); }}),
    [](const testing::TestParamInfo<ModelAnswer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tandix
