#include "AdsTest.h"
#include "ads/interstitial/InterstitialController.h"
#include "ads/models/DynamicDifficultyController.h"
#include "ads/models/MABController.h"
#include "ads/models/ModelRequest.h"
#include "ads/skip_its/SkipItsController.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "player/record/PlayerStatsDTO.h"

namespace tandix {
namespace {

class Models : public AdsTest {
protected:
    Models() { ConfigureEverything(); }

    /// Asks all three; the bandit is asked by the configuration.
    void AskAll() {
        WaitForMenu();
        Player().GetPlayerStats().OnLevelCompleted(10, 60, 3, 20, 7, 0, 100, 1);  // at the seventh attempt
        Player().MakeLevelDesignChurnModelRequest();
        Controllers().DynamicDifficultyController->SendRequestForLevelComplete(
            8, 20, 1, 0, 12, 60, 200, "missionFailed", false, 0, false, 0, 0.5f);
        Do("wait 4");
    }

    static auto Packs() { return Controllers().SkipItsController->GetSkipItOfferConfigs(); }
};

TEST_F(Models, TheirAnswersSteerTheGame) {
    AskAll();
    const auto rules = Controllers().InterstitialController->GetModelConfig();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->interFrequency, 195);
    EXPECT_EQ(rules->removeAdsOfferGoldAmount, 200);
    Do("skip 195\ngive level 5");
    EXPECT_FALSE(Controllers().InterstitialController->CanShowInterstitial(InterstitialType::LevelEnd));
    Do("give level 6");
    EXPECT_TRUE(Controllers().InterstitialController->CanShowInterstitial(InterstitialType::LevelEnd));

    ASSERT_EQ(Packs().size(), 3u);
    EXPECT_EQ(Packs()[1].pricePerSkipIt, 13);
    EXPECT_TRUE(Packs()[1].discountText.starts_with("48%\n"));
    EXPECT_EQ(Player().GetUserMabSkipItData()->pickContents, (std::vector{20, 100, 200}));
    EXPECT_TRUE(Player().GetUserMabAdBlockData()->valid);

    ASSERT_TRUE(DynamicDifficultyController::GetResults());
    EXPECT_EQ(DynamicDifficultyController::GetResults()->result.at(0).next_level_start_timer_balance, 220);
    EXPECT_TRUE(Player().IsUsingChurnLevelDesignData());
    EXPECT_EQ(Player().GetChurnModelReturnStatus(), "ok");
}

TEST_F(Models, TheConfiguredKeySealsTheRequestAndIsNeverWrittenDown) {
    const std::string key = crypto::GenerateFernetKey();
    options.beforeServices = [key] { Settings::Set("modelSymmetricKey", key); };
    AskAll();
    const auto requests = Requests(DifficultyService.path);
    ASSERT_EQ(requests.size(), 1u);
    json::Value body = Json(requests[0]["body"].AsText());
    const json::Value payload = Json(OpenModelMessage(key, body["inputs"]["data"].At(0).AsText()).value());
    EXPECT_EQ(payload["features"].Size(), 22u);
    EXPECT_EQ(payload["features"]["level_end_event"], "missionFailed");

    Do("wait 5\npause\nresume");
    const std::string written = json::Write(Do("events")) + json::Write(Do("state")) + json::Write(requests[0]) +
                                Files::Read(Files::DataPath("support.log")).value();
    EXPECT_EQ(written.find(key), std::string::npos);

    // The service refuses a token that was altered on the way.
    std::string token = crypto::FromBase64(body["inputs"]["data"].At(0).AsText()).value();
    token[40] = token[40] == 'A' ? 'B' : 'A';
    body.Find("inputs")->Set("data", json::Value::Array({crypto::ToBase64(token)}));
    std::vector<HttpResponse> answers;
    Http::Send({.method = HttpMethod::Post,
                .url = Settings::GetString("difficultyHost") + DifficultyService.path,
                .body = json::Write(body)},
               Into(answers));
    Do("wait 0.2");
    EXPECT_EQ(answers.at(0).status, 400);
}

class BrokenModels : public Models, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenModels, LeaveTheDefaultsInForce) {
    AllowError("Churn data model response was not valid");
    for (const ModelService& service : {BanditService, DifficultyService, ChurnService}) {
        Do(fmt::format("fault {} {}", service.path, GetParam()));
    }
    AskAll();
    EXPECT_EQ(Requests(BanditService.path).size(), 2u);
    EXPECT_FALSE(Controllers().InterstitialController->GetModelConfig());
    ASSERT_EQ(Packs().size(), 3u);
    EXPECT_EQ(Packs()[1].pricePerSkipIt, 0);
    EXPECT_FALSE(DynamicDifficultyController::GetResults());
    EXPECT_FALSE(Player().IsUsingChurnLevelDesignData());
    EXPECT_EQ(Player().GetChurnModelReturnStatus(), "failed");
}

INSTANTIATE_TEST_SUITE_P(Ads, BrokenModels, testing::Values("drop", "500", "garbage"));

}  // namespace
}  // namespace tandix
