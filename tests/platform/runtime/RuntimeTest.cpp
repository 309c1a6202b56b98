/*
 * Exercises the runtime through probes that write notes into a journal: component hooks, events,
 * tasks, tweens, sequences, scene changes, touches, pools and animation states. Tests spawn
 * probes, step frames or seconds, then compare the notes in order. Taking the journal also empties
 * it, so an expectation covers what happened since the last take. Several tests take it once
 * without a check, to drop notes that do not matter to them.
 */
#include <gmock/gmock.h>

#include "platform/runtime/Input.h"
#include "platform/runtime/NodePool.h"
#include "platform/tween/Animator.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    // Keeps a reference to the journal, which must therefore outlive the probe.
    Probe(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    void Note(const std::string& what) { _journal.push_back(_name + what); }
    void Hear() { Note("heard"); }

    Task NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    // Notes "inner" after half a second and "outer" after a full one, as the tween starts when the
    // inner task is done.
    Task Nested() {
        co_await NoteAfter(Seconds(0.5f), "inner");
        co_await TweenScale(2, 0.5f);
        Note("outer");
    }
    Task Failing() {
        // Waiting a frame first makes the error arise in a resumed task and not while it is being
        // started.
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Task AfterFailing() {
        co_await Failing();
        Note("went on");
    }

private:
    Journal& _journal;
    std::string _name;
};

class HookProbe : public Probe {
public:
    using Probe::Probe;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnApplicationFocus(bool) override { Note("focus"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class Runtime : public EngineTest {
protected:
    // The journal is a member here and would be gone before the base class ends the engine.
    // Components still write notes as they are destroyed, so the engine has to go first.
    ~Runtime() override { engine.reset(); }

    template <class T = Probe>
    T& Spawn(const std::string& name = "") {
        return Scenes::Root().Spawn<T>(name, journal, name);
    }
    Journal Taken() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(Runtime, HooksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Handle<HookProbe> probe = Spawn<HookProbe>();
    // Both hooks run within Spawn; "start" waits for the first frame.
    EXPECT_THAT(Taken(), ElementsAre("create", "enable"));
    StepFrames(2);
    probe->DestroyNode();
    // Destruction is only asked for here: the handle stays valid until the frame ends.
    EXPECT_TRUE(probe);
    StepFrames();
    EXPECT_FALSE(probe);
    EXPECT_THAT(Taken(), ElementsAre("start", "disable", "destroy"));
}

TEST_F(Runtime, ShutdownSendsPauseFocusLossAndQuitOnceEach) {
    Spawn<HookProbe>();
    StepFrames();
    Taken();
    engine->SetPaused(true);
    engine->Shutdown();
    engine->Shutdown();
    // The pause sent earlier is not repeated by the shutdown, and a second shutdown adds nothing.
    EXPECT_THAT(Taken(), ElementsAre("pause", "focus", "quit"));
}

TEST_F(Runtime, PendingWorkEndsWithItsOwner) {
    Event<> event;
    Probe& probe = Spawn();
    // Four kinds of pending work now depend on the probe: a task, a tween, an event handler and a
    // stored action.
    probe.Run(probe.Nested());
    probe.Animate(0, 10, 1.0f, [&](int) { probe.Note("tween"); });
    event.Add(&probe, &Probe::Hear);
    const Action completion{&probe, &Probe::Hear};

    probe.DestroyNode();
    StepFrames();
    // Drops what was noted up to the destruction; from here on the raise, the call and two seconds
    // of time must stay silent.
    Taken();
    event.Raise();
    completion();
    StepSeconds(2);
    EXPECT_THAT(Taken(), IsEmpty());
    EXPECT_FALSE(event.HasHandlers());
}

TEST_F(Runtime, HandlersChangedDuringARaiseCountFromTheNextOne) {
    Event<int> event;
    Probe &a = Spawn("a "), &b = Spawn("b "), &c = Spawn("c ");
    // Declared ahead of the handler, which captures it by reference to remove itself.
    Subscription once{};
    once = event.Add(&a, [&] {
        a.Hear();
        event.Remove(once);
        // The probe b is added twice, and this takes away one of the two, so b is still heard once
        // in the second raise.
        event.Remove(&b, &Probe::Hear);
        event.Add(&c, &Probe::Hear);
    });
    event.Add(&b, &Probe::Hear);
    event.Add(&b, &Probe::Hear);

    event.Raise(1);
    // The raise under way keeps the handlers it began with: both of b are called and c is not.
    EXPECT_THAT(Taken(), ElementsAre("a heard", "b heard", "b heard"));
    event.Raise(2);
    EXPECT_THAT(Taken(), ElementsAre("b heard", "c heard"));
}

TEST_F(Runtime, TimeScaleZeroStopsOnlyGameTime) {
    Probe& probe = Spawn();
    probe.Run(probe.NoteAfter(Seconds(0.5f), "game"));
    probe.Run(probe.NoteAfter(RealSeconds(0.5f), "real"));
    probe.Run(probe.NoteAfter(FixedStep(), "step"));
    probe.TweenScale(2, 0.2f).OnComplete(&probe, [&] { probe.Note("scaled"); });
    probe.TweenLocalMove({1, 0, 0}, 0.2f).Unscaled().OnComplete(&probe, [&] { probe.Note("unscaled"); });

    Time::SetScale(0);
    StepSeconds(1);
    // In order of their real durations, 0.2 and 0.5 seconds; the fixed step stands still with game
    // time.
    EXPECT_THAT(Taken(), ElementsAre("unscaled", "real"));
    Time::SetScale(1);
    StepSeconds(0.5f);
    // The next fixed step comes first, then the tween after 0.2 seconds and the wait after 0.5,
    // counted from when time runs again.
    EXPECT_THAT(Taken(), ElementsAre("step", "scaled", "game"));
}

TEST_F(Runtime, ASceneChangeEndsItsAnimationsButNotThePersistentOnes) {
    Scenes::Register("Next", nullptr);
    Probe& leaving = Spawn("leaving ");
    Probe& staying = Scenes::PersistentRoot().Spawn<Probe>("", journal, "staying ");
    leaving.Run(leaving.Nested());
    // The sequence belongs to the persistent probe but contains a tween of the one that leaves.
    // Losing that tween must not keep the sequence from reaching its callback.
    staying.NewSequence().Append(leaving.TweenScale(3, 0.5f)).AppendCallback([&] { staying.Note("sequence"); });

    // Changes the scene before the leaving probe's first note is due at 0.5 seconds.
    StepSeconds(0.25f);
    Scenes::Load(0);
    StepSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_THAT(Taken(), ElementsAre("staying sequence"));
}

TEST_F(Runtime, TasksNestStopAndFailAlone) {
    Probe &whole = Spawn("whole "), &hidden = Spawn("hidden "), &other = Spawn("other ");
    whole.Run(whole.Nested());
    hidden.Run(hidden.Nested());
    TaskHandle stopped = other.Run(other.Nested());
    other.Run(other.AfterFailing());

    // By now the nested tasks are past "inner" and inside their tweens, so a quarter of a second
    // is left to "outer".
    StepSeconds(0.75f);
    Taken();
    // Switching off ends the probe's tasks, and switching on again does not bring them back.
    hidden.SetActive(false);
    hidden.SetActive(true);
    stopped.Stop();
    StepSeconds(1);
    EXPECT_THAT(Taken(), ElementsAre("whole outer"));
}

TEST_F(Runtime, SequencesRunInOrderAndLoop) {
    Probe& probe = Spawn();
    Node& node = probe.GetNode();
    // One round takes two seconds: x goes from 0 to 10 while the joined scale runs beside it, then
    // from 10 to 30.
    const Sequence sequence = probe.NewSequence()
                                  .Append(node.TweenLocalMoveX(10, 1).Ease(Ease::Linear))
                                  .Join(node.TweenScale(3, 0.5f))
                                  .AppendCallback([&] { probe.Note("between"); })
                                  .Append(node.TweenLocalMoveX(30, 1).Ease(Ease::Linear));
    sequence.Loops(2).OnComplete(&probe, &Probe::Hear);

    // Sampled every half second. At 2 seconds the second round has begun, so x is back at 0.
    for (const float expected : {5.0f, 10.0f, 20.0f, 0.0f, 5.0f}) {
        StepSeconds(0.5f);
        EXPECT_NEAR(node.LocalPosition().x, expected, 0.01f);
    }
    // Halfway through the first move of round two, this jumps to the end, runs the callback still
    // to come and completes. The second call finds nothing left to do.
    sequence.Kill(true);
    sequence.Kill(true);
    EXPECT_EQ(node.LocalPosition().x, 30);
    EXPECT_THAT(Taken(), ElementsAre("between", "between", "heard"));
}

TEST_F(Runtime, YoyoPunchAndShakeEndWhereTheyBegan) {
    Node& node = Spawn().GetNode();
    node.SetLocalPosition({1, 2, 3});
    // Six passes of 0.1 seconds: the first ends at 5, and an even number ends back at the start.
    node.TweenScale(5, 0.1f).Yoyo(6);
    node.ShakePosition(Vec3(4), 0.5f);
    StepSeconds(0.1f);
    EXPECT_NEAR(node.LocalScale().x, 5, 0.01f);
    EXPECT_NE(node.LocalPosition(), Vec3(1, 2, 3));
    StepSeconds(1);
    // Exact, so no remainder of the movement may be left behind.
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(node.LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(Runtime, ReparentingCanKeepTheWorldTransform) {
    Node& parent = Spawn().GetNode();
    parent.SetLocalPosition({5, 0, 0});
    parent.SetLocalEuler({62, 30, 10});
    parent.SetLocalScale(2);
    Node& child = Spawn().GetNode();
    child.SetLocalPosition({1, 2, 3});

    // The child lay directly under the root, so its local position was its world position. Under a
    // moved, turned and scaled parent it needs new local values to stay there.
    child.SetParent(parent, true);
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 2, 3)), 1e-4f);
    EXPECT_LT(glm::distance(child.Forward(), Vec3(0, 0, 1)), 1e-4f);
    EXPECT_LT(glm::distance(ToEuler(parent.Rotation()), Vec3(62, 30, 10)), 1e-3f);
}

TEST_F(Runtime, ATapWithinOneFrameIsSeenOverTwo) {
    // Both phases arrive before a frame has run. They must be handed out one per frame, or the
    // tap's beginning would be lost.
    Input::PushTouch(TouchPhase::Began, {1, 1});
    Input::PushTouch(TouchPhase::Ended, {1, 1});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        StepFrames();
        EXPECT_EQ(Input::GetTouch().value().phase, phase);
    }
    StepFrames();
    EXPECT_FALSE(Input::GetTouch());
}

TEST_F(Runtime, APoolHandsOutAnInstanceOnlyOnce) {
    auto& pool = Scenes::Root().Spawn<NodePool>("Pool", [](Node& parent) -> Node& { return parent.AddChild(); });
    Node& first = pool.Take();
    // Still pending when the node is released at once and taken again. When its time comes it must
    // not free the node now in use, and the double release must not put it in the pool twice.
    pool.Release(first, 0.5f);
    pool.Release(first);
    pool.Release(first);
    EXPECT_EQ(&pool.Take(), &first);
    StepSeconds(1);
    EXPECT_NE(&pool.Take(), &first);
}

TEST_F(Runtime, AnAnimationStateLeadsToItsNext) {
    auto& animator = Scenes::Root().Spawn<Animator>("Chest");
    animator.AddState("Open", {.duration = 1, .next = "Idle"}).AddState("Idle", {.loops = true});
    animator.Play("Open");
    StepSeconds(0.5f);
    EXPECT_NEAR(animator.Progress(), 0.5f, 0.01f);
    // 1.1 seconds in all, past the one second of "Open", so the animator has moved on by itself.
    StepSeconds(0.6f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace tandix
