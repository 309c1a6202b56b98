/*
 * Runs the race's phases as states whose countdowns survive a restart. On entry a timed state
 * loads its stored end and either resumes it or stores a new one; ticks compare that end with the
 * server's clock, and on expiry the state asks the handler to move to Available. EnterTimed and
 * ExitTimed keep a flag beside the end, and the two together decide whether an entry starts a new
 * countdown, so they have to change together.
 */
#include "events/treasure_quest/TreasureQuestState.h"

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/time/Calendar.h"
#include "core/time/DateTimePrefs.h"
#include "core/time/TimeController.h"
#include "events/treasure_quest/ITreasureQuest.h"
#include "events/treasure_quest/TreasureQuestKeys.h"
#include "platform/storage/Prefs.h"

namespace tandix {

namespace keys = treasure_quest_keys;

TreasureQuestState::TreasureQuestState(LiveOpsStates key, ITreasureQuest& handler)
    : TimedLiveOpsState(key), _Handler(handler) {
    if (const ControllerManager* registry = ControllerManager::Instance()) _timeController = registry->TimeController;
}

void TreasureQuestState::TimerCoroutine() {
    if (!_timeController) {
        const ControllerManager* registry = ControllerManager::Instance();
        _timeController = registry ? registry->TimeController : nullptr;
        if (!_timeController) return;
    }
    if (_timeController->GetServerUTCTimestamp() >= _StateEndTime) OnTimerEnd();
}

int64_t TreasureQuestState::GetNextNoon() const {
    const int64_t now = Now();
    const DateTime today = WallClock::ToLocal(now).Date();
    // Both noons are built from calendar dates and not by adding 86400 seconds, so a day of 23 or
    // 25 hours still ends at 12:00 local time.
    const DateTime noon{today.year, today.month, today.day, 12, 0, 0};
    const int64_t todaysNoon = WallClock::FromLocal(noon);
    return now < todaysNoon ? todaysNoon : WallClock::FromLocal(AddDays(noon, 1));
}

int64_t TreasureQuestState::LoadEnd(std::string_view key) const {
    const int64_t now = Now();
    const ZonedDateTime absent{WallClock::ToLocal(now), DateTimeKind::Local};
    const ZonedDateTime stored = DateTimePrefs::LoadDateTime(key, absent);
    const int64_t end =
        stored.kind == DateTimeKind::Utc ? stored.reading.ToUnix() : WallClock::FromLocal(stored.reading);
    // The second taken off makes an end equal to now count as passed in the callers' end < Now()
    // test: 1000 read at 1000 gives 999. That covers a missing value, one just saved by ExitTimed
    // and a countdown that has just run out.
    return end - 1;
}

void TreasureQuestState::SaveEnd(std::string_view key, int64_t end) {
    DateTimePrefs::SaveDateTime(key, {WallClock::ToLocal(end), DateTimeKind::Local});
}

template <class NewEnd>
bool TreasureQuestState::EnterTimed(std::string_view endKey, std::string_view flagKey, NewEnd newEnd) {
    int64_t end = LoadEnd(endKey);
    // A flag of 0 marks a countdown that was started and not yet left through ExitTimed. If its
    // end passed meanwhile, say while the app was closed, the old end is kept and the next tick
    // ends the state instead of granting a new countdown.
    const bool starts = Prefs::GetInt(flagKey, 1) == 1 && end < Now();
    if (starts) {
        end = newEnd();
        SaveEnd(endKey, end);
        Prefs::SetInt(flagKey, 0);
    }
    CountDownTo(end);
    return starts;
}

void TreasureQuestState::ExitTimed(std::string_view endKey, std::string_view flagKey) {
    ExitTimerClock();
    SaveEnd(endKey, Now());
    Prefs::SetInt(flagKey, 1);
}

void TreasureQuestState::CountDownTo(int64_t end) {
    SetEnd(end);
    StartTimerClock();
}

// Available: the window for joining runs to the next noon. Leaving and coming back before then keeps the window,
// and its starter popup is offered once.

void TreasureQuestAvailableState::EnterState(bool /*isGameStart*/) {
    int64_t end = LoadEnd(keys::AvailableEndTime);
    if (end < Now()) {
        end = GetNextNoon();
        SaveEnd(keys::AvailableEndTime, end);
        // 1 means the starter popup is still to be offered, 0 that it has been.
        Prefs::SetInt(keys::IsPopupShown, 1);
    }
    CountDownTo(end);
    // Away from the main menu, or while the race is unavailable, the flag stays 1 and a later
    // entry can offer the popup.
    if (EventManager::DoFireIsMainMenuSceneAvailableEvent() && Prefs::GetInt(keys::IsPopupShown, 1) == 1 &&
        _Handler.IsTreasureQuestAvailable()) {
        _Handler.ShowStarterPopup();
        Prefs::SetInt(keys::IsPopupShown, 0);
    }
    _Handler.EventReset();
}

void TreasureQuestAvailableState::OnTimerEnd() {
    _Handler.TransitionToNextState(LiveOpsStates::Available);
}

void TreasureQuestProgressState::EnterState(bool /*isGameStart*/) {
    const TreasureQuestData config = _Handler.GetTreasureQuestData();
    const bool isNewRun =
        EnterTimed(keys::ProgressEndTime, keys::CanUpdateProgressTimer, [&] { return Now() + config.EventDuration; });
    // A resumed run keeps its number of participants; setting the full field on each entry would
    // bring back rivals already out.
    if (isNewRun) {
        const int field =
            config.TreasureQuestLevels.empty() ? keys::FullField : config.TreasureQuestLevels.front().MaxPlayersCount;
        _Handler.UpdateParticipantCount(field);
    }
}

void TreasureQuestProgressState::ExitState() {
    ExitTimed(keys::ProgressEndTime, keys::CanUpdateProgressTimer);
}

void TreasureQuestProgressState::OnTimerEnd() {
    _Handler.TransitionToNextState(LiveOpsStates::Available);
}

void TreasureQuestCoolDownState::EnterState(bool /*isGameStart*/) {
    const int duration = _Handler.GetTreasureQuestData().CoolDownDuration;
    // A changed duration applies to a new countdown; a resumed one keeps its stored end.
    EnterTimed(keys::CoolDownEndTime, keys::CanUpdateCooldownTimer, [&] { return Now() + duration; });
}

void TreasureQuestCoolDownState::ExitState() {
    ExitTimed(keys::CoolDownEndTime, keys::CanUpdateCooldownTimer);
}

void TreasureQuestCoolDownState::OnTimerEnd() {
    _Handler.TransitionToNextState(LiveOpsStates::Available);
}

void TreasureQuestRewardState::EnterState(bool isGameStart) {
    // No countdown is started here; the state waits for the claim.
    if (isGameStart) _Handler.OpenRewardView(true);
}

// Finished: the race rests from the claim to the next noon, and its menu button hides meanwhile.

void TreasureQuestFinishedState::EnterState(bool /*isGameStart*/) {
    _Handler.EventReset();
    EnterTimed(keys::FinishedEndTime, keys::CanUpdateFinishedTimer, [this] { return GetNextNoon(); });
    EventManager::DoFireSetTreasureQuestMainMenuButtonSateEvent(false);
}

void TreasureQuestFinishedState::ExitState() {
    ExitTimed(keys::FinishedEndTime, keys::CanUpdateFinishedTimer);
}

void TreasureQuestFinishedState::OnTimerEnd() {
    _Handler.TransitionToNextState(LiveOpsStates::Available);
    // ExitState does not bring the button back, so leaving by the timer has to do it.
    EventManager::DoFireSetTreasureQuestMainMenuButtonSateEvent(true);
}

}  // namespace tandix
