/*
 * Checks the shared helpers of the core: the developer log, the event hub and its observables, the
 * event bus, the state manager, deferred work and pooled effects. The fixture copies each line
 * that reaches the log into a list, and most tests compare that list, so a missing, extra or
 * misplaced message fails them. The small types in between take the part of observer, event record
 * and state machine, and count or write down the calls they receive. Several tests make a single
 * sum or list answer for many steps, so the order of their statements matters.
 */
#include <gmock/gmock.h>

#include "core/effects/ParticleSpawner.h"
#include "core/events/EventManager.h"
#include "core/events/EventSystemController.h"
#include "core/log/LogSystem.h"
#include "core/log/ZundLogController.h"
#include "core/state/StateManager.h"
#include "core/tasks/YieldTask.h"
#include "core/tasks/ZundCoroutineController.h"
#include "platform/runtime/NodePool.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class KitsTest : public EngineTest {
protected:
    // Members are built before the constructor's body runs, so `owner` and `lines` already exist
    // here although they are declared further down. The log type is dropped, so tests compare the
    // text alone.
    KitsTest() {
        Log::OnLine().Add(&owner, [this](LogType, const std::string& line) { lines.push_back(line); });
    }

    Object owner;
    std::vector<std::string> lines;
};

// Sums whatever reaches it, so one number shows which calls arrived: a bus event with `Show` set
// adds 1, `Add` adds its argument and `LeaveHub` adds 1.
struct Listener : Object, ISubscribeToEvent<StoreMenuPreloaderEvent> {
    void OnEvent(const StoreMenuPreloaderEvent& data) override { total += data.Show; }
    void Add(int amount) { total += amount; }
    int Total() const { return total; }
    // Takes itself off the hub's event from within the call, which on the hub happens while that
    // event is still being fired. It may also run without having been subscribed there, as in the
    // value observable's test.
    void LeaveHub() {
        ++total;
        EventManager::Hub().OnLevelStart - Observer(this, &Listener::LeaveHub);
    }

    int total = 0;
};

TEST_F(KitsTest, TheDeveloperLogNeedsItsSwitchAndItsLevel) {
    const ZundLogController log(ZundLogLevels::Warning, "Shop");
    // The switch is still off, so the level does not help and nothing is written.
    log.Log(ZundLogLevels::Exception, "off");
    // The switch is static, so it also takes effect for `log`, which was built before it.
    ZundLogController::SetLoggingEnabled(true);
    log.Log(ZundLogLevels::Log, "too low");
    // A message without a level passes even though the threshold is `Warning`. The empty third
    // argument in the next call removes the "[Shop] -> " prefix.
    log.Log("plain");
    log.Log(ZundLogLevels::Warning, "bare", "");
    EXPECT_THAT(lines, ElementsAre("[Shop] -> plain", "bare"));
}

TEST_F(KitsTest, TheHubCallsEachObserverOnceAndAsksOnlyTheFirstThatLives) {
    EventManager& hub = EventManager::Hub();
    // With no observer to ask, the request still has an answer, `Available`.
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStateEvent(), LiveOpsStates::Available);

    auto first = std::make_unique<Listener>();
    Listener second;
    hub.OnGoldAnimationEvent + Observer(first.get(), &Listener::Add);
    // Adding the same observer again must have no effect: one event of 7 has to leave a total of
    // 7, not 14.
    hub.OnGoldAnimationEvent + Observer(first.get(), &Listener::Add);
    hub.OnLevelStart + Observer(&second, &Listener::LeaveHub);
    EventManager::DoFireGoldAnimationEvent(7);
    EventManager::DoFireLevelStartEvent();
    // `second` left the hub during the first start, so this one must pass it by and its total
    // stays 1.
    EventManager::DoFireLevelStartEvent();

    for (Listener* listener : {first.get(), &second})
        hub.OnGetTreasureQuestStreak + Observer(listener, &Listener::Total);
    // Both listeners could answer, with 7 and 1. Getting 7 shows that the one added first is asked
    // and that the answers are not summed.
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStreaksEvent(), 7);
    // The listener dies without unsubscribing. The hub must skip it in the next event and turn to
    // `second` for the answer.
    first.reset();
    EventManager::DoFireGoldAnimationEvent(7);
    EXPECT_EQ(EventManager::DoFireGetTreasureQuestStreaksEvent(), 1);
}

TEST_F(KitsTest, AnObservableRefusesAnObserverOfAnotherKind) {
    LogSystem::ShowLogsOnDevice() = true;
    Listener listener;
    // A total other than 0 tells a refused observer from one that was asked: had it been accepted,
    // the answer would be 3.
    listener.total = 3;
    Observable<int> observable(ObserverType::Parameter);
    observable + Observer(&listener, &Listener::Total);
    EXPECT_EQ(observable.Fire(), 0);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("of type 'Callback', type must be 'Parameter'")));
}

TEST_F(KitsTest, AValueObservableKeepsItsAnnouncingSetApartFromItsOwn) {
    LogSystem::ShowLogsOnDevice() = true;
    Listener listener;
    Observable<int> observable(ObserverType::Parameter);
    // `LeaveHub` takes no value and `Add` takes one, yet the same observable accepts both.
    observable + Observer(&listener, &Listener::LeaveHub) + Observer(&listener, &Listener::Add);
    observable.Fire(4);
    observable.ClearAllListeners();
    observable.Fire(4);
    // The cast reaches the base's `Fire`, the one without a value. The final 5 can only be one 4
    // from `Add` and one 1 from `LeaveHub`, so each ran once in the three fires.
    static_cast<Observable<>&>(observable).Fire();
    EXPECT_EQ(listener.total, 5);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(KitsTest, TheBusDeliversToThoseWhoWereSubscribedWhenTheSendBegan) {
    EventSystemController bus;
    Listener late;
    // Captured by reference, because the first handler needs an id that exists only after the
    // second subscription.
    Guid lateGuid;
    Guid firstGuid =
        bus.SubscribeToEvent<StoreMenuPreloaderEvent>({&owner, [&] { bus.UnsubscribeFromEvent(lateGuid); }});
    lateGuid = bus.SubscribeToEvent<StoreMenuPreloaderEvent>(&late);
    EXPECT_NE(firstGuid, lateGuid);
    EXPECT_EQ(firstGuid.high >> 12 & 0xF, 4u) << "a random GUID's version";
    EXPECT_EQ(firstGuid.low >> 62, 2u) << "and variant";

    // The first handler removes `late` during this send, but `late` is still served, which gives
    // the 1 below. In the second send it is gone, and the handler passes the already emptied id
    // without causing a log line.
    bus.SendEvent(StoreMenuPreloaderEvent(true));
    bus.SendEvent(StoreMenuPreloaderEvent(true));
    EXPECT_EQ(late.total, 1);
    // Unsubscribing also resets the caller's id to the empty one.
    EXPECT_EQ(lateGuid, Guid());
    EXPECT_THAT(lines, IsEmpty());

    bus.UnsubscribeFromEvent(firstGuid);
    bus.SendEvent(StoreMenuPreloaderEvent(true));
    EXPECT_THAT(lines, ElementsAre("Could not send event tandix::StoreMenuPreloaderEvent"));
}

struct DerivedPreloaderEvent : StoreMenuPreloaderEvent {
    DerivedPreloaderEvent() : StoreMenuPreloaderEvent(true) {}
};

TEST_F(KitsTest, TheBusLooksUpTheRecordsOwnTypeAndDeliversItOnlyAsThatType) {
    EventSystemController bus;
    Listener base;
    int derived = 0;
    bus.SubscribeToEvent<StoreMenuPreloaderEvent>(&base);
    bus.SubscribeToEvent<DerivedPreloaderEvent>({&owner, [&] { ++derived; }});

    const DerivedPreloaderEvent record;
    // The explicit template argument sends the record as its base. The lookup goes by the real
    // type and finds a subscriber, so no failure is logged, but that handler expects the derived
    // type and is not called.
    bus.SendEvent<StoreMenuPreloaderEvent>(record);
    EXPECT_EQ(derived + base.total, 0) << "sent as its base, it is for nobody";
    EXPECT_THAT(lines, IsEmpty()) << "though its type has a subscriber";
    bus.SendEvent(record);
    bus.SendEvent(StoreMenuPreloaderEvent(true));
    EXPECT_EQ(derived, 1);
    EXPECT_EQ(base.total, 1);

    {
        // The subscription's owner dies at the end of this block, after which the event counts as
        // having no subscriber.
        const Object gone;
        bus.SubscribeToEvent<PurchaseInitializedEvent>({&gone, [&] { ++derived; }});
    }
    bus.SendEvent(PurchaseInitializedEvent());
    EXPECT_THAT(lines, ElementsAre("Could not send event tandix::PurchaseInitializedEvent"));
}

class Machine : public StateManager<LiveOpsStates> {
public:
    // Sets the current state directly, so no `EnterState` runs and the first recorded call is the
    // exit from `Available`.
    Machine() {
        for (const auto key : {LiveOpsStates::Available, LiveOpsStates::Reward})
            _States[key] = std::make_unique<State>(key, *this);
        _CurrentState = _States[LiveOpsStates::Available].get();
    }

    std::vector<std::string> calls;

private:
    struct State : BaseState<LiveOpsStates> {
        State(LiveOpsStates key, Machine& machine) : BaseState(key), machine(machine) {}

        void EnterState(bool isGameStart) override { Note(isGameStart ? "start" : "enter"); }
        void ExitState() override { Note("exit"); }
        void UpdateState() override {}
        // Names itself as the next state, so the only transitions are those the test asks for.
        LiveOpsStates GetNextState() override { return StateKey(); }
        void Note(const char* call) {
            machine.calls.push_back(
                fmt::format("{} {} {}", call, static_cast<int>(StateKey()), machine._IsTransitioningState));
        }

        Machine& machine;
    };
};

TEST_F(KitsTest, ATransitionExitsAndThenEntersEvenTheSameState) {
    auto& machine = Scenes::Root().Add<Machine>();
    machine.TransitionToState(LiveOpsStates::Reward);
    machine.TransitionToState(LiveOpsStates::Reward);
    // The numbers are the enum values, `Available` 0 and `Reward` 4. The flag is true in each
    // entry, so it is raised before the exit and lowered only after the enter.
    EXPECT_THAT(machine.calls, ElementsAre("exit 0 true", "enter 4 true", "exit 4 true", "enter 4 true"));
}

// Both parameters are taken by value, since the coroutine's frame must own them once it is
// suspended; references could outlive what they refer to.
Task LogWhenDone(YieldTask work, std::string line) {
    co_await work;
    Log::Info("{}", line);
}

TEST_F(KitsTest, DeferredWorkOutlivesTheSceneAndWaitsForGameTime) {
    ZundCoroutineController::DoAfterGivenTime(1, [] { Log::Info("deferred"); });
    Scenes::Register("Next", nullptr);
    Scenes::Load("Next");
    // With the scale at 0, two real seconds bring the one-second delay no nearer.
    Time::SetScale(0);
    StepSeconds(2);
    EXPECT_THAT(lines, IsEmpty());
    Time::SetScale(1);
    StepSeconds(1.1f);

    std::promise<void> slow, fast;
    fast.set_value();
    std::vector<Task> tasks;
    tasks.push_back(LogWhenDone({slow.get_future()}, "slow"));
    // This work is finished from the start, yet "fast" is expected after "slow": the tasks run one
    // after another in list order, and the callback follows the last.
    tasks.push_back(LogWhenDone({fast.get_future()}, "fast"));
    ZundCoroutineController::ProcessMultipleChildCoroutines(std::move(tasks), [] { Log::Info("all"); });
    StepFrames(3);
    slow.set_value();
    StepFrames(3);
    EXPECT_THAT(lines, ElementsAre("deferred", "slow", "fast", "all"));
    EXPECT_EQ(Scenes::PersistentRoot().FindAllInChildren<ZundCoroutineController>().size(), 1u);
    EXPECT_TRUE(Scenes::PersistentRoot().FindNode("_ZundCoroutineController"));
}

TEST_F(KitsTest, AnEffectReturnsToItsPoolOnceCountingFromItsLatestPlay) {
    auto& pool = Scenes::Root().Add<NodePool>(
        [](Node& parent) -> Node& { return parent.Spawn<ParticleSpawner>("Effect", Action()).GetNode(); });
    ParticleSpawner& effect = *pool.Take().Find<ParticleSpawner>();
    // A stop before any play must not hand the effect back, or the idle count below would not be
    // 0.
    effect.StopParticle();
    // The plays start at 0 and 0.8 seconds. The second check comes at 1.6, past the end of the
    // first play at 1.0 but before that of the second at 1.8.
    for (int play = 0; play < 2; ++play) {
        effect.PlayParticle(1);
        StepSeconds(0.8f);
        EXPECT_EQ(pool.IdleCount(), 0);
    }
    StepSeconds(0.3f);
    // At 1.9 seconds the effect has already gone back by itself, so this extra stop must not
    // return it a second time.
    effect.StopParticle();
    EXPECT_EQ(pool.IdleCount(), 1);
}

}  // namespace
}  // namespace tandix
