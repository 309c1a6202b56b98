#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class ProgressBarWidget;
struct HouseAd;

/// A full-screen ad over the whole game, across scene changes. It runs on real time, and game time waits for it.
/// A rewarded one can be closed at any moment, at the cost of its reward.
class HouseAdScreen : public Widget {
public:
    static constexpr float ClosableAfterSeconds = 2;
    static constexpr float RewardAfterSeconds = 5;

    HouseAdScreen(const HouseAd& ad, bool isRewarded) : _ad(ad), _isRewarded(isRewarded) {}

    static HouseAdScreen& Show(const HouseAd& ad, bool isRewarded);

    Action OnRewarded;
    Action OnClosed;

    void Close();

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnUpdate() override;
    Task CountDown();

    const HouseAd& _ad;
    bool _isRewarded;
    std::vector<Handle<Widget>> _props;
    Handle<Widget> _closeButton;
    Handle<LabelWidget> _status;
    Handle<ProgressBarWidget> _progress;
};

/// A strip along the bottom of the safe area. It lies under the HUD and the popups and takes no touches, so it is never
/// in the way of a control.
Widget& ShowHouseAdBanner(const HouseAd& ad, Color background);

}  // namespace tandix
