#pragma once

#include <cstdint>
#include <string_view>

#include "core/state/BaseState.h"
#include "core/time/ClockController.h"
#include "liveops/common/LiveOpsStates.h"

namespace tandix {

class ITreasureQuest;

/// A state of the race. The timed ones count down on the one-second clock to `_StateEndTime` and then run
/// `OnTimerEnd`; their end is stored, so a restart or a new visit to the menu resumes the same countdown.
class TreasureQuestState : public BaseState<LiveOpsStates>, public IClock {
public:
    TreasureQuestState(LiveOpsStates key, ITreasureQuest& handler) : BaseState(key), _Handler(handler) {}

    void EnterState(bool /*isGameStart*/) override {}
    void ExitState() override {}
    void UpdateState() override {}
    LiveOpsStates GetNextState() override { return _stateKey; }
    void Tick() override { TimerCoroutine(); }

protected:
    virtual void TimerCoroutine();
    virtual void OnTimerEnd() {}
    /// 12:00 of today, device time, or of tomorrow from 12:00:00 on. Unix seconds.
    int64_t GetNextNoon() const;
    void StartTimerClock();
    void ExitTimerClock();

    /// The stored end of this state, one second early; `now` when none is stored or it cannot be read.
    int64_t LoadEnd(std::string_view key) const;
    static void SaveEnd(std::string_view key, int64_t end);
    /// Resumes the stored countdown, or starts one to `newEnd` when the update flag allows and the stored end has
    /// passed; true when it started one.
    template <class NewEnd>
    bool EnterTimed(std::string_view endKey, std::string_view flagKey, NewEnd newEnd);
    /// The end becomes now, and the next entry may start a new countdown.
    void ExitTimed(std::string_view endKey, std::string_view flagKey);
    void SetEnd(int64_t end);
    static int64_t Now();

    ITreasureQuest& _Handler;
    int64_t _StateEndTime = 0;  // unix seconds; stored as the device's local time
    bool _timerSubscribtionBool = false;
};

class TreasureQuestAvailableState : public TreasureQuestState {
public:
    explicit TreasureQuestAvailableState(ITreasureQuest& handler)
        : TreasureQuestState(LiveOpsStates::Available, handler) {}
    void EnterState(bool isGameStart) override;
    void ExitState() override { ExitTimerClock(); }

protected:
    void OnTimerEnd() override;
};

class TreasureQuestProgressState : public TreasureQuestState {
public:
    explicit TreasureQuestProgressState(ITreasureQuest& handler)
        : TreasureQuestState(LiveOpsStates::InProgress, handler) {}
    void EnterState(bool isGameStart) override;
    void ExitState() override;

protected:
    void OnTimerEnd() override;
};

class TreasureQuestCoolDownState : public TreasureQuestState {
public:
    explicit TreasureQuestCoolDownState(ITreasureQuest& handler)
        : TreasureQuestState(LiveOpsStates::CoolDown, handler) {}
    void EnterState(bool isGameStart) override;
    void ExitState() override;

protected:
    void OnTimerEnd() override;
};

class TreasureQuestRewardState : public TreasureQuestState {
public:
    explicit TreasureQuestRewardState(ITreasureQuest& handler) : TreasureQuestState(LiveOpsStates::Reward, handler) {}
    void EnterState(bool isGameStart) override;
    LiveOpsStates GetNextState() override { return LiveOpsStates::Finished; }
};

class TreasureQuestFinishedState : public TreasureQuestState {
public:
    explicit TreasureQuestFinishedState(ITreasureQuest& handler)
        : TreasureQuestState(LiveOpsStates::Finished, handler) {}
    void EnterState(bool isGameStart) override;
    void ExitState() override;

protected:
    void OnTimerEnd() override;
};

}  // namespace tandix
