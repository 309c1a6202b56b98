/*
 * Sends a batch of pictures flying to a target widget and reports each landing. One sequence times
 * the departures; each coin then runs its own sequence, whose completion counts an arrival. The
 * plan and the arrival count are shared by all coins of a batch, so a new launch finishes the old
 * batch first. Coins and the amount text live on a canvas outside this widget.
 */
#include "ui/widgets/CoinFlight.h"

#include <ranges>
#include <utility>

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"

namespace tandix {

namespace {

constexpr float IntervalSeconds = 0.05f;
constexpr float PopSeconds = 0.2f;
constexpr float FlightSeconds = 1;

}  // namespace

void CoinFlight::Launch(Plan plan) {
    // This must precede the new plan, since the arrivals it forces still read the old plan's
    // target, sound and callbacks.
    CompleteImmediately();
    _plan = std::move(plan);
    _arrived = 0;
    const Sequence departures = NewSequence();
    for (int i = 0; i < _plan.count; ++i) {
        // With a lead of 0.02 the first three leave at 0.02, 0.07 and 0.12 s.
        departures.InsertCallback(_plan.lead + IntervalSeconds * static_cast<float>(i), [this] { Spawn(); });
    }
    _departures = departures.Unscaled(_plan.unscaled);
}

void CoinFlight::CompleteImmediately() {
    _departures.Kill();
    // Emptying the member first lets a completion callback launch again without changing the list
    // being walked.
    const std::vector<Tween> flights = std::exchange(_inFlight, {});
    for (const Tween& flight : std::views::reverse(flights)) flight.Kill(true);
    // Counts the dropped coins as arrived, so that `IsFlying` turns false.
    if (!_departures.IsActive()) _arrived = _plan.count;  // unless a completion has launched the next
}

void CoinFlight::Spawn() {
    // With the target gone there is nowhere to fly, but the arrival still counts, so `onComplete`
    // is still reached.
    if (!_plan.target) return Arrive();
    Rng& chance = Random::Cosmetic();
    const Vec2 scatter{chance.Range(_plan.randomMinX, _plan.randomMaxX),
                       chance.Range(_plan.randomMinY, _plan.randomMaxY)};
    Widget* coin = Layer().Add(Picture(_plan.picture).Size(_plan.size).Pin(Anchor::Center));
    coin->MoveTo(_plan.from.value_or(CanvasPosition()) + scatter);
    const Vec3 goal = coin->OffsetTo(*_plan.target);
    coin->SetScale(0);
    coin->GetNode().SetSiblingIndex(0);  // behind the amount

    const auto land = [this, coin = Handle(coin)] {
        // The coin may have been destroyed already; its arrival counts all the same.
        if (coin) coin->Remove();
        Arrive();
    };
    // The two scale steps take 0.2 and 0.8 s, together the same second as the move laid beside
    // them.
    _inFlight.push_back(NewSequence()
                            .Append(coin->TweenScale(_plan.peakScale, PopSeconds))
                            .Append(coin->TweenScale(_plan.endScale, FlightSeconds - PopSeconds))
                            .Insert(0, coin->TweenLocalMove(goal, FlightSeconds).Ease(Ease::InBack))
                            .Unscaled(_plan.unscaled)
                            .OnComplete(this, land));
}

void CoinFlight::Arrive() {
    if (_plan.target) {
        // Coins land 0.05 s apart but a punch lasts 0.2 s, so the last one is finished first to
        // keep the scales from adding up.
        _shake.Kill(true);
        Node& target = _plan.target->GetNode();
        _shake =
            (_plan.shake > 0 ? target.ShakeScale(Vec3(_plan.shake), 0.2f, 10) : target.PunchScale(Vec3(0.3f), 0.2f))
                .Unscaled(_plan.unscaled);
        if (_plan.sound) Controllers().AudioController->PlaySoundOneShot(_plan.sound);
    }
    // Counted before the callbacks, so `IsFlying` is already false in those of the last coin.
    const bool isLast = ++_arrived == _plan.count;
    _plan.onArrive();
    if (isLast) _plan.onComplete();
}

void CoinFlight::ShowAmount(const std::string& text, float rise, std::optional<Vec2> at, bool unscaled) {
    if (_amount) _amount->Remove();
    _amount = Layer().Add(Label(text, Theme::Title).Colored(Theme::GoldText).Pin(Anchor::Center));
    _amount->MoveTo(at.value_or(CanvasPosition()) - Vec2(0, 130));
    _amount->SetScale(0);
    _amount->NewSequence()
        .Append(_amount->TweenScale(1, PopSeconds))
        .Insert(0, _amount->GetNode().TweenLocalMoveBy({0, rise, 0}, FlightSeconds).Ease(Ease::InCubic))
        .Insert(0.75f, _amount->TweenAlpha(0, 0.25f).Ease(Ease::InCubic))
        .Unscaled(unscaled)
        .OnComplete(_amount.Get(), &Widget::Remove);
}

Widget& CoinFlight::Layer() {
    // Made on first use, and again if the canvas has been destroyed.
    if (!_layer) {
        _layer = Canvas::Create(Scenes::Root(), CanvasLayer::Effects, "CoinFlight");
        _layer->SetBlocksInput(false);
    }
    return *_layer;
}

void CoinFlight::OnDestroy() {
    // The canvas hangs from the scene root, so it would outlive this widget.
    if (_layer) _layer->Remove();
}

}  // namespace tandix
