#include "core/config/ConfigController.h"

#include "ads/models/ChurnDataModelDTO.h"
#include "ads/skip_its/SkipItsDTO.h"
#include "core/config/ConfigKeys.h"
#include "economy/offers/FlashSaleDTO.h"
#include "gameplay/level/LevelConfig.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "liveops/saga_map/SagaMapEventsModelDTO.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"

namespace tandix {
namespace {

using json::Value;

class ConfigControllerTest : public GameTest {
protected:
    static ConfigController& Config() { return *Controllers().ConfigController; }

    void RestartWith(const Value& config) {
        Game().Options().remoteConfig = config;
        Game().Restart();
        Do("until scene MenuScene");
    }

    static void Apply(const std::string& name, const std::string& text) {
        const std::vector<ConfigKey> keys = ConfigKeys(Config());
        std::ranges::find(keys, name, &ConfigKey::name)->apply(text);
    }

    /// A sample of every kind of setting, the first and the last included.
    static std::string Sample() {
        const ConfigController& c = Config();
        return json::Write(Value::Array({
            Controllers().UserController->GetAdaptiveBannerLatestABStatus(),
            c.UfoRushABStatus,
            c.BattlePassMinLevel,
            c.NewPlayerCoinAmount,
            c.ExtraTimeOnClockMatchInSeconds,
            c.LightningOnLightningMatchedPairCount,
            c.HintBoostUnlockLevel,
            c.FreezeBoostUnlockLevel,
            c.MagnetBoosUnlockLevel,
            c.TimeBoostUnlockLevel,
            c.IsIosATTFlowActive,
            c.IsSurveyActive,
            Prefs::HasKey("NoAdLoadingTime"),
            json::ToValue(c.DailyChallengeConfig),
            json::ToValue(c.LevelDesignCycleChurnConfig),
            json::ToValue(c.SkipItsConfig),
            json::ToValue(c.SagaMapEventsConfig),
        }));
    }
};

TEST_F(ConfigControllerTest, TheBuiltInValuesHoldWhileOfflineAndTheFetchIsRetriedEachMinute) {
    Configure("hintBoostUnlock", 2);
    Do("offline\nuntil scene MenuScene\nonline\nwait 50");
    EXPECT_FALSE(Config().IsRemoteConfigFetched);
    EXPECT_EQ(Config().HintBoostUnlockLevel, 5);
    EXPECT_EQ(Config().LevelDesignScriptedChurnConfig->levelConfigs.size(), 9u);
    EXPECT_EQ(Config().LevelDesignCycleDefaultConfig->levelConfigs.size(), 40u);
    EXPECT_EQ(ServiceDefaults(ConfigKeys(Config())).size(), 36u);

    Do("wait 10");
    EXPECT_EQ(Config().HintBoostUnlockLevel, 2);
}

TEST_F(ConfigControllerTest, TheStartingGoldComesWithTheFirstConfigurationOfTheFirstSessionOnly) {
    Configure("new_player_coin_amount", 450);
    Do("offline\nuntil scene MenuScene\nwait 5\nexpect /user/Gold 0\nonline\nwait 61\nexpect /user/Gold 450");
    Do("give gold 0\nrestart\nuntil scene MenuScene\nwait 5\nexpect /user/SessionCount 2\nexpect /user/Gold 0");
}

TEST_F(ConfigControllerTest, AFirstSessionSpentOfflineBringsNoStartingGoldLater) {
    Do("offline\nuntil scene MenuScene\nrestart\nuntil scene MenuScene\nexpect /user/SessionCount 2");
    Do("online\nwait 61");
    EXPECT_TRUE(Config().IsRemoteConfigFetched);
    EXPECT_EQ(State("/user/Gold"), 0);
}

TEST_F(ConfigControllerTest, GarbageInAnyKeyLeavesItsDefaultAndTheFetchStillCompletes) {
    AllowError("MABController: Experiment");
    Do("offline\nuntil scene MenuScene");
    const std::string defaults = Sample();
    Value everythingBroken;
    for (const ConfigKey& key : ConfigKeys(Config())) {
        for (const char* garbage : {"", "{\"levelConfigs\":[{", "[1]", "null", "1.5", "99999999999999999999", "\xff"}) {
            if (*garbage || key.name != "is_ios_att_flow_active") key.apply(garbage);
            ASSERT_EQ(Sample(), defaults) << key.name << " = " << garbage;
        }
        everythingBroken.Set(key.name, "}garbage{");
    }

    RestartWith(everythingBroken);
    EXPECT_EQ(Sample(), defaults);
    EXPECT_FALSE(Shows("Update Required"));
    EXPECT_THAT(Files::Read(Files::DataPath("support.log")).value(), testing::HasSubstr("Remote data loaded"));
    Do("play\nmatch all\nhome");
}

TEST_F(ConfigControllerTest, TheGameIsPlayableWithEveryRecordEmptied) {
    Do("until scene MenuScene\ngive level 4");
    Value emptied;
    for (const ConfigKey& key : ConfigKeys(Config())) emptied.Set(key.name, "{}");
    RestartWith(emptied);
    Do("play\nmatch all\nhome");
}

TEST_F(ConfigControllerTest, EachKindOfValueIsReadByItsRule) {
    Configure("flash_sale_config", Value::Object({{"saleStartTime", "@week"}, {"saleEndTime", "@day+60"}}));
    Do("until scene MenuScene");
    constexpr int Midnight = TestEpoch - 12 * 3600;
    EXPECT_EQ(Config().FlashSaleConfig->saleStartTime, Midnight);
    EXPECT_EQ(Config().FlashSaleConfig->saleEndTime, Midnight + 60);

    Apply("ufo_rush_min_level", " +4294967299 ");
    EXPECT_EQ(Config().UfoRushMinLevel, 3);
    Apply("survey_status", "2");
    EXPECT_FALSE(Config().IsSurveyActive);
    Apply("is_ios_att_flow_active", "No");
    EXPECT_FALSE(Config().IsIosATTFlowActive);
    Apply("special_offer_type", "2");
    Apply("special_offer_type", "9");
    EXPECT_EQ(Controllers().UserController->GetCurrentSpecialOfferType(), SpecialOfferTypes::None);

    Apply("daily_challenge", R"({"expiredCoinCost":5})");
    EXPECT_EQ(Config().DailyChallengeConfig->unlockLevel, 0) << "a record is replaced whole";
    Apply("levelDesign_cycleData_default", "{}");
    EXPECT_EQ(Config().LevelDesignCycleDefaultConfig->levelConfigs.size(), 40u);

    for (const auto& [threshold, isValid] : {std::pair{"0", false}, {"0.5", true}, {"1", true}, {"1.01", false}}) {
        Apply("churn_data_model",
              std::string(R"({"IsValid":true,"level4ChurnProbabilityThreshold":)") + threshold + "}");
        EXPECT_EQ(Config().ChurnDataModelConfig->IsValid, isValid) << threshold;
    }
}

TEST_F(ConfigControllerTest, AnOldVersionIsBlockedAndANewerOneIsOfferedOnce) {
    options.engine.version = "1.4.2";
    RestartWith(Value::Object({{"min_version", "1.5"}}));
    EXPECT_TRUE(Shows("Update Required"));
    EXPECT_FALSE(Try("tap #close"));
    Do("tap #update\nuntil text App Store");

    const Value offered = Value::Object({{"min_version", "1.4.2"}, {"live_version", "1.5.0"}});
    RestartWith(offered);
    Do("until text Update Available\ntap #close");
    EXPECT_FALSE(Shows("Update Available"));
    RestartWith(offered);
    EXPECT_FALSE(Shows("Update Available"));
    RestartWith(Value::Object({{"live_version", "1.5.1"}}));
    EXPECT_TRUE(Shows("Update Available"));
}

}  // namespace
}  // namespace tandix
