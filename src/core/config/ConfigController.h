#pragma once

#include <memory>
#include <string>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/RemoteConfig.h"

namespace tandix {

class UpdateBlockerUI;

/// Every tunable setting. Each holds its hard default from the first moment, until a fetched value replaces it.
/// The keys are listed in app/ConfigKeys.cpp and the built-in records in assets/config_defaults.json.
class ConfigController : public Component {
public:
    /// Never null and never moved: a fetch replaces the content. Include the record's own header to read it.
    template <class T>
    using Record = std::shared_ptr<T>;

    /// True from the success of a fetch, which is shortly before its values are in place.
    bool IsRemoteConfigFetched = false;
    /// Raised once they are.
    Event<> OnRemoteConfigFetched;

    int DeviceUniqueSegment = 0;  // 0 to 999, fixed at the first start
    int AbTestValue = 1;
    int Timeout = 15;            // seconds, for a backend request
    int ConnectionTimeout = 10;  // seconds
    int HomeScreenOrder = 0;

    // A/B switches: 1 is on.
    int PerformanceShadowABStatus = 0;
    int PiggyBankStoreABStatus = 0;
    int DailyRewardABStatus = 0;
    int ShakeScreenOnMergeABStatus = 0;
    int HurryUpTimerABStatus = 0;
    int GrowLastTenItemsABStatus = 0;
    int PairOutlineHintABStatus = 0;
    int UfoRushCollectItemCountABStatus = 0;
    int UfoRushABStatus = 1;
    int ScoreComparisonABStatus = 0;
    int RemoveAdsPopupABStatus = 0;

    bool IsIosATTFlowActive = true;
    bool IsFloorBasedWaterfallExperimentActive = false;
    bool IsSurveyActive = false;
    bool IsLightABActive = false;
    bool IsZendeskABActive = false;

    // Player levels
    int UfoRushMinLevel = 25;
    int BattlePassMinLevel = 21;
    int LuckySpinMinLevel = 7;
    int EndlessTreasureMinLevel = -1;  // 0 or less: off
    int GameServiceAutomaticLoginMinLevel = 10;
    int HintBoostUnlockLevel = 5;
    int FreezeBoostUnlockLevel = 10;
    int MagnetBoosUnlockLevel = 15;
    int TimeBoostUnlockLevel = 20;

    int HoldInterstitialComboAmount = -1;
    int InterstitialDismissLoadAgainSeconds = 1;
    int NewPlayerCoinAmount = 300;
    int ExtraTimeOnClockMatchInSeconds = 30;
    int LightningOnLightningMatchedPairCount = 1;

    std::string CrossPromotionConfig;
    std::string LiveVersion = "0.0.0";
    std::string MinVersion = "0.0.0";
    std::string NewUserWaterfallType;

    Record<struct CrossPromotionLevelEndDTO> CrossPromotionLevelEndConfig;
    Record<struct SeasonalEventDTO> SeasonalEventConfig;
    Record<struct SeasonalEventLeaderboardConfig> SeasonalEventLeaderboardConfig;
    Record<struct ValidUsers> ValidUsers;
    Record<struct FlashSaleDTO> FlashSaleConfig;
    Record<struct QuestChestDTO> QuestChestConfig;
    Record<struct TimeUpRVLimitDTO> TimeUpRVLimitConfig;
    Record<struct ChestRVLimitDTO> ChestRVLimitConfig;
    Record<struct InterstitialCooldownsDTO> InterstitialCooldownsConfig;
    Record<struct InterstitialConfigDTO> InterstitialConfig;
    Record<struct RVConfigDTO> RVConfig;
    Record<struct DailyChallengeDTO> DailyChallengeConfig;
    Record<struct BannerUnlockDTO> BannerUnlockConfig;
    Record<struct RateUsUnlockRepeatDTO> RateUsUnlockRepeatConfig;
    Record<struct ComboSystemDTO> ComboSystemConfig;
    Record<struct LevelDesignDTO> LevelDesignScriptedDefaultConfig;
    Record<struct LevelDesignDTO> LevelDesignCycleDefaultConfig;
    Record<struct LevelDesignDTO> LevelDesignScriptedChurnConfig;
    Record<struct LevelDesignDTO> LevelDesignCycleChurnConfig;
    Record<struct LevelDesignDTO> LevelDesignCycleOverridesConfig;
    Record<struct ChurnDataModelDTO> ChurnDataModelConfig;
    Record<struct TimeoutReportDTO> TimeoutReportConfig;
    Record<struct SkipItsDTO> SkipItsConfig;
    Record<struct CheckUsOutOnFacebookDTO> CheckUsOutOnFacebookConfig;
    Record<struct ObjectAnalyticLevelsDTO> ObjectAnalyticsLevels;
    Record<struct IDFADTO> IdfaConfig;
    Record<struct AdBlockDTO> AdBlockConfig;
    Record<struct GadsmeDTO> GadsmeConfig;
    Record<struct RLDynamicDifficultyModelDTO> RLDynamicDifficultyModelConfig;
    Record<struct DifficultyHelperDTO> DifficultyHelperConfig;
    Record<struct IAPTestVerificationConfig> IAPTestVerificationData;
    Record<struct PackOffsetDTO> PackOffsetDTO;
    Record<struct ItemCollectEventsModelDTO> ItemCollectEventsConfig;
    Record<struct EventCycleModelV2DTO> EventCycleV2Config;
    Record<struct StreakEventsModelV2DTO> StreakEventsV2Config;
    Record<struct SagaMapEventsModelDTO> SagaMapEventsConfig;
    Record<struct LocalNotifDTO> LocalNotifConfig;
    Record<struct TandixClubDTO> TandixClubConfig;
    Record<struct TreasureQuestData> TreasureQuestData;
    Record<struct PinataData> PinataPartyData;
    Record<struct DevicePerformanceData> DevicePerformanceData;

    ConfigController();

    /// For the registry: the hard defaults, the device's segment, the legacy remote settings.
    void Init();
    /// Starts fetching. Called once, when the backend SDK has become available.
    void InitRemoteConfig();
    /// Shows the update overlay when this version is too old, or once for each newer version in the store.
    void CheckUpdateVersion();

    /// Fetches again in a minute, unless that is already arranged.
    void StartWaitAndFetchRemoteData();
    void StopWaitAndFetchRemoteData() { _fetchRemoteDataCoroutine.Stop(); }

private:
    void SetDefaultValues();
    void SetDeviceUniqueSegment();
    void RegisterEvents();
    void OnRemoteSettingsUpdated();
    void SendUserProperties();
    void FirebaseAnalyticsSetUserProperty(const std::string& name, const std::string& value);
    static class AnalyticsController& GetAnalyticsController();
    void FetchRemoteDataAsync();
    void OnFetchFinished(RemoteConfig::Outcome outcome);
    void RetryAfter(const std::string& logLine);
    void ApplyRemoteData();
    void ShowUpdateBlocker(bool isUpdateRequired);

    Handle<UpdateBlockerUI> _updateBlockerUI;
    TaskHandle _fetchRemoteDataCoroutine;
    ZundLogController _logController{ZundLogLevels::Log, "ConfigController"};
};

}  // namespace tandix
