#pragma once

#include <cstdint>
#include <string_view>

#include "liveops/common/TimedLiveOpsState.h"

namespace tandix {

class ITreasureQuest;
class TimeController;

/// A state of the race. The timed ones count down to their end, which is stored, so a restart or a new visit to
/// the menu resumes the same countdown.
class TreasureQuestState : public TimedLiveOpsState {
public:
    TreasureQuestState(LiveOpsStates key, ITreasureQuest& handler);

    LiveOpsStates GetNextState() override { return _stateKey; }
    /// Each second of the game clock.
    void Tick() override { TimerCoroutine(); }

protected:
    /// Ends the state once the server's clock has reached its end. Without a clock at hand it tries again on the
    /// next tick.
    virtual void TimerCoroutine();
    /// 12:00 of today, device time, or of tomorrow from 12:00:00 on. Unix seconds.
    virtual int64_t GetNextNoon() const;
    /// The stored end of this state, one second early; `now` when none is stored or it cannot be read.
    int64_t LoadEnd(std::string_view key) const;
    static void SaveEnd(std::string_view key, int64_t end);
    /// Resumes the stored countdown, or starts one to `newEnd` when the update flag allows and the stored end has
    /// passed; true when it started one.
    template <class NewEnd>
    bool EnterTimed(std::string_view endKey, std::string_view flagKey, NewEnd newEnd);
    /// The end becomes now, and the next entry may start a new countdown.
    void ExitTimed(std::string_view endKey, std::string_view flagKey);
    /// Counts down to `end`.
    void CountDownTo(int64_t end);

    ITreasureQuest& _Handler;
    TimeController* _timeController = nullptr;
};

class TreasureQuestAvailableState : public TreasureQuestState {
public:
    explicit TreasureQuestAvailableState(ITreasureQuest& handler)
        : TreasureQuestState(LiveOpsStates::Available, handler) {}
    void EnterState(bool isGameStart) override;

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
