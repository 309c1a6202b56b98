#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

enum class NameInvalidTypes : std::uint8_t;
struct GuildInfoDTO;
struct NameInvalidPopupArgs;

/// Decides which popup is on screen: one is active, records wait in a queue, and popups hidden under a stacked one
/// wait on a stack. Popups are opened only through the entry points below, which the game's wiring defines in
/// app/popups/, one file a subject.
class PopupController : public Component {
public:
    using Record = std::shared_ptr<PopupArgs>;

    Event<> OnOpenStoreTriggered;

    // General and menu
    void ShowMessagePopup(struct MessagePopupArgs args);
    void ShowGenericConfirmPopup(struct GenericConfirmPopupArgs args);
    void ShowNoConnectionPopup(PopupArgs args = {});
    void ShowNoGoldWarningPopup(PopupArgs args = {});
    void ShowPrivacyPopup(PopupArgs args = {});
    void ShowIDFAPopup(PopupArgs args = {});
    void ShowSettingsPopup(PopupArgs args = {});
    void ShowHelpAndSupportPopup(PopupArgs args = {});
    void ShowContactUsPopup(PopupArgs args = {});
    /// The player's own card.
    void ShowProfilePopup();
    void ShowProfilePopup(struct ProfilePopupArgs args);
    void ShowProfileAnnouncementPopup(PopupArgs args = {});
    /// Without a record, builds one of that type, for that team when the team's name was refused.
    void ShowNameInvalidPopup(NameInvalidTypes invalidType, std::optional<GuildInfoDTO> guildInfo,
                              std::optional<NameInvalidPopupArgs> popupArgs);
    void ShowLeaderboardPopup(PopupArgs args = {});
    void ShowDailyChallengePopup(struct DailyChallengePopUpArgs args);
    void ShowUpdatedTOSPopup(PopupArgs args = {});
    void ShowNicknamePopup();
    void ShowNicknamePopup(struct NicknamePopupArgs args);
    void ShowSwitchAccountPopup(struct SwitchAccountPopupArgs args);
    void ShowRateUsPopup(struct RateUsPopupArgs args);
    void ShowCheckUsOutOnFacebookPopup();

    // Teams and rankings
    void ShowGuildRenamePopup(struct GuildInfoBasicPopupArgs args);
    void ShowGuildUpdatePopup(struct GuildUpdatePopupArgs args);
    void ShowGuildBasicInfoPopup(struct GuildInfoBasicPopupArgs args);
    void ShowGuildAdvancedInfoPopup(struct GuildInfoAdvancedPopupArgs args);
    void ShowGuildLeaveTeamWarningPopup(struct GuildLeaveTeamAlertPopupArgs args);
    void ShowGuildChangeTeamWarningPopup(struct GuildChangeTeamAlertPopupArgs args);
    void ShowGuildQuestionPopup(struct GuildQuestionPopupArgs args);
    void ShowGuildBadgeSelectPopup(struct GuildBadgeSelectPopupArgs args);
    void ShowGuildJoinStarChestPopup(struct GuildJoinStarChestPopupArgs args);
    void ShowGuildStarChestPopup(struct GuildStarChestPopupArgs args);
    void ShowGuildStarChestRewardPopup(struct GuildStarChestRewardPopupArgs args);
    void ShowGuildJoinStarTournamentPopup(struct GuildJoinStarTournamentPopupArgs args);
    void ShowGuildTournamentPopup(struct GuildTournamentPopupArgs args);
    void ShowTournamentPopup(struct TournamentPopupArgs args);
    void ShowStickerPopup(PopupArgs args = {});

    // In and around a level
    void ShowPreLevelPowerUpPopup(struct PreLevelPowerUpPopupArgs args);
    void ShowBuyPowerUpPopup(struct BuyPowerUpPopupArgs args);
    void ShowCrownRushInfoPopup(struct CrownRushInfoPopupArgs args);
    void ShowPauseGamePopup(struct PausePopupArgs args);
    void ShowEventPausePopup(struct PausePopupArgs args);
    void ShowQuitGamePopup(struct QuitGameConfirmPopupArgs args);
    void ShowNoMovesPopup(struct NoMovesPopupArgs args);
    void ShowStarPopup(struct StarPopupArgs args);
    void ShowLevelFailedPopup(struct LevelResultPopupArgs args);
    void ShowLevelSuccessPopup(struct LevelResultPopupArgs args);
    void ShowNewLevelsComingSoonPopup(struct LevelResultPopupArgs args);
    void ShowLevelSuccessRewardPopup(struct LevelEndRewardPopupArgs args);
    void ShowInfinityLevelEndPopup(struct InfinityLevelEndPopupArgs args);
    void ShowEyeBreakPopup(struct EyeBreakPopupArgs args);
    void ShowTimeoutReportPopup(struct TimeoutReportPopupArgs args);

    // Events. Each record keeps its identity from the caller to the queue, so that a record already waiting is
    // found again by the entry points that ask for a popup only once.
    /// A stage's result; a win pays the stage whose counted win the saga map still owes.
    void ShowEventLevelEndPopup(bool win);
    void ShowEventLevelEndPopup(struct EventLevelEndPopupArgs args);
    void ShowBattlePassPopup(std::shared_ptr<struct BattlePassPopupArgs> args);
    void ShowBattlePassBuyPopup(std::shared_ptr<struct BattlePassBuyPopupArgs> args);
    void ShowEndlessTreasurePopup(std::shared_ptr<struct EndlessTreasurePopupArgs> args);
    void ShowTreasureQuestPopup(std::shared_ptr<struct TreasureQuestPopupArgs> args);
    void ShowTreasureQuestJoiningPopup(std::shared_ptr<struct TreasureQuestJoiningPopupArgs> args);
    /// Unless this very record waits already.
    void ShowTreasureQuestProgressPopup(std::shared_ptr<struct TreasureQuestProgressPopupArgs> args);
    /// Outside the queue when `useQueueSystem` is false.
    void ShowTreasureQuestRewardPopup(bool useQueueSystem, std::shared_ptr<struct TreasureQuestRewardPopupArgs> args);
    /// Unless this very record waits already.
    void ShowPinataPartyJoinPopup(std::shared_ptr<struct PinataJoinPopupArgs> args);
    /// Unless this very record waits already.
    void ShowPinataPartyFinishPopup(std::shared_ptr<struct PinataPartyViewData> args);
    void ShowPinataPartyProgressPopup(std::shared_ptr<struct PinataPartyViewData> args);
    /// Outside the queue when `useQueueSystem` is false.
    void ShowPinataPartyRewardPopup(bool useQueueSystem, std::shared_ptr<struct PinataRewardViewData> args);
    void ShowSeasonalEventLevelEndPopup();
    void ShowSeasonalEventLevelEndPopup(struct SeasonalEventPopupArgs args);
    void ShowSeasonalEventMainPopup(struct SeasonalEventMainPopupArgs args);
    void ShowSeasonalEventIAPOfferPopup(PopupArgs args = {});
    void ShowSeasonalEventRewardPopup();
    void ShowSeasonalEventRewardPopup(struct SeasonalEventRewardPopupArgs args);
    void ShowSeasonalEventStarterPopup(PopupArgs args = {});
    void ShowColorSeasonalEventStarterPopup(PopupArgs args = {});
    void ShowSeasonalEventMultiplierTimeoutWarningPopup(struct BoosterMultiplierTimeoutPopupArgs args);
    void ShowDailyRewardPopup(struct DailyRewardPopupArgs args);
    void ShowWheelOfFortunePopup(struct WheelOfFortunePopupArgs args);
    void ShowItemCollectEventProgressPopup(bool fromStarterPopup);
    void ShowItemCollectEventStartPopup();
    void ShowItemCollectEventEndPopup();
    void ShowStreakEventProgressPopup(bool fromStarterPopup);
    void ShowStreakEventStartPopup();
    void ShowStreakEventEndPopup();
    void ShowSagaMapEventProgressPopup(bool fromStarterPopup);
    void ShowSagaMapEventStartPopup();
    void ShowSagaMapEventEndPopup();

    // Rewards and the store
    void ShowLifePopup(struct LifePopupArgs args);
    void ShowGoldHelpPopup(struct GoldHelpPopupArgs args);
    void ShowGenericRewardPopup(struct GenericRewardPopUpArgs args);
    void ShowGenericIapPopup(struct GenericIapPopUpArgs args);
    void ShowChestRewardPopup(struct ChestRewardRVPopupArgs args);
    void ShowPurchaseValidationPopup(PopupArgs args = {});
    void ShowPurchaseResponsePopup(struct PurchaseResponsePopupArgs args);
    void ShowStorePopup(struct StorePopupArgs args);
    void ShowStorePage(struct StorePopupArgs args);

    // Offers
    void ShowRemoveAdsPopup(struct RemoveAdsPopupArgs args);
    void ShowInAppOfferPopup(struct InAppOfferPopupArgs args);
    void ShowIncrementalOfferPopup(struct IncrementalOfferPopupArgs args);
    void ShowSpecialOfferPopup(struct SpecialOfferPopupArgs args);
    void ShowPiggyBankPopup(struct PiggyBankPopupArgs args);
    void ShowPiggyBankCollectPopup(struct PiggyBankCollectPopupArgs args);
    void ShowSubscriptionRewardPopup(struct SubscriptionRewardPopupArgs args);
    void ShowSubscriptionBasicOfferPopup(struct SubscriptionOfferPopupArgs args);
    void ShowSubscriptionAdvancedOfferPopup(struct SubscriptionOfferPopupArgs args);
    void ShowFlashSalePopup(PopupTemplate popupTemplate, const struct FlashSaleArtSets& theme);

    // Ads
    void ShowVideoAdRewardPopup(struct VideoAdRewardPopUpArgs args);
    void ShowFlyingChestRewardPopup(struct FlyingChestRewardPopupArgs args);
    void ShowSkipItsPopup(struct SkipItPopupArgs args);
    void ShowSkipItsTutorialPopup();
    void ShowAdBlockTutorial();
    void ShowUseAdBlockPopup();
    void ShowInviteFriendsPopup(struct InviteFriendsPopupArgs args);
    /// These two take the place of the active popup, which comes back after them as a new popup.
    void ShowPopupProPassInfoPopup(PopupArgs args = {});
    void ShowProPassAssetsPopup(PopupArgs args = {});

    // Views outside the queue

    /// Keeps the reward of its first showing.
    void ShowTreasureQuestInfoView(int reward);
    void HideTreasureQuestInfoView();
    void ShowPinataPartyInfoView();
    void HidePinataPartyInfoView();
    void ShowTutorialMaskView(const struct TutorialData& tutorialData);
    void HideTutorialMaskView();
    /// The notice that an ad was blocked. It hides itself again.
    void ShowAdBlockIcon();
    /// Has the seasonal event's main popup show its sticker, when it is the active popup; otherwise nothing.
    void ShowSeasonalEventStickerInfoPopup();
    /// False puts a 3D view behind the popups, for those that show models through `GetNewCamera`.
    void ChangeRenderMode(bool overlay);
    class Camera& GetNewCamera() const;
    /// The whole-screen view that shows that camera's stage.
    class ModelWidget& GetNewCameraView() const;

    // The features still to come. A feature sets the template of each of its popups and views here when it is
    // built (keyed by the class name, "TreasureQuestProgressPopup"); until then its entry points answer as the
    // feature does when it is not running: no popup, and the record's close runs at once so that whoever waits on it
    // goes on.

    /// An empty template takes the feature's popup away again.
    void SetFeatureTemplate(const std::string& popupClass, PopupTemplate popupTemplate);
    /// Makes a view that is not a popup inside the container; the number is the view's one setting, if any.
    using ViewTemplate = std::function<Widget&(Widget& container, int setting)>;
    void SetFeatureView(const std::string& viewClass, ViewTemplate viewTemplate);

    /// Replaces the active popup at once, without its hide or its callbacks, and shows its record again after this
    /// one. With no popup active it simply queues.
    void ReplaceActivePopupAndComeBack(Record popupArgs);

    // The queue and the stack. A record with `Stack` set bypasses the queue while a popup is open.

    void AddPopupToQueue(Record popupArgs);
    void AddPopupToFrontOfQueue(Record popupArgs);
    /// Unless this very record is waiting already.
    void AddPopupToFrontOfQueueUnique(Record popupArgs);
    /// Only creates and arranges the popup, which then animates and removes itself.
    void ShowPopUpWithoutQueueSystem(const Record& popupArgs);

    /// After the hide comes the popup that a stacked one had hidden, or else the queue's head; then `onComplete`.
    void CloseActivePopup(bool closeDark, Action onComplete = {});
    /// The same, but the queue comes first.
    void CloseActiveWithPriorityQueuePopup(bool closeDark, Action onComplete = {});
    /// No animation and none of the popup's callbacks; the queue's head follows.
    void CloseActivePopupImmediate(Action onComplete = {});
    /// What `Popup::ClosePopup` calls: a popup that is hidden on the stack leaves it, and the active one stays.
    void ClosePopup(Popup& popup, bool closeDark, Action onComplete);
    void ClearPopupQueueAndStack();
    void ResetVariables() { ClearPopupQueueAndStack(); }

    /// The records asked for while `request` runs, in the queue, on the stack or on screen: what a chain of popups
    /// waits for.
    std::vector<Record> CollectRequests(const std::function<void()>& request);
    /// Whether the record waits in the queue, is on screen or lies hidden on the stack. A record shown again by
    /// replace-and-return stays pending throughout.
    bool IsPending(const Record& popupArgs) const;

    bool IsPopupActive() const { return _activePopup != nullptr; }
    Popup* GetCurrentActivePopup() const { return _activePopup; }
    bool IsBackdropShown() const;

    void TriggerOpenStore() { OnOpenStoreTriggered.Raise(); }
    static void CrashlyticsLog(const std::string& message);

private:
    enum class Next { StackFirst, QueueFirst };

    /// The common form of an entry point, defined in PopupRequest.h.
    template <class PopupClass, class ArgsRecord, class... ConstructorArgs>
    void Request(const std::string& logLine, ArgsRecord args, ConstructorArgs... constructorArgs);
    static void LogRequest(const std::string& breadcrumb, const std::string& supportLine);
    enum class QueueMode { Back, Front, FrontUnique, WithoutQueue, ReplaceAndComeBack };
    /// The entry point of a popup whose feature sets its template; see `SetFeatureTemplate`.
    template <class ArgsRecord>
    void RequestFeature(const std::string& popupClass, const std::string& breadcrumb, const std::string& supportLine,
                        std::shared_ptr<ArgsRecord> args, QueueMode mode = QueueMode::Back);
    void ShowFeatureView(const std::string& viewClass, int setting);
    void HideFeatureView(const std::string& viewClass);

    void OnCreate() override;
    Popup& CreatePopup(const Record& popupArgs);
    void ShowPopup(const Record& popupArgs);
    void ShowPopupFromQueue();
    void ShowPopupFromStack();
    bool IsPopupQueueAppropriateToShow() const { return !IsPopupActive() && !_popupQueue.empty(); }
    bool TryStack(const Record& popupArgs);
    void AddPopupToStack(Popup& popup, const Record& stacked);
    void Close(Next next, bool closeDark, Action onComplete);
    void ShowWhatFollows(Next next, bool wasStacked, bool closeDark);
    void SetBackdrop(bool shown);
    void NoteRequest(const Record& popupArgs);

    Handle<Popup> _activePopup;
    std::deque<Record> _popupQueue;
    std::vector<Handle<Popup>> _popupStack;
    Handle<Popup> _leavingPopup;        // the active popup while it is closing or going onto the stack
    std::vector<Action> _afterLeaving;  // closes that were asked for meanwhile
    Handle<Widget> _darkImage, _safeArea, _newUICanvas;
    Handle<Widget> _adBlockIcon;
    Handle<class TutorialMaskView> _tutorialMaskViewObject;
    Handle<class CanvasRendererController> _canvasRendererController;
    std::vector<Record>* _collectedRequests = nullptr;  // while `CollectRequests` runs
    std::map<std::string, PopupTemplate, std::less<>> _featureTemplates;
    std::map<std::string, ViewTemplate, std::less<>> _featureViews;
    std::map<std::string, Handle<Widget>, std::less<>> _featureViewObjects;  // made on first use
};

/// The registry's popup controller.
PopupController& Popups();

}  // namespace tandix
