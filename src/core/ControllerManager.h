#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The persistent root of the running game, through which every part finds the controllers it needs.
/// This header only declares their names: include the header of each one you use. The registry is built and wired
/// at the top, in app/ControllerManager*.cpp, the one place that knows every feature.
class ControllerManager : public Component {
public:
    ControllerManager();
    ~ControllerManager() override;

    /// Makes the registry and every controller under the persistent root, wires them, and only then lets them set
    /// themselves up: the ads facade, the registry, and the others in the order of their fields.
    static ControllerManager& CreateWithControllers();

    /// The registry that was created first, or null before "StarterScene".
    static ControllerManager* Instance();

    /// Runs the whole start-up again with a fresh registry.
    void RestartGame();

    // Components on children of the registry's node, and the plain objects that the registry constructs itself
    // (marked), which it makes in another order: the bus first, see ConstructPlainControllers().
    class AnalyticsController* AnalyticsController = nullptr;
    class FacebookController* FacebookController = nullptr;
    class GameCenterController* GameCenterController = nullptr;
    class AppleSignInController* AppleSignInController = nullptr;
    class GooglePlayGamesController* GooglePlayGamesController = nullptr;
    class UserController* UserController = nullptr;
    class NetworkController* NetworkController = nullptr;
    class SyncController* SyncController = nullptr;
    class RankingController* RankingController = nullptr;
    class TournamentController* TournamentController = nullptr;
    class GuildController* GuildController = nullptr;
    class GuildBadgeController* GuildBadgeController = nullptr;
    class GuildStarChestController* GuildStarChestController = nullptr;
    class GuildTournamentController* GuildTournamentController = nullptr;
    class ConfigController* ConfigController = nullptr;
    class SceneLoadingController* SceneLoadingController = nullptr;
    class AudioController* AudioController = nullptr;
    class SettingsController* SettingsController = nullptr;
    class NotificationController* NotificationController = nullptr;
    class PopupController* PopupController = nullptr;
    class InformationTextController* InformationTextController = nullptr;
    class OfferWallController* OfferWallController = nullptr;
    class PurchaseController* PurchaseController = nullptr;
    class CountryFlagController* CountryFlagController = nullptr;
    class TimeController* TimeController = nullptr;
    class PlayTimeController* PlayTimeController = nullptr;
    class BlockPrefabController* BlockPrefabController = nullptr;
    class SessionDataController* SessionDataController = nullptr;
    class PowerUpController* PowerUpController = nullptr;
    class LifeController* LifeController = nullptr;
    class RewardController* RewardController = nullptr;
    class ReferralController* ReferralController = nullptr;
    class RemoteNotificationController* RemoteNotificationController = nullptr;
    class SubscriptionController* SubscriptionController = nullptr;
    class InAppOfferController* InAppOfferController = nullptr;
    class SpecialOfferController* SpecialOfferController = nullptr;
    class IncrementalOfferController* IncrementalOfferController = nullptr;
    class RemoveAdsInGameOfferController* RemoveAdsInGameOfferController = nullptr;
    class CrownRushController* CrownRushController = nullptr;
    class DailyRewardController* DailyRewardController = nullptr;
    class EndlessTreasureController* EndlessTreasureController = nullptr;
    class BattlePassController* BattlePassController = nullptr;
    class WheelOfFortuneController* WheelOfFortuneController = nullptr;
    class FreeGoldController* FreeGoldController = nullptr;
    class PiggyBankController* PiggyBankController = nullptr;
    class ChatController* ChatController = nullptr;
    class VibrationController* VibrationController = nullptr;
    class SkinController* SkinController = nullptr;
    class PairController* PairController = nullptr;
    class PerformanceController* PerformanceController = nullptr;
    class QuestController* QuestController = nullptr;
    class SaveProgressController* SaveProgressController = nullptr;
    class AndroidInAppReviewController* AndroidInAppReviewController = nullptr;
    class SurveyController* SurveyController = nullptr;
    class SupportLogController* SupportLogController = nullptr;
    class IosSupportController* IosSupportController = nullptr;
    class FriendInviteController* FriendInviteController = nullptr;
    class SeasonalEventController* SeasonalEventController = nullptr;
    class TrophyController* TrophyController = nullptr;
    std::unique_ptr<class SELeaderboardController> SELeaderboardController;    // plain
    std::unique_ptr<class DailyChallengeController> DailyChallengeController;  // plain
    std::unique_ptr<class ProPassController> ProPassController;                // plain
    std::unique_ptr<class InterstitialController> InterstitialController;      // plain
    std::unique_ptr<class RVHybridController> RvHybridController;              // plain
    class ProfileController* ProfileController = nullptr;
    class ChurnController* ChurnController = nullptr;
    class HelpshiftController* HelpshiftController = nullptr;
    class SkipItsController* SkipItsController = nullptr;
    std::unique_ptr<class EventSystemController> EventSystemController;  // plain
    class CheckUsOutOnFacebookController* checkUsOutOnFacebookController = nullptr;
    class MABController* MabController = nullptr;
    class IDFAController* IdfaController = nullptr;
    class AdBlockController* AdBlockController = nullptr;
    class GadsmeController* GadsmeController = nullptr;
    class DynamicDifficultyController* DynamicDifficultyController = nullptr;
    class StreakEventController* StreakEventController = nullptr;
    class EventCycleController* EventCycleController = nullptr;
    class ItemCollectEventController* ItemCollectEventController = nullptr;
    class SagaMapEventController* SagaMapEventController = nullptr;
    class ClockController* ClockController = nullptr;
    class TreasureQuestStateMachine* TreasureQuest = nullptr;
    class PinataPartySystem* PinataParty = nullptr;

    // The two controllers that keep their own single instance, which these return: the first copy made.
    class AdvertisementController* AdvertisementController() const;
    class AdjustController* AdjustController() const;

private:
    void OnCreate() override;
    /// False when another registry already is the instance.
    bool BecomeInstance();
    void AddControllers();
    void ConstructPlainControllers();
    void ApplyAppropriateGameSettings();
    void ReArrangeGameResolution();
    void InvokeTwice();
};

/// The registry. It must exist: code that also runs in the boot scenes tests `ControllerManager::Instance()`.
ControllerManager& Controllers();

}  // namespace tandix
