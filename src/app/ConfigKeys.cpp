/*
 * Builds the table that ties the names of remote settings to the places where their values go.
 * `ConfigKeys` makes a `ConfigKey` for each name: how to apply an arriving text, an optional
 * default for the remote service and, for records and level lists, how to create the setting from
 * built-in values. Some keys also set off work, such as a model request. The functions refer to
 * fields of the given `ConfigController`, which must outlive the table. A record has to be created
 * before a text is applied, because applying writes through its pointer. `ServiceDefaults` gathers
 * the defaults from the same table.
 */
#include "core/config/ConfigKeys.h"

#include <limits>

#include "ads/BannerUnlockDTO.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/billboards/GadsmeDTO.h"
#include "ads/eye_break/TimeoutReportDTO.h"
#include "ads/interstitial/InterstitialConfigDTO.h"
#include "ads/models/ChurnController.h"
#include "ads/models/LevelConfig.h"
#include "ads/models/MABController.h"
#include "ads/models/RLDynamicDifficultyModelDTO.h"
#include "ads/rewarded/RVConfigDTO.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"
#include "core/config/AppOpenAdDTO.h"
#include "core/config/ConfigController.h"
#include "core/config/IAPTestVerificationConfig.h"
#include "core/config/ObjectAnalyticLevelsDTO.h"
#include "core/config/QuestChestDTO.h"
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
#include "platform/runtime/Text.h"
#include "platform/storage/Prefs.h"
#include "player/record/AdBlockDTO.h"
#include "player/record/ChestRVLimitDTO.h"
#include "player/record/ChurnDataModelDTO.h"
#include "player/record/DifficultyHelperDTO.h"
#include "player/record/MABData.h"
#include "player/record/SkipItsDTO.h"
#include "player/record/UserController.h"
#include "ui/community/CheckUsOutOnFacebookDTO.h"
#include "ui/rate_us/RateUsUnlockRepeatDTO.h"

namespace tandix {
namespace {

// Serves both as the model name sent with the request and as the key of the additional analytics
// data, so changing it changes both.
constexpr const char* InterstitialModel = "tnx_categorical_mab_globaladoptimization_interstitial-iap";
constexpr const char* SkipItsModel = "tnx_categorical_mab_nplusiap_skipits";

// Compares in lower case, so "TRUE" and "true" are the same. A word in neither list gives
// `nullopt` rather than false, which lets the caller tell "off" from "not understood".
std::optional<bool> ParseBoolean(std::string_view value) {
    const std::string word = text::ToLower(value);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (word == yes) return true;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
        if (word == no) return false;
    }
    return std::nullopt;
}

// The kinds of key

ConfigKey Number(const char* name, std::function<void(int)> set, std::optional<int> serviceDefault) {
    // A text that is not a number never reaches `set`, so the setting keeps its earlier value.
    // `set` is copied into the function because the key outlives this call.
    ConfigKey key{name, [set](const std::string& value) {
                      if (const auto number = text::ParseInt64(value)) set(static_cast<int>(*number));
                  }};
    // The service's default is a variant type, so the number is widened to `int64_t` to name the
    // integer alternative. It is separate from the setting's own starting value, which this
    // function does not touch.
    if (serviceDefault) key.serviceDefault = std::int64_t{*serviceDefault};
    return key;
}

// Captures the setting by reference: a later "12" is written straight into the field that was
// passed in. Without a `serviceDefault`, the key adds nothing to `ServiceDefaults`.
ConfigKey Number(const char* name, int& setting, std::optional<int> serviceDefault = {}) {
    return Number(name, [&setting](int number) { setting = number; }, serviceDefault);
}

/// A number kept in the player's record.
ConfigKey Number(const char* name, void (UserController::*set)(int)) {
    // The controller is looked up when a value arrives, not when the table is built, so the table
    // can be made before the registry but a number applied only after it. The service default is 0
    // for these keys.
    return Number(name, [set](int number) { (Controllers().UserController->*set)(number); }, 0);
}

/// On for the number 1 only.
ConfigKey Flag(const char* name, bool& setting) {
    // Any other number turns the setting off, so "0" and "2" both give false. A text such as
    // "true" is no number and leaves the setting as it was; use `Boolean` for keys that send
    // words.
    return Number(name, [&setting](int number) { setting = number == 1; }, 0);
}

// Unlike `Flag`, this understands words such as "yes" and "off", and registers a service default
// only if one is given.
ConfigKey Boolean(const char* name, bool& setting, std::optional<bool> serviceDefault = {}) {
    // For a word that `ParseBoolean` does not know, `value_or(setting)` writes the present value
    // back, so "maybe" changes nothing.
    return {name, [&setting](const std::string& value) { setting = ParseBoolean(value).value_or(setting); },
            serviceDefault};
}

// An empty text is ignored, so a value that is already in force cannot be cleared through such a
// key.
ConfigKey Text(const char* name, std::string& setting) {
    return {name, [&setting](const std::string& value) {
                if (!value.empty()) setting = value;
            }};
}

/// `afterwards` is told, for every text that is not empty, whether it was a record.
template <class T>
ConfigKey Record(const char* name, std::shared_ptr<T>& setting, void (*afterwards)(T&, bool wasRead) = nullptr) {
    // Reads into a separate record first and replaces the setting only on success, so a malformed
    // text cannot leave it half changed. The object behind the pointer is assigned, not the
    // pointer, so code that shares the pointer sees the new values too.
    const auto apply = [&setting, afterwards](const std::string& value) {
        if (value.empty()) return;
        std::optional<T> record = json::Read<T>(value);
        if (record) *setting = std::move(*record);
        // Runs after a failed read as well, and then receives the record still in force with
        // `wasRead` false. A callback that must act only on new data has to check that flag.
        if (afterwards) afterwards(*setting, record.has_value());
    };
    // Makes a fresh object and reads the built-in values of this key over the defaults of `T`.
    // Because the pointer itself is replaced, anyone who copied it earlier keeps the old object.
    // `name` is held as a bare pointer, so it must outlive the key, as a string literal does.
    const auto create = [&setting, name](const json::Value& builtIn) {
        setting = std::make_shared<T>();
        json::ReadInto(builtIn[name], *setting);
    };
    return {name, apply, {}, create};
}

/// A list of levels, which starts as the built-in list of `builtInName`. No game can be played on an empty one.
// A scripted list may be empty, which makes every level a cycle level; a cycle list without rows would leave the
// levels past the scripted ones without a design, so the one in force stays.
enum class LevelList { Scripted, Cycle };

// The churn lists use `builtInName` to start from the built-in list of the default design, while
// their remote texts arrive under their own names. Without it, the key's own name is used for
// both.
ConfigKey Levels(const char* name, LevelList list, std::shared_ptr<LevelDesignDTO>& setting,
                 const char* builtInName = nullptr) {
    const auto apply = [&setting, list](const std::string& value) {
        std::optional<LevelDesignDTO> design = json::Read<LevelDesignDTO>(value);
        // A design whose `levelConfigs` is empty is taken for a scripted list but dropped for a
        // cycle list. An unreadable text changes neither.
        if (design && (list == LevelList::Scripted || !design->levelConfigs.empty())) *setting = std::move(*design);
    };
    // Borrows only the `create` step of `Record`. Its `apply` step is left behind, since that one
    // would also accept an empty cycle list.
    return {name, apply, {}, Record(builtInName ? builtInName : name, setting).create};
}

// Registers an empty string with the service, which differs from having no default at all: the key
// then appears in `ServiceDefaults`. For a `Record` key such a value is harmless to the setting,
// because its `apply` step returns on empty text.
ConfigKey WithEmptyDefault(ConfigKey key) {
    key.serviceDefault = std::string();
    return key;
}

// What some keys set off

void ReportCohort(const std::string& experimentName) {
    // An empty name means that there is no experiment to report. Otherwise the cohort is fetched
    // here directly from the remote config service, since it has no key of its own in the table;
    // it must be available by the time the name is applied.
    if (experimentName.empty()) return;
    WexaAnalytics::AbCohort(experimentName, Service<RemoteConfig>().GetValue("experiment_cohort"));
}

// Checks the range before the cast, so that a number outside the enumeration becomes `None`: -1
// does, and so does anything above the value of `Easter`. A type added after `Easter` would be
// refused until this bound is moved.
void SetSpecialOfferType(int number) {
    const bool isDefined = number >= 0 && number <= static_cast<int>(SpecialOfferTypes::Easter);
    Controllers().UserController->SetCurrentSpecialOfferType(isDefined ? static_cast<SpecialOfferTypes>(number)
                                                                       : SpecialOfferTypes::None);
}

// Goes to `Prefs` instead of a field of the `ConfigController`. If the text cannot be read, none
// of the entries is written and the values stored earlier stay. Whoever reads them has to use
// these same entry names and types.
void StoreAppOpenConfig(const std::string& value) {
    const std::optional<AppOpenAdDTO> config = json::Read<AppOpenAdDTO>(value);
    if (!config) return;
    Prefs::SetInt("ShowAppOpenAd", config->ShowAppOpenAd);
    Prefs::SetInt("ShowAppResumeAd", config->ShowAppResumeAd);
    Prefs::SetInt("AppOpenCooldown", config->AppOpenCooldown);
    Prefs::SetInt("AppResumeBGTime", config->AppResumeBGTime);
    Prefs::SetFloat("AdLoadTimeout", config->AdLoadTimeout);
    Prefs::SetFloat("NoAdLoadingTime", config->NoAdLoadingTime);
    Prefs::SetInt("UseAmazon", config->UseAmazon);
}

// Shared by the records that steer a bandit model. A failed read logs an error naming the model
// and stops, so no request is sent on old settings. After a good read, the record's data is
// attached to analytics even when `useModel` is off; only the request depends on that switch.
template <class T>
void StartBanditExperiment(const T& record, bool wasRead, const char* model, const char* analyticsKey) {
    if (!wasRead) {
        return MABController::LogErrorEvent(ErrorEventType::Error, "Remote config error", 0, model);
    }
    WexaAnalytics::SetGlobalAdditionalData(json::Value::Object({{analyticsKey, record.GetAdditionalData()}}));
    if (record.useModel) Controllers().MabController->SendRequest(model);
}

void OnInterstitialConfig(InterstitialConfigDTO& record, bool wasRead) {
    StartBanditExperiment(record, wasRead, InterstitialModel, InterstitialModel);
}

// Differs from the interstitial case in its analytics key, which here is not the model's name.
void OnSkipItsConfig(SkipItsDTO& record, bool wasRead) {
    StartBanditExperiment(record, wasRead, SkipItsModel, "remote_config_settings");
}

// A new record replaces the whole object, `IsValid` included, so validity is worked out again
// after each good read.
void OnChurnConfig(ChurnDataModelDTO& record, bool wasRead) {
    if (!wasRead) return;
    const float threshold = record.level4ChurnProbabilityThreshold;
    // Valid thresholds lie above the smallest positive float and go up to and including 1. So 0.35
    // and 1 pass, while 0, a negative number, 1.5 and NaN fail.
    record.IsValid = threshold > std::numeric_limits<float>::denorm_min() && threshold <= 1;
    // Called after `IsValid` is set, and also when the threshold turned out invalid.
    Controllers().ChurnController->LogEvents();
}

// Setup runs again for each record that was read; after a failed read, the blocking already set up
// is left alone.
void OnAdBlockConfig(AdBlockDTO&, bool wasRead) {
    if (wasRead) Controllers().AdBlockController->SetupAdBlocking();
}

}  // namespace

// The field, the key's kind and its default stand together in one entry, so a new setting needs an
// entry here besides its field in `ConfigController`. The kind decides what a bad text does:
// numbers, booleans, records and level lists keep their present value.
// `cross_promotion_config_031221` is the exception among the texts, as it stores whatever arrives,
// even an empty one.
std::vector<ConfigKey> ConfigKeys(ConfigController& config) {
    return {
        {"experiment_name", ReportCohort},
        Number("adaptive_banner_latest_ab", &UserController::SetAdaptiveBannerLatestABStatus),
        Number("piggy_bank_upgrade_ab", &UserController::SetPiggyBankUpgradeABStatus),
        Number("last_twenty_packs_first_ab", &UserController::SetLastTwentyPacksFirstABStatus),
        Number("performance_shadow_latest_ab", config.PerformanceShadowABStatus, 0),
        Number("piggy_bank_store_ab", config.PiggyBankStoreABStatus, 0),
        Number("daily_reward_ab", config.DailyRewardABStatus, 0),
        Number("shake_screen_on_merge_ab", config.ShakeScreenOnMergeABStatus, 0),
        Number("hurry_up_timer_ab", config.HurryUpTimerABStatus, 0),
        Number("grow_last_ten_items_ab", config.GrowLastTenItemsABStatus, 0),
        Number("pair_outline_hint_ab", config.PairOutlineHintABStatus, 0),
        Number("ufo_rush_collect_item_count_ab", config.UfoRushCollectItemCountABStatus, 0),
        Number("ufo_rush_ab", config.UfoRushABStatus, 1),
        Number("score_comparison_ab", config.ScoreComparisonABStatus, 0),
        Number("ufo_rush_min_level", config.UfoRushMinLevel, 25),
        Number("battle_pass_min_level", config.BattlePassMinLevel),
        Number("lucky_spin_min_level", config.LuckySpinMinLevel, 7),
        Number("endless_treasure_min_level", config.EndlessTreasureMinLevel, -1),
        Number("hold_interstitial_combo_amount", config.HoldInterstitialComboAmount, -1),
        Number("remove_ads_popup_ab", config.RemoveAdsPopupABStatus, 0),
        Boolean("is_ios_att_flow_active", config.IsIosATTFlowActive, true),
        Boolean("floor_waterfall_experiment_enabled", config.IsFloorBasedWaterfallExperimentActive),
        Flag("survey_status", config.IsSurveyActive),
        Flag("light_status", config.IsLightABActive),
        Flag("zendesk_ab", config.IsZendeskABActive),
        Number("interstitial_dismiss_load_again_seconds", config.InterstitialDismissLoadAgainSeconds, 1),
        Number("game_service_automatic_login_min_level", config.GameServiceAutomaticLoginMinLevel, 10),
        Number("special_offer_type", SetSpecialOfferType, 0),
        Number("new_player_coin_amount", config.NewPlayerCoinAmount),
        Number("extra_time_on_clock_match_seconds", config.ExtraTimeOnClockMatchInSeconds),
        Number("lightning_on_lightning_matched_pair_count", config.LightningOnLightningMatchedPairCount),
        WithEmptyDefault({"cross_promotion_config_031221",
                          [&config](const std::string& value) { config.CrossPromotionConfig = value; }}),
        WithEmptyDefault(Record("cross_promotion_config_level_end", config.CrossPromotionLevelEndConfig)),
        Record("seasonal_event_config", config.SeasonalEventConfig),
        Record("seasonal_event_leaderboard_config", config.SeasonalEventLeaderboardConfig),
        Record("debugger_valid_users", config.ValidUsers),
        Text("live_version", config.LiveVersion),
        Text("min_version", config.MinVersion),
        Record("flash_sale_config", config.FlashSaleConfig),
        Record("quest_chest_config", config.QuestChestConfig),
        Record("time_up_RV_limits", config.TimeUpRVLimitConfig),
        Record("chest_RV_limits", config.ChestRVLimitConfig),
        Record("global_interstitial_cooldowns", config.InterstitialCooldownsConfig),
        Record("interstitial_configs", config.InterstitialConfig, OnInterstitialConfig),
        Record("rv_configs", config.RVConfig),
        Record("daily_challenge", config.DailyChallengeConfig),
        Record("bannerUnlock", config.BannerUnlockConfig),
        {"app_open_ad_config", StoreAppOpenConfig},
        Record("rateUs_unlock_repeat", config.RateUsUnlockRepeatConfig),
        Record("combo_system_config", config.ComboSystemConfig),
        Number("hintBoostUnlock", config.HintBoostUnlockLevel),
        Number("freezeBoostUnlock", config.FreezeBoostUnlockLevel),
        Number("magnetBoostUnlock", config.MagnetBoosUnlockLevel),
        Number("timeBoostUnlock", config.TimeBoostUnlockLevel),
        Levels("levelDesign_scriptedData_default", LevelList::Scripted, config.LevelDesignScriptedDefaultConfig),
        Levels("levelDesign_cycleData_default", LevelList::Cycle, config.LevelDesignCycleDefaultConfig),
        Levels("levelDesign_scriptedData_churn", LevelList::Scripted, config.LevelDesignScriptedChurnConfig,
               "levelDesign_scriptedData_default"),
        Levels("levelDesign_cycleData_churn", LevelList::Cycle, config.LevelDesignCycleChurnConfig,
               "levelDesign_cycleData_default"),
        Record("levelDesign_cycleData_overrides", config.LevelDesignCycleOverridesConfig),
        Record("churn_data_model", config.ChurnDataModelConfig, OnChurnConfig),
        Record("timeout_report_config", config.TimeoutReportConfig),
        Record("skip_its_config", config.SkipItsConfig, OnSkipItsConfig),
        Record("join_facebook_config", config.CheckUsOutOnFacebookConfig),
        Record("object_analytics_levels", config.ObjectAnalyticsLevels),
        Record("IDFA_prompt", config.IdfaConfig),
        Record("ad_block_config", config.AdBlockConfig, OnAdBlockConfig),
        Record("gadsme_config", config.GadsmeConfig),
        Record("rl_dynamic_difficulty_config", config.RLDynamicDifficultyModelConfig),
        Record("difficulty_helper_config", config.DifficultyHelperConfig),
        Record("iap_testpurchase_config", config.IAPTestVerificationData),
        Record("pack_offset_overrides", config.PackOffsetDTO),
        Record("item_collect_event_config", config.ItemCollectEventsConfig),
        Record("event_cycle_v2_config", config.EventCycleV2Config),
        Record("streak_event_v2_config", config.StreakEventsV2Config),
        Record("saga_map_event_config", config.SagaMapEventsConfig),
        Record("local_notifications_config", config.LocalNotifConfig),
        Record("tandix_club_config", config.TandixClubConfig),
        Text("new_user_waterfall", config.NewUserWaterfallType),
        Record("Treasure_Quest_Configs", config.TreasureQuestData),
        Record("Pinata_Party_Configs", config.PinataPartyData),
        Record("device_performance_config", config.DevicePerformanceData),
    };
}

// The result joins the fixed entries below with the defaults found in `keys`. For example,
// `lucky_spin_min_level` gives the integer 7, while `live_version` has no default and is left out.
std::map<std::string, RemoteConfig::DefaultValue> ServiceDefaults(const std::vector<ConfigKey>& keys) {
    // Registered, though nothing reads them any more.
    std::map<std::string, RemoteConfig::DefaultValue> defaults = {
        {"incremental_offer_ab", std::int64_t{1}},
        {"incremental_offer_include_starter_packs_ab", std::int64_t{0}},
        {"star_popup_button_ab", std::int64_t{0}},
        {"collect_end_game_stars_ab", std::int64_t{0}},
        {"fake_att_popup_031221_ab", std::int64_t{0}},
        {"is_save_progress_feature_active", true},
        {"cross_promotion_rewarded_show_delay_seconds", std::int64_t{6}},
        {"cross_promotion_interstitial_daily_force_to_show_count", std::int64_t{0}},
        {"cross_promotion_rewarded_daily_force_to_show_count", std::int64_t{0}},
    };
    for (const ConfigKey& key : keys) {
        // Assigning by name lets a key from the table replace a fixed entry of the same name; if a
        // name occurs twice in the table, the later default wins.
        if (key.serviceDefault) defaults[key.name] = *key.serviceDefault;
    }
    return defaults;
}

}  // namespace tandix
