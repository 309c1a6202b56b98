#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class ParticlesWidget;

/// The glow and the splash of sparks behind one of the race's counters, which go off as the counter lands its new
/// number with a stamp: out to 1.4 times, down to 0.7, and back through 1.2.
class TreasureQuestStampEffect : public Widget {
public:
    /// `side`: the glow's diameter, in canvas units.
    explicit TreasureQuestStampEffect(float side) : _side(side) {}

    /// Stamps `text` after `delay` seconds; its first swell takes `punch` seconds and the rest, with the glow
    /// and splash, follows `pause` seconds later.
    void Play(Widget& text, float delay, float punch, float pause = 0);
    /// Both off, as the screen starts.
    void SetEffectsState(bool state);

private:
    void BuildLayout() override;
    void Splash();

    float _side;
    Handle<Widget> _glow;
    Handle<ParticlesWidget> _splash;
};

}  // namespace tandix
