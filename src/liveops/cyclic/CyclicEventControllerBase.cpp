/*
 * Runs the life of a rotating event on top of a schedule and a stored record. Remote
 * configuration, the debug clock and the end of another event lead to CheckAvailability, which
 * compares the record with the server clock, sets up or renews the occurrence and starts the
 * countdown. When the countdown runs out, EventEnded announces it, and the controllers listening
 * for that check their own availability in turn. Gameplay calls change the record through
 * GetProgress, which repairs it first, and store it with SetProgress. Steps that write the
 * schedule's results wait for a synced clock.
 */
#include "liveops/cyclic/CyclicEventControllerBase.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/time/TimeController.h"
#include "economy/rewards/ItemRewards.h"
#include "liveops/cyclic/EventCycleController.h"
#include "platform/runtime/Log.h"
#include "player/network/wire/CyclicEventProgress.h"

namespace tandix {
namespace {

EventCycleController& Cycle() {
    return *Controllers().EventCycleController;
}

TimeController& Clock() {
    return *Controllers().TimeController;
}

}  // namespace

// Start and end

void CyclicEventControllerBase::OnStart() {
    // The looks come first: with the configuration already fetched and the clock synced, the call
    // below goes straight on to choose one of them.
    _eventUIConfigs = LoadCyclicEventUIConfigs(GetEventType());
    // Registered only when the configuration is not in yet; it then stays and runs again on every later fetch.
    ConfigController& config = *Controllers().ConfigController;
    if (config.IsRemoteConfigFetched)
        OnRemoteConfigFetched();
    else
        config.OnRemoteConfigFetched.Add(this, &CyclicEventControllerBase::OnRemoteConfigFetched);
    EventSystemController& bus = *Controllers().EventSystemController;
    _debugTimeUpdatedEventGuid = bus.SubscribeToEvent<DebugTimeUpdatedEvent>(this);
    _cyclicEventEndedEventGuid = bus.SubscribeToEvent<CyclicEventEndedEvent>(this);
    SubscribeToEvents();
}

void CyclicEventControllerBase::OnDestroy() {
    // The manager may already be gone at teardown, and the bus with it. The variant's hook below
    // runs in both cases, so it has to allow for a missing manager itself.
    if (ControllerManager::Instance()) {
        Controllers().EventSystemController->UnsubscribeFromEvent(_debugTimeUpdatedEventGuid);
        Controllers().EventSystemController->UnsubscribeFromEvent(_cyclicEventEndedEventGuid);
    }
    UnsubscribeFromEvents();
}

void CyclicEventControllerBase::OnEvent(const DebugTimeUpdatedEvent& /*data*/) {
    LoadCurrentEventConfig(true);
}

void CyclicEventControllerBase::OnEvent(const CyclicEventEndedEvent& /*data*/) {
    CheckAvailability();
}

void CyclicEventControllerBase::OnRemoteConfigFetched() {
    // The pending flag folds several fetches that arrive before the clock is synced into a single
    // check.
    WhenSynced(_isConfigPending, &CyclicEventControllerBase::CheckAvailabilityAndLoadConfig);
}

void CyclicEventControllerBase::CheckAvailabilityAndLoadConfig() {
    LoadCurrentEventConfig(true);
}

// Each waiting step has a flag of its own, so the same step waits at most once while different
// steps can wait side by side. The flag is captured by reference and must therefore be a member,
// not a local of the caller.
void CyclicEventControllerBase::WhenSynced(bool& pending, void (CyclicEventControllerBase::*step)()) {
    if (Clock().IsSynced) return (this->*step)();
    if (std::exchange(pending, true)) return;
    // The callback has to remove itself, but its subscription is known only after Add returns; the
    // shared holder lets it read the value later.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = Clock().OnTimeSynced.Add(this, [this, &pending, step, subscription] {
        Clock().OnTimeSynced.Remove(*subscription);
        // Cleared before the step runs, so that a step which needs to wait again can register
        // again.
        pending = false;
        (this->*step)();
    });
}

// Activity and availability

bool CyclicEventControllerBase::IsEventActive() const {
    const EventCycleController& cycle = Cycle();
    // An event's own unclaimed rewards do not count against it here; those of another type keep it
    // inactive although its slot runs.
    return cycle.IsEventTypeActive(GetEventType()) && !cycle.DifferentEventHasUnclaimedRewards(GetEventType());
}

bool CyclicEventControllerBase::HasNewEvent() const {
    return Cycle().HasNewEvent();
}

void CyclicEventControllerBase::LoadCurrentEventConfig(bool checkAvailability) {
    // Checked before the look is chosen, since a set-up or renewal can change the configuration id
    // that the next line looks up.
    if (checkAvailability) CheckAvailability();
    _currentEventUIConfig = GetEventUIConfigForId(GetCurrentEventConfigId());
}

// Reads the record with GetEventSpecificProgress and not GetProgress, which would call back into
// this method. Listeners of OnAvailabilityUpdated are told even when the event is inactive or
// nothing changed.
void CyclicEventControllerBase::CheckAvailability() {
    if (IsEventActive()) {
        const CyclicEventProgressDTOBase* progress = GetEventSpecificProgress();
        if (!progress || (progress->eventID.empty() && progress->eventConfigID.empty())) {
            WhenSynced(_isSetUpPending, &CyclicEventControllerBase::SetupNewEventInternal);
        } else if (progress->endTimestamp < ServerNow() && progress->unclaimedRewards.empty()) {
            WhenSynced(_isRenewalPending, &CyclicEventControllerBase::SetupFromOldEvent);
        }
        if (Clock().IsSynced) {
            SetEventTimestampsAndCoroutine();
        } else {
            // A provisional figure for display until the clock is synced; the countdown itself
            // waits, because it would end the occurrence by a clock that may still be corrected.
            _timeUntilEventEnd = Cycle().GetEventEndTimestamp() - ServerNow();
            WhenSynced(_isCountdownPending, &CyclicEventControllerBase::SetEventTimestampsAndCoroutine);
        }
    }
    OnAvailabilityUpdated.Raise();
}

void CyclicEventControllerBase::SetupNewEventInternal() {
    EventCycleController& cycle = Cycle();
    // The indices go first: the configuration that SetupNewEvent and GetCurrentEventConfigId work
    // with follows from them.
    cycle.SetEventConfigIndices();
    cycle.NewEventStarted();
    SetupNewEvent(cycle.GetEventEndTimestamp());
    _currentEventUIConfig = GetEventUIConfigForId(GetCurrentEventConfigId());
    OnEventStart.Raise();
}

void CyclicEventControllerBase::SetupFromOldEvent() {
    EventCycleController& cycle = Cycle();
    cycle.SetEventConfigIndices();
    _currentEventUIConfig = GetEventUIConfigForId(GetCurrentEventConfigId());
    // Null only when this event type has no looks at all. The old record is then kept, no start is
    // announced, and a later check comes here again.
    if (!_currentEventUIConfig) return;
    SetupNextEvent(_currentEventUIConfig->EventConfigID, cycle.GetEventEndTimestamp());
    cycle.NewEventStarted();
    OnEventStart.Raise();
}

// Can be called repeatedly for the same occurrence: the running countdown is stopped first, so two
// never tick together. With an end already reached none is started. The end is also stored for the
// user, which is what HasNewEvent compares with the clock.
void CyclicEventControllerBase::SetEventTimestampsAndCoroutine() {
    _countdown.Stop();
    const int end = Cycle().GetEventEndTimestamp();
    _timeUntilEventEnd = end - ServerNow();
    if (_timeUntilEventEnd > 0) _countdown = Run(Countdown(end));
    Cycle().SetActiveEventEndTimestamp();
}

// Each second reads the server clock again rather than counting down on its own: the clock jumps when the device
// sleeps, when its time is changed and when a backend answer corrects it, and a count that missed such a jump would
// end the occurrence days late, or inside its own slot's last second, where the next event is not yet due and
// nothing would ever start it.
Task CyclicEventControllerBase::Countdown(int endTimestamp) {
    while (true) {
        _timeUntilEventEnd = std::max(0, endTimestamp - ServerNow());
        const int shown = _timeUntilEventEnd;
        OnUpdateTimers.Raise(shown);
        co_await RealSeconds(1);
        // Ends only after 0 was shown and the end second has passed. With an end of 1000, the pass
        // at 999 shows 1, the pass at 1000 shows 0, and the check a second later, at 1001, leaves
        // the loop.
        if (shown <= 0 && ServerNow() > endTimestamp) break;
    }
    // The handle is dropped before the end is announced: the announcement can lead through
    // CheckAvailability to _countdown.Stop(), which must not act on the coroutine that is still
    // running here.
    _countdown = {};
    EventEnded();
}

void CyclicEventControllerBase::EventEnded() {
    // With rewards still owed neither the bus nor OnEventEnd hears of the end. This countdown does
    // not try again, so the end has to come from a further call once they are claimed.
    if (HasUnclaimedRewards()) return;
    Cycle().EventEnded();
    OnEventEnd.Raise();
}

// The record

CyclicEventProgressDTOBase* CyclicEventControllerBase::GetProgress() {
    CyclicEventProgressDTOBase* progress = GetEventSpecificProgress();
    if (!progress) {
        Log::Info("Event progress was null, checking availability.");
        CheckAvailability();
        progress = GetEventSpecificProgress();
        // Still null when the event is inactive or its set-up waits for the clock.
        if (!progress) return nullptr;
    }
    // A record without an end takes that of the running slot; otherwise the next test would treat
    // it as long over.
    if (progress->endTimestamp <= 0) {
        progress->endTimestamp = Cycle().GetEventEndTimestamp();
        SetProgress(*progress, false);
        progress = GetEventSpecificProgress();
    }
    if (progress->unclaimedRewards.empty() && progress->endTimestamp < ServerNow()) {
        CheckAvailability();
        // Renewal happens only while the event is active, so outside its slot this can be the
        // finished record.
        return GetEventSpecificProgress();
    }
    return progress;
}

bool CyclicEventControllerBase::IsWaitingForClaim() {
    // Unclaimed rewards alone are not enough: a milestone reached while the occurrence still runs
    // must not stop further progress from counting.
    if (!HasNewEvent()) return false;
    const CyclicEventProgressDTOBase* progress = GetProgress();
    return progress && !progress->unclaimedRewards.empty();
}

const EventMilestone* CyclicEventControllerBase::FindUnclaimedMilestone(int number) {
    const CyclicEventProgressDTOBase* progress = GetEventSpecificProgress();
    if (!progress) return nullptr;
    const auto found = std::ranges::find(progress->unclaimedRewards, number, &EventMilestone::number);
    return found == progress->unclaimedRewards.end() ? nullptr : &*found;
}

void CyclicEventControllerBase::EventProgressMade(int timeLeft, int itemsCollected) {
    if (IsEventActive()) ProgressMade(timeLeft, itemsCollected);
}

void CyclicEventControllerBase::AppQuit(int timeLeft) {
    // GetProgress is called for its repair as well as for the null test, so the variant finds a
    // current record.
    if (IsEventActive() && GetProgress()) AppQuitFromEvent(timeLeft);
}

void CyclicEventControllerBase::UsedPowerUp(PowerUpTypes type) {
    // Once an occurrence only waits for its claim, its counters stay as they were at the end.
    if (!IsEventActive() || IsWaitingForClaim()) return;
    CyclicEventProgressDTOBase* progress = GetProgress();
    if (!progress) return;
    switch (type) {
        case PowerUpTypes::Hint: ++progress->hintsUsedForCurrentMilestone; break;
        case PowerUpTypes::FreezeTime: ++progress->freezesUsedForCurrentMilestone; break;
        case PowerUpTypes::Magnet: ++progress->magnetsUsedForCurrentMilestone; break;
        case PowerUpTypes::ExtraTime: ++progress->timersUsedForCurrentMilestone; break;
        default: break;
    }
    SetProgress(*progress, false);
}

void CyclicEventControllerBase::ContinueUsed() {
    if (!IsEventActive() || IsWaitingForClaim()) return;
    CyclicEventProgressDTOBase* progress = GetProgress();
    if (!progress) return;
    ++progress->continuesUsedForCurrentMilestone;
    SetProgress(*progress, false);
}

void CyclicEventControllerBase::ClaimAllMilestoneRewards() {
    const CyclicEventProgressDTOBase* progress = GetProgress();
    if (!progress || progress->unclaimedRewards.empty()) return;
    // Copied because the variant's overload may change the record while paying, and with it the
    // list being walked.
    const std::vector<EventMilestone> milestones = progress->unclaimedRewards;
    ItemRewards sum;
    for (const EventMilestone& milestone : milestones) sum.AddRewards(milestone.GetItemRewards());
    ClaimAllMilestoneRewards(milestones, sum);
}

// Reads the stored record without repair on purpose. IsEventActive asks the other controllers this
// question; going through GetProgress could make two controllers check each other's availability
// without end.
bool CyclicEventControllerBase::HasUnclaimedRewards() {
    const CyclicEventProgressDTOBase* progress = GetEventSpecificProgress();
    return progress && !progress->unclaimedRewards.empty();
}

const std::vector<EventMilestone>* CyclicEventControllerBase::GetUnclaimedRewards() {
    const CyclicEventProgressDTOBase* progress = GetProgress();
    return progress ? &progress->unclaimedRewards : nullptr;
}

int CyclicEventControllerBase::GetMilestoneLevel() {
    const CyclicEventProgressDTOBase* progress = GetProgress();
    return progress ? progress->milestoneUnlocked : 0;
}

bool CyclicEventControllerBase::GetUserSawEventStarterPopup() {
    const CyclicEventProgressDTOBase* progress = GetProgress();
    return progress && progress->eventStarterPopupSeen;
}

bool CyclicEventControllerBase::ShouldShowEventStarterPopup() {
    if (!IsEventActive()) return false;
    const CyclicEventProgressDTOBase* progress = GetProgress();
    // A missing record counts as not seen, so an active event is offered even before its set-up.
    return !progress || !progress->eventStarterPopupSeen;
}

void CyclicEventControllerBase::SetUserSawEventStarterPopup() {
    CyclicEventProgressDTOBase* progress = GetProgress();
    if (!progress) return;
    progress->eventStarterPopupSeen = true;
    SetProgress(*progress, false);
}

void CyclicEventControllerBase::NewEventSeen() {
    SetEventTimestampsAndCoroutine();
    SetUserSawEventStarterPopup();
    // Raised here in addition to the set-up or renewal, so listeners can hear of the same
    // occurrence twice.
    OnEventStart.Raise();
}

// Looks

const CyclicEventUIConfigBase* CyclicEventControllerBase::GetEventUIConfigForId(const std::string& eventId) const {
    const std::vector<CyclicEventUIConfigBase>& configs = _eventUIConfigs.configs;
    for (const CyclicEventUIConfigBase& config : configs) {
        if (config.EventConfigID == eventId) return &config;
    }
    return configs.empty() ? nullptr : &configs.front();
}

const SEUIStyleConfig* CyclicEventControllerBase::GetUIConfig(const std::string& id, bool /*useLastConfig*/) const {
    if (!_currentEventUIConfig) return nullptr;
    for (const SEPrefabUIConfig& screen : _currentEventUIConfig->PrefabUIConfigs) {
        if (screen.PrefabID == id) return &screen.UIConfig;
    }
    return nullptr;
}

// Unlike the screen and effect lookups, which answer null or an empty name, this one has a default
// to fall back on.
SETextStyle CyclicEventControllerBase::GetTextStyle(EventTextStyle id) const {
    if (_currentEventUIConfig) {
        for (const SETextStyle& style : _currentEventUIConfig->PrefabTextStyles) {
            if (style.StyleID == id) return style;
        }
    }
    return _eventUIConfigs.defaultStyle;
}

std::string CyclicEventControllerBase::GetSEVFXPrefab(SEVfxType id) const {
    if (!_currentEventUIConfig) return {};
    for (const SEVfxStyle& vfx : _currentEventUIConfig->SEVfxStyles) {
        if (vfx.VfxID == id) return vfx.VfxPrefab;
    }
    return {};
}

}  // namespace tandix
