#pragma once

#include <functional>
#include <string>
#include <vector>

#include "debug/console/DebugOption.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

class Node;

/// The game's page of debug options. Each row is a one-line call into the service it concerns; the page keeps only
/// the values typed into it before an action uses them. `SROptions::Current()`, for the whole run.
class SROptions : public Object, public DebugOptionContainer {
public:
    SROptions();
    static SROptions& Current();
    /// Registers the page with the console; after the first scene has loaded.
    static void OnStartup();

    std::vector<DebugOption> Options() override;

    /// Raised for "CurrentTime" after a clock shift, so that the shown time follows it.
    Event<SROptions&, const std::string&> PropertyChanged;
    Event<const std::string&> InterfacePropertyChangedEventHandler;
    void OnPropertyChanged(const std::string& propertyName);

    // Time Skip
    std::string CurrentTime() const;
    void MoveClock();
    // Firebase
    void FetchFirebaseRemoteData();
    // Game
    void RestartLevel();
    void Decrease60Seconds();
    void Decrease180Seconds();
    void FinishLevel();
    void UseLightning();
    void UseClockPairEffect();
    // Performance Monitoring
    void InitResourceViewer();
    void InitFPSDisplay();
    void InitMemoryDisplay();
    void PerformanceDisplay();
    // User
    void FullPowerup();
    void ResetPowerup();
    void Add1000Gold();
    void ResetGold();
    void EarnLife();
    void LooseLife();
    void FullLife();
    void InfiniteLife();
    void ResetInfiniteLife();
    void ClearUser();
    void UserLogID();
    void Piggy300();
    void Piggy600();
    // Pack
    void UnlockUntilNewPacks();
    void UnlockUntilNextPack();
    void UnlockUntilTargetPreviewPack();
    void ShowPackRewardPreview();
    void UnlockAllPacks();
    void LockUntilNewPacks();
    void AddEventItem();
    void PrintEventItems();
    void ClearEventItems();
    // Progress
    void ResetSeasonalEventProgress();
    void IncrementEventProgress300();
    void IncrementEventProgress3000();
    void ResetDailyChallengeProgress();
    void CompleteDailyChallengeMonth();
    void ResetSeenStreakData();
    void ResetItemCollectData();
    void ResetUserSagaMapProgress();
    void ResetSagaMapHelpTimer();
    // Rewards
    void ShowLevelChestRewardPopup();
    void ShowStarChestRewardPopup();
    // Ad
    void ShowMaxMediationDebugger();
    void ShowInterstitial();
    void ShowRewarded();
    void ShowAdBreak();
    void ResetAdBreakTutorialsSeen();
    void ResetSeenSkipItsTutorial();
    void ResetLimitedSkipItsPurchased();
    void ShowCheckUsOutOnFacebook();
    void AddAdBlockTime();
    void ResetSeenAdBlockTutorial();
    // Notification
    void TestLocalNotification();
    // Level
    void OpenTestLevel();
    // Misc
    void CheckATTStatusOnOldVersions();
    void CrashGame();
    void FlashSaleRefreshPurchaseLimit();
    // Debug
    void SaveLogs();

    int _skipDays = 0, _skipHours = 0, _skipMinutes = 0;
    int _month = 1, _year = 1970;
    PairMatchItemTypes _eventItem{};  // Abacus, set by the constructor
    bool _alwaysShowInters = false, _alwaysSpawnGadsmeItem = false;
    int adBlockHours = 0, adBlockMinutes = 0, adBlockSeconds = 0;
    int _pinataCandies = 0;
    Handle<Node> fpsDisplay, memDisplay;

private:
    std::vector<DebugOption> TimeAndGameOptions();
    std::vector<DebugOption> UserAndPackOptions();
    DebugOption EventItemChoice();
    std::vector<DebugOption> ProgressOptions();
    std::vector<DebugOption> AdAndMiscOptions();
};

}  // namespace tandix
