#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/ui/Theme.h"

namespace tandix {

/// How the hanging pinata answers a tap. The bounds are of the pinata's x beside the point its rope hangs from, in the
/// units of the pinata's own stage, where the rope is 2.4 long. The heights are in canvas units: the rope's in the
/// rope's parent frame, where it rests at `PinataPartyViewConfigs::PinataRopePosition`; the shadow's in the ground
/// it lies on.
struct PinataRopeConfig {
    float PinataForce = 4;
    float NormalMinLimit = -0.6f;
    float NormalMaxLimit = 0.6f;
    float BreakStateMinLimit = -0.6f;
    float BreakStateMaxLimit = 0.6f;
    float DownYPosition = -1200;          // where the rope's top comes down to when the view zooms in
    float DefaultShadowPos = -276;        // the shadow's height while the pinata hangs
    float BreakShadowPos = -600;          // and once the view has zoomed in
    Vec3 ForceDirection{0.75f, 0.5f, 0};  // its x is turned round at the bounds, and stays turned

    /// The one shared copy, as shipped: a push turned round at a bound stays turned for the next push and the next
    /// popup.
    static PinataRopeConfig& Shared();
};

/// How fast tapping fills the bar that breaks a pinata. Speeds are per second.
struct PinataBreakProgressConfig {
    float FillSpeed = 1.2f;
    float DecaySpeed = 3;
    float TapThreshold = 2;  // taps within the last second
    float PreTutorialDelay = 0.5f;
    float TutorialHandUpDelay = 0.5f;
    float TutorialHandDownDelay = 0.5f;
};

/// One pinata's pictures and its marker on the candy track. Offsets are in canvas units.
struct PinataViewsInfo {
    std::string ProgressBarIcon;  // the marker's picture
    std::string ViewIcon;         // the menu button's picture
    float IconXPosition = 0;      // the marker's x on the track, from its left end
    float RewardOffset = 0;       // the reward panel's x beside the marker
    float IconOffset = 0;
    float ScaleMultiplier = 1;
};

/// The party's authored look: the tutorial's mask, the claim text, one entry per pinata, and where the rope hangs.
struct PinataPartyViewConfigs {
    float TutorialStartDelay = 0.6f;
    float ArrowApearanceDelay = 0.4f;
    Vec2 MaskPosition{0, 0};  // from the rules button, which ends the tutorial
    Vec2 ArrowPosition{0, 200};
    std::string ClaimPinataText = "Your pinata is ready: break it!";
    std::vector<PinataViewsInfo> ViewsInfos;
    /// The rope's top at rest, in canvas units of the rope's parent frame, which the view lays under its header.
    Vec3 PinataRopePosition{265, -800, 0};

    /// The shipped look, for three pinatas.
    static const PinataPartyViewConfigs& Shipped();
};

/// The menu button's colours while the party runs, and once a pinata can be broken.
struct PinataMainMenuButtonConfig {
    Swatch ProgressButtonColor = Theme::Pink;
    Swatch RewardButtonColor = Theme::Green;
    Swatch ProgressFillBarColor = Theme::Yellow;
    Swatch RewardFillBarColor = Theme::Green;

    static const PinataMainMenuButtonConfig& Shipped();
};

/// How the reward popup fits one to eight prizes: each 2D value is for the fewest (x) and for the most (y), with the
/// ones between in proportion. Scales are of a prize's picture, heights and spacings in canvas units.
struct PinataRewardViewConfig {
    Vec2 RewardCountSizeAdjustment{1.5f, 0.8f};          // 1 prize, 8 or more
    Vec2 RewardVerticalLayoutYAdjustment{-20, 30};       // the grid's height above the middle: 1 row, 4 or more
    Vec2 RewardVerticalLayoutSpacingAdjustment{40, 12};  // between rows: 1 row, 4 or more

    static const PinataRewardViewConfig& Shipped();
};

/// What the tap bar plays when it fills; the hanging pinata.
class IPinataBreakAnimation {
public:
    virtual ~IPinataBreakAnimation() = default;
    virtual void PlayBreakAnimation() = 0;
    virtual void StopBreakAnimation() = 0;
    virtual void StartBreakAnimation() = 0;
    virtual void AnimateBroomBreak() = 0;
    virtual void AnimateBroomDefault() = 0;
};

}  // namespace tandix
