#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/events/LiveOpsStates.h"
#include "core/state/StateManager.h"
#include "events/pinata/PinataPartyConfigs.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Node.h"

namespace tandix {

class BasePinataPartyState;
struct PinataPartyViewData;

/// The weekly party: in its window the player joins, every counted win adds candies, and each threshold reached
/// lets the player break the next pinata for its rewards. Pinatas in reach when the window ends are paid at the
/// next visit. Its whole memory is in the key-value store; nothing reaches the player record or the backend.
///
/// Every view of the party talks to this one class, directly or through the hub's pinata members.
class PinataPartySystem : public StateManager<LiveOpsStates> {
public:
    PinataPartySystem();
    ~PinataPartySystem() override;

    /// Each time the menu starts, after the party's menu button.
    void Initialize();
    /// Builds the configuration again and enters the current state as a transition would.
    void RemoteFetch();

    /// Writes the key before the state changes, so that a restart resumes in the new state.
    void TransitionToState(LiveOpsStates key) override;
    void TransitionToNextState(LiveOpsStates key) { TransitionToState(key); }

    // What the hub asks
    bool CanShowEvent() const;
    LiveOpsStates GetCurrentState() const;
    void ShowPinataPartyInfoView();
    void JoinEvent();
    void LevelStart();
    void LevelComplete();

    /// Level above the unlock level, switched on, and at least one pinata: a party without pinatas cannot run.
    bool IsUnlocked() const;
    bool IsWithinDuration() const;
    bool IsPinataEventAvailable() const;
    int GetLevelCompleteReward() const { return _configs.CandiesPerLevel; }
    /// Counts `count` more pinatas as broken, or sets how many are, without a change of state.
    void UpdateNextReward(int count);
    void SetClaimedGameRewardsIndex(int index);
    /// For the debug tools; returns the new total.
    int AddCandies(int candies);

    // The window, in unix seconds
    void SetEventStartTime(int64_t time);
    void SetEventEndTime(int64_t time);
    int64_t GetEventStartTime() const;
    int64_t GetEventEndTime() const;
    /// The start of the running or the next window.
    int64_t CalculateWindowStart() const;
    static int64_t ReadTime(std::string_view key);
    static void WriteTime(std::string_view key, int64_t time);

    // Lifecycle
    /// Candies, broken count and the view's reset flag back to 0, and the menu button redrawn.
    void ResetEventVariables();
    void EventFinished();
    void ResetEvent();
    /// Counts `updateCount` more pinatas as broken, and cools down when nothing is left to break.
    void CalculateNextState(int updateCount);
    void ShowJoinPopUp();
    bool IsJoinPopUpShown() const;
    void ResetJoinPopValues();
    /// The join popup was shown in this window.
    void JoinViewShown();

    // Information
    const PinataPartyConfigs& GetPinataPartyConfigs() const { return _configs; }
    PinataPartyConfigs& GetPinataPartyConfigs() { return _configs; }
    /// Refreshed. The one snapshot, which every view data refers to.
    const PinataPartyLiveOpsData& GetPinataPartyData();
    const std::string& GetLiveOpName() const { return _configs.EventName; }
    BasePinataPartyState* GetPinataState() const { return Current(); }
    LiveOpsStates GetState() const { return GetCurrentState(); }
    int GetEndTimeStamp() const;
    std::shared_ptr<PinataPartyViewData> GetPinataPartyViewData();

    // The menu button's look, for a view that registers a refresh of its own.
    void InitializeUpdateButtonView(Action action) { _updateButtonView = std::move(action); }
    void UpdateButtonView() const {
        if (_updateButtonView) _updateButtonView();
    }
    /// The menu button's picture of the next pinata; none once all are broken.
    std::string GetCurrentPinataIcon() const;

    // What a progress view asks of the party as the view of it.
    const PinataPartyLiveOpsData& GetLiveOpData() { return GetPinataPartyData(); }
    void OnCompleted() {}

    bool CanShowTutorial() const;
    void SetTutorialShown();

    // Progress
    int GetCandies() const { return _configs.CandiesPerLevel; }
    int GetCollectedCandies() const;
    int GetRequiredCandiesOfCurrentReward() const;
    /// Pinatas broken, within 0 and the number of pinatas.
    int GetCurrentRewardIndex() const;
    int GetPinataCount() const { return static_cast<int>(_configs.LevelData.size()); }
    bool HasClaimedAllRewards() const;
    int GetMaximumCandyCount() const;
    /// What the next break pays, merged by type; `updateCount` is how many pinatas it breaks.
    std::vector<GameReward> GetGameRewards(int& updateCount) const;
    PinataPartyProgressData GetPinataPartyProgressData() const;
    std::vector<PinataPartyProgressBarData> CalculateProgressStates(const PinataPartyProgressData& data) const;
    PinataProgressViewState EvaluatePinataUIState() const;
    bool IsProgressViewReset() const;
    void ProgressViewHasReset();
    const PreviousCandiesData& GetPreviousCandies() const { return _previousCandies; }
    void SetPreviousCandies(CandiesEnum which);
    bool IsFinalPinataRewardIndex() const;
    void SetMainMenuButtonRewardAnimationBool(bool state) { _mainMenuButtonRewardAnimation = state; }
    bool GetMainMenuButtonRewardAnimationBool() const { return _mainMenuButtonRewardAnimation; }
    bool IsAnyRewardClaimable() const { return IsAnyClaimableReward(); }
    /// The Reward state entered at a visit to the menu opens the finish popup.
    void RewardReadyToBeClaim(bool isGameStart);

    // The hanging pinata, made once and kept across popups and scenes.
    using RopeFactory = std::function<Node&(Node& parent)>;
    void SetRopeFactory(RopeFactory factory) { _ropeFactory = std::move(factory); }
    Node* GetPinataRope(Node& parent);
    void PreservePinataRope();
    /// Draws the party's stage once, off screen, so that the page's first frames do not pay for what the renderer
    /// does on first use (linking the stage's programs, building its multisampled variants, uploading the rope).
    /// Once a run; while the menu comes in under its curtain.
    void WarmUpStage();

private:
    /// Gives the popup manager the party's screens.
    void OnStart() override;
    void ConfigureFromRemote();
    void CreateStates();
    void RegisterEvents();
    bool IsAnyClaimableReward() const;
    bool CanPlayLevel() const;
    int RawRewardIndex() const;
    std::vector<GameReward> GetAllClaimableRewards(int& updateCount) const;
    BasePinataPartyState* Current() const;

    PinataPartyConfigs _configs;
    PinataPartyLiveOpsData _liveOpsData;
    PreviousCandiesData _previousCandies;
    bool _isInitialized = false;
    bool _isStageWarm = false;
    bool _statesMade = false;
    bool _eventsRegistered = false;
    bool _previousCandiesFilled = false;
    bool _mainMenuButtonRewardAnimation = false;
    RopeFactory _ropeFactory;
    Action _updateButtonView;
    Handle<Node> _rope;
};

}  // namespace tandix
