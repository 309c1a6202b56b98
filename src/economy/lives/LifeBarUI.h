#pragma once

#include "ui/popup/LifePopupArgs.h"
#include "ui/widgets/CoinFlight.h"
#include "ui/widgets/HeldCounters.h"

namespace tandix {

class LabelWidget;
class PictureWidget;

/// The life counter of the menu's top bar, with the time to the next life. Its plus opens the life popup while lives
/// are missing; the rest of it is the way to the menu's lives page, and carries the number of stored lives. A screen
/// that grants lives freezes the bar, grants, and then starts a fly-in, which unfreezes it.
class LifeBarUI : public Widget, public HeldLifeCounter {
public:
    explicit LifeBarUI(Handle<MenuUI> menuUI = {}, ShowLifePopupLocations location = ShowLifePopupLocations::MainMenu)
        : _menuUI(std::move(menuUI)), _location(location) {}

    /// While frozen the count and the icon stay as they are; the time goes on.
    void SetLifeBarFreezeStatus(bool frozen) override { _frozen = frozen; }
    bool IsFrozen() const { return _frozen; }
    // Both are for what was already granted; 0 or less only unfreezes the bar.
    void CollectLife(int lifeAmount);
    void CollectInfiniteLife(int infiniteLifeRewardMinutes) override;
    void OnLifeButtonClicked(ShowLifePopupLocations showLifePopupLocation);
    /// The badge of stored lives; 0 hides it.
    void SetStoredLifeCount(int count);
    void StartLifeCheckCoroutine();

private:
    void BuildLayout() override;
    void OnEnable() override { StartLifeCheckCoroutine(); }
    Task CheckLives();
    void UpdateLifeVariables();
    void OnCounterClicked();
    CoinFlight::Plan NewFlight(bool infinite);

    Handle<MenuUI> _menuUI;
    ShowLifePopupLocations _location;
    Handle<PictureWidget> _icon;
    Handle<LabelWidget> _count, _description;
    Handle<Widget> _plus;
    Handle<class BadgeWidget> _storedLives;
    Handle<CoinFlight> _flight;
    int _runningCount = 0;  // while lives fly in
    bool _frozen = false;
};

}  // namespace tandix
