/*
 * Runs the game against a simulated remote configuration and checks which values the controller
 * ends up with. Values arrive in two ways: through a real fetch after a start or restart, or by
 * handing a text straight to one key's `apply`. The tests cover the built-in values used while
 * offline, the retry of the fetch, the starting gold, broken and empty texts, the reading rule of
 * several kinds of value, and the update notices. Many steps are scripts for the game driver, in
 * which the waits are chosen around the one-minute retry.
 */
#include "core/config/ConfigController.h"

#include "ads/BannerUnlockDTO.h"
#include "ads/billboards/GadsmeDTO.h"
#include "ads/eye_break/TimeoutReportDTO.h"
#include "ads/interstitial/InterstitialConfigDTO.h"
#include "ads/models/LevelConfig.h"
#include "ads/models/RLDynamicDifficultyModelDTO.h"
#include "ads/rewarded/RVConfigDTO.h"
#include "core/config/ConfigKeys.h"
#include "core/config/IAPTestVerificationConfig.h"
#include "core/config/ObjectAnalyticLevelsDTO.h"
#include "core/config/QuestChestDTO.h"
#include "core/config/UpdateBlockerUI.h"
#include "core/consent/IDFADTO.h"
#include "core/notifications/LocalNotifDTO.h"
#include "core/performance/DevicePerformanceData.h"
#include "debug/ValidUsers.h"
#include "economy/catalogue/PackOffsetDTO.h"
#include "economy/offers/FlashSaleDTO.h"
#include "economy/subscription/TandixClubDTO.h"
#include "events/pinata/PinataData.h"
#include "events/treasure_quest/TreasureQuestData.h"
#include "gameplay/match/ComboSystemDTO.h"
#include "level_ui/level_end/CrossPromotionLevelEndDTO.h"
#include "level_ui/time_up/TimeUpRVLimitDTO.h"
#include "liveops/cyclic/EventCycleModelV2DTO.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "liveops/item_collect/ItemCollectEventsModelDTO.h"
#include "liveops/saga_map/SagaMapEventsModelDTO.h"
#include "liveops/seasonal/SeasonalEventDTO.h"
#include "liveops/streak/StreakEventsModelV2DTO.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "player/record/AdBlockDTO.h"
#include "player/record/ChestRVLimitDTO.h"
#include "player/record/ChurnDataModelDTO.h"
#include "player/record/DifficultyHelperDTO.h"
#include "player/record/SkipItsDTO.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"
#include "ui/community/CheckUsOutOnFacebookDTO.h"
#include "ui/rate_us/RateUsUnlockRepeatDTO.h"

namespace tandix {
namespace {

using json::Value;

class ConfigControllerTest : public GameTest {
protected:
    // Asks for the controller on each call instead of keeping it, so tests can go on using it
    // after a restart.
    static ConfigController& Config() { return *Controllers().ConfigController; }

    // Replaces the whole remote configuration, not just the keys in `config`. It must be set
    // before the restart, because the new run fetches it on its way to the menu.
    void RestartWith(const Value& config) {
        Game().Options().remoteConfig = config;
        Game().Restart();
        Do("until scene MenuScene");
    }

    // Feeds one key without a fetch. `name` has to be one of the controller's keys, since the
    // result of the search is used directly. The list is kept in a local because the search
    // returns an iterator into it.
    static void Apply(const std::string& name, const std::string& text) {
        const std::vector<ConfigKey> keys = ConfigKeys(Config());
        std::ranges::find(keys, name, &ConfigKey::name)->apply(text);
    }

    /// Every setting that a key fills in the controller, other than the texts, for which no text is wrong.
    json::Value Settings() {
        const ConfigController& c = Config();
        // Only the equality of two such arrays matters, not the order. A new setting has to be
        // added here or to the records below, otherwise the garbage test cannot notice a change to
        // it.
        json::Value settings = Value::Array({
            c.PerformanceShadowABStatus,
            c.PiggyBankStoreABStatus,
            c.DailyRewardABStatus,
            c.ShakeScreenOnMergeABStatus,
            c.HurryUpTimerABStatus,
            c.GrowLastTenItemsABStatus,
            c.PairOutlineHintABStatus,
            c.UfoRushCollectItemCountABStatus,
            c.UfoRushABStatus,
            c.ScoreComparisonABStatus,
            c.UfoRushMinLevel,
            c.BattlePassMinLevel,
            c.LuckySpinMinLevel,
            c.EndlessTreasureMinLevel,
            c.HoldInterstitialComboAmount,
            c.RemoveAdsPopupABStatus,
            c.IsIosATTFlowActive,
            c.IsFloorBasedWaterfallExperimentActive,
            c.IsSurveyActive,
            c.IsLightABActive,
            c.IsZendeskABActive,
            c.InterstitialDismissLoadAgainSeconds,
            c.GameServiceAutomaticLoginMinLevel,
            c.NewPlayerCoinAmount,
            c.ExtraTimeOnClockMatchInSeconds,
            c.LightningOnLightningMatchedPairCount,
            c.HintBoostUnlockLevel,
            c.FreezeBoostUnlockLevel,
            c.MagnetBoosUnlockLevel,
            c.TimeBoostUnlockLevel,
        });
        // Records are compared as JSON, by content, so one that was replaced by an equal copy does
        // not count as a change.
        for (const Value& record : {json::ToValue(c.CrossPromotionLevelEndConfig),
                                    json::ToValue(c.SeasonalEventConfig),
                                    json::ToValue(c.SeasonalEventLeaderboardConfig),
                                    json::ToValue(c.ValidUsers),
                                    json::ToValue(c.FlashSaleConfig),
                                    json::ToValue(c.QuestChestConfig),
                                    json::ToValue(c.TimeUpRVLimitConfig),
                                    json::ToValue(c.ChestRVLimitConfig),
                                    json::ToValue(c.InterstitialCooldownsConfig),
                                    json::ToValue(c.InterstitialConfig),
                                    json::ToValue(c.RVConfig),
                                    json::ToValue(c.DailyChallengeConfig),
                                    json::ToValue(c.BannerUnlockConfig),
                                    json::ToValue(c.RateUsUnlockRepeatConfig),
                                    json::ToValue(c.ComboSystemConfig),
                                    json::ToValue(c.LevelDesignScriptedDefaultConfig),
                                    json::ToValue(c.LevelDesignCycleDefaultConfig),
                                    json::ToValue(c.LevelDesignScriptedChurnConfig),
                                    json::ToValue(c.LevelDesignCycleChurnConfig),
                                    json::ToValue(c.LevelDesignCycleOverridesConfig),
                                    json::ToValue(c.ChurnDataModelConfig),
                                    json::ToValue(c.TimeoutReportConfig),
                                    json::ToValue(c.SkipItsConfig),
                                    json::ToValue(c.CheckUsOutOnFacebookConfig),
                                    json::ToValue(c.ObjectAnalyticsLevels),
                                    json::ToValue(c.IdfaConfig),
                                    json::ToValue(c.AdBlockConfig),
                                    json::ToValue(c.GadsmeConfig),
                                    json::ToValue(c.RLDynamicDifficultyModelConfig),
                                    json::ToValue(c.DifficultyHelperConfig),
                                    json::ToValue(c.IAPTestVerificationData),
                                    json::ToValue(c.PackOffsetDTO),
                                    json::ToValue(c.ItemCollectEventsConfig),
                                    json::ToValue(c.EventCycleV2Config),
                                    json::ToValue(c.StreakEventsV2Config),
                                    json::ToValue(c.SagaMapEventsConfig),
                                    json::ToValue(c.LocalNotifConfig),
                                    json::ToValue(c.TandixClubConfig),
                                    json::ToValue(c.TreasureQuestData),
                                    json::ToValue(c.PinataPartyData),
                                    json::ToValue(c.DevicePerformanceData)}) {
            settings.Add(record);
        }
        return settings;
    }
};

TEST_F(ConfigControllerTest, TheBuiltInValuesHoldWhileOfflineAndTheFetchIsRetriedEachMinute) {
    // The service offers 2 while the built-in value is 5, so the number read below tells which of
    // the two is in force.
    Configure("hintBoostUnlock", 2);
    // The game reaches the menu offline and the connection returns afterwards. 50 seconds later
    // the fetch is still outstanding, and the 10 seconds waited at the end complete the minute.
    Do("offline\nuntil scene MenuScene\nonline\nwait 50");
    EXPECT_FALSE(Config().IsRemoteConfigFetched);
    EXPECT_EQ(Config().HintBoostUnlockLevel, 5);
    EXPECT_EQ(Config().LevelDesignScriptedChurnConfig->levelConfigs.size(), 9u);
    EXPECT_EQ(Config().LevelDesignCycleDefaultConfig->levelConfigs.size(), 40u);
    const auto defaults = ServiceDefaults(ConfigKeys(Config()));
    EXPECT_EQ(defaults.size(), 36u);
    // The service keeps numbers as numbers and the two booleans as booleans; it answers each as a text.
    EXPECT_EQ(defaults.at("incremental_offer_ab"), RemoteConfig::DefaultValue(std::int64_t{1}));
    EXPECT_EQ(defaults.at("is_ios_att_flow_active"), RemoteConfig::DefaultValue(true));
    EXPECT_EQ(defaults.at("is_save_progress_feature_active"), RemoteConfig::DefaultValue(true));
    EXPECT_EQ(Service<RemoteConfig>().GetValue("is_ios_att_flow_active"), "true");
    EXPECT_EQ(Service<RemoteConfig>().GetValue("cross_promotion_rewarded_show_delay_seconds"), "6");

    Do("wait 10");
    EXPECT_EQ(Config().HintBoostUnlockLevel, 2);
}

TEST_F(ConfigControllerTest, TheStartingGoldComesWithTheFirstConfigurationOfTheFirstSessionOnly) {
    Configure("new_player_coin_amount", 450);
    // While offline the gold stays at 0. The 61 seconds online take in the next retry, which
    // brings the configuration and with it the 450.
    Do("offline\nuntil scene MenuScene\nwait 5\nexpect /user/Gold 0\nonline\nwait 61\nexpect /user/Gold 450");
    // The gold is emptied first, so a second grant would show. The second session gets the same
    // configuration and must still end with 0.
    Do("give gold 0\nrestart\nuntil scene MenuScene\nwait 5\nexpect /user/SessionCount 2\nexpect /user/Gold 0");
}

TEST_F(ConfigControllerTest, AFirstSessionSpentOfflineBringsNoStartingGoldLater) {
    Do("offline\nuntil scene MenuScene\nrestart\nuntil scene MenuScene\nexpect /user/SessionCount 2");
    Do("online\nwait 61");
    // Makes sure the configuration did arrive, otherwise the 0 below would prove nothing.
    EXPECT_TRUE(Config().IsRemoteConfigFetched);
    EXPECT_EQ(State("/user/Gold"), 0);
}

TEST_F(ConfigControllerTest, GarbageInAnyKeyLeavesItsDefaultAndTheFetchStillCompletes) {
    AllowError("MABController: Experiment");
    // Staying offline keeps the built-in values in place, so what is read next really is the set
    // of defaults.
    Do("offline\nuntil scene MenuScene");
    const Value defaults = Settings();
    // The player's record and the local store take what some keys give the player's accessors and the ads.
    const auto elsewhere = [this] { return Value::Array({State("/user"), State("/store")}); };
    const Value elsewhereBefore = elsewhere();
    Value everythingBroken;
    for (const ConfigKey& key : ConfigKeys(Config())) {
        // In turn: nothing, JSON cut short, an array, a JSON null, a fraction, a whole number too
        // large for 64 bits, and a byte that is not valid UTF-8.
        for (const char* garbage : {"", "{\"levelConfigs\":[{", "[1]", "null", "1.5", "99999999999999999999", "\xff"}) {
            // The empty text is not applied to this one key, so nothing is promised here about how
            // it reads it.
            if (*garbage || key.name != "is_ios_att_flow_active") key.apply(garbage);
            // Everything is compared after each single text, so a key that disturbs another key's
            // setting is caught too. The assertion stops at the first failure, because later
            // comparisons would only repeat it.
            ASSERT_EQ(Settings(), defaults) << key.name << " = " << garbage;
            ASSERT_EQ(elsewhere(), elsewhereBefore) << key.name << " = " << garbage;
        }
        everythingBroken.Set(key.name, "}garbage{");
    }

    // The same idea through a real fetch, with all keys broken at once. The fetch must still
    // report that it completed, and a broken minimum version must not lock the player out.
    RestartWith(everythingBroken);
    EXPECT_EQ(Settings(), defaults);
    EXPECT_FALSE(Shows("Update Required"));
    EXPECT_THAT(Files::Read(Files::DataPath("support.log")).value(), testing::HasSubstr("Remote data loaded"));
    Do("play\nmatch all\nhome");
}

TEST_F(ConfigControllerTest, TheGameIsPlayableWithEveryRecordEmptied) {
    Do("until scene MenuScene\ngive level 4");
    Value emptied;
    // Unlike the garbage above, "{}" is valid JSON, so records can be read from it with all their
    // fields absent. Keys that expect a plain number get it as well.
    for (const ConfigKey& key : ConfigKeys(Config())) emptied.Set(key.name, "{}");
    RestartWith(emptied);
    Do("play\nmatch all\nhome");
}

TEST_F(ConfigControllerTest, EachKindOfValueIsReadByItsRule) {
    // The service's texts may hold time marks, which are resolved before the controller reads
    // them.
    Configure("flash_sale_config", Value::Object({{"saleStartTime", "@week"}, {"saleEndTime", "@day+60"}}));
    Do("until scene MenuScene");
    // The test clock starts at noon, so midnight is 12 hours of 3600 seconds earlier. "@week"
    // gives this same midnight, so the week starts on that day, and "@day+60" is 60 seconds later.
    constexpr int Midnight = TestEpoch - 12 * 3600;
    EXPECT_EQ(Config().FlashSaleConfig->saleStartTime, Midnight);
    EXPECT_EQ(Config().FlashSaleConfig->saleEndTime, Midnight + 60);

    // Spaces and a plus sign are accepted, and a number too large for 32 bits wraps: 4294967299 is
    // 2 to the power of 32 plus 3, which leaves 3.
    Apply("ufo_rush_min_level", " +4294967299 ");
    EXPECT_EQ(Config().UfoRushMinLevel, 3);
    // Being a number other than 0 is not enough to switch a setting on.
    Apply("survey_status", "2");
    EXPECT_FALSE(Config().IsSurveyActive);
    // The default of this key is true, so the false below shows that the word was understood and
    // not ignored.
    Apply("is_ios_att_flow_active", "No");
    EXPECT_FALSE(Config().IsIosATTFlowActive);
    Apply("special_offer_type", "2");
    // An unknown number falls back to `None` and does not keep the 2 set just before.
    Apply("special_offer_type", "9");
    EXPECT_EQ(Controllers().UserController->GetCurrentSpecialOfferType(), SpecialOfferTypes::None);

    Apply("daily_challenge", R"({"expiredCoinCost":5})");
    EXPECT_EQ(Config().DailyChallengeConfig->unlockLevel, 15) << "a record is replaced whole";
    // Neither field is in the text, so both 2s are the starting values of a fresh record. The next
    // record differs: its absent numbers start at zero and an absent inner record stays null.
    Apply("bannerUnlock", R"({"home":1})");
    EXPECT_EQ(Config().BannerUnlockConfig->level, 2);
    EXPECT_EQ(Config().BannerUnlockConfig->endLevel, 2);
    Apply("timeout_report_config", R"({"ufoCoinCost":70,"firstEyeBreak":{"cooldown":30}})");
    EXPECT_EQ(Config().TimeoutReportConfig->minLevelToShowNonForcedFlow, 0) << "its own fields start at zero";
    EXPECT_EQ(Config().TimeoutReportConfig->firstEyeBreak->timeRemaining, 0);
    EXPECT_FALSE(Config().TimeoutReportConfig->subsequentBreaks);
    // Level lists are the exception to whole replacement: a text without levels is refused and the
    // 40 built-in ones stay.
    Apply("levelDesign_cycleData_default", "{}");
    EXPECT_EQ(Config().LevelDesignCycleDefaultConfig->levelConfigs.size(), 40u);

    // The threshold must be above 0 and at most 1. Outside that range the record is marked
    // invalid, even though its text says `IsValid` is true.
    for (const auto& [threshold, isValid] : {std::pair{"0", false}, {"0.5", true}, {"1", true}, {"1.01", false}}) {
        Apply("churn_data_model",
              std::string(R"({"IsValid":true,"level4ChurnProbabilityThreshold":)") + threshold + "}");
        EXPECT_EQ(Config().ChurnDataModelConfig->IsValid, isValid) << threshold;
    }
}

TEST_F(ConfigControllerTest, AnOldVersionIsBlockedAndANewerOneIsOfferedOnce) {
    // The game's own version has to be set before the restart that reads it. The minimum "1.5" has
    // only two parts and still counts as newer than "1.4.2".
    options.engine.version = "1.4.2";
    RestartWith(Value::Object({{"min_version", "1.5"}}));
    EXPECT_TRUE(Shows("Update Required"));
    // `Try` reports a failed step instead of failing the test; here the failure is wanted, as a
    // blocked player must find no way to close the notice.
    EXPECT_FALSE(Try("tap #close"));
    // The notice says what it is and offers the update, nothing more.
    std::vector<std::string> texts;
    for (LabelWidget* label :
         Scenes::PersistentRoot().FindInChildren<UpdateBlockerUI>()->GetNode().FindAllInChildren<LabelWidget>()) {
        // Hidden and empty labels are skipped, so the list holds just what the player can read.
        if (label->IsVisible() && !label->Text().empty()) texts.push_back(label->Text());
    }
    EXPECT_THAT(texts, testing::UnorderedElementsAre("Update Required", "Update"));
    Do("tap #update\nuntil text App Store");

    // A minimum equal to the game's own version does not block. Only the newer live version counts
    // here, and its notice can be closed.
    const Value offered = Value::Object({{"min_version", "1.4.2"}, {"live_version", "1.5.0"}});
    RestartWith(offered);
    Do("until text Update Available\ntap #close");
    EXPECT_FALSE(Shows("Update Available"));
    // The same offer after a restart stays away, so the game remembers across runs that it was
    // made.
    RestartWith(offered);
    EXPECT_FALSE(Shows("Update Available"));
    // The memory is tied to the version offered: 1.5.1 has not been shown before, so the notice
    // returns.
    RestartWith(Value::Object({{"live_version", "1.5.1"}}));
    EXPECT_TRUE(Shows("Update Available"));
}

}  // namespace
}  // namespace tandix
