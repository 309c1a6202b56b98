#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "economy/rewards/SeasonalEventReward.h"
#include "liveops/seasonal/SeasonalEventConfig.h"
#include "liveops/seasonal/SeasonalEventDTO.h"
#include "liveops/style/UIStyle.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"
#include "player/network/wire/CatalogueEnums.h"
#include "player/network/wire/ProductTypes.h"

namespace tandix {

struct SeasonalEventProgressDTO;

enum class LevelEndOfferType { None, IAP, RV };

/// A tier's points as the run scales them: from 10 up, by `requirementMult` (0 keeps them), down to whole tens and
/// never below 10, since 0 would read as "every tier passed".
int ScaledTierRequirement(int matchesRequired, float requirementMult);

/// The themed event whose matches score points toward a chain of reward tiers and a leaderboard, one run at a time
/// between a start and an end (server UTC seconds, both exclusive). It holds the rules; the player's progress lives
/// in the player record and every change of it is stored through `UserController.SetSeasonalEventProgressDTO`.
///
/// A run goes: no event (no record or no content) -> scheduled -> locked (below the unlock level) -> active ->
/// ended, with its final leaderboard reward open until the leaderboard deals with it -> replaced by the next id.
/// The window is tested every frame, so the start, the end and the unlock are noticed within one frame.
class SeasonalEventController : public Component, public IStyleConfigProvider {
public:
    Event<> OnEventStart, OnEventEnd;
    /// Seconds left in the run, once a real second while it runs.
    Event<int> OnUpdateTimers;
    Event<> OnMatchMultiplierPurchased, OnBoosterReset;

    SeasonalEventController();

    // Availability and identity
    bool IsEventActive() const override;
    SeasonalEventType GetEventType() const;
    int GetUnlockLevel() const;
    /// Empty while no run is active.
    std::string GetCurrentEventID() const;
    int GetEventStartTimestamp() const;
    int GetEventEndTimestamp() const;
    int GetRemainingTimestampToEventFinish() const;
    /// The player's last run has ended and its final leaderboard reward was not dealt with yet.
    bool HasEventLeaderboardRewards() const;
    void OnLeaderboardRewardsClaimed(bool success, int tier);

    // Content of the running event: empty values without a content record.
    std::string GetEventIcon() const;
    std::string GetLockedItemIcon() const;
    std::string GetEventBackgroundSprite() const;
    std::string GetEventTitle() const;
    std::string GetMatchesName() const;
    std::string GetEventConfigId() const;
    std::vector<PairMatchTags> GetEventTags() const;
    bool ShowFloater() const;
    const std::vector<SeasonalEventReward>& GetEventRewards() const;
    /// Null when there is no such tier.
    const SeasonalEventReward* GetReward(int index) const;
    int GetGrandPrizeTier() const;
    bool IsGrandPrizeClaimed() const;
    /// The points that tier needs, or 0 when there is no such tier.
    int GetMatchScoreReq(int index) const;
    /// Every tier was reached; holds for an empty chain too.
    bool HasCompletedEventRewards() const;
    const std::vector<SELeaderboardTier>& GetLeaderboardTiers() const;
    /// The event item kinds that the running run's tiers give, in tier order; none while no run is active.
    std::vector<PairMatchItemTypes> GetEventItems() const;
    /// The content record of that id, or null.
    const SeasonalEventConfig* FindConfig(const std::string& eventConfigId) const;

    // Styling
    const SEUIStyleConfig* GetUIConfig(const std::string& id, bool useLastConfig) const override;
    SETextStyle GetTextStyle(EventTextStyle id) const override;
    std::string GetSEVFXPrefab(SEVfxType id) const override;
    const std::vector<SEFrameStyle>* GetRVPromoImageSwappablesList() const;
    std::string GetStyleSprite(const std::string& iconName) const;
    std::string GetPromoContentGrpSprite() const { return GetStyleSprite("PromoContentGrp"); }
    std::string GetPromoIconSprite() const { return GetStyleSprite("PromoIcon"); }
    void AddInSeasonalEventConfigs(SeasonalEventConfig config);

    // Score
    int GetBaseMatchScore() const;
    int GetMatchScore() const;
    float GetTotalMatchMultiplier() const;
    void IncrementLeaderboardScore(int amount);
    /// In the key-value store: "eventID|points" of a won level whose points wait on the level-end offer's answer.
    static constexpr const char* UnbookedPointsKey = "SeasonalEventUnbookedPoints";
    /// Notes a won level's points on disk while the level-end offer waits for an answer, so that a game killed on
    /// the offer books them at its next start, as a refusal would.
    void HoldLevelPoints(int points);
    /// Adds a won level's points to the leaderboard score (while the run is active) and to the tiers, and ends
    /// their note in the same save.
    void BookLevelPoints(int points);

    // IAP multiplier
    bool IsIAPMultiplierPurchased() const;
    float GetIAPMultiplier() const;
    int GetRemainingTimestampToIAPMultiplierFinish() const;
    /// A negative tier means the one offered now; the tier is clamped into the table.
    const SeasonalEventIAPBundleDTO& GetSeasonalEventBundleInfo(int tier) const;
    /// Any other product is logged as an error and gets the smallest bundle.
    const SeasonalEventIAPBundleDTO& GetSeasonalEventBundleInfo(ProductTypes type) const;
    std::string GetAppropriateSeasonalEventPrice() const;
    /// Whether the offer was queued.
    bool TryShowIAPMultiplierPopup(bool forceShow);
    int GetMultiplierIapOfferCooldown(bool spender) const;
    /// A verified seasonal bundle was granted: its own row's multiplier time, once, whoever was listening. The
    /// purchase's grant calls it, not the screens, so that a bundle bought while no screen listens (or paid once and
    /// answered twice) stacks its time exactly once; and the row is the product's that was paid for, not the one
    /// offered by the time the answer arrives.
    void OnPurchaseSuccess(ProductTypes type);

    // Booster
    void ActivateRVBooster();
    /// Drops the bonus step in force once the booster has ended.
    bool IsRVBoosterActive() const;
    float GetCurrentRVBoosterMult() const;
    float GetRVBoosterMult() const;
    int GetRemainingTimestampToRVBoosterFinish() const;
    int GetBoosterDuration() const;
    int GetBoosterMaxTime() const;
    int GetBoosterRVMaxTime() const;
    int GetBoosterRVLimit() const;
    int GetBoosterCoinCost() const;
    bool GetUseRvToStartBoosterBar() const;

    // Bonus steps of the booster
    bool HasBonusMultipliers() const;
    int GetNextBonusMultiplierGoldCost() const;
    float GetNextBonusMultiplierAmount() const;
    bool IsAtMaxBonusMultiplier() const;
    void SetCurrentBonusBoosterIndex(int index);
    void PurchasedBonusBoosterMultiplier();
    int GetPreviousBonusBoosterIndex() const;
    float GetBonusBoosterMultiplierAtIndex(int index) const;
    void SaveStartOfLevelBonusMultiplier();
    void CheckBonusMultiplierExpired();
    bool DidBonusMultiplierExpireInLevel() const { return _bonusMultiplierExpiredInLevel; }
    /// Whether the warning that a bought bonus step ran out would show now: a step was bought, and no screen has raised
    /// the warning for this expiry yet (every panel on screen sees the same tick).
    bool CanShowBonusBoosterMultiplierTimeoutWarning() const;
    void ShowBonusBoosterMultiplierTimeoutWarningPopup();

    // Offers
    LevelEndOfferType GetLevelEndOfferType(int eventScore, bool iapBoostActivated, bool rvBoostActivated) const;
    /// The introduction to the run, in the look of its type.
    void ShowStarterPopup(Action onPopupClose);

    /// Runs the availability check now: the start, the end, the unlock, a new run.
    void CheckAvailability();

private:
    void OnStart() override;
    void OnUpdate() override;
    void LoadEvent();
    /// Books the points of a level whose offer an earlier process never heard answered, when they are of this run.
    void BookHeldLevelPoints();
    Task Timer();
    const SeasonalEventDTO* Record() const { return _currentEventDTO ? &*_currentEventDTO : nullptr; }
    /// The player's progress, or null.
    const SeasonalEventProgressDTO* Progress() const;
    /// Stores a changed copy of the progress; does nothing without one.
    template <class Change>
    void ChangeProgress(Change change) const;
    bool IsSpender() const;
    int FirstMultiplierTier() const;

    std::vector<SeasonalEventConfig> _seasonalEventConfigs;
    SETextStyle _defaultStyle;
    ZundLogController _logController{ZundLogLevels::Log, "SeasonalEventController"};
    std::optional<SeasonalEventDTO> _currentEventDTO;
    const SeasonalEventConfig* _currentEventConfig = nullptr;
    int _checkEventStartTimeStamp = 0;
    int _checkEventEndTimeStamp = 0;
    bool _isEventActive = false;
    bool _isLoaded = false;
    mutable int _lastCheckedUserLevel = 0;
    bool _bonusMultiplierExpiredInLevel = false;
    int64_t _timeoutWarningFrame = -1;  // the frame the warning was last raised in
    TaskHandle _timer;
};

}  // namespace tandix
