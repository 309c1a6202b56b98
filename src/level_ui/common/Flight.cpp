/*
 * Adds a temporary picture to a layer, moves and scales it towards a target, then removes it,
 * shakes the target and reports the arrival.
 */
#include "level_ui/common/Flight.h"

#include "platform/ui/Ui.h"

namespace tandix {

Tween FlyInto(Widget& target, Widget& layer, const Flight& flight, Action onArrived) {
    Widget* flyer = layer.Add(Picture(flight.picture).Size(flight.size).Pin(Anchor::Center).NoInput());
    flyer->MoveTo(flight.from);
    const Vec3 destination = flyer->OffsetTo(target);
    flyer->SetScale(flight.startScale);

    const Sequence sequence = flyer->NewSequence();
    for (const Flight::Scaling& scaling : flight.scalings) {
        sequence.Append(flyer->TweenScale(scaling.to, scaling.seconds).Ease(scaling.ease));
    }
    // Both moves start at time 0, beside the chain of scalings, and a separate ease for each axis
    // can bend the path.
    sequence.Insert(0, flyer->GetNode().TweenLocalMoveX(destination.x, flight.seconds).Ease(flight.xEase));
    sequence.Insert(0, flyer->GetNode().TweenLocalMoveY(destination.y, flight.seconds).Ease(flight.yEase));
    return sequence.Unscaled().OnComplete(flyer, [flyer, icon = Handle(target), shake = flight.shake, onArrived] {
        if (!flyer->IsVisible()) return;
        flyer->Remove();
        // The target may be gone by now; the shake is then skipped, but the arrival is still
        // reported.
        if (icon) ShakeScale(*icon, shake);
        onArrived();
    });
}

void ShakeScale(Widget& widget, Flight::Shake shake) {
    // A shake cut short would leave the widget at an odd scale, and the next punch would start
    // from there.
    widget.KillTweens();
    widget.SetScale(1);
    widget.GetNode().PunchScale(Vec3(shake.strength), shake.seconds).Unscaled();
}

}  // namespace tandix
