#pragma once

#include "platform/ui/Builder.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

class ParticlesWidget;
class ProgressBarWidget;

/// The win streak: its UFO and how many of the three tiers are reached.
class CrownRushPanel : public Widget {
public:
    static constexpr int TierCount = 3;

    /// `button` stands at the right end.
    explicit CrownRushPanel(CrownRushTiers tier, const Ui& button = {}) : _tier(tier), _button(button) {}

    /// The UFO with one star for each tier; grey without any.
    static Ui TierPicture(CrownRushTiers tier, float side);

    /// Does nothing for the tier that it shows.
    void AnimateTo(CrownRushTiers tier);

private:
    void BuildLayout() override;
    Task SwapPicture();
    void ShowFill(float fill);

    CrownRushTiers _tier;
    Ui _button;  // only until the layout is built
    Handle<Widget> _picture;
    Handle<ProgressBarWidget> _bar;
    Handle<ParticlesWidget> _particles;
};

}  // namespace tandix
