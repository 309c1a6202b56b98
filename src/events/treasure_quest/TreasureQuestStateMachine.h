#pragma once

#include <string>

#include "core/events/LiveOpsStates.h"
#include "core/events/RewardData.h"
#include "core/events/TreasureQuestPayloads.h"
#include "core/state/StateManager.h"
#include "events/treasure_quest/ITreasureQuest.h"
#include "events/treasure_quest/TreasureQuestData.h"

namespace tandix {

/// The race over a run of won levels against a simulated field, for a shared pot of gold. Whenever it is neither
/// running, cooling down nor resting the player may join until the next noon; every counted win climbs one step
/// while the field shrinks, one loss ends the run, and the last step shares the pot among those left.
///
/// Its whole memory is in the key-value store; nothing reaches the backend. Other parts reach it through the hub.
/// It uses every `LiveOpsStates` but UnAvailable.
class TreasureQuestStateMachine : public StateManager<LiveOpsStates>, public ITreasureQuest {
public:
    TreasureQuestStateMachine();
    ~TreasureQuestStateMachine() override;

    /// Each time the menu starts, after the race's menu button.
    void Initialize();

    /// Whether the level being played counts for the race: a run is under way and the level is an ordinary one.
    bool CanShowTreasureQuest() const;
    /// The same, also while the pot waits to be claimed.
    bool CanPlayWinningAnimation() const;
    /// The difficulty tiers that the race adds to the level being played.
    int GetDifficulty() const;
    /// Whether the race waits to be introduced; the level end then sends the player to the menu.
    bool IsFirstTimeOpen() const;
    void SetFirstTimeOpened();
    /// One win from the pot.
    void ActivateLastStage();

    int Streak() const { return _streak; }
    int ParticipantsCount() const { return _participantCount; }
    /// When the current state ends, server UTC unix seconds; 0 for the pot.
    int RemainingTime() const;
    LiveOpsStates GetCurrentState() const;
    bool IsCurrentStateAvailable() const { return IsIn(LiveOpsStates::Available); }
    bool IsAvailable() const { return IsCurrentStateAvailable(); }
    bool IsCurrentStateInprogress() const { return IsIn(LiveOpsStates::InProgress); }
    bool IsProgress() const { return IsCurrentStateInprogress(); }
    bool IsCurrentStateReward() const { return IsIn(LiveOpsStates::Reward); }
    bool IsInitialized() const { return _treasureQuestInitialize; }
    /// At the current level, kept by the level scene.
    static int Attempts();
    /// An int of the key-value store.
    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);

    /// Then stores the key.
    void TransitionToState(LiveOpsStates stateKey) override;

    // ITreasureQuest
    void TransitionToNextState(LiveOpsStates state) override { TransitionToState(state); }
    int GetStreak() const override { return _streak; }
    void UpdateStreak(int streak) override;
    TreasureQuestData GetTreasureQuestData() const override { return _treasureQuestConfigs; }
    void UpdateParticipantCount(int participants) override;
    int GetParticipants() const override { return _participantCount; }
    void ShowStarterPopup() override;
    bool IsTreasureQuestAvailable() const override { return CanShowTreasureQuestEvent(); }
    void OpenRewardView(bool useQueueSystem) override;
    void RewardIsClaimed(int amount) override;
    void EventReset() override;
    void SetGameStart(bool state) override { _gameStart = state; }

    /// The pot divided among the field, at least 14.
    static int CalculateShare(int rewardAmount, int participants);

private:
    /// Gives the popup manager the race's screens.
    void OnStart() override;
    void InitializeVariables();
    void ProcessUnlockStatus(bool isGameStart);
    void RegisterEvents();
    void CreateStates();
    /// Switched on, with at least one step: a race without steps cannot be run.
    bool IsEnabled() const;
    int StepCount() const { return static_cast<int>(_treasureQuestConfigs.TreasureQuestLevels.size()); }
    /// Clamped to the steps there are, so that a list shortened during a run never reads past its end.
    const TreasureQuestLevelData& StepAt(int index) const;
    bool IsIn(LiveOpsStates state) const;
    bool IsOrdinaryLevel() const;
    void ResetTreasureQuest();
    void RewardClaimed(int amount);

    // Hub handlers
    void LevelStart();
    void LevelComplete();
    void LevelFail(Action onClose, const std::string& reasonLog);
    void JoinEvent(const TreasureQuestPopupStruct& popupStruct);
    bool CanShowTreasureQuestEvent() const;
    LiveOpsStates GetCurrentStateKey() const { return GetCurrentState(); }
    int GetStreakAnswer() const { return _streak; }
    void ShowTreasureQuestLevelEndPopup(const TreasureQuestProgressPopupData& data);
    void ShowTreasureQuestRewardPopupFromHub(const bool& useQueueSystem);
    void ShowTreasureQuestRewardPopup(bool useQueueSystem, Action onClose);
    void AddGold(const RewardData& rewardData);
    TreasureQuestStateMachineData GetTreasureQuestStateMachineData();
    void ShowTreasureQuestInfoView();

    int _streak = 0;
    int _participantCount = 0;
    bool _giveReward = false;
    bool _gameStart = true;
    bool _treasureQuestInitialize = false;
    bool _statesInitialize = false;
    bool _eventsInitialize = false;
    TreasureQuestData _treasureQuestConfigs;
    TreasureQuestStateMachineData _treasureQuestStateMachineData;
};

}  // namespace tandix
